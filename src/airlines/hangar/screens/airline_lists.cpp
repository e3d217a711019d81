/*
 * Turns airline and reward data into row models, fills two lists with them and updates the small
 * views on the rows. The adapters listen to the hangar binder, the selected livery and aircraft
 * unlocks; on a change they build rows through the factory functions, sort them and replace the
 * list. A row is a snapshot whose click action leads back into the factory namespace, to a profile
 * tab or to the collection of a reward. Collecting an aircraft signals OnUnlockAircraft, which
 * makes the lists by aircraft build themselves again. The views subscribe in OnEnable and drop
 * their subscriptions on disable.
 */
#include "airlines/hangar/screens/airline_lists.h"

#include "airlines/generation/contract_generation.h"
#include "airlines/hangar/aircraft_livery_hangar_binder.h"
#include "airlines/hangar/hangar_binders.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/unlock/airline_pass_list.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/settings/ui_settings.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_info.h"
#include "engine/art/sprite.h"
#include "engine/locale/culture.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/time/times.h"
#include "foundation/reactive/models/model_holder.h"
#include "progression/objectives/airline_objective_data.h"
#include "services/analytics/velkor_analytics.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/scroller.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/hud/ui_airline_unlock_requirement.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(AirlineEventLockedView, OPTIONAL(_invert));
REFLECT(AirlineEventTimerVisibilityView);
REFLECT(AirlineEventTimerView);
REFLECT(AirlineDataColorView);
REFLECT(AirlineUnlockRequirementListView, _title, _requirementTemplate, _container);
REFLECT(AirlineByAircraftAdapter, _airlineLocked, _airlineInProgress, _airlineToCollect, _aircraftHistory,
        _aircraftDetails);
// The profile is optional, and SelectFirst tests it before use. The two selections are
// dereferenced without a test and must be assigned.
REFLECT(AirlineFilterAdapter, _selectedAirline, _selectedLivery, OPTIONAL(_uiAirlineProfile), _airlineFilterLocked,
        _airlineFilterUnlocked, _airlineFilterAssigned);
REFLECT(AirlineFilterSelectedButton, _selectedAirline, _buttonSelector, _backgroundImage, _iconImage,
        _layerSelectionImage, _borderSelectionImage, _glowSelectionImage);
REFLECT(SelectedAirlineLogoView, _selectedAirline, _image);
REFLECT(SelectedAirlineNameView, _selectedAirline, _text);

// The fields named in this block are those the factories fill: Route sets the name, banner and
// colour, WithPass the two level texts. A field renamed there must be renamed here too.
SELECTOR(StringSelector, IAirlineName, AirlineName);
SELECTOR(SpriteSelector, IAirlineIcon, AirlineIcon);
SELECTOR(SpriteSelector, IAirlineBanner, BannerSprite);
SELECTOR(ColorSelector, IAirlineColor, AirlineColor);
SELECTOR(BoolSelector, IAirlineUnlocked, IsAirlineUnlocked);
SELECTOR(EngineActionSelector, IAirlineClickButton, Click);
SELECTOR(EngineActionSelector, IAirlineFilterSelectAction, AirlineSelectAction);
SELECTOR(StringSelector, IAirlinePassLevelText, AirlinePassLevelText);
SELECTOR(StringSelector, IAirlinePassRewardLevelText, AirlinePassRewardLevelText);

