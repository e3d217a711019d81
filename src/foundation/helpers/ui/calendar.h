#pragma once

#include <utility>

#include "engine/core/date_time.h"

/// The planning's date arithmetic. Its weeks run from Monday to Sunday.
namespace paxhaven::UserInterfaceUtils {

inline bool SameDayAs(DateTime a, DateTime b) {
    return a.Date() == b.Date();
}
inline bool SuperiorToDay(DateTime a, DateTime b) {
    return a.Date() > b.Date();
}

DateTime RoundDown(DateTime date, TimeSpan span);
DateTime RoundUp(DateTime date, TimeSpan span);
/// A tie rounds down.
DateTime RoundToNearest(DateTime date, TimeSpan span);

/// The midnight that starts that weekday in the week before, or after, the date's.
DateTime GetPreviousWeekday(DateTime date, DayOfWeek weekday);
DateTime GetNextWeekDay(DateTime date, DayOfWeek weekday);
/// The first Unix second of the previous week and the last of the next.
std::pair<std::int64_t, std::int64_t> GetPlanningRange(DateTime gameDate);
bool IsFromSameWeek(DateTime first, DateTime second, DayOfWeek firstDayOfWeek = DayOfWeek::Monday);

/// "02h 00m".
std::string DisplayTimeSpanWithTwoUnits(double seconds);

}  // namespace paxhaven::UserInterfaceUtils
