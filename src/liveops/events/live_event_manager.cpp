/*
 * Reads the event list from the remote configuration during start-up, puts running events into
 * effect and takes them back when their time is up. FollowStartUp sets the order: read the list,
 * run what is current, then, once the game is ready and the replay is over, end the main events
 * that the save still holds but that have passed, and start new ones. _eventList holds the entries
 * read, _mainEvent and _secondaryEvents those running, and the rows of EventTables remember across
 * runs which main events have started and not yet ended.
 */
#include "liveops/events/live_event_manager.h"

#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/content/game_data_initializer.h"
#include "app/startup/game_initialization_status.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "progression/missions/mission_manager.h"
#include "save/tables/funnel_tables.h"
#include "services/remote/remote_config_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {

namespace {

using Ids = LiveEventManager::Ids;
using Status = GameInitializationStatus;

bool Has(const Ids& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

void AddOnce(Ids& ids, const std::string& id) {
    if (!Has(ids, id)) ids.push_back(id);
}

bool IsMain(const LiveEvent& event) {
    return event.Type() == "main";
}

}  // namespace

REFLECT(LiveEventManager, _allEvents);
REFLECT(LiveEventHasToken);
REFLECT(LiveEventOnly);

void LiveEventManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The base call may have ended this object, in which case nothing is started for it. AddTo
    // ties the task to the manager's life.
    if (IsAlive()) FollowStartUp().AddTo(this);
}

Task<> LiveEventManager::FollowStartUp() {
    // The first configuration decides the whole run: Take(1) means that a later one is not read
    // again.
    const Ptr<RuntimeConfig> config = co_await RemoteConfigManager::ObserveRemoteConfigRetrieved().Take(1);
    co_await Status::ObserveGameStateLoaded();
    try {
        ReadEventList(config->GetJson(GameEventsRemoteConfigKey, "[]"));
        // Taken after the list has been read. If reading throws, this stays empty and
        // EndPassedMainEvents has nothing to end.
        _savedEventsIds = GetActiveLiveEventIds();
    } catch (const std::runtime_error& error) {
        // The saved events are left alone: a list that cannot be read has withdrawn none of them.
        Logs::LiveEvent.Error().Write("{} is malformed: {}", GameEventsRemoteConfigKey, error.what());
    }
    // Outside the try, so the start-up goes on after a bad list and the flag below is still raised
    // for those who wait on it.
    InitializeLiveEvents();
    Status::LiveEventConfigFetched().SetValue(true);

    co_await Status::ObserveGameReady();
    co_await LightSimulation::SimulationIsRunning().WhereFalse().Take(1);
    // Old events end before new ones start. The other way round, CompleteCurrentMissions, which
    // goes by mission type and not by event, would also reach the missions of the event just
    // started.
    EndPassedMainEvents();
    InitializeMainEventMissions();
    Status::LiveEventInitialized().SetValue(true);
    Status::GameReady().WhereTrue().Subscribe([this] { ClearEndedEventsOnceReplayed().AddTo(this); }).AddTo(this);
}

void LiveEventManager::ReadEventList(const std::string& json) {
    for (const LiveEventJsonData& entry : FromJson<std::vector<LiveEventJsonData>>(json)) {
        // The first entry with an id wins; a later one is logged and dropped, and the rest of the
        // list is still read.
        if (std::ranges::any_of(_eventList, [&](const auto& event) { return event->Id() == entry.id; })) {
            Logs::LiveEvent.Error().Write("Two events have the id {}", entry.id);
        } else {
            _eventList.push_back(LiveEvent::FromRemoteConfig(entry, GetLiveEventDefinitionById(entry.mainEventId)));
        }
    }
}

void LiveEventManager::InitializeLiveEvents() {
    for (const Ptr<LiveEvent>& event : _eventList) {
        // This comes before the type check, so an entry of a wrong type is logged only when it has
        // started.
        if (!event->HasStarted()) continue;
        if (IsMain(*event)) {
            if (!event->IsValid() || event->HasReachedEndDate()) continue;
            if (event->IsValidAppVersion()) {
                Run(event);
            } else {
                Logs::LiveEvent.Error().Write("Current app version is older than live event's minimum version!");
            }
        } else if (event->Type() == "secondary") {
            if (!event->HasReachedEndDate() && event->IsValidAppVersion()) Run(event);
        } else {
            Logs::LiveEvent.Error().Write("Events must be of type main or secondary! {} has type: {}", event->Id(),
                                          event->Type());
        }
    }
}