namespace {

/// How far the pass is towards the reward's rank, from 0 to 1.
float PassGoal(const AnyModel& model) {
    // A model without either interface, or with a reward rank of 0, gives 0, which also keeps the
    // division below from dividing by zero. Level 3 of rank 4 gives 0.75, and level 6 of rank 4
    // gives 1.5, clamped to 1.
    const auto* level = model.Get<IAirlinePassLevel>();
    const auto* reward = model.Get<IAirlinePassRewardLevel>();
    if (!level || !reward || reward->AirlinePassRewardLevel == 0) return 0;
    return std::clamp(static_cast<float>(level->AirlinePassLevel) / static_cast<float>(reward->AirlinePassRewardLevel),
                      0.0F, 1.0F);
}
// The registration runs while this constant is initialised, so no other code has to call it. The
// string is the selector's key and must stay in step with whatever refers to it.
const bool goalRegistered = FloatSelector::Register("IAirlinePassLevel_Goal", &PassGoal);

/// Whether an event airline that is not running is to be shown behind its lock.
bool EventLocked(const AnyModel& model) {
    const auto* event = model.Get<IAirlineEvent>();
    const auto* unlocked = model.Get<IAirlineUnlocked>();
    // A model that lacks either interface counts as not locked. The two returns below give the
    // same answer as AirlineEventRules::IsEventLocked, so a change to the rule has to be made in
    // both places.
    if (!event || !unlocked) return false;
    if (event->IsMainEventAirline) return event->IsAirlineEvent && !event->IsEventActive;
    return event->IsAirlineEvent && !event->IsEventActive && !unlocked->IsAirlineUnlocked;
}
const bool lockRegistered = BoolSelector::Register("IAirlineEvent_EventLocked", &EventLocked);

/// A locked airline of an event that does not run cannot be opened from the hangar.
bool PassesEventGuard(const IAirlineData& airline, bool isAirlineEvent, bool isEventActive) {
    // Three cases pass: an airline outside any event, a running event, and an airline already
    // unlocked even though its event is off. The unlocked state is asked for at the time of the
    // tap, while the two flags are whatever the caller passed in.
    if (!isAirlineEvent || isEventActive || airline.AirlineUnlocked()) return true;
    // The message is optional: with no toast instance the tap is still refused, only silently.
    if (const Ref<MicroMessageUI>& toast = MicroMessageUI::Instance()) {
        toast->DisplayMessage(AirlineViewModelFactory::GetEventAirlineMicroMessageError(airline.Name()).ToString(),
                              AircraftLiveryHangarBinder::Instance()->SkinIconReference(), false);
    }
    return false;
}

// Copies the fields shared by the airline rows. It is a template so that it serves both plain
// airline entries and reward entries. The row holds the values of this moment, so a later change
// to the event or to the airline shows only once the row is made again.
template <class Entry>
void Route(AirlineRouteFields& row, std::string stableId, const Entry& model, const AircraftModel& aircraft,
           bool conditionExpanded) {
    row.Id = std::move(stableId);
    row.AirlineName = model.Name();
    row.BannerSprite = model.AirlineLogo();
    row.AirlineColor = model.AirlineColor();
    row.IsAircraftDefault = model.IsAircraftDefault(aircraft);
    row.IsAirlineUnlocked = model.AirlineUnlocked();
    row.IsAirlineEvent = model.IsEventAirline;
    row.IsMainEventAirline = model.IsMainEventAirline;
    row.IsEventActive = model.IsEventActive;
    row.EventEndDate = model.EventEndDate;
    row.UnlockConditionExpanded = conditionExpanded;
}

// Adds the pass progress to a row. The numbers feed PassGoal and the texts are made from those
// same numbers, so bar and labels agree: level 3 with reward rank 5 gives "3", "5" and a goal of
// 0.6.
void WithPass(AirlinePassRouteFields& row, const AirlineRewardModelData& model) {
    row.AirlinePassLevel = model.AirlinePassLevel();
    row.AirlinePassRewardLevel = model.RewardUnlockRank();
    row.AirlinePassLevelText = std::to_string(row.AirlinePassLevel);
    row.AirlinePassRewardLevelText = std::to_string(row.AirlinePassRewardLevel);
}

}  // namespace

namespace AirlineViewModelFactory {

// Builds a filter row without event fields. The view type is the caller's choice and is stored
// unchecked, so it must be one that the list has a template for.
AirlineFilterViewModel GetAirlineFilter(Action selectAirline, const IAirlineData& model, const AircraftModel& aircraft,
                                        std::uint32_t viewType) {
    AirlineFilterViewModel row;
    row.IsAircraftDefault = model.IsAircraftDefault(aircraft);
    row.AirlineSelectAction = [selectAirline] { selectAirline(); };
    row.AirlineIcon = model.AirlineIcon();
    row.AirlineName = model.Name();
    row.IsAirlineUnlocked = model.AirlineUnlocked();
    row.Id = model.Id();
    row.Type = viewType;
    return row;
}

// The aircraft list and the three actions are taken by value and moved into the row, which then
// owns them. The airline's own fields are read once, here.
AirlineFleetViewModel GetAirlineFleet(const AirlineModelData& model,
                                      std::vector<Ptr<AircraftLiveryModelData>> aircraftList,
                                      Function<void(bool)> favouriteAction, Action selectAirline, Action clickAction,
                                      std::uint32_t viewType) {
    AirlineFleetViewModel row;
    row.Type = viewType;
    row.AirlineId = model.Id();
    row.SelectAction = std::move(selectAirline);
    row.AircraftList = std::move(aircraftList);
    row.BannerSprite = model.AirlineLogo();
    row.Click = std::move(clickAction);
    row.FleetAirline = model.Airline();
    row.AirlineName = model.Name();
    row.IsAirlineEvent = model.IsEventAirline;
    row.IsMainEventAirline = model.IsMainEventAirline;
    row.IsEventActive = model.IsEventActive;
    row.EventEndDate = model.EventEndDate;
    row.AirlineFavourite = model.AirlineFavourite();
    row.AirlineFavouriteAction = std::move(favouriteAction);
    row.IsAirlineUnlocked = model.AirlineUnlocked();
    return row;
}

namespace {

/// An airline still to unlock: a tap leads to its profile.
template <class Entry>
AirlineLockedViewModel Locked(std::string stableId, const Ptr<Entry>& model, const AircraftModel& aircraft,
                              bool conditionExpanded) {
    AirlineLockedViewModel row;
    Route(row, std::move(stableId), *model, aircraft, conditionExpanded);
    // The action holds the model by Ptr, so it stays valid after the list has let go of the entry.
    // The event flags are frozen as they were when the row was made.
    row.Click = [model, event = model->IsEventAirline, active = model->IsEventActive] {
        OpenAircraftTab(*model, event, active);
    };
    // The conditions in force here: an event's own, else those of the airline in this airport.
    if (const Ptr<PlayerAirline> airline =
            PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*model->Airline())) {
        // Conditions keep their order. An empty reference, or a condition whose objective the
        // airline does not have, is skipped. With no player data the list stays empty, and
        // AirlineUnlockRequirementListView then hides its title.
        for (const Ref<AirlineObjectiveData>& condition : airline->UnlockConditionsFinal())
            if (const Ptr<AirlineObjective> objective = condition ? airline->FindObjective(condition->Id()) : nullptr)
                row.UnlockObjectives.push_back(objective);
    }
    return row;
}

}  // namespace

