#pragma once

#include "app/config/buildables/buildable_category.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Airline;
class BuildableConfiguration;
class BuilderUICategoryButton;
class BuilderUISubCategoryButton;
class Image;
class NotificationBadgeTreeElement;
class Text;
class Toggle;
class UIBuilderAdapter;
class UIBuilderAnimations;
class UIBuilderSkinSelection;

/// The catalogue of the side that is in view. The category None stands for the airlines' own buildables.
class UIBuilder final : public UIWindow {
    REFLECTED(UIBuilder, UIWindow);

public:
    /// The next opening during a tutorial starts from the first category.
    void ResetBuilderCategoriesOnNextOpen() { _resetCategoriesOnOpen = true; }
    /// What the airport has of that sub-category, in a line. It may be empty.
    static std::string ComputeSubCategoryDetails(BuildableSubCategory subCategory);

    const ReadOnlyReactiveProperty<BuildableCategory>& CurrentCategory() const { return _currentCategory; }
    void SelectCategory(BuildableCategory category, bool resetSubCategory);
    void SelectSubCategory(BuildableSubCategory subCategory);
    /// Without one of its own, the first.
    void SelectAirlineCategory(Ref<Airline> airline);
    void JumpToBuildable(const std::string& buildableId);
    /// The three above in one, also while it is still opening. The id may be empty.
    void Navigate(BuildableCategory category, BuildableSubCategory subCategory, const std::string& buildableId);
    /// In the order of the cards.
    std::vector<Ref<BuildableConfiguration>> ListedKinds() const;
    /// Where a card's looks are chosen.
    const Ref<UIBuilderSkinSelection>& SkinSelection() const { return _skinSelection; }

private:
    template <class Key>
    using Filters = std::vector<std::pair<Key, Ref<BuilderUISubCategoryButton>>>;

    void OnStart() override;
    void OpenActions() override;
    void CloseActions() override;
    void CreateCategoryButtons();
    void CreateSubCategoryButtons();
    std::vector<Ref<Airline>> ListedAirlines() const;
    void SelectAirline(const Ref<Airline>& airline);
    void SetCategory(BuildableCategory category);
    void MarkCategorySeen() const;
    bool IsListed(const BuildableConfiguration& kind) const;
    /// Whether the tab and filter chosen hold it, its plans aside.
    bool IsInSelection(const BuildableConfiguration& kind) const;
    static bool IsUncollectedPlan(const BuildableConfiguration& kind);
    void UpdateViewList();
    void UpdateWorkersCount();

    Ref<BuilderUICategoryButton> _categoryButtonTemplate, _airlineCategoryButtonTemplate;
    Ref<BuilderUISubCategoryButton> _subCategoryButtonTemplate;
    Ref<SceneObject> _categoryButtonHolder, _subCategoryButtonHolder, _emptyHint;
    Ref<Text> _subCategoryText, _subCategoryDetailsText, _totalCurrentWorkersCount;
    Ref<Image> _workersImage;
    /// Names the builders that the counter counts while the mouse rests on it: the airfield's or the terminal's.
    Ref<Text> _workersName;
    Ref<UIBuilderAnimations> _uiBuilderAnimations;
    Ref<Toggle> _blueprintFilter;
    Ref<UIBuilderAdapter> _adapter;
    Ref<NotificationBadgeTreeElement> _badges;
    Ref<UIBuilderSkinSelection> _skinSelection;

    ReactiveProperty<BuildableCategory> _currentCategory;
    BuildableSubCategory _currentSubCategory{};
    Ref<Airline> _currentAirline;
    std::vector<Ref<BuilderUICategoryButton>> _categoryButtons;
    Filters<BuildableSubCategory> _subCategoryButtons;
    Filters<Ref<Airline>> _airlineSubCategoryButtons;
    /// The card to show at the next opening, if it is there.
    std::string _pendingJump;
    /// Where the list of that category stood when a card was taken to be placed, and the order of its cards: it comes
    /// back as it was, each card where the player saw it, the one just built too, though its last allowed copy
    /// would send it to the end. The next opening sorts it again.
    struct ReturnPlace {
        BuildableCategory Category{};
        float Offset = 0;
        std::vector<std::string> Order;
    };
    std::optional<ReturnPlace> _pendingReturn;
    /// While the list comes back from a placement, the order that it keeps.
    std::vector<std::string> _keptOrder;
    bool _resetCategoriesOnOpen = false;
};

}  // namespace paxhaven
