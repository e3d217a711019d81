/*
 * Feeds the hangar's livery screens: the livery list for a chosen aircraft and airline, the list
 * of unlock conditions, the random mode switch, the type filter and the small views inside the
 * rows. The hangar binders publish list models; LiveryAdapter and UnlockConditionAdapter subscribe
 * to them, turn entries into row models through the factory functions and pass the rows to
 * Replace. Row views and the selectors registered here read those row models. The selected livery,
 * aircraft and airline are shared through selection objects, while PlayerLiveryManager holds
 * assignments and random mode and its events trigger rebuilds. Subscriptions made in OnEnable end
 * on disable, so a window starts and stops its lists by enabling and disabling them in SetAdapter.
 */
#include "airlines/hangar/screens/livery_screens.h"

#include "airlines/hangar/aircraft_livery_hangar_binder.h"
#include "airlines/hangar/hangar_binders.h"
#include "airlines/hangar/screens/aircraft_hangar_screen.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/livery_objective.h"
#include "airlines/liveries/player_livery_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/animation/clip_animator.h"
#include "engine/art/sprite.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "shop/model/shop_offer.h"
#include "shop/shop_manager.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/feedback/popups/generic_popup_models.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/ui_utils.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/unlock_condition_expand_button.h"

namespace paxhaven {

REGISTER_TYPE("SelectedLiveryTypeFilter", SelectedLiveryTypeFilter);
REFLECT(LiveryAdapter, _selectedLivery, _liveryLocked, _liveryInProgress, _liveryUnlockedSpecific,
        _liveryUnlockedUniversal);
REFLECT(RandomLiverySliderToggle, _liveryScreenElement, _selectedAircraft, _selectedAirline);
REFLECT(AircraftLiveryScreenshotButtonInteractable, _selectedLivery, _selectedAircraft);
REFLECT(AircraftLiveryTypeFilter, _liveryTypeFilter, _liveryType);
REFLECT(AircraftFilterVisibility, _specificFilter, _liveryFilter);
REFLECT(LiveryTypeListScroll, _filters, _liveryAdapter);
REFLECT(LiveryWindow, _liveryAdapter, _unlockConditionAdapter, _randomLiverySliderToggle, _liveryTypeFilter,
        _canvasGroup);
REFLECT(AircraftLiveryScreen, _airlineFilterAdapter);
REFLECT(AirlineLiveryScreen, _aircraftFilterAdapter);
REFLECT(LiverySelectedView, _selectedLivery);
REFLECT(LiveryAssignedView, _checkBoxSceneObject, _lockedRandomLiverySceneObject);
REFLECT(LiveryClickButtonView);
REFLECT(UnlockConditionAdapter, _selectedAirline, _unlockTitle, _airlineLocked, _airlineInProgress, _airlineToCollect,
        _purchasableLivery, _liveryObjectiveInProgress, _liveryObjectiveToCollect);
REFLECT(UnlockConditionExpandedView);
REFLECT(AirlineLockedConditionExpandedView, _toggle, _expandedImage, _collapsedImage);
// The three sounds may be left unassigned, so OpenPopupConfirmation tests each one before playing
// it.
REFLECT(LiveryObjectiveSkipButtonView, OPTIONAL(_skipFailureSfx), OPTIONAL(_skipSuccessSfx),
        OPTIONAL(_skipPopupOpenSfx));

// These selectors hand out one field as it stands. Those that combine fields, or need a fallback
// when an interface is absent, are functions registered further down.
SELECTOR(StringSelector, ILiveryName, LiveryName);
SELECTOR(StringSelector, ILiveryBanner, LiveryBannerUrl);
SELECTOR(FloatSelector, ILiveryProgressSlider, ProgressSlider);
SELECTOR(StringSelector, ILiveryObjectiveDescription, ObjectiveDescription);
SELECTOR(StringSelector, ILiveryObjectiveLevelText, LiveryObjectiveLevelText);
SELECTOR(StringSelector, ILiveryObjectiveGoalText, LiveryObjectiveGoalText);
SELECTOR(BoolSelector, ILiveryObjectiveSkippable, Skippable);
SELECTOR(BoolSelector, ILiveryObjectivePremium, IsLiveryObjectivePremium);
SELECTOR(EngineActionSelector, ILiveryObjectiveCollectClickButton, CollectClickAction);
SELECTOR(EngineActionSelector, ILiveryPurchasableClickButton, PurchasableClickButton);
SELECTOR(BoolSelector, IUnlockConditionExpanded, UnlockConditionExpanded);

namespace {

// The key holds the aircraft first and the airline second, while FleetPair takes the airline
// first, so the parts are swapped: "jet+north" becomes {"north", "jet"}. A key that does not split
// into exactly two parts gives an empty pair.
FleetPair PairOfKey(const std::string& key) {
    const std::vector<std::string> parts = Split(key, '+');
    return parts.size() == 2 ? FleetPair{parts[1], parts[0]} : FleetPair{};
}

// Rows from GetLocked and GetInProgress never fill in the pair key, so whoever asks about them
// must expect a query that names no real pair.
bool IsRandom(const std::string& key) {
    return PlayerLiveryManager::Instance().IsAircraftAirlineRandom(PairOfKey(key));
}

// A model without a count gives no text at all, which differs from a count of zero: that one still
// reads "0 <sprite=19>".
std::optional<std::string> CountText(const AnyModel& model) {
    const auto* count = model.Get<ILiveryCount>();
    return count ? std::optional(std::to_string(count->LiveryCount) + " <sprite=19>") : std::nullopt;
}
std::optional<std::string> AvailableText(const AnyModel& model) {
    const auto* count = model.Get<ILiveryCount>();
    if (!count) return std::nullopt;
    // Only a count above zero reads as available; zero gets the other text rather than no text.
    return Translations::Translate(count->LiveryCount > 0 ? "Menus/AircraftLivery/LiveryAvailable"
                                                          : "Menus/AircraftLivery/NoLiveryAvailable");
}
// A model that carries no pair key counts as not random.
bool RandomIcon(const AnyModel& model) {
    const auto* pair = model.Get<ILiveryAircraftAirlineId>();
    return pair && IsRandom(pair->LiveryAircraftAirlineId);
}
// As the exact negation of RandomIcon, this is also true for a model without a pair key, so one of
// the two icons is on for every model.
bool NotRandomIcon(const AnyModel& model) {
    return !RandomIcon(model);
}
// Joins the two texts that the condition rows prepare, so level "3" and goal "10" give "3/10".
// Both halves must be present, otherwise nothing is shown.
std::optional<std::string> ProgressText(const AnyModel& model) {
    const auto* level = model.Get<ILiveryObjectiveLevelText>();
    const auto* goal = model.Get<ILiveryObjectiveGoalText>();
    if (!level || !goal) return std::nullopt;
    return level->LiveryObjectiveLevelText + "/" + goal->LiveryObjectiveGoalText;
}
float GoalFill(const AnyModel& model) {
    const auto* level = model.Get<ILiveryObjectiveLevel>();
    const auto* goal = model.Get<ILiveryObjectiveGoal>();
    if (!level || !goal) return 0;
    // An objective of no target is shown reached.
    if (goal->LiveryObjectiveGoal == 0) return 1;
    // Casting before the division keeps the fraction: 3 of 10 gives 0.3, where integer division
    // would give 0. The result has no upper bound here; GetLiveryObjectiveToCollect clamps its
    // level beforehand, while an in-progress row passes its level on as it is.
    return static_cast<float>(level->LiveryObjectiveLevel) / static_cast<float>(goal->LiveryObjectiveGoal);
}
// The amount and the sprite tag follow each other without a space. The row price and the
// confirmation popup both use this, so the two look alike.
std::string PriceTag(int price, CurrencyType currency) {
    return fmt::format("{0}{1}", price, TextIconSheet::GetCurrencySpriteTag(currency));
}
std::optional<std::string> CurrencyText(const AnyModel& model) {
    const auto* currency = model.Get<ILiveryObjectiveCurrency>();
    const auto* skippable = model.Get<ILiveryObjectiveSkippable>();
    // A price appears only on an objective that can be skipped and has a real currency; one
    // skippable with currency None gets no price text.
    if (!currency || !skippable || !skippable->Skippable || currency->CurrencyType == CurrencyType::None)
        return std::nullopt;
    return PriceTag(currency->Price, currency->CurrencyType);
}

// The constant exists for its initialiser, which performs the registrations during static
// initialisation. The calls are chained with &&, so each one runs only if those before it returned
// true.
const bool registered = StringSelector::Register("ILiveryCount_LiveryCount", &CountText) &&
                        StringSelector::Register("ILiveryCount_Available", &AvailableText) &&
                        BoolSelector::Register("ILiveryAircraftAirlineId_Random", &RandomIcon) &&
                        BoolSelector::Register("ILiveryAircraftAirlineId_NotRandom", &NotRandomIcon) &&
                        StringSelector::Register("ILiveryObjectiveLevelText_Progress", &ProgressText) &&
                        FloatSelector::Register("ILiveryObjectiveLevel_Goal", &GoalFill) &&
                        StringSelector::Register("ILiveryObjectiveCurrency_Price", &CurrencyText);

// Fills the fields that all livery rows share. The default click only selects and reports success,
// which suits rows that cannot be assigned yet; rows for unlocked liveries must replace it.
LiveryViewModel Common(Action select, const LiveryModelData& model, std::uint32_t type) {
    LiveryViewModel row;
    row.Id = model.Id();
    row.Type = type;
    row.LiveryName = model.LiveryName();
    row.LiveryType = model.LiveryType();
    row.LiveryBannerUrl = model.ButtonUrl();
    row.ClickAction = [select] {
        select();
        return true;
    };
    return row;
}

}  // namespace

namespace LiveryViewModelFactory {

// A locked row gets nothing beyond the shared fields: no progress, count or pair key. Tapping it
// still selects the livery.
LiveryViewModel GetLocked(Action selectLivery, const LiveryModelData& model) {
    return Common(std::move(selectLivery), model, LiveryAdapter::LiveryLockedViewType);
}

LiveryViewModel GetInProgress(Action selectLivery, const LiveryModelData& model, const Ref<Airline>& airline) {
    LiveryViewModel row = Common(std::move(selectLivery), model, LiveryAdapter::LiveryInProgressViewType);
    // Progress is read once, while the row is built; a later change shows only after the adapter
    // builds its rows again.
    row.ProgressSlider = model.LiveryProgress(airline);
    return row;
}

LiveryViewModel GetUnlockedSpecific(Action selectLivery, const Ptr<LiveryModelData>& model,
                                    const Ref<Airline>& airline) {
    // The empty select action is never run, because the click action that Common wraps around it
    // is replaced below.
    LiveryViewModel row = Common({}, *model, LiveryAdapter::LiveryUnlockedSpecificViewType);
    // Default liveries are built here as well, so the row type is set to Specific whatever the
    // model reports.
    row.LiveryType = AircraftLiveryType::Specific;
    row.LiveryAssigned = model->IsAssignedInAirline(airline->Id());
    row.LiveryAircraftAirlineId = model->AircraftAirlineId();
    // Selection comes before assignment, so a refused assignment still leaves the tapped livery
    // selected. The captures are by value because the click comes long after this function has
    // returned.
    row.ClickAction = [selectLivery, model, airline] {
        selectLivery();
        return TryAssignLivery(*model, *airline, *model->AircraftModel());
    };
    return row;
}

// Starts from the specific row, keeping its click action, assigned mark and pair key, then
// overrides the type and adds what only a universal livery shows: the airline's copy count and the
// progress.
LiveryViewModel GetUnlockedUniversal(Action selectLivery, const Ptr<LiveryModelData>& model,
                                     const Ref<Airline>& airline) {
    LiveryViewModel row = GetUnlockedSpecific(std::move(selectLivery), model, airline);
    row.Type = LiveryAdapter::LiveryUnlockedUniversalViewType;
    row.LiveryType = AircraftLiveryType::Universal;
    row.LiveryCount = model->GetCount(airline->Id());
    row.ProgressSlider = model->LiveryProgress(airline);
    return row;
}

bool TryAssignLivery(const LiveryModelData& model, const Airline& airline, const AircraftModel& aircraftModel) {
    // Assignment is tried only if this airline has the aircraft unlocked. Otherwise the player
    // gets a message and the button gets false.
    if (model.IsAircraftModelUnlockedInAirline(airline)) {
        // A refusal, such as no copy left, is a failure for the button; a livery that the pair wears already is not.
        const FleetPair pair{airline.Id(), aircraftModel.Id()};
        // TrySetLivery runs first, and the second question is asked only after a refusal, to tell
        // a livery already worn from a real failure.
        return PlayerLiveryManager::Instance().TrySetLivery(pair, model.Id()) ||
               PlayerLiveryManager::Instance().IsLiveryAssignedInAirline(model.Id(), pair);
    }
    // Without a message display the refusal is silent, but the result is still false.
    if (const Ref<MicroMessageUI>& toast = MicroMessageUI::Instance()) {
        toast->DisplayMessage(
            GetCannotApplyLiveryMicroMessage(airline.BaseName(), aircraftModel.Name(), model.LiveryName()),
            AircraftLiveryHangarBinder::Instance()->SkinIconReference(), false);
    }
    return false;
}

// The parameters run airline, aircraft, livery and are all strings, so a swapped call would still
// compile. Named placeholders let each translation put the names in its own order.
std::string GetCannotApplyLiveryMicroMessage(const std::string& airlineName, const std::string& aircraftName,
                                             const std::string& liveryName) {
    return LocalizedString::FromKey("PlaneHangar/MicroMessage/CannotApply")
        .Replace("#LIVERY", liveryName)
        .Replace("#AIRCRAFT", aircraftName)
        .Replace("#AIRLINE", airlineName)
        .ToString();
}

}  // namespace LiveryViewModelFactory

// Pairs each row type set by LiveryViewModelFactory with the template that draws it. A new row
// type needs an entry here too.
MultipleViewTypeAdapter::TemplateMap LiveryAdapter::GetViewHolderByType() const {
    return {{LiveryLockedViewType, _liveryLocked},
            {LiveryInProgressViewType, _liveryInProgress},
            {LiveryUnlockedSpecificViewType, _liveryUnlockedSpecific},
            {LiveryUnlockedUniversalViewType, _liveryUnlockedUniversal}};
}

void LiveryAdapter::OnCreate() {
    MultipleViewTypeAdapter::OnCreate();
    // Bound to the component with AddTo, unlike the OnEnable subscriptions, so a deselect is
    // handled even while the adapter is disabled. The handler then works on the list kept from the
    // last rebuild.
    PlayerLiveryManager::Instance()
        .OnDeselect.AsObservable()
        .Subscribe([this] { SelectOtherMultipleLivery(); })
        .AddTo(this);
}

void LiveryAdapter::OnEnable() {
    MultipleViewTypeAdapter::OnEnable();
    // Marks the first rebuild after enabling. SetViewModels clears it, so a kept selection is
    // announced again once per opening and not at every refresh.
    _repaintKeptSelection = true;
    PlayerLiveryManager& liveries = PlayerLiveryManager::Instance();
    // CombineLatest waits for a value from each source, so without the StartWith values the list
    // would stay empty until the first unlock and the first change of mode. Throttling folds
    // several changes within one frame into a single rebuild.
    CombineLatest(LiveryHangarBinder::Instance()->LiveryModelList().AsObservable().NotNull(),
                  liveries.OnUnlock.AsObservable().StartWith(Unit()), liveries.ObserveRandomMode().StartWith(Unit()))
        .ThrottleToEndOfFrame()
        .Subscribe([this](const Ptr<LiveryListModelData>& list, Unit, Unit) { SetViewModels(list); })
        .AddToOnDisable(this);
}

// Returns a new vector and leaves the binder's list untouched, which AircraftFilterVisibility
// reads unfiltered.
std::vector<Ptr<LiveryModelData>> LiveryAdapter::FilterAndSortViewList(const LiveryListModelData& list) {
    std::vector<Ptr<LiveryModelData>> kept;
    const std::string airlineId = list.Airline ? list.Airline->Id() : std::string();
    for (const Ptr<LiveryModelData>& entry : list.LiveryModelList) {
        // A livery tied to no airline is kept for every airline; one that is tied must match the
        // chosen airline.
        if (!entry->HasAirline() || entry->AirlineId() == airlineId) kept.push_back(entry);
    }
    const auto key = [](const Ptr<LiveryModelData>& entry) {
        // False sorts before true, so each negated test brings its matches to the front: default
        // liveries, then those with a shop bundle, then specific before universal, unlocked before
        // locked, and last those with an objective. Earlier fields win: a universal livery with a
        // bundle, (true, false, true, ...), precedes a specific one without, (true, true, false,
        // ...).
        return std::tuple(!entry->IsDefault(), !entry->HasBundleInShop, entry->IsUniversal(),
                          !entry->IsLiveryUnlocked(), !entry->HasLiveryObjective());
    };
    // The stable sort keeps the binder's order among liveries with equal keys, so rows do not
    // change places from one rebuild to the next.
    std::ranges::stable_sort(kept, std::less<>(), key);
    return kept;
}

// Chooses the row kind from the unlock state first and the livery type second. The type matters
// only for unlocked liveries.
ViewTypeItem LiveryAdapter::AddLiveryViewModel(const Ptr<LiveryModelData>& model, const Ref<Airline>& airline) const {
    // The click action holds a reference that it tests before use, not a bare this, because it is
    // stored in the row and runs later. The cast is needed because the method is const while
    // selecting goes through a non-const reference.
    const Ref<LiveryAdapter> self(const_cast<LiveryAdapter*>(this));
    const Action select = [self, livery = model->Livery] {
        if (self) self->SelectLivery(livery);
    };
    const bool unlocked = model->IsLiveryUnlocked();
    // A livery still to be won shows as locked while its airline or the aircraft in that airline
    // is locked. Once both are open it shows progress instead.
    if (!unlocked && (!model->AirlineIsUnlocked() || !model->IsAircraftModelUnlockedInAirline(*airline)))
        return Make<LiveryViewModel>(LiveryViewModelFactory::GetLocked(select, *model));
    if (!unlocked) return Make<LiveryViewModel>(LiveryViewModelFactory::GetInProgress(select, *model, airline));
    const AircraftLiveryType type = model->LiveryType();
    if (type == AircraftLiveryType::Default || type == AircraftLiveryType::Specific)
        return Make<LiveryViewModel>(LiveryViewModelFactory::GetUnlockedSpecific(select, model, airline));
    if (type == AircraftLiveryType::Universal)
        return Make<LiveryViewModel>(LiveryViewModelFactory::GetUnlockedUniversal(select, model, airline));
    // An unlocked livery of a type not handled above falls back to the locked row, which can be
    // selected but not assigned.
    return Make<LiveryViewModel>(LiveryViewModelFactory::GetLocked(select, *model));
}

void LiveryAdapter::SetViewModels(const Ptr<LiveryListModelData>& list) {
    // The row factories dereference the airline, so a list without one is ignored. The rows, the
    // filtered list and the repaint mark then stay as they were.
    if (!list->Airline) return;
    // The filtered list and the airline id are stored before a selection is made, because
    // SelectFirstOrAssigned reads the list, and SelectOtherMultipleLivery later relies on both.
    _filteredList = FilterAndSortViewList(*list);
    _lastSelectedAirlineId = list->Airline->Id();
    std::vector<ViewTypeItem> items;
    for (const Ptr<LiveryModelData>& entry : _filteredList) items.push_back(AddLiveryViewModel(entry, list->Airline));
    SelectFirstOrAssigned(list->Airline);
    _repaintKeptSelection = false;
    Replace(std::move(items), ReplacingMode::Queue);
}

// Keeps the current selection if the new list still has it. Otherwise it takes the livery assigned
// in this airline, or failing that the first row: for A, B, C with B assigned it picks B, and with
// none assigned it picks A.
void LiveryAdapter::SelectFirstOrAssigned(const Ref<Airline>& airline) const {
    const Ref<Livery>& selected = _selectedLivery->Value();
    // Liveries are compared by id, so the selection survives a rebuild that brings new model
    // objects.
    if (selected && std::ranges::any_of(_filteredList, [&](const Ptr<LiveryModelData>& entry) {
            return entry->Id() == selected->Id();
        })) {
        // A screen that opens on the livery it had selected paints the stand in it again.
        if (_repaintKeptSelection) PlayerLiveryManager::Instance().OnSetLivery.OnNext(selected);
        return;
    }
    // Nothing can be chosen from an empty list, and front() below needs at least one entry. The
    // old selection stays and is announced again.
    if (_filteredList.empty()) {
        if (selected) PlayerLiveryManager::Instance().OnSetLivery.OnNext(selected);
        return;
    }
    const auto assigned = std::ranges::find_if(
        _filteredList, [&](const Ptr<LiveryModelData>& entry) { return entry->IsAssignedInAirline(airline->Id()); });
    SelectLivery((assigned != _filteredList.end() ? *assigned : _filteredList.front())->Livery);
}

// Answers a deselect by moving the selection to a livery that is still assigned. It needs an
// airline and rows from an earlier SetViewModels.
void LiveryAdapter::SelectOtherMultipleLivery() const {
    if (!_lastSelectedAirlineId || _filteredList.empty()) return;
    const Ref<Livery>& selected = _selectedLivery->Value();
    // A selected livery that is still assigned stays selected. The random state of its pair is
    // passed along because the assignment test takes it into account.
    if (selected && selected->IsAssignedInAirline(*_lastSelectedAirlineId,
                                                  PlayerLiveryManager::Instance().IsAircraftAirlineRandom(
                                                      {*_lastSelectedAirlineId, selected->GetAircraftModel()->Id()})))
        return;
    // Takes the first assigned livery in display order. If none is assigned, the selection does
    // not change.
    for (const Ptr<LiveryModelData>& entry : _filteredList) {
        if (entry->IsAssignedInAirline(*_lastSelectedAirlineId)) return SelectLivery(entry->Livery);
    }
}

void RandomLiverySliderToggle::OnEnable() {
    // Only true values of the stack state pass, so nothing is worked out until the screen has
    // entered the stack. The started unlock stream lets the toggle be set without waiting for an
    // unlock, and a later unlock works it out again.
    CombineLatest(_liveryScreenElement->IsInStack().AsObservable().WhereTrue(),
                  _selectedAircraft->GetObservable().NotNull(), _selectedAirline->GetObservable().NotNull(),
                  PlayerLiveryManager::Instance().OnUnlock.AsObservable().StartWith(Unit()))
        .Select([](bool, const Ref<AircraftModel>& model, const Ref<Airline>& airline, Unit) {
            return PlayerLiveryManager::Instance().IsAircraftAirlineRandom({airline->Id(), model->Id()});
        })
        .ThrottleToEndOfFrame()
        .Subscribe([this](bool isOn) { RefreshToggleWithAircraftAirline(isOn); })
        .AddToOnDisable(this);
    // The toggle reports its present value as the listening starts: that moves the slider and writes nothing.
    _enabling = true;
    SliderToggle::OnEnable();
    _enabling = false;
}

void RandomLiverySliderToggle::RefreshToggleWithAircraftAirline(bool isOn) {
    RefreshToggle(isOn);
    // Both selections are dereferenced below, so a missing one ends the refresh after the toggle
    // position has been set.
    if (!HasSelectedAircraftAndAirline()) return;
    // Random mode can be switched only where the chosen airline has the chosen aircraft unlocked.
    const bool interactable =
        AircraftModelExtensions::IsUnlocked(*_selectedAircraft->Value(), *_selectedAirline->Value());
    _toggle->SetInteractable(interactable);
    if (_animator) _animator->SetBool("isInteractable", interactable);
}

void RandomLiverySliderToggle::SetSlider(bool isOn) {
    SliderToggle::SetSlider(isOn);
    // The enabling mark is tested first, so the report made during OnEnable neither writes the
    // mode nor logs an error when nothing is selected yet.
    if (_enabling || !HasSelectedAircraftAndAirline()) return;
    PlayerLiveryManager::Instance().UpdateRandomModeAircraftByAirline(
        {_selectedAirline->Value()->Id(), _selectedAircraft->Value()->Id()}, isOn);
}

// Not a silent query: each false answer also writes an error to the log.
bool RandomLiverySliderToggle::HasSelectedAircraftAndAirline() const {
    if (_selectedAircraft->Value() && _selectedAirline->Value()) return true;
    Logs::Livery.Error().Write("No airline or aircraft when setting random slider toggle value!");
    return false;
}

void AircraftLiveryScreenshotButtonInteractable::OnStart() {
    _screenshotButton = GetComponent<Button>();
}

void AircraftLiveryScreenshotButtonInteractable::OnEnable() {
    // OnEnable can come before OnStart, so the button is looked up here as well; the subscription
    // below dereferences it.
    if (!_screenshotButton) _screenshotButton = GetComponent<Button>();
    // A livery won while it is selected counts without choosing it again, once the inventory has it at the frame's end.
    const Observable<Unit> unlocks =
        PlayerLiveryManager::Instance().OnUnlock.AsObservable().DelayFrame(0, FramePhase::EndOfFrame).StartWith(Unit{});
    // The inner pair asks the livery again after each unlock as well as after each new selection.
    // The button works only if both the livery and the aircraft are unlocked; here the aircraft is
    // asked without naming an airline.
    CombineLatest(
        CombineLatest(_selectedLivery->GetObservable().NotNull(), unlocks).Select([](const Ref<Livery>& livery, Unit) {
            return livery->IsUnlocked();
        }),
        _selectedAircraft->GetObservable().NotNull().Select(
            [](const Ref<AircraftModel>& model) { return AircraftModelExtensions::IsUnlocked(*model); }))
        .Subscribe([this](bool livery, bool model) { _screenshotButton->SetInteractable(livery && model); })
        .AddToOnDisable(this);
}

void AircraftLiveryTypeFilter::OnStart() {
    // The member has the same name as the component type, so the type needs its namespace here.
    Toggle = GetComponent<paxhaven::Toggle>();
    // Only switching on writes the filter. When the player changes from one type to another, the
    // toggle going off adds no write of its own.
    Toggle->OnValueChangedAsObservable()
        .WhereTrue()
        .Subscribe([this] { _liveryTypeFilter->SetSelection(_liveryType); })
        .AddTo(this);
}

void AircraftFilterVisibility::OnEnable() {
    LiveryHangarBinder::Instance()
        ->LiveryModelList()
        .AsObservable()
        .NotNull()
        .Subscribe([this](const Ptr<LiveryListModelData>& list) {
            // Looks at the binder's whole list, not at the rows LiveryAdapter kept, so one
            // universal livery anywhere in it is enough to show the filter.
            SetUniversalFilterState(std::ranges::any_of(
                list->LiveryModelList, [](const Ptr<LiveryModelData>& entry) { return entry->IsUniversal(); }));
        })
        .AddToOnDisable(this);
}

void AircraftFilterVisibility::SetUniversalFilterState(bool active) const {
    // Before the filter is hidden the specific toggle is switched on, or the choice could rest on
    // a type that has no entries and that the player can no longer change.
    if (!active) {
        // The filter finds its toggle as it starts, which may come after the first list.
        const Ref<paxhaven::Toggle> specific =
            _specificFilter->Toggle ? _specificFilter->Toggle : _specificFilter->GetComponent<paxhaven::Toggle>();
        specific->SetIsOn(true);
    }
    _liveryFilter->SetActive(active);
}

void LiveryTypeListScroll::OnEnable() {
    // Only a tap moves the list, not the state in which the switch is found.
    for (const Ref<AircraftLiveryTypeFilter>& filter : _filters) {
        filter->GetComponent<paxhaven::Toggle>()
            ->OnValueChanged()
            .Subscribe([this, type = filter->LiveryType()](bool isOn) {
                // A switch from one type to the other also reports the toggle that went off;
                // without this test that report would scroll the list as well.
                if (isOn) ScrollTo(type);
            })
            .AddToOnDisable(this);
    }
}

// The index in the filtered list serves as the row position, which holds because SetViewModels
// builds one row per entry in the same order. With default, specific, universal, the type
// Universal scrolls to position 2.
void LiveryTypeListScroll::ScrollTo(AircraftLiveryType type) const {
    const auto& entries = _liveryAdapter->FilteredList();
    const auto first = std::ranges::find_if(entries, [&](const Ptr<LiveryModelData>& entry) {
        // Every type other than Universal means the first entry that is not universal, so Default
        // and Specific lead to the same place.
        return entry->IsUniversal() == (type == AircraftLiveryType::Universal);
    });
    // If no entry matches, or the adapter has no recycler view, the list stays where it is.
    if (first != entries.end() && _liveryAdapter->GetRecyclerView())
        _liveryAdapter->GetRecyclerView()->ScrollToPosition(static_cast<int>(first - entries.begin()));
}

// Enabling runs each component's OnEnable, which subscribes and rebuilds; disabling drops those
// subscriptions. The two screens extend this with a filter adapter of their own.
void LiveryWindow::SetAdapter(bool state) const {
    _liveryAdapter->SetEnabled(state);
    _unlockConditionAdapter->SetEnabled(state);
    _randomLiverySliderToggle->SetEnabled(state);
}

void LiveryWindow::InitializeActions() {
    // The type is set before the base initialisation runs, so whatever reads the filter from there
    // on finds Specific.
    _liveryTypeFilter->SetSelection(AircraftLiveryType::Specific);
    UIWindow::InitializeActions();
}

void LiveryWindow::OpenActions() {
    UIWindow::OpenActions();
    Canvases::SetActive(_canvasGroup, true);
    SetAdapter(true);
}

// Disabling the adapters with the window keeps a closed screen from rebuilding its rows at every
// unlock or change of mode.
void LiveryWindow::CloseActions() {
    UIWindow::CloseActions();
    Canvases::SetActive(_canvasGroup, false);
    SetAdapter(false);
}

// The base call must stay, since it switches the livery list, the conditions and the random
// toggle; this override only adds the airline filter.
void AircraftLiveryScreen::SetAdapter(bool state) const {
    LiveryWindow::SetAdapter(state);
    _airlineFilterAdapter->SetEnabled(state);
}

// Does the same as AircraftLiveryScreen::SetAdapter, with the aircraft filter in place of the
// airline filter.
void AirlineLiveryScreen::SetAdapter(bool state) const {
    LiveryWindow::SetAdapter(state);
    _aircraftFilterAdapter->SetEnabled(state);
}

void LiverySelectedView::OnStart() {
    if (!_selectedHighlight) _selectedHighlight = GetComponent<Image>();
    // The highlight stays off until a selection and a row model have both arrived, so a fresh row
    // does not flash as selected.
    _selectedHighlight->SetEnabled(false);
}

void LiverySelectedView::OnEnable() {
    if (!_selectedHighlight) _selectedHighlight = GetComponent<Image>();
    CombineLatest(_selectedLivery->GetObservable().NotNull(), GetModelObservableNotNull<LiveryViewModel>(this))
        .ThrottleToEndOfFrame()
        .Subscribe([this](const Ref<Livery>& livery, const ModelHandle<LiveryViewModel>& row) {
            // In random mode no single livery stands for the pair, so even the row of the selected
            // livery loses its highlight.
            _selectedHighlight->SetEnabled(livery->Id() == row->StableId() && !IsRandom(row->LiveryAircraftAirlineId));
        })
        .AddToOnDisable(this);
}

void LiveryAssignedView::OnStart() {
    // Both marks start hidden and are shown only once a row model tells which one applies.
    _checkBoxSceneObject->SetActive(false);
    _lockedRandomLiverySceneObject->SetActive(false);
}

void LiveryAssignedView::OnEnable() {
    GetModelObservableNotNull<LiveryViewModel>(this)
        .ThrottleToEndOfFrame()
        .Subscribe([this](const ModelHandle<LiveryViewModel>& row) {
            // At most one mark is on. An assigned row shows the check box, random or not; an
            // unassigned row of a random pair shows the other mark; an unassigned row of an
            // ordinary pair shows neither.
            const bool random = IsRandom(row->LiveryAircraftAirlineId);
            _checkBoxSceneObject->SetActive(row->LiveryAssigned);
            _lockedRandomLiverySceneObject->SetActive(random && !row->LiveryAssigned);
        })
        .AddToOnDisable(this);
}

void LiveryClickButtonView::OnEnable() {
    GetModelObservableNotNull<ILiveryClickButton>(this)
        .Subscribe([this](const ModelHandle<ILiveryClickButton>& row) {
            // The view can be given another row, so the callback is set again for every model. The
            // action's bool reaches the button, which is how a refused assignment from
            // TryAssignLivery gets there.
            GetComponent<BooleanButton>()->SetCallback(row->ClickAction);
        })
        .AddToOnDisable(this);
}

namespace UnlockConditionViewModelFactory {

namespace {

LiveryConditionViewModel Levels(std::string stableId, const LiveryObjectiveModelData& model, bool conditionExpanded,
                                std::uint32_t type) {
    LiveryConditionViewModel row;
    row.Id = std::move(stableId);
    row.Type = type;
    row.ObjectiveDescription = model.Description();
    // The casts to int cut a fraction rather than round it. The texts are made from these ints, so
    // "level/goal" and the fill agree; code that changes the level afterwards must rewrite its
    // text too.
    row.LiveryObjectiveLevel = static_cast<int>(model.Progress());
    row.LiveryObjectiveGoal = static_cast<int>(model.Objective());
    row.LiveryObjectiveLevelText = std::to_string(row.LiveryObjectiveLevel);
    row.LiveryObjectiveGoalText = std::to_string(row.LiveryObjectiveGoal);
    row.UnlockConditionExpanded = conditionExpanded;
    return row;
}

}  // namespace

LiveryConditionViewModel GetLiveryObjectiveInProgress(std::string stableId, const LiveryObjectiveModelData& model,
                                                      const Ref<Airline>& airline, bool conditionExpanded) {
    LiveryConditionViewModel row = Levels(std::move(stableId), model, conditionExpanded,
                                          UnlockConditionAdapter::LiveryObjectiveInProgressViewType);
    // The skip button puts this name into its confirmation text.
    row.LiveryName = model.LiveryName();
    row.Skippable = model.Skippable();
    // The price is filled in only when the objective can be skipped and a currency exists;
    // otherwise CurrencyText gets no amount from here.
    if (row.Skippable && model.Currency().Currency()) {
        row.Price = static_cast<int>(model.Currency().Value());
        row.CurrencyType = model.Currency().Currency()->Type();
    }
    row.IsLiveryObjectivePremium = model.IsPremium();
    // The airline id is copied now, so the action skips for the airline the row was built for even
    // if another is chosen later. Without an airline the id is empty.
    row.LiveryObjectiveSkip = [objective = model.LiveryObjective, airlineId = airline ? airline->Id() : ""] {
        objective->SkipLiveryObjective(airlineId);
    };
    return row;
}

LiveryConditionViewModel GetLiveryObjectiveToCollect(std::string stableId, const LiveryObjectiveModelData& model,
                                                     const Ref<Airline>& airline, bool conditionExpanded) {
    LiveryConditionViewModel row =
        Levels(std::move(stableId), model, conditionExpanded, UnlockConditionAdapter::LiveryObjectiveToCollectViewType);
    // Progress may run past the goal before collection: 12 of 10 becomes 10, which reads "10/10"
    // and fills to 1. The text from Levels holds the unclamped number, so it is written again. The
    // clamp needs a goal of at least 0.
    row.LiveryObjectiveLevel = std::clamp(row.LiveryObjectiveLevel, 0, row.LiveryObjectiveGoal);
    row.LiveryObjectiveLevelText = std::to_string(row.LiveryObjectiveLevel);
    row.CollectClickAction = [objective = model.LiveryObjective, airlineId = airline ? airline->Id() : ""] {
        objective->Collect(airlineId, false);
    };
    return row;
}

LiveryConditionViewModel GetLiveryPurchasable(std::string stableId, const ShopUnlockConditionModelData& model,
                                              bool conditionExpanded) {
    LiveryConditionViewModel row;
    row.Id = std::move(stableId);
    row.Type = UnlockConditionAdapter::LiveryPurchasableViewType;
    row.UnlockConditionExpanded = conditionExpanded;
    // The offer is looked up when the row is built and kept for the click. Without an offer the
    // button does nothing.
    row.PurchasableClickButton = [offer = model.GetPurchasableBundle()] {
        if (offer) ShopManager::TryOpenShop(offer);
    };
    return row;
}

}  // namespace UnlockConditionViewModelFactory

// Livery and airline row types share this one table, so the six constants must differ from each
// other. Their values also decide the row order in SetViewModels.
MultipleViewTypeAdapter::TemplateMap UnlockConditionAdapter::GetViewHolderByType() const {
    return {{LiveryPurchasableViewType, _purchasableLivery},
            {LiveryObjectiveInProgressViewType, _liveryObjectiveInProgress},
            {LiveryObjectiveToCollectViewType, _liveryObjectiveToCollect},
            {AirlineViewModelFactory::LockedViewType, _airlineLocked},
            {AirlineViewModelFactory::InProgressViewType, _airlineInProgress},
            {AirlineViewModelFactory::ToCollectViewType, _airlineToCollect}};
}

void UnlockConditionAdapter::OnEnable() {
    MultipleViewTypeAdapter::OnEnable();
    // The unlock event only triggers a new pass over the latest list; its value is dropped.
    // Starting it with one value lets the list appear without waiting for an aircraft unlock.
    CombineLatest(UnlockConditionHangarBinder::Instance()->UnlockConditionListModelData().AsObservable(),
                  PlayerLiveryManager::Instance().OnUnlockAircraft.AsObservable().AsUnit().StartWith(Unit()))
        .Select([](const Ptr<UnlockConditionListModelData>& list, Unit) { return list; })
        .NotNull()
        .Subscribe([this](const Ptr<UnlockConditionListModelData>& list) { Initialize(list); })
        .AddToOnDisable(this);
}

void UnlockConditionAdapter::Initialize(const Ptr<UnlockConditionListModelData>& listModel) {
    _unlockConditionListModel = listModel;
    const bool any = !listModel->UnlockConditionList.empty();
    // The title goes away with the last condition, and the rows are replaced by an empty list so
    // that none from the previous livery remain.
    _unlockTitle->SetActive(any);
    if (any) return SetViewModels();
    Replace(std::vector<ViewTypeItem>(), ReplacingMode::Queue);
}

void UnlockConditionAdapter::SetViewModels() {
    const Ref<AircraftModel> aircraft = _unlockConditionListModel->AircraftModel();
    std::vector<ViewTypeItem> items;
    // Each condition is tried against the known kinds in turn and gives one row at most; a kind
    // not listed here gives none. The livery rows are built expanded, through the last argument of
    // their factories.
    for (const Ptr<IUnlockCondition>& condition : _unlockConditionListModel->UnlockConditionList) {
        const std::string id = condition->UniqueId();
        if (const auto airline = condition.As<AirlineUnlockConditionModelData>()) {
            items.emplace_back(Make<AirlineLockedViewModel>(
                AirlineViewModelFactory::GetLocked(id, airline->AirlineModel, *aircraft, true)));
        } else if (const auto reward = condition.As<AirlineRewardUnlockConditionModelData>()) {
            const Ptr<AirlineRewardModelData>& model = reward->AirlineRewardModel;
            // A reward that is ready gets the collecting row, any other the progress row.
            if (model->RewardToCollect())
                items.emplace_back(
                    Make<AirlineToCollectViewModel>(AirlineViewModelFactory::GetToCollect(id, model, *aircraft, true)));
            else
                items.emplace_back(Make<AirlineInProgressViewModel>(
                    AirlineViewModelFactory::GetInProgress(id, model, *aircraft, true)));
        } else if (const auto objective = condition.As<LiveryObjectiveModelData>()) {
            // The airline is read at build time, and the row's skip or collect action keeps the id
            // of this one.
            const Ref<Airline>& airline = _selectedAirline->Value();
            items.emplace_back(Make<LiveryConditionViewModel>(
                objective->ToCollect()
                    ? UnlockConditionViewModelFactory::GetLiveryObjectiveToCollect(id, *objective, airline, true)
                    : UnlockConditionViewModelFactory::GetLiveryObjectiveInProgress(id, *objective, airline, true)));
        } else if (const auto shop = condition.As<ShopUnlockConditionModelData>()) {
            items.emplace_back(
                Make<LiveryConditionViewModel>(UnlockConditionViewModelFactory::GetLiveryPurchasable(id, *shop, true)));
        }
    }
    // Rows are grouped by the numeric value of their view type, so changing a constant reorders
    // the screen. Within a group the binder's order is kept.
    std::ranges::stable_sort(items, std::less<>(), &ViewTypeItem::ViewType);
    Replace(std::move(items), ReplacingMode::Queue);
}

void UnlockConditionExpandedView::OnStart() {
    _toggle = GetComponent<Toggle>();
    _expandButton = GetComponent<UnlockConditionExpandButton>();
}

void UnlockConditionExpandedView::OnEnable() {
    // If OnEnable comes first, the lookups are made here. OnStart does nothing but look up
    // components, so running it a second time only repeats that.
    if (!_toggle) OnStart();
    GetModelObservableNotNull<IUnlockConditionExpanded>(this)
        .Subscribe([this](const ModelHandle<IUnlockConditionExpanded>& model) {
            _toggle->SetIsOn(model->UnlockConditionExpanded);
            _expandButton->ExpandButton(model->UnlockConditionExpanded);
        })
        .AddToOnDisable(this);
}

void AirlineLockedConditionExpandedView::OnStart() {
    // Both images stay hidden until the toggle has reported a change, so neither state is shown
    // too early.
    _expandedImage->SetEnabled(false);
    _collapsedImage->SetEnabled(false);
}

void AirlineLockedConditionExpandedView::OnEnable() {
    // SkipFirst drops the first value of the toggle stream, so nothing is drawn until a further
    // value arrives. After that, exactly one of the two images is shown.
    CombineLatest(GetModelObservableNotNull<IUnlockConditionExpanded>(this),
                  _toggle->OnValueChangedAsObservable().SkipFirst())
        .Subscribe([this](const ModelHandle<IUnlockConditionExpanded>& model, bool isOn) {
            // The expanded image needs both the row and the toggle to say so; a row that is not
            // expanded shows as collapsed whatever the toggle says.
            const bool expanded = model->UnlockConditionExpanded && isOn;
            _expandedImage->SetEnabled(expanded);
            _collapsedImage->SetEnabled(!expanded);
        })
        .AddToOnDisable(this);
}

// One click subscription serves every row this view displays, because it reads the latest model at
// the moment of the click. Before the first model a click does nothing.
void LiveryObjectiveSkipButtonView::OnCreate() {
    GetComponent<Button>()
        ->OnClick()
        .Subscribe([this] {
            if (_latest)
                OpenPopupConfirmation(_latest->LiveryObjectiveSkip, _latest->Price, _latest->CurrencyType,
                                      _latest->LiveryName);
        })
        .AddTo(this);
}

void LiveryObjectiveSkipButtonView::OnEnable() {
    GetModelObservableNotNull<LiveryConditionViewModel>(this)
        .Subscribe([this](const ModelHandle<LiveryConditionViewModel>& row) {
            // The view keeps its own copy, so a click does not depend on the handle that was
            // passed to this callback.
            _latest = Make<LiveryConditionViewModel>(*row);
        })
        .AddToOnDisable(this);
}

void LiveryObjectiveSkipButtonView::OpenPopupConfirmation(const Action& skip, int price, CurrencyType currency,
                                                          const std::string& liveryName) {
    // Affordability is checked before the popup opens, so a player short of currency hears the
    // failure sound and is asked nothing. No currency is taken in this method; confirming only
    // runs the skip action.
    if (!CurrencyManager::CanAfford(currency, price)) {
        if (_skipFailureSfx) Audio::Play(_skipFailureSfx);
        return;
    }
    if (_skipPopupOpenSfx) Audio::Play(_skipPopupOpenSfx);
    const auto& popup = GenericPopupScriptablesCollection::Instance()->ChoicePopup();
    // Copied to a local so that the confirm action does not capture this: the popup can stay open
    // while the row view is reused or removed.
    const Ref<SoundEvent> success = _skipSuccessSfx;
    // On confirmation the popup closes before the skip runs, so whatever the skip sets off finds
    // it closed already.
    const Action confirm = [popup, skip, success] {
        if (success) Audio::Play(success);
        popup->Close();
        skip();
    };
    // The price in the text comes from PriceTag, so it matches the one on the row. Answering no
    // and dismissing the popup both just close it, and the skip action is not run.
    popup->SetValue(Make<GenericChoicePopupModel>(
        Translations::Translate("Menus/LiveryObjectiveConfirmationPopup/Title"),
        ReplaceAll(
            ReplaceAll(Translations::Translate("Menus/LiveryObjectiveConfirmationPopup/Text"), "#LIVERY", liveryName),
            "#VALUE", PriceTag(price, currency)),
        Translations::Translate("BaseTranslation/Yes"), confirm, Translations::Translate("BaseTranslation/No"),
        popup->CloseAction(), popup->CloseAction()));
}

}  // namespace paxhaven
