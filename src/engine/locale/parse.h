#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/locale/culture.h"

// Each function reads the whole text, bar white space at its ends, and gives nothing when it cannot.

namespace paxhaven {

/// An optional sign and decimal digits.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Accepts group separators, an exponent, "NaN" and "Infinity".
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Invariant());
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Reads a date, a time (of today) or both, written the ISO way, the culture's way or with the month's name.
/// A text with a zone ("Z", "GMT", "+02:00") gives a UTC date, one without gives an unspecified date.
std::optional<DateTime> ParseDateTime(std::string_view text, const Culture& culture = Culture::Invariant());
/// Reads a date in exactly that format (see format.h), which may use numbers, "tt" and literal text.
std::optional<DateTime> ParseDateTimeExact(std::string_view text, std::string_view format,
                                           DateTimeKind kind = DateTimeKind::Unspecified);
/// "[-][d.]hh:mm[:ss[.fffffff]]", or a number of days alone.
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

}  // namespace paxhaven
