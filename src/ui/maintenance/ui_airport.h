#pragma once

#include "airport/builder/maintenance/maintenance_items.h"
#include "airport/builder/maintenance/maintenance_widgets.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Button;
class CanvasGroup;
class EquipmentRepairDisplay;
class Service;
class Toggle;

/// A row of the airport's list: with its condition if it wears out, else with its stock.
class UIAirportItem final : public UIMaintenanceItem {
    REFLECTED(UIAirportItem, UIMaintenanceItem);

public:
    EquipmentRepairDisplay& RepairDisplay() const { return *_repairDisplay; }

private:
    void SetEquipment(Equipment& equipment) override;
    void UpdateLayout(BuilderStatus status) override;
    void Update() override;
    void ShowFigures();

    Ref<EquipmentRepairDisplay> _repairDisplay;
    Ref<SceneObject> _wearParent, _detailsParent;
    Ref<Text> _detailsText;
    std::vector<Ref<CanvasGroup>> _dimmedWhenClosed;
};

/// A toggle that narrows one tab of the airport's list. With the category All it belongs to every tab, and keeps all.
class UIAirportItemFilter final : public Component {
    REFLECTED(UIAirportItemFilter, Component);

public:
    NESTED_ENUM(WearableType, ShortHaulRamp, MediumHaulRamp, LongHaulRamp, Runway, Taxiway);

    AirportCategoryFilter EquipmentCategory() const { return _category; }
    Toggle& GetToggle() const;
    bool Keeps(const Ref<Equipment>& equipment) const;

private:
    AirportCategoryFilter _category{};
    std::string _serviceId;
    WearableType _wearableType{};
};

/// The window that lists the equipment outside the terminal.
class UIAirport final : public UIWindow {
    REFLECTED(UIAirport, UIWindow);

public:
    /// By state, those that work come first; otherwise the dearest, or the most worn.
    NESTED_ENUM(SortBy, State, DailyCost, WearLevel);

    void SetSort(SortBy sort);
    /// Repairs the working equipment that the list shows, without asking, and says what that cost.
    void RepairAll();

private:
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;
    void Update() override;
    void Refresh();
    void Navigate(AirportCategoryFilter category);
    void ApplyCurrentFilters();
    std::vector<Ref<UIAirportItem>> RowsToRepair() const;
    int GetTotalRepairCost() const;

    Ref<UIAirportItem> _itemTemplate;
    Ref<SceneObject> _listEntryContainer, _emptyHint;
    Ref<Button> _repairAllButton;
    Ref<Text> _airportName;
    std::map<AirportCategoryFilter, Ref<Toggle>> _categories;
    std::vector<Ref<UIAirportCategoryTab>> _dynamicTabs;
    /// The first is chosen with each tab.
    std::vector<Ref<UIAirportItemFilter>> _subFilters;

    std::vector<Ref<UIAirportItem>> _itemPool, _listItems;
    AirportCategoryFilter _category = AirportCategoryFilter::Wearable;
    Ref<UIAirportItemFilter> _subTypeFilter;
    SortBy _sort = SortBy::WearLevel;
};

/// Shows the price of all the repairs, and asks.
class UIRepairAllPopup final : public UIPopup {
    REFLECTED(UIRepairAllPopup, UIPopup);

public:
    /// The total is read anew while it asks, since aircraft go on wearing things out.
    void SetInfo(Function<int()> total, Action onValidate);
    void Accept();

private:
    void Update() override;
    void CloseActions() override { SetInfo({}, {}); }

    Ref<Text> _repairCost;
    Function<int()> _total;
    Action _onValidate;
};

}  // namespace paxhaven
