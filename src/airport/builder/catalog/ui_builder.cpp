/*
 * Runs the catalogue screen: it builds the tabs and filters, holds the current selection and hands
 * the matching cards to the adapter. Choosing a tab restyles the tabs, replaces the filters and
 * selects one of them, which ends in UpdateViewList, where the visible kinds are filtered and
 * sorted. A current category of None stands for the airlines' tab, where the current airline takes
 * the place of the sub-category. A place to return to, or a card to jump to while hidden, is
 * stored until OpenActions uses it up.
 */
#include "airport/builder/catalog/ui_builder.h"

#include "airport/builder/skins/ui_builder_skin_selection.h"

#include "airport/buildables/buildable_extensions.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/builder_engine.h"
#include "airport/builder/catalog/builder_badges.h"
#include "airport/builder/catalog/builder_content_manager.h"
#include "airport/builder/catalog/builder_widgets.h"
#include "airport/builder/catalog/ui_builder_item.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/builder_config.h"
#include "app/startup/airport.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "economy/wallet/buildable_leveling.h"
#include "economy/wallet/currency_info.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "liveops/events/live_event_manager.h"
#include "progression/tutorial/funnel_manager.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"
#include "ui/shell/assets/game_asset_cache.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

using Category = BuildableCategory;
using SubCategory = BuildableSubCategory;
using Kind = Ref<BuildableConfiguration>;
using BuildableExtensions::ExistInInventory;

bool IsExteriorView() {
    return UIManager::GetCameraView() == CameraView::Exterior;
}

Category FirstCategory() {
    return IsExteriorView() ? Category::Tarmac : Category::TerminalService;
}

bool IsActiveCategory(Category category) {
    // These three have no tab in either view, so they are ruled out before the view is asked.
    if (category == Category::Worksite || category == Category::WorksiteExterior ||
        category == Category::TerminalExpansion)
        return false;
    return IsExteriorView() ? EnumHelper::IsExteriorCategory(category) : EnumHelper::IsInteriorCategory(category);
}

bool AnyVisible(auto test) {
    return std::ranges::any_of(BuilderContentManager::Instance()->Visible(), test);
}

bool HasStash(Category category) {
    // Looks at visible kinds only: something owned that the airport's filter left out doesn't fill
    // the stash.
    return AnyVisible([=](const Kind& kind) { return kind->Category() == category && ExistInInventory(*kind); });
}

Ref<Sprite> Icon(std::string_view name) {
    return SpriteLoader::LoadFromSheet(name, SpriteLoader::SheetNames::Icons);
}

void Empty(const SceneObject& holder) {
    // Walks over a copy, because destroying a child changes the holder's own list. The buttons go
    // at once, so that old ones don't stand beside those created right after.
    for (SceneObject* button : std::vector(holder.Children())) DestroyImmediate(button);
}

// Serves both filter lists, as each holds pairs of a key and a button: a sub-category or an
// airline.
void Highlight(const auto& buttons, const auto& chosen) {
    for (const auto& [key, button] : buttons) button->ChangeButtonStyle(key == chosen);
}

auto SortKey(const Kind& kind) {
    // One without a levelling is refused by the catalogue, and sorts as one that unlocks last.
    const Ptr<BuildableLeveling>& leveling = kind->GetBuildableLeveling();
    // A build limit of zero or less never counts as reached.
    const bool isAtLimit =
        leveling && leveling->GetCurrentBuildLimit() > 0 && BuildableExtensions::HasReachedConstructionLimit(*kind);
    // Compared from left to right: kinds at their limit go last, then unlock level, currency,
    // price and construction time decide. A kind for level 5 with room left stands before a kind
    // for level 2 at its limit, since false sorts before true.
    return std::tuple(isAtLimit, leveling ? leveling->UnlockLevel : std::numeric_limits<int>::max(),
                      kind->Price().Currency()->GetCurrencyType(), kind->Price().Value(), kind->ConstructionTime());
}

}  // namespace

REFLECT(UIBuilder, _categoryButtonTemplate, _airlineCategoryButtonTemplate, _subCategoryButtonTemplate,
        _categoryButtonHolder, _subCategoryButtonHolder, _emptyHint, _subCategoryText, _subCategoryDetailsText,
        _totalCurrentWorkersCount, _workersImage, _workersName, _uiBuilderAnimations, _blueprintFilter, _adapter,
        _badges, _skinSelection);

