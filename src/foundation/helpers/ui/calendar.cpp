/*
 * Rounds dates to spans and finds weekdays and week limits. The other roundings rest on RoundDown,
 * and the week functions on StartOfWeek, which steps back to a midnight by the distance that
 * DaysFrom gives. The planning range joins the two weekday lookups and turns them into Unix
 * seconds.
 */
#include "foundation/helpers/ui/calendar.h"

#include <stdexcept>

#include "foundation/helpers/time/times.h"
#include "foundation/helpers/time/timestamps.h"

namespace paxhaven::UserInterfaceUtils {
namespace {

int DaysFrom(DayOfWeek from, DayOfWeek to) {
    // Adding 7 keeps the remainder from going negative: from 3 to 1 is (1 - 3 + 7) % 7 = 5 days.
    return (static_cast<int>(to) - static_cast<int>(from) + 7) % 7;
}

DateTime StartOfWeek(DateTime date, DayOfWeek firstDay = DayOfWeek::Monday) {
    return date.Date().AddDays(-DaysFrom(firstDay, date.GetDayOfWeek()));
}

}  // namespace

DateTime RoundDown(DateTime date, TimeSpan span) {
    if (span == TimeSpan::Zero()) throw std::invalid_argument("Cannot round to an empty span.");
    // Multiples of the span are counted from tick zero, not from the start of the date's day or
    // week.
    return date - TimeSpan::FromTicks(date.Ticks() % span.Ticks());
}

DateTime RoundUp(DateTime date, TimeSpan span) {
    const DateTime below = RoundDown(date, span);
    return below == date ? date : below + span;
}

DateTime RoundToNearest(DateTime date, TimeSpan span) {
    const DateTime below = RoundDown(date, span);
    return (date - below).Ticks() > span.Ticks() / 2 ? below + span : below;
}

// Goes by whole weeks, not by the nearest match: from a Friday, the previous Monday is 11 days
// back, not 4.
DateTime GetPreviousWeekday(DateTime date, DayOfWeek weekday) {
    return StartOfWeek(date).AddDays(DaysFrom(DayOfWeek::Monday, weekday) - 7);
}

DateTime GetNextWeekDay(DateTime date, DayOfWeek weekday) {
    return StartOfWeek(date).AddDays(DaysFrom(DayOfWeek::Monday, weekday) + 7);
}

std::pair<std::int64_t, std::int64_t> GetPlanningRange(DateTime gameDate) {
    // The date's own week lies between the two, and the last second is Sunday's 23:59:59.
    return {Utils::ToLong(GetPreviousWeekday(gameDate, DayOfWeek::Monday)),
            Utils::ToLong(GetNextWeekDay(gameDate, DayOfWeek::Sunday).AddDays(1).AddSeconds(-1))};
}

bool IsFromSameWeek(DateTime first, DateTime second, DayOfWeek firstDayOfWeek) {
    return StartOfWeek(first, firstDayOfWeek) == StartOfWeek(second, firstDayOfWeek);
}

std::string DisplayTimeSpanWithTwoUnits(double seconds) {
    return Utils::FormatTime(TimeSpan::FromSeconds(seconds), /*light=*/false, /*showDays=*/true, /*showBothUnits=*/true,
                             /*showLatterPartEvenIfZero=*/true);
}

}  // namespace paxhaven::UserInterfaceUtils
