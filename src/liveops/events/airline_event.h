#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/config/server_updatable_config.h"
#include "engine/core/date_time.h"
#include "engine/reactive/reactive_collection.h"
#include "foundation/core/behaviour_singleton.h"
#include "foundation/reactive/variables/listener_variable.h"
#include "foundation/reactive/variables/scriptable_action.h"

namespace paxhaven {

class AirlineEvent;

/// Something that an airline event does to the unlock terms of the airport's airlines.
using AirlineEventAction = ScriptableActionOf<AirlineEvent>;

/// What an airline event does: once when it first starts on the device, at each load, and when it ends.
class AirlineEventData final : public ServerUpdatableConfig {
    REFLECTED(AirlineEventData, ServerUpdatableConfig);

public:
    using Actions = std::vector<Ref<AirlineEventAction>>;

    const Actions& StartActions() const { return _startActions; }
    const Actions& OpenActions() const { return _openActions; }
    const Actions& EndActions() const { return _endActions; }

private:
    Actions _startActions, _openActions, _endActions;
};

using AirlineEventDataList = tools::ListVariable<Ref<AirlineEventData>>;

/// One entry of the remote list: its id is also that of its definition.
struct AirlineEventJsonData {
    REFLECTED(AirlineEventJsonData);

    std::string id;
    std::string startDate, endDate;
    int minimumAppVersion = 0;
    int priority = 0;
};

class AirlineEvent : public std::enable_shared_from_this<AirlineEvent> {
public:
    AirlineEvent(AirlineEventJsonData entry, Ref<AirlineEventData> data);
    static Ptr<AirlineEvent> FromRemoteConfig(const AirlineEventJsonData& entry, const Ref<AirlineEventData>& data);
    /// One with no schedule.
    static Ptr<AirlineEvent> FromConfig(const Ref<AirlineEventData>& data);
    virtual ~AirlineEvent() = default;

    const Ref<AirlineEventData>& Data() const { return _data; }
    const std::string& Id() const { return _entry.id; }
    /// Both are UTC. One without an end never stops.
    std::optional<DateTime> StartDateTime() const { return _start; }
    std::optional<DateTime> EndDateTime() const { return _end; }
    int MinimumAppVersion() const { return _entry.minimumAppVersion; }
    int Priority() const { return _entry.priority; }

    bool IsValid() const { return static_cast<bool>(_data); }
    bool IsValidAppVersion() const;
    TimeSpan RemainingTime() const;
    bool HasReachedEndDate() const { return RemainingTime() <= TimeSpan::Zero(); }
    double EndTimeTotalSeconds() const { return _end ? (*_end - DateTime::UnixEpoch()).TotalSeconds() : 0; }
    /// The time away counts.
    Observable<Ptr<AirlineEvent>> ObserveTimerEndReached();

    virtual void OnEventStart();
    virtual void OnEventGameLoaded();
    virtual void OnEventEnd();

private:
    void Run(const AirlineEventData::Actions& actions);

    AirlineEventJsonData _entry;
    Ref<AirlineEventData> _data;
    std::optional<DateTime> _start, _end;
};

/// Runs the airline events of the remote configuration, which change how airlines are unlocked while they last.
class AirlineEventManager final : public BehaviourSingleton<AirlineEventManager> {
    REFLECTED(AirlineEventManager, BehaviourSingleton);

public:
    static constexpr char AirlineEventsRemoteConfigKey[] = "airline_events";

    const ReactiveCollection<Ptr<AirlineEvent>>& ActiveAirlineEvents() const { return _activeAirlineEvents; }
    bool IsAirlineEventActive(const Ref<AirlineEventData>& definition) const;
    Ref<AirlineEventData> GetAirlineEventDefinitionById(std::string_view id) const;
    static std::vector<std::string> GetActiveAirlineEventIds();
    /// An event whose time ran out during play, once it has been ended.
    Observable<Ptr<AirlineEvent>> OnEventEnded() const { return _onEventEnded; }

private:
    void OnCreate() override;
    void InitializeAirlineEvents(const std::string& json);
    void OpenActiveEvents();
    void EndEvent(const Ptr<AirlineEvent>& event);

    Ref<AirlineEventDataList> _allEvents;
    Subject<Ptr<AirlineEvent>> _onEventEnded;
    ReactiveCollection<Ptr<AirlineEvent>> _activeAirlineEvents;
    bool _initialized = false;
};

/// Gives each airline of the airport the terms of this event, unless it has some already.
class UpdateAirlineUnlockObjectivesAction final : public AirlineEventAction {
    REFLECTED(UpdateAirlineUnlockObjectivesAction, AirlineEventAction);

public:
    void Execute(const AirlineEvent& event) override;
};

/// Takes this event's terms back, and gives those of another running event where the airline has some.
class RemoveEventAirlineUnlockObjectivesAction final : public AirlineEventAction {
    REFLECTED(RemoveEventAirlineUnlockObjectivesAction, AirlineEventAction);

public:
    void Execute(const AirlineEvent& event) override;
};

}  // namespace paxhaven