AirlineLockedViewModel GetLocked(std::string stableId, const Ptr<AirlineModelData>& model,
                                 const AircraftModel& aircraft, bool conditionExpanded) {
    return Locked(std::move(stableId), model, aircraft, conditionExpanded);
}

// The two overloads exist because Locked is a template private to this source file; they do
// nothing but pick its entry type.
AirlineLockedViewModel GetLocked(std::string stableId, const Ptr<AirlineRewardModelData>& model,
                                 const AircraftModel& aircraft, bool conditionExpanded) {
    return Locked(std::move(stableId), model, aircraft, conditionExpanded);
}

AirlineInProgressViewModel GetInProgress(std::string stableId, const Ptr<AirlineRewardModelData>& model,
                                         const AircraftModel& aircraft, bool conditionExpanded) {
    AirlineInProgressViewModel row;
    Route(row, std::move(stableId), *model, aircraft, conditionExpanded);
    WithPass(row, *model);
    // The event flags are captured as the row is made, but the reward's rank is read at the tap.
    // The profile therefore opens at the rank the model has by then.
    row.Click = [model, event = model->IsEventAirline, active = model->IsEventActive] {
        OpenAirlinePassTab(*model, event, active, model->RewardUnlockRank());
    };
    return row;
}

// Builds the row whose tap grants the reward instead of opening a tab. The adapter chooses it just
// for an unlocked airline with an uncollected aircraft reward that is ready; this function itself
// checks none of that.
AirlineToCollectViewModel GetToCollect(std::string stableId, const Ptr<AirlineRewardModelData>& model,
                                       const AircraftModel& aircraft, bool conditionExpanded) {
    AirlineToCollectViewModel row;
    Route(row, std::move(stableId), *model, aircraft, conditionExpanded);
    WithPass(row, *model);
    row.Click = [model, event = model->IsEventAirline, active = model->IsEventActive] {
        CollectAirlinePassReward(*model, event, active);
    };
    return row;
}

// Fills the details card. It carries the same Id as the history card of that aircraft, so the two
// are told apart by Type, which also picks the template.
AircraftDetailsViewModel GetDetails(const AircraftHangarInfoModelData& model) {
    AircraftDetailsViewModel card;
    card.Id = model.Id();
    card.Type = AirlineByAircraftAdapter::AircraftDetailsViewType;
    card.Name = model.Name();
    card.Speed = model.Speed();
    card.Altitude = model.Altitude();
    card.Range = model.Range();
    card.PAX = model.Passengers();
    return card;
}

AircraftHistoryViewModel GetHistory(const AircraftHangarInfoModelData& model) {
    AircraftHistoryViewModel card;
    card.Id = model.Id();
    card.Type = AirlineByAircraftAdapter::AircraftHistoryViewType;
    card.Name = model.Name();
    card.Description = model.Description();
    return card;
}

