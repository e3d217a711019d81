/*
 * Starts, opens and ends airline events from a remote JSON list, matching each entry by id with a
 * definition that holds the actions to run. The manager reads the list once both remote sources
 * have arrived, ends the saved events that are no longer current, then activates the entries whose
 * time has come. The saved table of active ids separates an event new to this device, whose start
 * actions run, from one started at an earlier launch. Open actions wait until the list has been
 * read and the game state is ready. The two actions at the end set and clear the event terms of
 * the airport's airlines.
 */
#include "liveops/events/airline_event.h"

#include <algorithm>

#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/startup/game_initialization_status.h"
#include "engine/locale/parse.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/device/app_version.h"
#include "foundation/logging/logs.h"
#include "save/tables/funnel_tables.h"
#include "services/remote/remote_config_manager.h"

namespace paxhaven {

REFLECT(AirlineEventData, _startActions, _openActions, _endActions);
REGISTER_TYPE("AirlineEventDataList", AirlineEventDataList);
REFLECT(AirlineEventJsonData, id, startDate, endDate, minimumAppVersion, priority);
REFLECT(AirlineEventManager, _allEvents);
REFLECT(UpdateAirlineUnlockObjectivesAction);
REFLECT(RemoveEventAirlineUnlockObjectivesAction);

namespace {

using Status = GameInitializationStatus;

// A missing date has a meaning of its own further on: without a start an entry is not activated,
// and without an end it has no limit.
std::optional<DateTime> ReadUtcDate(std::string_view text) {
    const std::optional<DateTime> date = ParseDateTime(text, Culture::Current());
    return date ? std::optional(date->ToUniversalTime()) : std::nullopt;
}

/// The first terms of the airline that belong to one of these events.
std::optional<AirlineEventObjectiveData> TermsFor(const Airline& airline,
                                                  const Function<bool(const std::string&)>& isEvent) {
    // Terms without event data are passed over. If several match, the order of the airline's own
    // list decides.
    for (const AirlineEventObjectiveData& terms : airline.EventUnlockConditionsAirports())
        if (terms.AirlineEventData && isEvent(terms.AirlineEventData->Id())) return terms;
    return std::nullopt;
}

// Does nothing without an airline manager. What the visitor returns is ignored, so a return inside
// it just moves on to the next airline.
template <class Visit>
void ForEachAirportAirline(Visit visit) {
    const Ref<PlayerAirlineManager> airlines = PlayerAirlineManager::Instance();
    if (!airlines) return;
    for (const Ptr<PlayerAirline>& airline : airlines->CurrentAirportAirlines()) visit(*airline);
}

}  // namespace

// The dates are read from _entry because the parameter has been moved from, so the class has to
// declare _entry before _start and _end.
AirlineEvent::AirlineEvent(AirlineEventJsonData entry, Ref<AirlineEventData> data)
    : _entry(std::move(entry)), _data(data), _start(ReadUtcDate(_entry.startDate)), _end(ReadUtcDate(_entry.endDate)) {}

Ptr<AirlineEvent> AirlineEvent::FromRemoteConfig(const AirlineEventJsonData& entry, const Ref<AirlineEventData>& data) {
    return Make<AirlineEvent>(entry, data);
}

// Builds an event with an id but no dates, enough to run the end actions of a saved event whose
// entry is gone or out of date.
Ptr<AirlineEvent> AirlineEvent::FromConfig(const Ref<AirlineEventData>& data) {
    AirlineEventJsonData entry;
    if (data) entry.id = data->Id();
    return FromRemoteConfig(entry, data);
}

bool AirlineEvent::IsValidAppVersion() const {
    return Utils::IsValidAppVersion(MinimumAppVersion());
}

// Negative once the end has passed; an event without an end gets the largest time span.
TimeSpan AirlineEvent::RemainingTime() const {
    return _end ? *_end - WallClock::UtcNow() : TimeSpan::MaxValue();
}

Observable<Ptr<AirlineEvent>> AirlineEvent::ObserveTimerEndReached() {
    if (!_end) return {};
    // The lambda holds a shared pointer to the event, which keeps it alive while the timer is
    // pending. This needs an event that is already owned by a Ptr, as the factories above provide.
    return Timer(RemainingTime(), TimeBase::Real).Select([self = Ptr<AirlineEvent>(shared_from_this())] {
        return self;
    });
}

void AirlineEvent::Run(const AirlineEventData::Actions& actions) {
    for (const Ref<AirlineEventAction>& action : actions) action->Execute(*this);
}

void AirlineEvent::OnEventStart() {
    if (_data) Run(_data->StartActions());
}

void AirlineEvent::OnEventGameLoaded() {
    if (_data) Run(_data->OpenActions());
}

void AirlineEvent::OnEventEnd() {
    if (_data) Run(_data->EndActions());
}

// Compares ids, not objects, so any definition with the same id counts.
bool AirlineEventManager::IsAirlineEventActive(const Ref<AirlineEventData>& definition) const {
    if (!definition) return false;
    return std::ranges::any_of(_activeAirlineEvents,
                               [&](const Ptr<AirlineEvent>& event) { return event->Id() == definition->Id(); });
}

Ref<AirlineEventData> AirlineEventManager::GetAirlineEventDefinitionById(std::string_view id) const {
    if (id.empty() || !_allEvents) return nullptr;
    for (const Ref<AirlineEventData>& definition : _allEvents->Items())
        if (definition && definition->Id() == id) return definition;
    return nullptr;
}

// These ids come from the save and outlast a restart, unlike _activeAirlineEvents, which is filled
// anew when the list is read.
std::vector<std::string> AirlineEventManager::GetActiveAirlineEventIds() {
    return Saved<EventTables>().FetchActiveAirlineEventIds();
}

void AirlineEventManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (!IsAlive()) return;
    // The two sources may arrive in either order; the first moment that both are there triggers
    // the one reading of the list.
    CombineLatest(RemoteConfigManager::ObserveRemoteConfigRetrieved(), Status::LiveEventConfigFetched().WhereTrue())
        .Take(1)
        .Subscribe([this](const Ptr<RuntimeConfig>& config, bool) {
            // A missing key reads as an empty list, which counts the saved events as withdrawn,
            // whereas a malformed list leaves them alone.
            InitializeAirlineEvents(config->GetJson(AirlineEventsRemoteConfigKey, "[]"));
        })
        .AddTo(this);
    Status::ObserveAirlineEventReadyToLoad()
        .Subscribe([this] {
            // A ready signal that comes before the list has been read is passed over here;
            // InitializeAirlineEvents then opens the events itself.
            if (_initialized) OpenActiveEvents();
        })
        .AddTo(this);
}