void LiveEventManager::Run(const Ptr<LiveEvent>& event) {
    // The airlines go in before the event is published, so whoever reacts to _mainEvent or
    // _secondaryEvents finds them already in the airport lists.
    AddAirlinesForEvent(*event);
    if (IsMain(*event)) {
        _mainEvent.SetValueAndForceNotify(event);
    } else {
        _secondaryEvents.Add(event);
    }
    event->ObserveTimerEndReached().Subscribe([this](const Ptr<LiveEvent>& ended) { OnTimeIsUp(ended); }).AddTo(this);
}

void LiveEventManager::OnTimeIsUp(const Ptr<LiveEvent>& event) {
    // Sent while the event is still in _mainEvent or _secondaryEvents, so a listener can still
    // find it through GetEvents.
    _onEventEnded.OnNext(event);
    if (_mainEvent.Value() == event) _mainEvent.SetValueAndForceNotify(nullptr);
    _secondaryEvents.Remove(event);
    RemoveEventAirlines(*event);
    // Secondary events get no row in the save and have no end actions to run, so for them the work
    // ends here.
    if (IsMain(*event)) EndOnceReplayed(event).AddTo(this);
}

// The event is taken by value: the coroutine outlives the call that started it, and a reference to
// the caller's pointer could dangle after the first co_await.
Task<> LiveEventManager::EndOnceReplayed(Ptr<LiveEvent> event) {
    // An end that falls in the time away is written with the rest of the game once the replay is over, and not
    // before the start-up has ended the events that the save still holds.
    co_await Status::LiveEventInitialized().WhereTrue().Take(1);
    co_await LightSimulation::SimulationIsRunning().WhereFalse().Take(1);
    EndMainEventIfActive(event->MainEventId(), *event);
}

Task<> LiveEventManager::ClearEndedEventsOnceReplayed() {
    co_await LightSimulation::SimulationIsRunning().WhereFalse().Take(1);
    ClearEndedEventsFromTheAirport();
}

void LiveEventManager::ClearEndedEventsFromTheAirport() {
    if (!GameEngine::Instance()) return;
    const Ptr<LiveEvent> running = _mainEvent.Value();
    // An event whose row the save still holds is yet to end whole, here; one that runs again, as next year's, keeps
    // what it brings.
    Ids done = GetActiveLiveEventIds();
    // The running event joins the list of those to spare, in case its row has not been written.
    if (running) AddOnce(done, running->MainEventId());
    for (const Ptr<LiveEvent>& event : _eventList) {
        // Passes over whatever is not a valid main event past its end. As each cleared id joins
        // `done`, two past entries of one event, say last year's and this year's, clear the
        // airport once.
        if (!IsMain(*event) || !event->IsValid() || !event->HasReachedEndDate() || Has(done, event->MainEventId()))
            continue;
        done.push_back(event->MainEventId());
        event->ClearTheAirport();
    }
}

void LiveEventManager::EndPassedMainEvents() {
    // Goes through the copy taken at start-up and not the table, since rows are removed inside the
    // loop.
    for (const std::string& id : _savedEventsIds) {
        // Only an entry that runs now keeps its row: the same event scheduled again next year has not begun, and the
        // one that the save holds has ended.
        const auto isCurrent = [&](const Ptr<LiveEvent>& event) {
            return event->MainEventId() == id && event->IsValid() && event->HasStarted() && !event->HasReachedEndDate();
        };
        if (std::ranges::any_of(_eventList, isCurrent)) continue;
        // The event is built from its definition because the remote list may no longer have an
        // entry for it. Without a definition there are no end actions to run, and just the row is
        // dropped.
        if (const Ref<LiveEventData> definition = GetLiveEventDefinitionById(id)) {
            EndMainEventIfActive(id, *LiveEvent::FromConfig(definition));
        } else {
            Saved<EventTables>().RemoveActiveEvent(id);
        }
    }
}

void LiveEventManager::EndMainEventIfActive(const std::string& id, const LiveEvent& event) {
    // Read again: the end timer of this run may have ended it already.
    if (!Has(GetActiveLiveEventIds(), id)) return;
    // The row goes even when an end action throws, so that no end is run twice.
    const ScopeExit forget([&] { Saved<EventTables>().RemoveActiveEvent(id); });
    // The missions are completed before the end actions, and the row is still in the save during
    // both: `forget` runs on leaving the function.
    MissionManager::CompleteCurrentMissions(MissionType::Event);
    event.OnEventEnd();
}

void LiveEventManager::InitializeMainEventMissions() {
    for (const Ptr<LiveEvent>& event : _eventList) {
        const bool isRunning = IsMain(*event) && event->IsValid() && event->HasStarted() &&
                               !event->HasReachedEndDate() && event->IsValidAppVersion();
        // A row in the save means that the start actions were run before, in an earlier session or
        // for another entry with the same main event id, so they are not repeated.
        if (!isRunning || Has(GetActiveLiveEventIds(), event->MainEventId())) continue;
        // Written only now, so that a start-up that stops halfway cannot cost the event its start.
        Saved<EventTables>().AddActiveEvent(event->MainEventId(), true);
        const std::vector<Ref<MissionData>> missions = GameData::GetMissionsOfType(MissionType::Event);
        // The missions are in the event before OnEventStart runs.
        event->Missions().insert(event->Missions().end(), missions.begin(), missions.end());
        event->OnEventStart();
    }
}