void UIBuilder::OnStart() {
    _blueprintFilter->OnValueChanged().Subscribe([this] { UpdateViewList(); }).AddTo(this);
    UIManager::Instance()
        ->IsExteriorView()
        .Subscribe([this] {
            // Only stores the selection for the new view. Buttons and cards follow when
            // OpenActions runs.
            _currentSubCategory = SubCategory::None;
            _currentCategory.SetValue(FirstCategory());
        })
        .AddTo(this);
    // The placer covers the catalogue, which comes back as the player left it, not following the chosen card.
    BuildablePlacer::Instance()
        ->OnConstructionRequest()
        .Subscribe([this](const Ref<Buildable>&) {
            // The order is stored as well as the offset, because placing a building can bring its
            // kind to the limit, and that would sort its card to the end.
            std::vector<std::string> order;
            for (const Ref<Buildable>& card : _adapter->Items()) order.push_back(card->BuildableId());
            _pendingReturn = ReturnPlace{_currentCategory.Value(), _adapter->ScrollOffset(), std::move(order)};
        })
        .AddTo(this);
    // Asked again at each event, so these subscriptions stay in place while the catalogue is
    // hidden and simply do nothing.
    const auto isShown = [this] { return IsVisible().Value(); };
    BuilderContentManager::ObserveContentRefreshed()
        .Where(isShown)
        .Subscribe([this] { _adapter->Refresh(); })
        .AddTo(this);
    // The line over the cards counts what works: it follows a building that opens, or an upgrade, while it shows.
    Interval(TimeSpan::FromSeconds(0.5))
        .Where(isShown)
        .Subscribe([this] {
            UpdateWorkersCount();
            // The airlines' tab has no total. SelectAirline blanks the line, and this must not
            // fill it again.
            if (_currentCategory.Value() != Category::None)
                _subCategoryDetailsText->SetText(ComputeSubCategoryDetails(_currentSubCategory));
        })
        .AddTo(this);
}

void UIBuilder::CloseActions() {
    _skinSelection->Hide();
    // Closing counts as leaving the tab; changing tabs while it is open is handled in SetCategory.
    MarkCategorySeen();
}

void UIBuilder::OpenActions() {
    _skinSelection->Hide();
    // The tabs have to exist before anything is selected, because SetCategory styles the ones it
    // finds.
    CreateCategoryButtons();
    UpdateWorkersCount();
    const Category category = _currentCategory.Value();
    // Taken and cleared in one step, so that a later opening doesn't return to an old place.
    const std::optional<ReturnPlace> back = std::exchange(_pendingReturn, std::nullopt);
    // Has to be set before the selection below, which builds the list through ListedKinds. If the
    // category has changed since, for instance with the view, the old order means nothing and is
    // dropped.
    if (back && back->Category == category) _keptOrder = back->Order;
    // The airlines' tab is reopened in the interior view only; outside, None leads to the first
    // category.
    if (category == Category::None && !IsExteriorView()) {
        SelectAirlineCategory(_currentAirline);
    } else if (category == Category::None || (FunnelManager::IsInProgress() && _resetCategoriesOnOpen)) {
        _resetCategoriesOnOpen = false;
        SelectCategory(FirstCategory(), true);
    } else {
        // Keeps the sub-category too. A category that doesn't belong to this view gives way to the
        // view's first one.
        SelectCategory(IsActiveCategory(category) ? category : FirstCategory(), false);
    }
    // Noted before the order is cleared. The order serves this one list; left in place, it would
    // override the sorting of each later selection.
    const bool isKept = !_keptOrder.empty();
    _keptOrder.clear();
    // A requested card wins over the old scroll position. The position is restored only if the
    // same category is showing, since the airlines' tab may have fallen back to another. A kept
    // order implies that `back` is set.
    if (!_pendingJump.empty()) {
        _adapter->ScrollTo(std::exchange(_pendingJump, {}));
    } else if (isKept && back->Category == _currentCategory.Value()) {
        _adapter->RestoreScrollOffset(back->Offset);
    }
    _uiBuilderAnimations->Open(false);
}