// The placeholder must appear in the localized text exactly as written here, or the airline's name
// is not put in.
LocalizedString GetEventAirlineMicroMessageError(const std::string& airlineName) {
    return LocalizedString::FromKey("PlaneHangar/MicroMessage/EventAirline").Replace("#AIRLINE", airlineName);
}

void OpenAircraftTab(const IAirlineData& airlineData, bool isAirlineEvent, bool isEventActive) {
    if (!PassesEventGuard(airlineData, isAirlineEvent, isEventActive)) return;
    UIManager::Instance()->OpenAirlineProfile(airlineData.Airline(), AirlineProfileTab::Aircraft, true);
}

void OpenAirlinePassTab(const IAirlineData& airlineData, bool isAirlineEvent, bool isEventActive, int rank) {
    if (!PassesEventGuard(airlineData, isAirlineEvent, isEventActive)) return;
    UIManager::Instance()->OpenAirlineProfileAirlinePassTab(airlineData.Airline(), rank, true);
}

// Grants a pass reward and tells the rest of the game, in a fixed order: collection, analytics,
// contracts, unlock signal, popup. A refused tap returns before the collection, so it changes
// nothing and logs nothing.
void CollectAirlinePassReward(const AirlineRewardModelData& reward, bool isAirlineEvent, bool isEventActive) {
    // A second tap before the list is made again would grant the reward twice.
    if (reward.RewardCollected()) return;
    if (!PassesEventGuard(reward, isAirlineEvent, isEventActive)) return;
    reward.CollectAirlinePassReward();
    const Ptr<paxhaven::AirlinePassReward>& collected = reward.AirlinePassReward();
    const paxhaven::Reward& granted = *collected->GetReward();
    SendAirlinePassProgressionEvent(*collected, reward.Airline());
    // Only an aircraft reward needs contracts and the unlock signal. If the cast fails or the
    // reward has no livery, both are skipped, but the popup below still opens.
    if (reward.RewardType() == RewardType::AircraftModel) {
        const auto* model = dynamic_cast<const AircraftModelReward*>(&granted);
        if (model && model->GetLivery()) {
            const Ref<AircraftModel> aircraft = model->GetLivery()->GetAircraftModel();
            // Contracts are generated before the signal, so listeners to the unlock find them
            // already made. A missing generator skips this step alone.
            if (const Ref<ContractGeneration>& generation = ContractGeneration::Instance())
                generation->GenerateContractsForAircraftIfHaulTypeAvailable(reward.Airline(), aircraft);
            // AirlineByAircraftAdapter listens to this signal and builds its rows again at the end
            // of the frame. The reward now counts as collected, so its row drops out.
            PlayerLiveryManager::Instance().OnUnlockAircraft.OnNext(aircraft);
        }
    }
    UIManager::Instance()->OpenAirlinePassRewardPopup(collected->Rank(), granted, reward.Airline());
}

void SendAirlinePassProgressionEvent(const paxhaven::AirlinePassReward& airlinePassRankItem,
                                     const Ref<paxhaven::Airline>& airline) {
    const paxhaven::Reward& granted = *airlinePassRankItem.GetReward();
    // Told right after the collection, under the reward's own kind: a currency reward whatever it pays in.
    const Ptr<PlayerAirline> player = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*airline);
    VelkorAnalytics::LogEvent(
        AirlinePassRewardModel::AirlinePassProgressionEvent, true, false,
        {{AirlinePassRewardModel::AirlineIdParam, airline->Id()},
         {AirlinePassRewardModel::AirlineRelationshipParam, player ? player->Relationship().Value() : 0},
         {AirlinePassRewardModel::RankReachedParam,
          player && player->PassData() ? player->PassData()->PassCurrentRank().Value() : 0},
         {AirlinePassRewardModel::RankCollectedParam, airlinePassRankItem.Rank()},
         {AirlinePassRewardModel::RewardTypeParam, ToString(granted.Type())},
         {AirlinePassRewardModel::RewardAmountParam, granted.Amount()}});
}

}  // namespace AirlineViewModelFactory

// Each view type that Initialize can emit needs an entry here, so a new kind of row means a new
// template in this map as well.
MultipleViewTypeAdapter::TemplateMap AirlineByAircraftAdapter::GetViewHolderByType() const {
    return {{AircraftHistoryViewType, _aircraftHistory},
            {AircraftDetailsViewType, _aircraftDetails},
            {AirlineViewModelFactory::LockedViewType, _airlineLocked},
            {AirlineViewModelFactory::InProgressViewType, _airlineInProgress},
            {AirlineViewModelFactory::ToCollectViewType, _airlineToCollect}};
}

