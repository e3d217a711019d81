#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"

// The game stores every moment as Unix seconds.

namespace paxhaven::Utils {

/// 1 January 1980, of no kind.
inline constexpr DateTime DefaultDateTime =
    DateTime::FromTicks(DateTime::UnixEpoch().Ticks() + 3652 * TimeSpan::kTicksPerDay);

/// The date always shows the UTC clock, whatever `kind` it is given.
/// Throws std::out_of_range outside the years 1 to 9999.
DateTime ToDateTime(std::int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);
/// A date that is not UTC counts as the device's local time.
std::int64_t ToLong(DateTime dateTime);
/// Like ToLong, but any date up to the end of 1980, an unset one included, counts as DefaultDateTime.
std::int64_t DateTimeToTimestamp(DateTime dateTime);
/// Whether `date` is past the deadline `timestamp`, brought forward by `timeThreshold` seconds.
bool IsDateExceeded(DateTime date, double timestamp, double timeThreshold = 0);
/// The long date and time, in UTC.
std::string DisplayCompleteDateFromSeconds(std::int64_t seconds);

/// When an activity can start: at `requestTime` if that is free, else at the end of the first reservation that is
/// followed by a gap longer than `duration`. The reservations, or pointers to them, have the fields FromTime and
/// ToTime and are sorted by the first.
template <class Reservations>
std::int64_t FindFirstAvailabilityInReservations(const Reservations& reservations, std::int64_t requestTime,
                                                 std::int64_t duration) {
    std::optional<std::int64_t> busyUntil;
    for (const auto& element : reservations) {
        const auto& reservation = [&]() -> auto& {
            if constexpr (requires { *element; }) {
                return *element;
            } else {
                return element;
            }
        }();
        if (reservation.ToTime < requestTime) continue;
        const bool fitsBefore = busyUntil ? *busyUntil + duration < reservation.FromTime
                                          : requestTime + std::max<std::int64_t>(duration, 0) <= reservation.FromTime;
        if (fitsBefore) break;
        // A reservation may lie wholly inside an earlier one.
        busyUntil = std::max<std::int64_t>(busyUntil.value_or(requestTime), reservation.ToTime);
    }
    return busyUntil.value_or(requestTime);
}

}  // namespace paxhaven::Utils
