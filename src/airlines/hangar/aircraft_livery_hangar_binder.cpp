/*
 * Gathers, from the game data and the player's airlines, the tables the hangar looks things up in,
 * and tells from them whether an aircraft is locked, ready to collect or owned. Live events are
 * recorded first, because the filter for airlines that are neither in an event nor playable reads
 * them, and that filter decides what enters the reward, airline and pass tables. The state queries
 * look at the airline pass rewards before anything else and fall back to the general unlock check
 * when those rewards settle nothing.
 */
#include "airlines/hangar/aircraft_livery_hangar_binder.h"

#include "airlines/liveries/livery.h"
#include "airlines/liveries/livery_directory.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "economy/rewards/rewards.h"
#include "engine/art/sprite.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/collection_streams.h"
#include "liveops/events/live_event_manager.h"

namespace paxhaven {

REFLECT(AircraftLiveryHangarBinder, _selectedAircraft, _selectedAirline, _selectedLivery, _skinIconSprite);

// Both dates are read from the event on each call and not stored, so they follow the event.
// LiveEvent must not be null; the two methods that create these entries have already read ids from
// the event they pass in.
std::optional<DateTime> AirlineLiveEvent::StartDateTime() const {
    return LiveEvent->StartDateTime();
}

std::optional<DateTime> AirlineLiveEvent::EndDateTime() const {
    return LiveEvent->EndDateTime();
}

// The sprite is fetched on request through the cached reference, so building the tables does not
// wait for it.
Ref<Sprite> AircraftLiveryHangarBinder::SkinIconSprite() const {
    return _skinIconSprite.GetOrLoad();
}

// The selections are separate objects that other hangar classes also refer to, so a choice would
// outlast the binder if it were not cleared here. Each reference is checked because one may be
// unset when the binder goes away.
void AircraftLiveryHangarBinder::OnDestroy() {
    if (_selectedAircraft) _selectedAircraft->ClearSelection();
    if (_selectedAirline) _selectedAirline->ClearSelection();
    if (_selectedLivery) _selectedLivery->ClearSelection();
}

// InitializeEventAirline has to stay first: the reward, airline and pass steps call
// IsMainEventAirlineDisabled, which would drop a non-playable event airline that is not yet in
// _airlineToLiveEvent. Run it once per binder, since the table steps clear their maps but the
// event step adds new subscriptions and keeps its map.
void AircraftLiveryHangarBinder::Initialize() {
    InitializeEventAirline();
    InitializeAircraftToReward();
    InitializeAircraftToLivery();
    InitializeAircraftToAirline();
    InitializeAirlineToPassData();
}

void AircraftLiveryHangarBinder::InitializeEventAirline() {
    const Ref<LiveEventManager>& events = LiveEventManager::Instance();
    if (events) {
        events->MainEvent()
            .Where([](const Ptr<LiveEvent>& event) { return static_cast<bool>(event); })
            .Subscribe([this](const Ptr<LiveEvent>& event) { AddMainEvent(event); })
            .AddTo(this);
        // Events already in the collection are delivered on subscription, so their airlines are
        // known before the tables are built.
        ObserveAddStartingWithCurrentItems(events->SecondaryEvents())
            .Subscribe([this](const Ptr<LiveEvent>& event) { AddSecondaryEvent(event); })
            .AddTo(this);
    }
    // This stands outside the null check, so the reset also happens without an event manager. The
    // filter lets through just the true value, which holds the reset back until the live events
    // are initialized.
    GameInitializationStatus::LiveEventInitialized()
        .Where([](bool initialized) { return initialized; })
        .Subscribe([this] { ResetEventAirlineToDefaultLiveries(); })
        .AddTo(this);
}

namespace {

// Gives the livery behind a pass reward of the expected class, or null after logging why. The
// reward's type tag and its class are separate facts, so the cast is checked, and a null reward
// fails it in the same way.
template <class RewardClass>
Ref<Livery> LiveryOfReward(const AirlinePassReward& reward, const Airline& airline) {
    const auto* typed = dynamic_cast<const RewardClass*>(reward.GetReward().get());
    if (!typed) {
        Logs::Livery.Error().Write("Not possible to cast to aircraftReward {0}", reward.RewardId());
        return {};
    }
    // Logged but not stopped here: the null livery goes back to the caller, which leaves the
    // reward out.
    if (!typed->GetLivery())
        Logs::Livery.Error().Write("There is no livery on aircraftReward in {0} {1}", airline.Id(), reward.Rank());
    return typed->GetLivery();
}

}  // namespace

// Walks each pass level by level and files the rewards that bring an aircraft or a livery. The
// order of the airlines and of the levels becomes the order inside each list, and the lookups that
// return a first match depend on it.
void AircraftLiveryHangarBinder::InitializeAircraftToReward() {
    _aircraftToReward.clear();
    const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
    if (!airlines) return;
    for (const Ptr<PlayerAirline>& playerAirline : airlines->AllAirlines()) {
        const Ref<Airline>& airline = playerAirline->GetAirline();
        if (IsMainEventAirlineDisabled(airline) || !playerAirline->PassData()) continue;
        for (const auto& [rank, reward] : playerAirline->PassData()->PassRewardByLevel()) {
            // Stays null for other reward types and for rewards whose livery could not be read,
            // and a null livery keeps the reward out of the table.
            Ref<Livery> livery;
            if (reward->GetRewardType() == RewardType::AircraftModel)
                livery = LiveryOfReward<AircraftModelReward>(*reward, *airline);
            else if (reward->GetRewardType() == RewardType::AircraftLivery)
                livery = LiveryOfReward<AircraftLiveryReward>(*reward, *airline);
            // The livery's own model picks the list, so a reward for an aircraft and a reward for
            // one of its liveries are found under the same model id.
            if (livery) AddRewardToRewardList(*livery->GetAircraftModel(), airline, reward, livery);
        }
    }
}

// Nothing is merged: a livery offered at two ranks gets two entries, each with its own collection
// state.
void AircraftLiveryHangarBinder::AddRewardToRewardList(const AircraftModel& model, const Ref<Airline>& airline,
                                                       const Ptr<AirlinePassReward>& reward,
                                                       const Ref<Livery>& livery) {
    _aircraftToReward[model.Id()].push_back(Make<AircraftHangarRewardModel>(airline, reward, livery));
}

// No airline filter applies here, so liveries of airlines the hangar does not show are listed too.
// A livery must have a model, because the model's id is the key.
void AircraftLiveryHangarBinder::InitializeAircraftToLivery() {
    _aircraftToLivery.clear();
    for (const Ref<Livery>& livery : GameData::Get().AllAircraftLiveries)
        _aircraftToLivery[livery->GetAircraftModel()->Id()].push_back(livery);
}

// Fills both directions in one pass, so they agree: if an airline flies a model, the model lists
// the airline and the airline lists the model.
void AircraftLiveryHangarBinder::InitializeAircraftToAirline() {
    _aircraftToAirline.clear();
    _airlineToAircraft.clear();
    for (const Ref<Airline>& airline : GameData::Get().AllAirlines) {
        if (IsMainEventAirlineDisabled(airline)) continue;
        for (const auto& entry : airline->AircraftModelProbabilities()) {
            const Ref<AircraftModel>& model = entry.GetAircraftModel();
            _aircraftToAirline[model->Id()].push_back(airline);
            _airlineToAircraft[airline->Id()].push_back(model);
        }
    }
}

void AircraftLiveryHangarBinder::InitializeAirlineToPassData() {
    _airlineToPassData.clear();
    const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
    if (!airlines) return;
    for (const Ref<Airline>& airline : GameData::Get().AllAirlines) {
        if (IsMainEventAirlineDisabled(airline)) continue;
        // An airline that this airport lacks has no pass here, and the screens go without it.
        const Ptr<PlayerAirline> playerAirline = airlines->GetAirlinePlayerDataInCurrentAirport(airline->Id());
        if (playerAirline && playerAirline->PassData()) _airlineToPassData.emplace(airline, playerAirline->PassData());
    }
}

namespace {

// Null tells the caller that the id is unknown to the game data. Event ids come from outside that
// data, so callers have to expect it.
Ref<Airline> FirstAirlineWithId(const std::string& id) {
    for (const Ref<Airline>& airline : GameData::Get().AllAirlines) {
        if (airline->Id() == id) return airline;
    }
    return {};
}

}  // namespace

// Takes the event's airlines for all airports, whereas a secondary event is asked just for those
// of the current one. Unknown ids are logged and skipped, so the rest of the event's airlines are
// still added.
void AircraftLiveryHangarBinder::AddMainEvent(const Ptr<LiveEvent>& mainEvent) {
    for (const std::string& id : mainEvent->AirlineIdsForAllAirports()) {
        const Ref<Airline> airline = FirstAirlineWithId(id);
        if (!airline) {
            Logs::Livery.Error().Write("No airline found with id {0} for main event {1}. This is required!", id,
                                       mainEvent->Id());
        } else if (_airlineToLiveEvent.contains(airline)) {
            // A remote event may name an airline twice, or one that another event brought: the first entry stays.
            Logs::Livery.Error().Write("The airline with id {0} for main event {1} is already available in airport!",
                                       id, mainEvent->Id());
        } else {
            _airlineToLiveEvent.emplace(airline, AirlineLiveEvent(mainEvent, true));
        }
    }
}

// An airline that the main event has already brought keeps that entry, and with it the main event
// flag. The reverse holds as well: whichever event is handled first decides.
void AircraftLiveryHangarBinder::AddSecondaryEvent(const Ptr<LiveEvent>& event) {
    for (const std::string& id : event->AllAirlinesForCurrentAirport()) {
        const Ref<Airline> airline = FirstAirlineWithId(id);
        if (!airline) {
            Logs::Livery.Error().Write("No airline found with id {0} for secondary event {1}. This is required!", id,
                                       event->Id());
        } else if (_airlineToLiveEvent.contains(airline)) {
            Logs::Livery.Error().Write(
                "The airline with id {0} for secondary event {1} is already available in airport!", id, event->Id());
        } else {
            _airlineToLiveEvent.emplace(airline, AirlineLiveEvent(event, false));
        }
    }
}

// A recorded event settles the answer, so an airline brought by a secondary event gives false even
// if it is not playable. Without an event, a playable airline gives false and a non-playable one
// gives true.
bool AircraftLiveryHangarBinder::IsMainEventAirline(const Ref<Airline>& airline) const {
    if (const auto entry = _airlineToLiveEvent.find(airline); entry != _airlineToLiveEvent.end())
        return entry->second.MainEvent;
    const auto playable = GameData::GetPlayableAirlines();
    return std::ranges::none_of(playable, [&](const Ref<Airline>& each) { return each->Id() == airline->Id(); });
}

// For a non-playable airline, a main event entry makes the first test true and the second false, a
// secondary entry makes the first false, and no entry makes both true, which is the one disabled
// case.
bool AircraftLiveryHangarBinder::IsMainEventAirlineDisabled(const Ref<Airline>& airline) const {
    return IsMainEventAirline(airline) && !_airlineToLiveEvent.contains(airline);
}

// Playability alone decides which airlines are reset; the recorded events are not consulted. The
// airlines are gathered before the first reset, so the resets cannot disturb the walk over the
// airport's airlines.
void AircraftLiveryHangarBinder::ResetEventAirlineToDefaultLiveries() const {
    const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
    if (!airlines) return;
    const auto playable = GameData::GetPlayableAirlines();
    std::vector<Ref<Airline>> eventAirlines;
    for (const Ptr<PlayerAirline>& playerAirline : airlines->CurrentAirportAirlines()) {
        const Ref<Airline>& airline = playerAirline->GetAirline();
        if (std::ranges::none_of(playable, [&](const Ref<Airline>& each) { return each->Id() == airline->Id(); }))
            eventAirlines.push_back(airline);
    }
    for (const Ref<Airline>& airline : eventAirlines) {
        for (const auto& entry : airline->AircraftModelProbabilities())
            RemoveUniversalLiveryFromEventAirline(*airline, *entry.GetAircraftModel());
    }
}

// The same pair goes to both managers, since a reset in one would leave the choice held by the
// other.
void AircraftLiveryHangarBinder::RemoveUniversalLiveryFromEventAirline(const Airline& airline,
                                                                       const AircraftModel& model) {
    const FleetPair pair{airline.Id(), model.Id()};
    LiveryManager::Instance().ResetLiveryToDefault(pair);
    MultipleLiveryManager::Instance().ResetLiveryToDefault(pair);
}

// A reward waiting to be collected wins over a collected one, whatever their order. With the model
// collected in one airline's pass and ready in another's, the loop remembers the first, returns at
// the second and gives ToCollect. Livery rewards are skipped because they say nothing about owning
// the aircraft.
AircraftRewardState AircraftLiveryHangarBinder::GetAircraftUnlockedState(const AircraftModel& model) const {
    if (const auto rewards = _aircraftToReward.find(model.Id()); rewards != _aircraftToReward.end()) {
        bool collected = false;
        for (const Ptr<AircraftHangarRewardModel>& reward : rewards->second) {
            if (reward->AirlinePassReward->GetRewardType() != RewardType::AircraftModel) continue;
            if (reward->AirlinePassReward->ToCollect().Value()) return AircraftRewardState::ToCollect;
            collected = collected || reward->AirlinePassReward->IsCollected().Value();
        }
        if (collected) return AircraftRewardState::Collected;
    }
    return AircraftModelExtensions::IsUnlocked(model) ? AircraftRewardState::Collected : AircraftRewardState::Locked;
}

// Three cases. If the airline's pass has nothing for the model, the unlock check for that airline
// decides. If it has liveries but not the aircraft itself, the check without an airline decides.
// If it offers the aircraft, the first such reward decides, and while that is neither ready nor
// collected the airline's own check is used.
AircraftRewardState AircraftLiveryHangarBinder::GetAircraftUnlockedStateByAirline(const AircraftModel& model,
                                                                                  const Airline& airline) const {
    const auto rewards = _aircraftToReward.find(model.Id());
    const auto ofAirline = [&](const Ptr<AircraftHangarRewardModel>& reward) {
        return reward->Airline->Id() == airline.Id();
    };
    if (rewards != _aircraftToReward.end() && std::ranges::any_of(rewards->second, ofAirline)) {
        const auto first = std::ranges::find_if(rewards->second, [&](const Ptr<AircraftHangarRewardModel>& reward) {
            return ofAirline(reward) && reward->AirlinePassReward->GetRewardType() == RewardType::AircraftModel;
        });
        if (first == rewards->second.end())
            return AircraftModelExtensions::IsUnlocked(model) ? AircraftRewardState::Collected
                                                              : AircraftRewardState::Locked;
        if ((*first)->AirlinePassReward->ToCollect().Value()) return AircraftRewardState::ToCollect;
        if ((*first)->AirlinePassReward->IsCollected().Value()) return AircraftRewardState::Collected;
    }
    return AircraftModelExtensions::IsUnlocked(model, airline) ? AircraftRewardState::Collected
                                                               : AircraftRewardState::Locked;
}

// The pointer leads into the table itself, so it must not be kept across another
// InitializeAircraftToReward, which clears the map.
const AircraftLiveryHangarBinder::Rewards* AircraftLiveryHangarBinder::TryGetAircraftReward(
    const std::string& aircraftId) const {
    const auto rewards = _aircraftToReward.find(aircraftId);
    return rewards == _aircraftToReward.end() ? nullptr : &rewards->second;
}

// The reward type is not checked, so the result may be a livery reward even when the same pass
// also gives the aircraft at a later level.
Ptr<AircraftHangarRewardModel> AircraftLiveryHangarBinder::TryGetAircraftRewardInAirline(
    const std::string& aircraftId, const std::string& airlineId) const {
    const Rewards* rewards = TryGetAircraftReward(aircraftId);
    if (!rewards) return {};
    for (const Ptr<AircraftHangarRewardModel>& reward : *rewards) {
        if (reward->Airline->Id() == airlineId) return reward;
    }
    return {};
}

}  // namespace paxhaven