void AirlineByAircraftAdapter::OnStart() {
    MultipleViewTypeAdapter::OnStart();
    // Replacing the list can raise several changes in one frame; the throttle turns them into a
    // single scroll back to the start once the frame is done. Subscribed in OnStart and tied to
    // the object, this lasts through disabling, unlike the subscriptions made in OnEnable.
    ObserveCollectionChanges(Items())
        .ThrottleToEndOfFrame()
        .Subscribe([this] { GetRecyclerView()->ScrollToExtremity(Layout::Direction::Start); })
        .AddTo(this);
}

void AirlineByAircraftAdapter::OnEnable() {
    MultipleViewTypeAdapter::OnEnable();
    const Ref<AirlineHangarBinder>& binder = AirlineHangarBinder::Instance();
    // CombineLatest needs a value from each source before it emits. An unlock may not happen for a
    // long time, so StartWith supplies the first one; without it the list would stay empty until
    // the next unlock. The throttle merges a change of aircraft and of airline list in one frame
    // into one rebuild.
    CombineLatest(binder->SelectedAircraftHangarInfoModelData().AsObservable().NotNull(),
                  binder->SelectedAirlineListModelData().AsObservable().NotNull(),
                  PlayerLiveryManager::Instance().OnUnlockAircraft.AsObservable().AsUnit().StartWith(Unit()))
        .ThrottleToEndOfFrame()
        .Subscribe([this](const Ptr<AircraftHangarInfoModelData>& card,
                          const Ptr<SelectedAirlineListModelData>& airlines, Unit) { Initialize(card, airlines); })
        .AddToOnDisable(this);
}

// Builds the whole list afresh from both sources: plain airlines that are still locked, aircraft
// rewards not yet collected, and two cards about the aircraft.
void AirlineByAircraftAdapter::Initialize(const Ptr<AircraftHangarInfoModelData>& aircraftInfo,
                                          const Ptr<SelectedAirlineListModelData>& airlines) {
    // Kept in the member first, because the reference on the next line needs an owner while the
    // rows are built.
    _selectedAircraft = aircraftInfo->AircraftModel;
    const AircraftModel& aircraft = *_selectedAircraft;
    std::vector<ViewTypeItem> items;
    for (const Ptr<AirlineModelData>& entry : airlines->AirlineModelList) {
        // From this list only locked airlines get a row; an unlocked one has nothing left to show
        // here.
        if (!entry->AirlineUnlocked())
            items.emplace_back(
                Make<AirlineLockedViewModel>(AirlineViewModelFactory::GetLocked(entry->Id(), entry, aircraft, true)));
    }
    for (const Ptr<AirlineRewardModelData>& entry : airlines->AirlineRewardModelList) {
        // Collected rewards and rewards of other kinds are left out. What remains falls into one
        // of three rows, tested in this order: a locked airline is shown as locked even if its
        // reward reports itself ready, then ready to collect, then in progress.
        if (entry->RewardCollected() || entry->RewardType() != RewardType::AircraftModel) continue;
        if (!entry->AirlineUnlocked())
            items.emplace_back(
                Make<AirlineLockedViewModel>(AirlineViewModelFactory::GetLocked(entry->Id(), entry, aircraft, true)));
        else if (entry->RewardToCollect())
            items.emplace_back(Make<AirlineToCollectViewModel>(
                AirlineViewModelFactory::GetToCollect(entry->Id(), entry, aircraft, true)));
        else
            items.emplace_back(Make<AirlineInProgressViewModel>(
                AirlineViewModelFactory::GetInProgress(entry->Id(), entry, aircraft, true)));
    }
    // The cards are appended last, but their final place comes from the sort below.
    items.emplace_back(Make<AircraftHistoryViewModel>(AirlineViewModelFactory::GetHistory(*aircraftInfo)));
    items.emplace_back(Make<AircraftDetailsViewModel>(AirlineViewModelFactory::GetDetails(*aircraftInfo)));
    SortAirlineList(items);
    ReplaceImmediate(std::move(items));
}

void AirlineByAircraftAdapter::SortAirlineList(std::vector<ViewTypeItem>& items) {
    // The cards carry no event and no default flag: they come before the airlines on those keys.
    const auto key = [](const ViewTypeItem& item) {
        const auto* event = item.Item.Get<IAirlineEvent>();
        const auto* isDefault = item.Item.Get<IAircraftDefault>();
        // Tuples compare from left to right, smaller first. Negating the view type puts higher
        // types on top: 5 becomes -5 and precedes 4 as -4. Within one type, airlines without an
        // event come before event airlines, the main event airline leads among those, and an
        // airline that has the aircraft by default precedes one that does not.
        return std::tuple(-static_cast<int>(item.ViewType), event ? 1 : 0, event && event->IsAirlineEvent ? 1 : 0,
                          event && event->IsMainEventAirline ? 0 : 1, isDefault ? 0 : 1,
                          isDefault && isDefault->IsAircraftDefault ? 0 : 1);
    };
    // Stable, so rows with equal keys keep the order in which Initialize added them.
    std::ranges::stable_sort(items, std::less<>(), key);
}

