#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace paxhaven {

namespace DurationFormatter {

/// A duration pattern (see engine/locale/format.h) in which a section in square brackets is left out when its
/// numbers are all zero: "[hh'h']mm'm'" gives "05m" or "02h05m". Throws FormatError.
std::string Format(std::string_view format, TimeSpan duration);

}  // namespace DurationFormatter

namespace Times {

inline constexpr int OneDayInMinutes = 1440;
inline constexpr int OneDayInSeconds = 86'400;
inline constexpr int OneWeekInSeconds = 7 * OneDayInSeconds;
inline constexpr int OneMonthInSeconds = 4 * OneWeekInSeconds;

/// In all four, days that are not shown are dropped rather than added to the hours.
std::string ToDurationString(TimeSpan duration, std::string_view format = "hh'h'mm'm'ss");
std::string DisplayTimeFromSeconds(std::int64_t seconds, bool showDays = false);
std::string DisplayTimeFromSecondsWithoutSeconds(std::int64_t seconds, bool showDays = false);
std::string DisplayTimeFromMinutesWithoutSeconds(std::int64_t minutes, bool showDays = false);

/// The wall clock, in Unix seconds.
std::int64_t GetCurrentIrlTimestamp();
/// Seconds since the year 1, not since 1970.
std::int64_t TotalSeconds(DateTime date);

}  // namespace Times

namespace Utils {

/// The leading units of a duration, translated: "1d 02h 03m", "02h 30m", "45m 07s", "42s" or "-01m 30s".
/// `light` keeps the first unit only. Without `showBothUnits` the later numbers stand bare: "02h30".
std::string FormatTime(TimeSpan timeSpan, bool light = false, bool showDays = true, bool showBothUnits = true,
                       bool showLatterPartEvenIfZero = false);
/// Like FormatTime, but less than a second reads "Instant".
std::string ToSmartTimeDisplay(TimeSpan timeSpan, bool showLatterPartEvenIfZero = true);

}  // namespace Utils

}  // namespace paxhaven
