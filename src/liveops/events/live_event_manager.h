#pragma once

#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "engine/tasks/task.h"
#include "foundation/core/behaviour_singleton.h"
#include "liveops/events/live_event.h"
#include "liveops/events/live_event_data.h"

namespace paxhaven {

class Airline;

/// Runs the events of the remote configuration: at most one main event, and secondary ones that only bring airlines.
/// There is none until LiveEventConfigFetched.
class LiveEventManager final : public BehaviourSingleton<LiveEventManager> {
    REFLECTED(LiveEventManager, BehaviourSingleton);

public:
    using Ids = std::vector<std::string>;

    static constexpr char GameEventsRemoteConfigKey[] = "ngp_game_events";

    ReadOnlyReactiveProperty<Ptr<LiveEvent>> MainEvent() const { return _mainEvent; }
    const ReactiveCollection<Ptr<LiveEvent>>& SecondaryEvents() const { return _secondaryEvents; }
    /// The main one first.
    std::vector<Ptr<LiveEvent>> GetEvents() const;
    /// An event's time ran out during play.
    Observable<Ptr<LiveEvent>> OnEventEnded() const { return _onEventEnded; }

    bool IsMainEventActive() const { return static_cast<bool>(_mainEvent.Value()); }
    bool MainEventInProgress() const { return IsMainEventActive() && !_mainEvent.Value()->HasReachedEndDate(); }
    bool MainEventWithMissionsInProgress() const {
        return MainEventInProgress() && !_mainEvent.Value()->MissionsDisabled();
    }
    bool MainEventWithTokenInProgress() const { return MainEventInProgress() && !_mainEvent.Value()->TokenDisabled(); }

    const std::vector<Ref<LiveEventData>>& EventDefinitions() const { return _allEvents->Items(); }
    Ref<LiveEventData> GetLiveEventDefinitionById(std::string_view id) const;
    /// Those that the airport has only because of an event.
    Ids GetEventAirlinesForAirport(const std::string& airportId) const;
    /// The definitions that the save knows to have started.
    static Ids GetActiveLiveEventIds();

private:
    void OnCreate() override;
    Task<> FollowStartUp();
    void ReadEventList(const std::string& json);
    void InitializeLiveEvents();
    void Run(const Ptr<LiveEvent>& event);
    void OnTimeIsUp(const Ptr<LiveEvent>& event);
    void AddAirlinesForEvent(const LiveEvent& event);
    void RemoveEventAirlines(const LiveEvent& event);
    void EndPassedMainEvents();
    /// Completes the event missions and runs the end actions of a main event whose row the save still holds.
    void EndMainEventIfActive(const std::string& id, const LiveEvent& event);
    Task<> EndOnceReplayed(Ptr<LiveEvent> event);
    /// An event ends in the airport in play; each other airport is cleared of it once its own time away is replayed.
    Task<> ClearEndedEventsOnceReplayed();
    void ClearEndedEventsFromTheAirport();
    void InitializeMainEventMissions();

    Ref<LiveEventDataList> _allEvents;

    Subject<Ptr<LiveEvent>> _onEventEnded;
    std::map<std::string, Ids> _eventAirlinesByAirport;
    ReactiveProperty<Ptr<LiveEvent>> _mainEvent;
    ReactiveCollection<Ptr<LiveEvent>> _secondaryEvents;
    std::vector<Ptr<LiveEvent>> _eventList;
    /// As they were before this run started any.
    Ids _savedEventsIds;
};

namespace LiveOpsUtils {

/// Both are about the current airport.
bool IsPlayable(const Airline& airline);
bool IsTemporary(const Airline& airline);

}  // namespace LiveOpsUtils

/// Shows its object while the main event has a token.
class LiveEventHasToken final : public Behaviour {
    REFLECTED(LiveEventHasToken, Behaviour);

    void OnCreate() override;
    void OnEnable() override;
};

/// Shows its object while there is a main event.
class LiveEventOnly final : public Behaviour {
    REFLECTED(LiveEventOnly, Behaviour);

    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace paxhaven
