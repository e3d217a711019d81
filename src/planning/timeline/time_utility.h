#pragma once

#include "engine/core/date_time.h"

namespace paxhaven {

class RectTransform;

/// Places times on an axis that runs from midnight, at a rectangle's left edge, to the next midnight at its right.
namespace TimeUtility {

float GetPositionFromTime(DateTime time, const RectTransform& container);
float GetPositionFromTime(std::int64_t unixSeconds, const RectTransform& container);
/// Logs a start that is not before the end in the day, and still gives the difference.
float GetWidth(DateTime start, DateTime end, const RectTransform& container);
/// A day or more wraps round.
float GetWidth(float seconds, const RectTransform& container);

/// A whole minute of the first day of 2020.
DateTime RandomTime();
/// Both ends are included.
inline bool IsWithinRange(DateTime value, DateTime start, DateTime end) {
    return start <= value && value <= end;
}
inline bool IsWithinUnixRange(DateTime value, std::int64_t start, std::int64_t end) {
    return IsWithinRange(value, DateTime::FromUnixSeconds(start), DateTime::FromUnixSeconds(end));
}

}  // namespace TimeUtility

}  // namespace paxhaven
