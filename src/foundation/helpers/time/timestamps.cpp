/*
 * Converts between dates and Unix seconds. The long display inherits the range check of
 * ToDateTime, and the deadline test inherits the 1980 floor of DateTimeToTimestamp.
 */
#include "foundation/helpers/time/timestamps.h"

#include "engine/locale/format.h"

namespace paxhaven::Utils {

DateTime ToDateTime(std::int64_t seconds, DateTimeKind kind) {
    const DateTime date = DateTime::FromUnixSeconds(seconds);
    // Checked before WithKind, because ToUnixSeconds would read a date that is not UTC as local
    // time.
    if (date.ToUnixSeconds() != seconds) throw std::out_of_range(fmt::format("{} seconds is not a date", seconds));
    return date.WithKind(kind);
}

std::int64_t ToLong(DateTime dateTime) {
    return dateTime.ToUnixSeconds();
}

std::int64_t DateTimeToTimestamp(DateTime dateTime) {
    return ToLong(dateTime.Year() <= DefaultDateTime.Year() ? DefaultDateTime : dateTime);
}

bool IsDateExceeded(DateTime date, double timestamp, double timeThreshold) {
    // With a deadline of 1000000000 and a threshold of 60, 999999940 is not yet past it and
    // 999999941 is.
    return timestamp - timeThreshold < static_cast<double>(DateTimeToTimestamp(date));
}

std::string DisplayCompleteDateFromSeconds(std::int64_t seconds) {
    return ToText(ToDateTime(seconds), "F");
}

}  // namespace paxhaven::Utils