MultipleViewTypeAdapter::TemplateMap AirlineFilterAdapter::GetViewHolderByType() const {
    return {{AirlineFilterLockedViewType, _airlineFilterLocked},
            {AirlineFilterUnlockedViewType, _airlineFilterUnlocked},
            {AirlineFilterAssignedViewType, _airlineFilterAssigned}};
}

void AirlineFilterAdapter::OnEnable() {
    MultipleViewTypeAdapter::OnEnable();
    // This stream is not throttled, while the one below waits for the end of the frame. When list
    // and livery arrive together, the airlines, the aircraft and the selection are therefore in
    // place before SetViewModels reads them.
    AirlineHangarBinder::Instance()
        ->SelectedAirlineListModelData()
        .AsObservable()
        .NotNull()
        .Subscribe([this](const Ptr<SelectedAirlineListModelData>& airlines) { Initialize(airlines); })
        .AddToOnDisable(this);
    // StartWith lets the first livery through without waiting for a change of the random mode.
    CombineLatest(_selectedLivery->GetObservable().NotNull(),
                  PlayerLiveryManager::Instance().ObserveRandomMode().StartWith(Unit()))
        .ThrottleToEndOfFrame()
        .Subscribe([this](const Ref<Livery>& livery, Unit) { SetViewModels(livery); })
        .AddToOnDisable(this);
}

// Merges plain airlines and reward airlines into one list behind their common interface, then
// sorts it and settles the selection. The list is cleared first, so nothing of the former aircraft
// remains.
void AirlineFilterAdapter::Initialize(const Ptr<SelectedAirlineListModelData>& airlines) {
    _airlineDataList.clear();
    for (const Ptr<AirlineModelData>& entry : airlines->AirlineModelList) _airlineDataList.push_back(entry);
    for (const Ptr<AirlineRewardModelData>& entry : airlines->AirlineRewardModelList) _airlineDataList.push_back(entry);
    // Must be set before the sort, whose comparison dereferences it.
    _aircraft = airlines->AircraftModel;
    // Unlocked airlines first, then those that have the aircraft by default, then by name in the
    // culture's order. An unlocked airline without the aircraft by default thus still precedes a
    // locked one that has it. SelectFirst relies on this order, since it takes the front.
    std::ranges::stable_sort(_airlineDataList, [this](const Ptr<IAirlineData>& a, const Ptr<IAirlineData>& b) {
        if (a->AirlineUnlocked() != b->AirlineUnlocked()) return a->AirlineUnlocked();
        const bool aDefault = a->IsAircraftDefault(*_aircraft), bDefault = b->IsAircraftDefault(*_aircraft);
        if (aDefault != bDefault) return aDefault;
        return CultureLess()(a->Name(), b->Name());
    });
    SelectFirst();
}

void AirlineFilterAdapter::SelectFirst() const {
    if (_airlineDataList.empty()) return;
    // Opened from an airline's profile, the screen keeps that airline while it flies the model. The hangar's own
    // screens may have let go of it, or moved on to a model that it does not fly, on the way: a screen of an airline
    // that is not in its row would leave its random switch and its liveries without a pair to show.
    const Ref<Airline>& selected = _selectedAirline->Value();
    // Compared by id, not by pointer, so another object for the same airline still counts as being
    // in the row.
    const bool inRow = selected && std::ranges::any_of(_airlineDataList, [&](const Ptr<IAirlineData>& entry) {
                           return entry->Id() == selected->Id();
                       });
    // The selection is kept only if the profile is assigned, is in the screen stack and the
    // airline is in the list. If one of these fails, the first airline of the sorted list replaces
    // it.
    if (_uiAirlineProfile && _uiAirlineProfile->IsInStack().Value() && inRow) return;
    _selectedAirline->SetSelection(_airlineDataList.front()->Airline());
}