void AirlineEventManager::InitializeAirlineEvents(const std::string& json) {
    // The game state may be ready before the remote list has been read: the first opening then waits for it.
    const ScopeExit open([this] {
        // Runs on each way out, the early returns included, so even an unusable list leaves the
        // manager initialized.
        _initialized = true;
        if (Status::AirlineEventReadyToLoad().Value()) OpenActiveEvents();
    });
    if (!_allEvents || _allEvents->Items().empty()) {
        Logs::AirlineEvent.Error().Write("There is no airline events!");
        return;
    }
    std::vector<Ptr<AirlineEvent>> entries;
    try {
        for (const AirlineEventJsonData& entry : FromJson<std::vector<AirlineEventJsonData>>(json))
            entries.push_back(AirlineEvent::FromRemoteConfig(entry, GetAirlineEventDefinitionById(entry.id)));
    } catch (const std::runtime_error& error) {
        // The saved events are left alone: a list that cannot be read has withdrawn none of them.
        Logs::AirlineEvent.Error().Write("{} is malformed: {}", AirlineEventsRemoteConfigKey, error.what());
        return;
    }
    // A copy from before the changes below. The last loop uses it to tell whether an event was
    // already started at an earlier launch.
    const std::vector<std::string> saved = GetActiveAirlineEventIds();
    // An entry without an end runs for good, so it is as current as one whose end lies ahead.
    std::vector<std::string> current;
    for (const Ptr<AirlineEvent>& event : entries) {
        // The start is not asked here: a saved event whose start now lies one hour ahead and its
        // end two hours ahead is kept, not ended, though the last loop doesn't activate it.
        if (event->IsValid() && (!event->EndDateTime() || *event->EndDateTime() > WallClock::UtcNow()))
            current.push_back(event->Data()->Id());
    }
    for (const std::string& id : saved) {
        if (std::ranges::count(current, id)) continue;
        if (const Ref<AirlineEventData> definition = GetAirlineEventDefinitionById(id)) {
            EndEvent(AirlineEvent::FromConfig(definition));
        } else {
            // Without a definition there are no end actions to run, so just the saved id goes.
            Saved<EventTables>().RemoveActiveAirlineEvent(id);
        }
    }
    for (const Ptr<AirlineEvent>& event : entries) {
        // A start equal to the present moment passes, while one a second ahead is skipped. No
        // timer waits for a start, so such an entry has to wait until the list is read again.
        if (!event->IsValid() || !event->StartDateTime() || *event->StartDateTime() > WallClock::UtcNow()) continue;
        // A passed event that this device started has been ended with the saved ones above; one it never started
        // has nothing to end, however many launches its entry stays in the list.
        if (event->HasReachedEndDate()) {
            continue;
        } else if (!event->IsValidAppVersion()) {
            Logs::AirlineEvent.Error().Write("Current app version is older than airline event's minimum version!");
        } else {
            _activeAirlineEvents.Add(event);
            event->ObserveTimerEndReached()
                .Subscribe([this](const Ptr<AirlineEvent>& ended) {
                    // The event is ended before observers are told, so they find it gone from the
                    // save and the collection. Saved events ended in the loop above send no such
                    // notice.
                    EndEvent(ended);
                    _onEventEnded.OnNext(ended);
                })
                .AddTo(this);
            // An id already saved means that the start actions ran at an earlier launch; they are
            // not repeated.
            if (!std::ranges::count(saved, event->Data()->Id())) {
                Saved<EventTables>().AddActiveAirlineEvent(event->Data()->Id(), true);
                event->OnEventStart();
            }
        }
    }
}

