#pragma once

#include <set>
#include <vector>

#include "app/config/airlines/contract_type.h"
#include "engine/core/date_time.h"
#include "engine/core/time_span.h"
#include "foundation/core/player_pref.h"

namespace paxhaven {

class AutoPlanningConfig;
struct FlightModel;
struct RampModel;

/// Time questions about one ramp's planned flights. Nothing here changes anything.
namespace AutoPlanningUtils {

/// The earliest time that auto-planning may fill: now and the safety buffer, up to the next step.
DateTime GetTimeWithBuffer(DateTime now, const AutoPlanningConfig& config);
/// A time whose whole minutes are on a step is left as it is, seconds included.
DateTime RoundUpToStep(DateTime time, int stepInMinutes);
/// Monday's midnight of the week of `day`.
DateTime MondayOf(DateTime day);
/// The midnight that closes Sunday of the week after that of `day`.
DateTime EndOfNextWeek(DateTime day);

/// Those that take off at or after `start` and land before the next midnight, by landing time. A flight that
/// landed before `start` but is still there counts.
std::vector<FlightModel> GetSortedRampFlightsOfDayFromDate(const std::vector<FlightModel>* flights, DateTime start);
/// Packed from the start, one stay and one interval apart; the last may end exactly at `end`.
std::vector<DateTime> GetSlotsInInterval(DateTime start, DateTime end, TimeSpan stay, TimeSpan interval);
std::vector<DateTime> GetRampEmptySlotsLandingTimesOfDay(const RampModel& ramp, DateTime start, TimeSpan stay,
                                                         TimeSpan minimumInterval);
std::vector<DateTime> GetRampEmptySlotsLandingTimesUntilSundayNextWeek(const RampModel& ramp, DateTime start,
                                                                       TimeSpan stay, TimeSpan minimumInterval);
/// The parts of the start's day in which a flight of that stay can still land; ALL with any of them.
std::set<SlotTime> GetSlotTimesWithCapacityForContract(const RampModel& ramp, DateTime start, TimeSpan stay,
                                                       TimeSpan minimumInterval);
/// The same time of day on each day up to Sunday of next week, where the ramp is free.
std::vector<DateTime> GetDailyLandingTimesUntilSundayNextWeek(const RampModel* ramp, DateTime landing, TimeSpan stay,
                                                              TimeSpan minimumInterval, bool includeStartDay);
/// No flight of the ramp that lands or takes off on the landing's day comes within `buffer` of the stay.
bool IsSlotFree(const RampModel& ramp, DateTime landing, DateTime takeOff, TimeSpan buffer);

}  // namespace AutoPlanningUtils

/// The player's last spacing and concurrency, kept on the device.
namespace AutoPlanningPlayerPrefUtils {

inline constexpr char FlightOffsetKey[] = "FlightOffset_AutoPlanning";
inline constexpr char RampOffsetKey[] = "RampOffset_AutoPlanning";
inline constexpr char ConcurrentFlightstKey[] = "ConcurrentFlights_AutoPlanning";

/// Their defaults are the configuration's least values when they are first asked for.
const PlayerPrefInt& FlightOffsetPlayerPref();
const PlayerPrefInt& RampOffsetPlayerPref();
const PlayerPrefInt& ConcurrentFlightsPlayerPref();
void SaveMinMaxParameters(int flightIntervalMinutes, int rampOffsetMinutes, int concurrentFlights);

}  // namespace AutoPlanningPlayerPrefUtils

}  // namespace paxhaven