void AirlineFilterAdapter::SetViewModels(const Ref<Livery>& selectedLivery) {
    const Ref<Airline>& selected = _selectedAirline->Value();
    // Without a selected airline or an aircraft from Initialize there is nothing to compare with,
    // so the present rows are left as they are.
    if (!selected || !_aircraft) return;
    // The random mode is looked up by airline and aircraft model together, the model being that of
    // the livery and not the stored aircraft.
    const bool randomMode = PlayerLiveryManager::Instance().IsAircraftAirlineRandom(
        {selected->Id(), selectedLivery->GetAircraftModel()->Id()});
    std::vector<ViewTypeItem> items;
    for (const Ptr<IAirlineData>& entry : _airlineDataList) {
        std::uint32_t viewType = entry->AirlineUnlocked() ? AirlineFilterUnlockedViewType : AirlineFilterLockedViewType;
        // The assigned type replaces either of the other two, even for a locked airline, but needs
        // both conditions: a livery that is assigned without being universal leaves the row as
        // locked or unlocked.
        if (selectedLivery->IsAssignedInAirline(entry->Id(), randomMode) && selectedLivery->IsUniversal())
            viewType = AirlineFilterAssignedViewType;
        // The action captures its own references to the airline and the selection instead of this
        // adapter, so a row can be tapped without reaching back into it.
        const Ref<Airline> airline = entry->Airline();
        const Ref<SelectedAirline> holder = _selectedAirline;
        items.emplace_back(Make<AirlineFilterViewModel>(AirlineViewModelFactory::GetAirlineFilter(
            [holder, airline] { holder->SetSelection(airline); }, *entry, *_aircraft, viewType)));
    }
    // The same three keys as in Initialize, taken here from the finished rows; both orders have to
    // be changed together, or the airline picked by SelectFirst would no longer be the first row.
    std::ranges::stable_sort(items, [](const ViewTypeItem& a, const ViewTypeItem& b) {
        const auto& first = *a.Item.Get<AirlineFilterViewModel>();
        const auto& second = *b.Item.Get<AirlineFilterViewModel>();
        if (first.IsAirlineUnlocked != second.IsAirlineUnlocked) return first.IsAirlineUnlocked;
        if (first.IsAircraftDefault != second.IsAircraftDefault) return first.IsAircraftDefault;
        return CultureLess()(first.AirlineName, second.AirlineName);
    });
    Replace(std::move(items), ReplacingMode::Queue);
}

void AirlineFilterSelectedButton::OnEnable() {
    // The row's model is observed too, not just the selection, so a view that is bound to another
    // airline works out its state again. The throttle keeps a quick switch within a frame from
    // showing the state in between.
    CombineLatest(_selectedAirline->GetObservable().NotNull(), GetModelObservableNotNull<IStableId>(this))
        .Select([](const Ref<Airline>& airline, const ModelHandle<IStableId>& row) {
            return airline->Id() == row->StableId();
        })
        .ThrottleToEndOfFrame()
        .Subscribe([this](bool selected) { SetButtonState(selected); })
        .AddToOnDisable(this);
}

void AirlineFilterSelectedButton::SetButtonState(bool isSelected) const {
    const UIButtonStyle& style =
        *(isSelected ? _buttonSelector->SelectedStateStyle() : _buttonSelector->NormalStateStyle());
    // Sprite and colour are set in both states, because the view may still carry the look of the
    // opposite one.
    _backgroundImage->SetSprite(style.ButtonSprite());
    _iconImage->SetColor(style.ButtonTextColor());
    _layerSelectionImage->SetEnabled(isSelected);
    _borderSelectionImage->SetEnabled(isSelected);
    _glowSelectionImage->SetEnabled(isSelected);
}

// Follows the selection while enabled. Empty selections are filtered out, so clearing it leaves
// the last logo in place; the name view below behaves alike.
void SelectedAirlineLogoView::OnEnable() {
    _selectedAirline->GetObservable()
        .NotNull()
        .Subscribe([this](const Ref<Airline>& airline) { _image->SetSprite(airline->GetLogoSmall()); })
        .AddToOnDisable(this);
}

void SelectedAirlineNameView::OnEnable() {
    _selectedAirline->GetObservable()
        .NotNull()
        .Subscribe([this](const Ref<Airline>& airline) { _text->SetText(airline->BaseName()); })
        .AddToOnDisable(this);
}

void AirlineUnlockRequirementListView::OnEnable() {
    GetModelObservableNotNull<IAirlineUnlockObjectives>(this)
        .Subscribe([this](const Ptr<IAirlineUnlockObjectives>& row) { Refresh(row->UnlockObjectives); })
        .AddToOnDisable(this);
}