void UIBuilder::Navigate(Category category, SubCategory subCategory, const std::string& buildableId) {
    // The airlines' tab has no sub-categories, so the other two arguments are ignored.
    if (category == Category::None) return SelectAirlineCategory(_currentAirline);
    SelectCategory(category, true);
    // Comes after SelectCategory, whose reset would otherwise undo it. The jump is last, as the
    // list has to hold the card first.
    SelectSubCategory(subCategory);
    if (!buildableId.empty()) JumpToBuildable(buildableId);
}

void UIBuilder::JumpToBuildable(const std::string& buildableId) {
    // A hidden catalogue still lists the category it showed last: the jump waits for it to open.
    if (!IsVisible().Value()) {
        // Only the latest request is kept; it replaces one that is still waiting.
        _pendingJump = buildableId;
        return;
    }
    _adapter->JumpTo(buildableId);
}

void UIBuilder::CreateCategoryButtons() {
    Empty(*_categoryButtonHolder);
    _categoryButtons.clear();
    const auto add = [this](Category category, const Ref<BuilderUICategoryButton>& prefab) {
        const Ref<BuilderUICategoryButton> button = Instantiate(prefab, _categoryButtonHolder);
        button->GetSceneObject().SetName(std::string(ToString(category)));
        UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*button, static_cast<int>(_categoryButtons.size()),
                                                         std::string(ToString(category)));
        return _categoryButtons.emplace_back(button);
    };
    const std::vector<Kind> all = GameAssetCache::GetBuildableConfigurations();
    for (const Category category : EnumValues<Category>()) {
        if (!IsActiveCategory(category)) continue;
        // Asks all configurations, not the visible ones: a tab is switched off only if no kind of
        // that category exists at all, not because everything in it is locked.
        const bool unavailable =
            std::ranges::none_of(all, [=](const Kind& kind) { return kind->Category() == category; });
        add(category, _categoryButtonTemplate)
            ->SetButton(category, [this, category] { SelectCategory(category, true); }, unavailable);
    }
    // Added after the categories, and only if an airline can be listed. The current airline is
    // read at the click, so the tab returns to the one chosen last.
    if (!ListedAirlines().empty())
        add(Category::None, _airlineCategoryButtonTemplate)->SetCallback([this] {
            SelectAirlineCategory(_currentAirline);
        });
}

void UIBuilder::CreateSubCategoryButtons() {
    // SetCategory has to run first: it sets this value and empties the holder.
    const Category category = _currentCategory.Value();
    const auto add = [this](SubCategory subCategory, const Ref<Sprite>& icon) {
        const Ref<BuilderUISubCategoryButton> button =
            Instantiate(_subCategoryButtonTemplate, _subCategoryButtonHolder);
        button->GetSceneObject().SetName(std::string(ToString(subCategory)));
        button->SetButton(subCategory, icon, [this, subCategory] { SelectSubCategory(subCategory); });
        // Uses the enumerator's number and not the position, so a filter keeps its index when
        // others are left out.
        UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*button, static_cast<int>(subCategory),
                                                         std::string(ToString(subCategory)));
        return _subCategoryButtons.emplace_back(subCategory, button).second;
    };
    add(SubCategory::None, Icon("SP_Icon_Filter_All"));
    for (const SubCategory subCategory : EnumHelper::SubCategoriesOf(category)) {
        // Both are added by hand, one before the loop and one after it.
        if (subCategory == SubCategory::None || subCategory == SubCategory::Stash) continue;
        if (AnyVisible([=](const Kind& kind) { return kind->SubCategory() == subCategory; }))
            add(subCategory, BuildableHelpers::GetIcon(subCategory));
    }
    // The stash filter is always there, but can't be pressed while nothing in this category is
    // owned.
    add(SubCategory::Stash, Icon("SP_Icon_Stash_In"))->GetButton()->SetInteractable(HasStash(category));
}

void UIBuilder::SetCategory(Category category) {
    // Has to come before the new value is set, because MarkCategorySeen reads the current category
    // to find the badges of the tab being left.
    if (category != _currentCategory.Value() && IsVisible().Value()) MarkCategorySeen();
    _currentCategory.SetValue(category);
    for (const Ref<BuilderUICategoryButton>& button : _categoryButtons) button->CheckSelectedStyle(category);
    // Category filters and airline filters share one holder. Both lists are cleared with it, so
    // that Highlight doesn't reach destroyed buttons.
    Empty(*_subCategoryButtonHolder);
    _subCategoryButtons.clear();
    _airlineSubCategoryButtons.clear();
}

