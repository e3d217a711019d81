/*
 * Finds when a ramp is free for a stay, and rounds times to the planning step. The slot searches
 * share one path: they filter and sort the flights that touch a range, take the gaps between them,
 * then either pack stays into those gaps or turn them into ranges of landing times. The check of a
 * single slot goes another way and tests overlap with the flights directly. The last part keeps
 * the player's three stored numbers, which are created on first use.
 */
#include "planning/autoplanning/auto_planning_utils.h"

#include <algorithm>
#include <optional>

#include "app/config/settings/planning_settings.h"
#include "app/content/game_data_initializer.h"
#include "engine/core/statics.h"
#include "foundation/logging/logs.h"
#include "planning/screen/models/planning_models.h"

namespace paxhaven {

namespace {

// ALL is left out because it is no stretch to test: it is added once one of these parts has room.
constexpr std::array kDayParts = {SlotTime::EAM, SlotTime::AM, SlotTime::AN, SlotTime::PM};

// Keeps flights that touch the range, not just those inside it. For a range from 10:00, a stay of
// 09:30 to 10:00 is kept, so that the interval after its take-off still counts. A landing exactly
// at the end is left out. The result is a copy, so sorting leaves the ramp's own list alone.
std::vector<FlightModel> SortedFlightsBetween(const std::vector<FlightModel>* flights, DateTime start, DateTime end) {
    std::vector<FlightModel> kept;
    if (flights == nullptr) return kept;
    for (const FlightModel& flight : *flights) {
        if (flight.TakeOffTime >= start && flight.LandingTime < end) kept.push_back(flight);
    }
    std::ranges::stable_sort(kept, {}, &FlightModel::LandingTime);
    return kept;
}

/// The stretches between the ramp's flights, one interval away from them, that can hold a stay. With no flight, the
/// whole range whatever its length.
std::vector<std::pair<DateTime, DateTime>> RawFreeIntervals(const RampModel& ramp, DateTime start, DateTime end,
                                                            TimeSpan stay, TimeSpan interval) {
    const std::vector<FlightModel> flights = SortedFlightsBetween(&ramp.Flights, start, end);
    if (flights.empty()) return {{start, end}};
    std::vector<std::pair<DateTime, DateTime>> stretches;
    const auto add = [&](DateTime from, DateTime to) {
        // For a positive stay this also drops reversed stretches, which arise when two flights
        // stand closer than two intervals or when a flight is already on the ramp at the start.
        if (to - from >= stay) stretches.emplace_back(from, to);
    };
    // With a range of 08:00 to midnight, one flight from 10:00 to 11:00 and an interval of 15
    // minutes, the stretches are 08:00 to 09:45 and 11:15 to midnight.
    add(start, flights.front().LandingTime - interval);
    // Only neighbours in landing order are compared, which relies on the flights of one ramp not
    // overlapping.
    for (std::size_t i = 1; i < flights.size(); ++i)
        add(flights[i - 1].TakeOffTime + interval, flights[i].LandingTime - interval);
    add(flights.back().TakeOffTime + interval, end);
    return stretches;
}

std::vector<DateTime> EmptySlotsInRange(const RampModel& ramp, DateTime start, DateTime end, TimeSpan stay,
                                        TimeSpan interval) {
    const std::vector<FlightModel> flights = SortedFlightsBetween(&ramp.Flights, start, end);
    if (flights.empty()) return AutoPlanningUtils::GetSlotsInInterval(start, end, stay, interval);
    std::vector<DateTime> slots;
    for (const auto& [from, to] : RawFreeIntervals(ramp, start, end, stay, interval)) {
        // The stretches already keep the interval from the flights, so packing adds it only
        // between new stays. Each stretch is packed from its own start, not on a grid shared by
        // the whole range.
        const std::vector<DateTime> packed = AutoPlanningUtils::GetSlotsInInterval(from, to, stay, interval);
        slots.insert(slots.end(), packed.begin(), packed.end());
    }
    return slots;
}

}  // namespace

DateTime AutoPlanningUtils::GetTimeWithBuffer(DateTime now, const AutoPlanningConfig& config) {
    // The buffer is added before rounding, so that rounding cannot eat into it: 10:07 with a
    // buffer of 10 and a step of 15 gives 10:17, then 10:30.
    return RoundUpToStep(now.AddMinutes(config.SafeTimeBufferInMinute()), config.StepSizeInMinutes());
}

DateTime AutoPlanningUtils::RoundUpToStep(DateTime time, int stepInMinutes) {
    // A step of zero would make the remainder below undefined.
    if (stepInMinutes < 1) {
        Logs::AutoPlanning.Warning().Write("Step size should be > 0. Returning the entry date.");
        return time;
    }
    const int minutes = time.Hour() * 60 + time.Minute();
    const int past = minutes % stepInMinutes;
    // Steps count from midnight, and the result may be on the next day: 23:50 with a step of 15 is
    // minute 1430, 5 past a step, so 1440 minutes are added to the date.
    return past == 0 ? time : time.Date().AddMinutes(minutes - past + stepInMinutes);
}

DateTime AutoPlanningUtils::MondayOf(DateTime day) {
    // Relies on Sunday being 0: it becomes 6 days after Monday, and Monday itself becomes 0.
    const int sinceMonday = (static_cast<int>(day.GetDayOfWeek()) + 6) % 7;
    return day.Date().AddDays(-sinceMonday);
}

DateTime AutoPlanningUtils::EndOfNextWeek(DateTime day) {
    // An exclusive end, the midnight that closes next week's Sunday. From a Monday it lies 14 days
    // ahead, from a Sunday 8.
    return MondayOf(day).AddDays(14);
}

std::vector<FlightModel> AutoPlanningUtils::GetSortedRampFlightsOfDayFromDate(const std::vector<FlightModel>* flights,
                                                                              DateTime start) {
    return SortedFlightsBetween(flights, start, start.Date().AddDays(1));
}

std::vector<DateTime> AutoPlanningUtils::GetSlotsInInterval(DateTime start, DateTime end, TimeSpan stay,
                                                            TimeSpan interval) {
    std::vector<DateTime> slots;
    // A stay of nothing would never end the packing.
    if (stay <= TimeSpan()) return slots;
    // From 10:00 to 13:00, with a stay of an hour and an interval of 15 minutes, this gives 10:00
    // and 11:15; a stay from 12:30 would end too late. A stay may end exactly at the end, with no
    // interval after it.
    for (DateTime slot = start; slot + stay <= end; slot += stay + interval) slots.push_back(slot);
    return slots;
}

std::vector<DateTime> AutoPlanningUtils::GetRampEmptySlotsLandingTimesOfDay(const RampModel& ramp, DateTime start,
                                                                            TimeSpan stay, TimeSpan minimumInterval) {
    return EmptySlotsInRange(ramp, start, start.Date().AddDays(1), stay, minimumInterval);
}

std::vector<DateTime> AutoPlanningUtils::GetRampEmptySlotsLandingTimesUntilSundayNextWeek(const RampModel& ramp,
                                                                                          DateTime start, TimeSpan stay,
                                                                                          TimeSpan minimumInterval) {
    // The range is not cut at each midnight, so a stay found here may run from one day into the
    // next, unlike in the search of a single day.
    return EmptySlotsInRange(ramp, start, EndOfNextWeek(start), stay, minimumInterval);
}

std::set<SlotTime> AutoPlanningUtils::GetSlotTimesWithCapacityForContract(const RampModel& ramp, DateTime start,
                                                                          TimeSpan stay, TimeSpan minimumInterval) {
    std::vector<std::pair<DateTime, DateTime>> landings;
    for (const auto& [from, to] : RawFreeIntervals(ramp, start, start.Date().AddDays(1), stay, minimumInterval)) {
        // A stretch becomes the range of its possible landing times, both ends included. The test
        // matters for a ramp without flights, whose range comes back unmeasured: 22:30 to midnight
        // cannot hold two hours.
        if (to - stay >= from) landings.emplace_back(from, to - stay);
    }
    std::set<SlotTime> parts;
    for (const SlotTime part : kDayParts) {
        const auto [partStart, partEnd] = TimeSlotUtils::GetSlotBounds(part, start);
        const bool meets = std::ranges::any_of(landings, [&](const auto& landing) {
            // Equality counts, so a stretch exactly as long as the stay, with a single landing
            // time, still gives its day part.
            return std::min(landing.second, partEnd) >= std::max(landing.first, partStart);
        });
        if (meets) parts.insert(part);
    }
    // An empty set therefore means that the stay fits nowhere that day.
    if (!parts.empty()) parts.insert(SlotTime::ALL);
    return parts;
}

std::vector<DateTime> AutoPlanningUtils::GetDailyLandingTimesUntilSundayNextWeek(const RampModel* ramp,
                                                                                 DateTime landing, TimeSpan stay,
                                                                                 TimeSpan minimumInterval,
                                                                                 bool includeStartDay) {
    std::vector<DateTime> landings;
    if (ramp == nullptr) return landings;
    const DateTime takeOff = landing + stay;
    // Midnight is allowed because a take-off time is an exclusive end. This check and the next
    // only log: the search goes on with the values given.
    if (takeOff.Date() != landing.Date() && takeOff != landing.Date().AddDays(1))
        Logs::AutoPlanning.Error().Write(
            "takeOffTime must be the same day as landingTime, or exactly midnight the next day.");
    if (takeOff <= landing) Logs::AutoPlanning.Error().Write("takeOffTime must be after landingTime.");

    // Next week's Sunday at midnight. The loop compares midnights and includes this day, hence 13
    // days and not the 14 of the exclusive end.
    const DateTime last = MondayOf(landing).AddDays(13);
    for (DateTime day = landing.Date().AddDays(includeStartDay ? 0 : 1); day <= last; day = day.AddDays(1)) {
        const DateTime candidate = day + landing.TimeOfDay();
        if (IsSlotFree(*ramp, candidate, candidate + stay, minimumInterval)) landings.push_back(candidate);
    }
    return landings;
}

bool AutoPlanningUtils::IsSlotFree(const RampModel& ramp, DateTime landing, DateTime takeOff, TimeSpan buffer) {
    const DateTime day = landing.Date();
    // Widening the stay by the buffer on both sides asks for that distance from each flight
    // tested. As the comparisons are strict, exactly the buffer is enough: after a take-off at
    // 11:00 with a buffer of 15 minutes, 11:15 is free and 11:10 is not.
    const DateTime from = landing - buffer, to = takeOff + buffer;
    return std::ranges::none_of(ramp.Flights, [&](const FlightModel& flight) {
        // A flight that landed the day before still counts when it takes off on the day of this
        // landing.
        const bool thatDay = flight.LandingTime.Date() == day || flight.TakeOffTime.Date() == day;
        return thatDay && flight.LandingTime < to && from < flight.TakeOffTime;
    });
}

namespace {

// Empty until first asked for, because the second value of each preference comes from the config,
// which needs the game data.
struct Prefs {
    std::optional<PlayerPrefInt> flightOffset, rampOffset, concurrentFlights;
};
Static<Prefs> prefs;

const AutoPlanningConfig* Config() {
    const auto& game = GameDataInitializer::Instance();
    return game && game->GetAutoPlanningConfig() ? game->GetAutoPlanningConfig().Get() : nullptr;
}

const PlayerPrefInt& Pref(std::optional<PlayerPrefInt>& pref, const char* key,
                          int (AutoPlanningConfig::*minimum)() const) {
    // The config is read only on the first call for each preference. Without one at that moment
    // the second value is 0, and a config loaded later does not replace it.
    if (!pref) {
        const AutoPlanningConfig* config = Config();
        pref = PlayerPrefInt{key, config ? (config->*minimum)() : 0};
    }
    return *pref;
}

}  // namespace

const PlayerPrefInt& AutoPlanningPlayerPrefUtils::FlightOffsetPlayerPref() {
    return Pref(prefs->flightOffset, FlightOffsetKey, &AutoPlanningConfig::MinimumFlightOffsetInMinute);
}

const PlayerPrefInt& AutoPlanningPlayerPrefUtils::RampOffsetPlayerPref() {
    return Pref(prefs->rampOffset, RampOffsetKey, &AutoPlanningConfig::MinimumRampOffsetInMinute);
}

const PlayerPrefInt& AutoPlanningPlayerPrefUtils::ConcurrentFlightsPlayerPref() {
    return Pref(prefs->concurrentFlights, ConcurrentFlightstKey,
                &AutoPlanningConfig::MinimumConcurrentFlightsInInterval);
}

void AutoPlanningPlayerPrefUtils::SaveMinMaxParameters(int flightIntervalMinutes, int rampOffsetMinutes,
                                                       int concurrentFlights) {
    // Three plain ints, so the order of the arguments matters; it matches the tuple of the
    // settings' counters. The next default settings start from these numbers, which are not
    // checked against the bounds here.
    FlightOffsetPlayerPref().SetValue(flightIntervalMinutes);
    RampOffsetPlayerPref().SetValue(rampOffsetMinutes);
    ConcurrentFlightsPlayerPref().SetValue(concurrentFlights);
}

}  // namespace paxhaven