void AirlineUnlockRequirementListView::Refresh(const std::vector<Ptr<AirlineObjective>>& objectives) {
    // The lines made for the former model are destroyed first; otherwise each new model would add
    // its conditions beneath the old ones.
    for (const Ref<SceneObject>& line : _lines) Destroy(line);
    _lines.clear();
    for (const Ptr<AirlineObjective>& objective : objectives) {
        const Ref<UIAirlineUnlockRequirement> line = Instantiate(_requirementTemplate, _container);
        // Switched on explicitly, so a template that is kept inactive still yields a visible line.
        line->GetSceneObject().SetActive(true);
        line->Init(objective);
        _lines.push_back(&line->GetSceneObject());
    }
    // No objectives means no lines, and a heading above nothing is hidden as well.
    _title->SetActive(!objectives.empty());
}

namespace AirlineEventRules {

// Applies to event airlines while their event is off. The main event airline is then locked even
// if the player has unlocked it; another event airline is locked only if not yet unlocked.
bool IsEventLocked(const IAirlineEvent& event, bool airlineUnlocked) {
    if (!event.IsAirlineEvent || event.IsEventActive) return false;
    return event.IsMainEventAirline || !airlineUnlocked;
}

// The counterpart for a running event. One rule needs the event off and the other needs it on, so
// lock and timer are never both shown for the same state. For an unlocked airline that is not the
// main one, both are false.
bool IsEventTimerVisible(const IAirlineEvent& event, bool airlineUnlocked) {
    if (!event.IsAirlineEvent || !event.IsEventActive) return false;
    return event.IsMainEventAirline || !airlineUnlocked;
}

}  // namespace AirlineEventRules

namespace {

/// The latest event state and unlocked flag of the row's model.
Observable<bool> ObserveEventRule(const Component& view, bool (*rule)(const IAirlineEvent&, bool)) {
    // Nothing is emitted until the row's model has supplied both interfaces, so a view keeps its
    // initial look until then.
    return CombineLatest(GetModelObservableNotNull<IAirlineEvent>(view),
                         GetModelObservableNotNull<IAirlineUnlocked>(view))
        .Select([rule](const Ptr<IAirlineEvent>& event, const Ptr<IAirlineUnlocked>& unlocked) {
            return rule(*event, unlocked->IsAirlineUnlocked);
        });
}

// Hides by transparency and stops taking touches, but leaves the object active. Deactivating it
// would disable the calling view too, ending the subscription that is meant to show it again.
void Show(CanvasGroup& group, bool shown) {
    group.SetAlpha(shown ? 1.0F : 0.0F);
    group.SetBlocksRaycasts(shown);
}

}  // namespace

void AirlineEventLockedView::OnCreate() {
    _canvasGroup = GetComponent<CanvasGroup>();
}

void AirlineEventLockedView::OnEnable() {
    ObserveEventRule(*this, &AirlineEventRules::IsEventLocked)
        .Subscribe([this](bool locked) { Show(*_canvasGroup, locked != _invert); })
        .AddToOnDisable(this);
}

void AirlineEventTimerVisibilityView::OnCreate() {
    _canvasGroup = GetComponent<CanvasGroup>();
}

void AirlineEventTimerVisibilityView::OnEnable() {
    ObserveEventRule(*this, &AirlineEventRules::IsEventTimerVisible)
        .Subscribe([this](bool visible) { Show(*_canvasGroup, visible); })
        .AddToOnDisable(this);
}

// Looks up the image at each call, so the Image must sit on the same object as this view.
void AirlineDataColorView::Show(const IAirlineData& model) {
    GetComponent<Image>()->SetColor(model.AirlineColor());
}

void AirlineEventTimerView::OnCreate() {
    _text = GetComponent<Text>();
}

void AirlineEventTimerView::OnEnable() {
    // Lets one frame update through per second of real time, so a changed game speed does not
    // alter the pace. StartWith writes the text at once instead of leaving it blank until the
    // first tick.
    const Observable<Unit> ticks =
        EveryUpdate().ThrottleFirst(TimeSpan::FromSeconds(1), TimeBase::Real).StartWith(Unit{});
    // A new model also triggers a refresh, without waiting for the next tick. Rows with no end
    // date are filtered out before the dereference below, and their text is left unchanged.
    CombineLatest(GetModelObservableNotNull<IAirlineEvent>(*this), ticks)
        .Where([](const Ptr<IAirlineEvent>& event, Unit) { return event->EventEndDate.has_value(); })
        .Subscribe([this](const Ptr<IAirlineEvent>& event, Unit) {
            // The time left is worked out from the clock at each tick and not counted down, so
            // late or skipped ticks add no error. The end date is compared with UTC and has to be
            // given in UTC.
            _text->SetText(Utils::FormatTime(*event->EventEndDate - WallClock::UtcNow(), false, true, true, false));
        })
        .AddToOnDisable(this);
}

}  // namespace paxhaven
