/*
 * Represents a duration as one 64-bit tick count, from which parts, totals, sums and comparisons
 * are worked out. The factories that take a double pass through FromMilliseconds and share its
 * rounding; finer values come in through FromTicks. Conversion, sums and negation stop at the
 * limits instead of wrapping round, so a very long duration never turns negative by being added
 * to.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

#include "engine/core/math.h"

namespace paxhaven {

/// A signed duration, counted in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
    static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }

    /// These round to a whole millisecond, halves away from zero, and stop at the limits.
    static TimeSpan FromMilliseconds(double value) {
        const std::int64_t whole = ToInt64(RoundHalfAway(value));
        std::int64_t ticks = 0;
        // 2.5 ms rounds to 3 and gives 30,000 ticks. The factor is positive, so on overflow the
        // sign of the count tells which limit was passed.
        if (__builtin_mul_overflow(whole, kTicksPerMillisecond, &ticks)) return whole < 0 ? MinValue() : MaxValue();
        return TimeSpan(ticks);
    }
    static TimeSpan FromSeconds(double value) { return FromMilliseconds(value * 1000); }
    static TimeSpan FromMinutes(double value) { return FromMilliseconds(value * 60'000); }
    static TimeSpan FromHours(double value) { return FromMilliseconds(value * 3'600'000); }
    static TimeSpan FromDays(double value) { return FromMilliseconds(value * 86'400'000); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    /// The components, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    // Division cuts toward zero and the remainder keeps the sign: -90 minutes gives -1 hour and
    // -30 minutes.
    constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return In(kTicksPerDay); }
    // Keeps the fraction: 90 minutes is 1.5 here, but 1 from Hours().
    constexpr double TotalHours() const { return In(kTicksPerHour); }
    constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
    constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

    /// The absolute value.
    constexpr TimeSpan Duration() const { return _ticks < 0 ? -*this : *this; }

    /// Sums stop at the limits.
    constexpr TimeSpan operator+(TimeSpan other) const {
        std::int64_t sum = 0;
        // Only operands of the same sign can overflow, so the left one tells the limit.
        if (__builtin_add_overflow(_ticks, other._ticks, &sum)) return _ticks < 0 ? MinValue() : MaxValue();
        return TimeSpan(sum);
    }
    // MinValue has no positive counterpart in 64 bits; negating its ticks would overflow.
    constexpr TimeSpan operator-() const { return *this == MinValue() ? MaxValue() : TimeSpan(-_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Also supplies the == that negation uses.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Private, so that outside code must name the unit through a factory.
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    // The count converts exactly up to 2^53 ticks, about 28 years; beyond that it may be rounded
    // before the division.
    constexpr double In(std::int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    std::int64_t _ticks = 0;
};

}  // namespace paxhaven