void LiveEventManager::AddAirlinesForEvent(const LiveEvent& event) {
    AirportAirlines& airlines = *GameDataInitializer::Instance();
    for (const Ref<AirportData>& airport : GameData::Get().AvailableAirports) {
        const Ids ownAirlines = airlines.GetBaseUnlockableAirlineIds(airport->Id());
        for (const std::string& id : event.AllAirlinesForAirport(airport->Id())) {
            if (!GameData::GetAirline(id)) continue;
            // Just what the airport lacks by itself is noted as brought by the event. If its own
            // airlines are {a} and the event has {a, b}, the map gets b, while both lists below
            // end up with a and b, once each.
            if (!Has(ownAirlines, id)) AddOnce(_eventAirlinesByAirport[airport->Id()], id);
            AddOnce(airlines.UnlockableAirlineIdsByAirport[airport->Id()], id);
            AddOnce(airlines.PlayableAirlineIdsByAirport[airport->Id()], id);
        }
    }
}

void LiveEventManager::RemoveEventAirlines(const LiveEvent& event) {
    for (const Ref<AirportData>& airport : GameData::Get().AvailableAirports) {
        for (const std::string& id : event.AllAirlinesForAirport(airport->Id())) {
            GameDataInitializer::Instance()->RemoveAirlineFromList(airport->Id(), id);
            std::erase(_eventAirlinesByAirport[airport->Id()], id);
        }
    }
}

std::vector<Ptr<LiveEvent>> LiveEventManager::GetEvents() const {
    std::vector<Ptr<LiveEvent>> events = _secondaryEvents.ToList();
    // GetEvents works on a copy of the secondary events, so putting the main one in front leaves
    // the collection as it is.
    if (IsMainEventActive()) events.insert(events.begin(), _mainEvent.Value());
    return events;
}

Ref<LiveEventData> LiveEventManager::GetLiveEventDefinitionById(std::string_view id) const {
    // An entry may name no main event; an empty id gives null without a search.
    return id.empty() ? nullptr : FindById(EventDefinitions(), id);
}

Ids LiveEventManager::GetEventAirlinesForAirport(const std::string& airportId) const {
    // Uses find, as operator[] would add an entry and cannot be called on a const map. An airport
    // without event airlines gives an empty list.
    const auto found = _eventAirlinesByAirport.find(airportId);
    return found == _eventAirlinesByAirport.end() ? Ids() : found->second;
}

Ids LiveEventManager::GetActiveLiveEventIds() {
    return Saved<EventTables>().FetchActiveLiveEventIds();
}

bool LiveOpsUtils::IsPlayable(const Airline& airline) {
    return static_cast<bool>(FindById(GameData::GetPlayableAirlines(), airline.Id()));
}

bool LiveOpsUtils::IsTemporary(const Airline& airline) {
    return std::ranges::any_of(LiveEventManager::Instance()->GetEvents(), [&](const Ptr<LiveEvent>& event) {
        return event->ContainsAirlineForCurrentAirport(airline.Id());
    });
}

void LiveEventHasToken::OnCreate() {
    // It hides its own object, so it listens for as long as it lives, not only while it shows.
    const Ref<LiveEventManager> events = LiveEventManager::Instance();
    // The delivered event is ignored and the manager asked instead, since an event alone is not
    // enough: it must be before its end and have its token enabled.
    const auto show = [this, events] { GetSceneObject().SetActive(events->MainEventWithTokenInProgress()); };
    events->MainEvent().Subscribe(show).AddTo(this);
}

void LiveEventHasToken::OnEnable() {
    // Enabling the object from elsewhere would show it without a token, so it is hidden again
    // here. Showing it is left to the subscription.
    if (!LiveEventManager::Instance()->MainEventWithTokenInProgress()) GetSceneObject().SetActive(false);
}

void LiveEventOnly::OnCreate() {
    const auto show = [this](const Ptr<LiveEvent>& event) { GetSceneObject().SetActive(static_cast<bool>(event)); };
    LiveEventManager::Instance()->MainEvent().Subscribe(show).AddTo(this);
}

void LiveEventOnly::OnEnable() {
    // The same guard as in LiveEventHasToken, but the mere presence of a main event is enough.
    if (!LiveEventManager::Instance()->IsMainEventActive()) GetSceneObject().SetActive(false);
}

}  // namespace paxhaven
