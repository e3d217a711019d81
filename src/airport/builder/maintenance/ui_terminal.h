#pragma once

#include "app/config/buildables/buildable_category.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Text;
class UIMaintenanceItem;
class UITerminalItemFilter;

/// The window that lists the terminal's desks and shops. Its rows live only while it is open.
class UITerminal final : public UIWindow {
    REFLECTED(UITerminal, UIWindow);

public:
    /// By state, those that work come first; by cost, the dearest.
    NESTED_ENUM(SortBy, State, DailyCost);

    struct Category {
        REFLECTED(Category);
        Ref<Toggle> toggle;
        /// The titles of its columns.
        Ref<SceneObject> header;
        BuildableCategory buildableType{};
    };

    /// None shows the whole tab.
    void SetSubTypeFilter(BuildableSubCategory subCategory);
    void SetSort(SortBy sort);

private:
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override { Clear(); }
    void Refresh();
    void Clear();
    void Navigate(BuildableCategory category);
    void ApplyCurrentFilters();

    Ref<UIMaintenanceItem> _serviceTemplate, _dutyFreeTemplate;
    Ref<SceneObject> _listEntryContainer, _emptyHint;
    /// The first of each is chosen when the window opens.
    std::vector<Ref<UITerminalItemFilter>> _filters;
    std::vector<Category> _categories;

    std::vector<Ref<UIMaintenanceItem>> _visibleItems;
    BuildableCategory _currentCategory{};
    BuildableSubCategory _subTypeFilter{};
    SortBy _sort = SortBy::State;
};

class UITerminalItemFilter final : public BaseToggle {
    REFLECTED(UITerminalItemFilter, BaseToggle);

public:
    /// With None it belongs to every tab.
    BuildableCategory Category() const { return _category; }
    BuildableSubCategory SubCategory() const { return _subCategory; }

private:
    void OnValueChanged(bool isOn) override;

    Ref<UITerminal> _terminal;
    BuildableCategory _category{};
    BuildableSubCategory _subCategory{};
};

class UITerminalItemSort final : public BaseButton {
    REFLECTED(UITerminalItemSort, BaseButton);

    void OnClick() override { _terminal->SetSort(_sortBy); }

    Ref<UITerminal> _terminal;
    UITerminal::SortBy _sortBy{};
};

}  // namespace paxhaven
