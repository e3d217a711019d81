#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/time_span.h"

namespace paxhaven {

ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// Which clock a date was read from. Conversions take Unspecified for the device's local time.
enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

/// A date and a time of day in the years 1 to 9999, counted in ticks of 100 ns. The default, tick zero, serves as
/// "not set". Comparisons and differences ignore the kind, and arithmetic stops at the limits.
/// For formatting and parsing see engine/locale.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return {year, month, day, hour, minute, second, DateTimeKind::Utc};
    }

    static constexpr DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        DateTime date;
        date._ticks = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
        date._kind = kind;
        return date;
    }
    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(kUnixEpochTicks, DateTimeKind::Utc); }

    /// Both give a UTC date.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// Both convert to UTC first, and round down.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    constexpr DayOfWeek GetDayOfWeek() const { return DayOfWeek((_ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }
    /// The midnight that starts this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    /// These round the amount to a whole millisecond.
    DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
    DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
    DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
    DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
    DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    /// The same reading, said to come from another clock.
    constexpr DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
    /// Leaves a UTC date as it is.
    DateTime ToUniversalTime() const;
    /// Leaves a local date as it is, and takes an unspecified one for UTC.
    DateTime ToLocalTime() const;

    constexpr DateTime operator+(TimeSpan span) const {
        return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks(), _kind);
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    static constexpr std::int64_t kUnixEpochTicks = 719'162 * TimeSpan::kTicksPerDay;
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// The device's clock and time zone: the only way to read them, so that tests and scripted games can replace both.
/// Like a real device's they outlast a restart of the game. Any thread may use it.
class WallClock {
public:
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    /// The local midnight that started today.
    static DateTime Today() { return Now().Date(); }
    /// Local time minus UTC at that moment.
    static TimeSpan UtcOffsetAt(DateTime moment);

    /// Stops the clock at `moment`. From then on only Advance moves it.
    static void Simulate(DateTime moment);
    static bool IsSimulated();
    /// Does nothing to the system's clock.
    static void Advance(TimeSpan span);
    /// Takes a name such as "UTC" or "Europe/Paris"; throws std::invalid_argument for an unknown one.
    static void SetTimeZone(const std::string& name);
    /// Goes back to the system's clock and time zone.
    static void UseSystem();
};

}  // namespace paxhaven

template <>
struct std::hash<paxhaven::DateTime> {
    std::size_t operator()(const paxhaven::DateTime& date) const { return std::hash<std::int64_t>()(date.Ticks()); }
};
