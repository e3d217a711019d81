/*
 * Joins one entry of the remote schedule to the definition that says what the event does. Dates
 * are parsed once, on construction, and the time left is worked out from them on demand. A start
 * hands over the missions, then runs the start actions; an end runs the end actions, and clearing
 * an airport just some of these. All three read _data unchecked, so they need IsValid() to hold.
 */
#include "liveops/events/live_event.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/locale/parse.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/device/app_version.h"
#include "liveops/events/live_event_data.h"
#include "progression/missions/mission_manager.h"

namespace paxhaven {

namespace {

// Text that doesn't parse gives no date rather than an error: without a start the event never
// starts, without an end it stays open.
std::optional<DateTime> ReadUtcDate(std::string_view text) {
    const std::optional<DateTime> date = ParseDateTime(text, Culture::Current());
    return date ? std::optional(date->ToUniversalTime()) : std::nullopt;
}

}  // namespace

REFLECT(LiveEventJsonData, type, id, mainEventId, description, startDate, endDate, initialTokenAmount,
        minimumAppVersion, eventBannerUrl, airlineBannerUrl, airlineIdsForAllAirports, tokenDisabled, missionsDisabled,
        airlineIdsForSpecificAirports);

// The dates are read from _entry, as the parameter has been moved from by then. This relies on
// _entry being declared before them.
LiveEvent::LiveEvent(LiveEventJsonData entry, Ref<LiveEventData> data)
    : _entry(std::move(entry)), _data(data), _start(ReadUtcDate(_entry.startDate)), _end(ReadUtcDate(_entry.endDate)) {}

Ptr<LiveEvent> LiveEvent::FromRemoteConfig(const LiveEventJsonData& entry, const Ref<LiveEventData>& data) {
    return Make<LiveEvent>(entry, data);
}

const Ref<Sprite>& LiveEvent::ShopCategoryBackgroundIcon() const {
    return _data->ShopCategoryBackgroundIcon();
}

const std::string& LiveEvent::ShopCategoryBackgroundURL() const {
    return _data->ShopCategoryBackgroundURL();
}

bool LiveEvent::IsValidAppVersion() const {
    return Utils::IsValidAppVersion(MinimumAppVersion());
}

// The timer's callback shares ownership of the event, so it can still hand the event on if other
// owners have let go.
Observable<Ptr<LiveEvent>> LiveEvent::ObserveTimerEndReached() {
    if (!_end) return {};
    return Timer(RemainingTime(), TimeBase::Real).Select([self = Ptr<LiveEvent>(shared_from_this())] { return self; });
}

// An id in both lists comes twice: A and B for all airports, with B and C for this one, give A, B,
// B, C.
LiveEvent::Ids LiveEvent::AllAirlinesForAirport(const std::string& airportId) const {
    Ids ids = _entry.airlineIdsForAllAirports;
    const auto own = _entry.airlineIdsForSpecificAirports.find(airportId);
    if (own != _entry.airlineIdsForSpecificAirports.end())
        ids.insert(ids.end(), own->second.begin(), own->second.end());
    return ids;
}

LiveEvent::Ids LiveEvent::AllAirlinesForCurrentAirport() const {
    return AllAirlinesForAirport(Airport::Current()->Id());
}

bool LiveEvent::ContainsAirlineForCurrentAirport(const std::string& airlineId) const {
    return std::ranges::count(AllAirlinesForCurrentAirport(), airlineId) > 0;
}

void LiveEvent::OnEventStart() const {
    // An event without missions still runs them: only their screens stay away while it lasts.
    MissionManager::AddMissions(MissionType::Event, _missions);
    MissionManager::StartNext(MissionType::Event);
    for (const Ref<LiveEventAction>& action : _data->StartActions()) action->Execute(*this);
}

void LiveEvent::OnEventEnd() const {
    for (const Ref<LiveEventAction>& action : _data->EndActions()) action->Execute(*this);
}

void LiveEvent::ClearTheAirport() const {
    for (const Ref<LiveEventAction>& action : _data->AirportEndActions()) action->Execute(*this);
}

}  // namespace paxhaven