void UIBuilder::MarkCategorySeen() const {
    // Does nothing once this object or the airport is gone, or on the airlines' tab, which has no
    // category to build a badge path from.
    if (IsAlive() && Airport::Loaded() && _currentCategory.Value() != Category::None)
        _badges->SetNotificationBadgeToSeenFromNode(
            UIBuilderNotificationManager::GetCategoryPath(_currentCategory.Value()));
}

void UIBuilder::SelectCategory(Category category, bool resetSubCategory) {
    SetCategory(category);
    CreateSubCategoryButtons();
    // A reset keeps only the stash, while there is something in it.
    const bool keep = !resetSubCategory || (_currentSubCategory == SubCategory::Stash && HasStash(category));
    // From the stash, a click on a tab with something owned stays on the stash; from any other
    // filter it goes to None. Without a reset, the current filter is kept as it is.
    SelectSubCategory(keep ? _currentSubCategory : SubCategory::None);
}

void UIBuilder::SelectSubCategory(SubCategory subCategory) {
    _currentSubCategory = subCategory;
    const std::string name = EnumHelper::ToLocalizedString(subCategory);
    // The name of None doesn't say what it covers, so the category's name is added to it.
    _subCategoryText->SetText(
        subCategory == SubCategory::None ? name + " " + EnumHelper::ToLocalizedString(_currentCategory.Value()) : name);
    _subCategoryDetailsText->SetText(ComputeSubCategoryDetails(subCategory));
    Highlight(_subCategoryButtons, subCategory);
    UpdateViewList();
}

std::vector<Ref<Airline>> UIBuilder::ListedAirlines() const {
    const BuilderConfig& config = *Airport::Current()->GetBuilderConfig();
    // Each view has its own switch for the airlines' tab. Switched off, the empty result removes
    // the tab and makes SelectAirlineCategory fall back to a category.
    if (!(IsExteriorView() ? config.EnableExteriorAirlineCategory() : config.EnableInteriorAirlineCategory()))
        return {};
    const LiveEventManager::Ids guests =
        LiveEventManager::Instance()->GetEventAirlinesForAirport(Airport::Current()->Id());
    std::vector<Ref<Airline>> airlines;
    // Airlines of a live event go to the front and the others to the end. If A is ordinary and B
    // and C are event airlines, the list grows from A to B, A and then C, B, A.
    for (const Ref<Airline>& airline : BuilderContentManager::Instance()->GetCurrentAirlines())
        airlines.insert(std::ranges::count(guests, airline->Id()) > 0 ? airlines.begin() : airlines.end(), airline);
    return airlines;
}

void UIBuilder::SelectAirlineCategory(Ref<Airline> airline) {
    const std::vector<Ref<Airline>> airlines = ListedAirlines();
    // Checked before anything changes, so that the current category doesn't become None with no
    // airline to show.
    if (airlines.empty()) return SelectCategory(FirstCategory(), true);
    SetCategory(Category::None);
    for (const Ref<Airline>& each : airlines) {
        const Ref<BuilderUISubCategoryButton> button =
            Instantiate(_subCategoryButtonTemplate, _subCategoryButtonHolder);
        button->SetButton(each,
                          [this](const Ref<BuilderUISubCategoryButton>& chosen) { SelectAirline(chosen->Airline); });
        _airlineSubCategoryButtons.emplace_back(each, button);
    }
    // An airline that is null or no longer listed is replaced by the first one. The list is known
    // not to be empty here.
    SelectAirline(std::ranges::count(airlines, airline) > 0 ? airline : airlines.front());
}

void UIBuilder::SelectAirline(const Ref<Airline>& airline) {
    // Cleared so that a filter from a category tab, such as the stash, doesn't carry over when the
    // player goes back to one.
    _currentSubCategory = SubCategory::None;
    _currentAirline = airline;
    _subCategoryText->SetText(airline->BaseName());
    _subCategoryDetailsText->SetText({});
    Highlight(_airlineSubCategoryButtons, airline);
    UpdateViewList();
}

namespace {

bool ShopOffers(const BuildableConfiguration& kind) {
    // While there is no shop data, nothing counts as offered.
    const Ptr<ShopData>& data = ShopManager::Data().Value();
    if (!data) return false;
    for (const Ptr<ShopOffer>& offer : data->PlayerOffers()) {
        for (const ShopOfferContent& content : *offer->Content()) {
            if (content.Id == kind.Id()) return true;
        }
    }
    return false;
}

}  // namespace