void AirlineEventManager::OpenActiveEvents() {
    // Sorting and running work on a copy, so an action that changes the collection doesn't disturb
    // the loop.
    std::vector<Ptr<AirlineEvent>> events(_activeAirlineEvents.begin(), _activeAirlineEvents.end());
    // Lower numbers open first, and equal ones keep their order: priorities 2, 1, 2 open as 1,
    // then the two 2s as added. This matters to UpdateAirlineUnlockObjectivesAction, which leaves
    // terms set by an earlier event in place.
    std::ranges::stable_sort(events, {}, &AirlineEvent::Priority);
    for (const Ptr<AirlineEvent>& event : events) event->OnEventGameLoaded();
}

void AirlineEventManager::EndEvent(const Ptr<AirlineEvent>& event) {
    Saved<EventTables>().RemoveActiveAirlineEvent(event->Data()->Id());
    // Has to happen before the end actions: RemoveEventAirlineUnlockObjectivesAction looks for
    // other terms among the active events, and would otherwise find this event again and restore
    // what it just cleared.
    _activeAirlineEvents.Remove(event);
    event->OnEventEnd();
}

void UpdateAirlineUnlockObjectivesAction::Execute(const AirlineEvent& event) {
    ForEachAirportAirline([&](PlayerAirline& airline) {
        if (airline.GetAirline()->EventUnlockConditionsAirports().empty()) return airline.SetCurrentAirlineEvent({});
        // The first event to set terms on an airline keeps it, until they are cleared.
        if (airline.CurrentAirlineEventObjectiveData()) return;
        airline.SetCurrentAirlineEvent(
            TermsFor(*airline.GetAirline(), [&](const std::string& id) { return id == event.Id(); }));
    });
}

void RemoveEventAirlineUnlockObjectivesAction::Execute(const AirlineEvent& event) {
    const Ref<AirlineEventManager> manager = AirlineEventManager::Instance();
    ForEachAirportAirline([&](PlayerAirline& airline) {
        const auto& terms = airline.CurrentAirlineEventObjectiveData();
        // Terms that belong to another event stay untouched.
        if (!terms || !terms->AirlineEventData || terms->AirlineEventData->Id() != event.Id()) return;
        airline.SetCurrentAirlineEvent({});
        if (!manager || manager->ActiveAirlineEvents().IsEmpty()) return;
        // Hands the airline over to another running event: if it has terms for events A and B, and
        // A ends while B is active, it takes B's. With several candidates the airline's own list
        // decides, not the events' priority.
        if (auto other = TermsFor(*airline.GetAirline(), [&](const std::string& id) {
                return std::ranges::any_of(manager->ActiveAirlineEvents(), [&](const Ptr<AirlineEvent>& active) {
                    return active->Data() && active->Data()->Id() == id;
                });
            }))
            airline.SetCurrentAirlineEvent(std::move(other));
    });
}

}  // namespace paxhaven