bool UIBuilder::IsListed(const BuildableConfiguration& kind) const {
    // Kept apart from IsInSelection because UpdateViewList needs the selection without the toggle,
    // to tell whether the toggle would make a difference.
    if (IsUncollectedPlan(kind) && !_blueprintFilter->IsOn()) return false;
    return IsInSelection(kind);
}

bool UIBuilder::IsUncollectedPlan(const BuildableConfiguration& kind) {
    return kind.NeedsBlueprint() && !BuildableExtensions::IsBlueprintUnlocked(kind);
}

bool UIBuilder::IsInSelection(const BuildableConfiguration& kind) const {
    // One that only the shop sells is listed while it is owned or the shop has an offer for it.
    if (kind.CantSell() && !ExistInInventory(kind) && !ShopOffers(kind)) return false;
    // This tab mixes categories: everything of the chosen airline is listed, as long as its
    // category belongs to the current view.
    if (_currentCategory.Value() == Category::None)
        return kind.GetAirline() && kind.GetAirline() == _currentAirline && IsActiveCategory(kind.Category());
    if (kind.Category() != _currentCategory.Value()) return false;
    // The stash spans all sub-categories of the tab and asks only whether a kind is owned.
    if (_currentSubCategory == SubCategory::Stash) return ExistInInventory(kind);
    return _currentSubCategory == SubCategory::None || _currentSubCategory == kind.SubCategory();
}

std::vector<Kind> UIBuilder::ListedKinds() const {
    std::vector<Kind> kinds = BuilderContentManager::Instance()->Visible().ToList();
    std::erase_if(kinds, [this](const Kind& kind) { return !IsListed(*kind); });
    // Stable, so kinds with equal keys keep their order from the visible list.
    std::ranges::stable_sort(kinds, {}, &SortKey);
    // Back from a placement, the cards it showed stand where they stood, and any other after them.
    if (!_keptOrder.empty()) {
        // A kind that isn't in the kept order gets the position past its end. With the order a, b
        // and the kinds sorted as c, b, a, the places are 2, 1 and 0, which gives a, b, c. The
        // second sort is stable too, so newcomers stay sorted among themselves.
        const auto place = [this](const Kind& kind) {
            return std::ranges::find(_keptOrder, kind->Id()) - _keptOrder.begin();
        };
        std::ranges::stable_sort(kinds, {}, place);
    }
    return kinds;
}

void UIBuilder::UpdateViewList() {
    std::vector<Ref<Buildable>> models;
    for (const Kind& kind : ListedKinds()) {
        // Kinds without a model get no card. The empty hint therefore goes by the models, not by
        // the kinds.
        if (const Ref<Buildable> model = kind->GetBuildable()) models.push_back(model);
    }
    _emptyHint->SetActive(models.empty());
    _adapter->SetContent(models);
    // The filter shows only where it changes the list: over plans of this tab that are not collected yet.
    _blueprintFilter->GetSceneObject().SetActive(
        AnyVisible([this](const Kind& kind) { return IsUncollectedPlan(*kind) && IsInSelection(*kind); }));
}

void UIBuilder::UpdateWorkersCount() {
    const bool outside = IsExteriorView();
    const int total = outside ? BuilderEngine::TotalOutsideWorkers() : BuilderEngine::TotalInsideWorkers();
    const int busy = outside ? BuilderEngine::TotalExteriorWorkersBusy() : BuilderEngine::TotalInteriorWorkersBusy();
    _workersImage->SetSprite(SpriteLoader::LoadFromSheet(outside ? "SP_BigIcon_Worker" : "SP_BigIcon_Delivery",
                                                         SpriteLoader::SheetNames::BigIcons));
    // Shows free workers out of all: with 5 in total and 2 busy it reads 3/5. More busy than there
    // are in total shows 0, not a negative number.
    _totalCurrentWorkersCount->SetText(fmt::format("{}/{}", std::max(0, total - busy), total));
    _workersName->SetText(
        Translations::Translate(outside ? "UI/BuilderUI/Staff/Outside" : "UI/BuilderUI/Staff/Inside"));
}

}  // namespace paxhaven
