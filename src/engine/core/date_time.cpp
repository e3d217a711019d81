/*
 * Reduces every date to one number, the ticks since 1 January of year 1, and goes through
 * std::chrono for calendar fields and ICU for zone offsets. Conversions between local time and
 * UTC, and thereby the Unix functions, end in ZoneOffset, which reads the one zone shared by the
 * process. WallClock swaps that zone and the simulated time: the time is an atomic, the zone sits
 * behind a mutex. Simulated time is stored as UTC ticks, so a later change of zone moves the local
 * reading but not the moment.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/timezone.h>

namespace paxhaven {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// No DateTime can hold this value, since FromTicks clamps negative ticks to zero.
constexpr std::int64_t kNotSimulated = -1;

std::atomic<std::int64_t> simulatedTicks = kNotSimulated;
std::mutex zoneMutex;
// Guarded by zoneMutex. Null means that the next ZoneOffset call fetches ICU's default zone.
std::unique_ptr<icu::TimeZone> zone;

chrono::year_month_day CalendarDayOf(DateTime date) {
    return kFirstDay + chrono::days(date.Ticks() / TimeSpan::kTicksPerDay);
}

/// Whole units between the Unix epoch and the date's reading, whatever its kind.
std::int64_t UnitsSinceEpoch(DateTime date, std::int64_t ticksPerUnit) {
    // Each side is divided by itself so that the result rounds down before 1970 too: half a second
    // before the epoch gives -1 second, where dividing the difference would give 0.
    return date.Ticks() / ticksPerUnit - DateTime::UnixEpoch().Ticks() / ticksPerUnit;
}

// ICU wants milliseconds since the epoch and a flag that says whether they count a local reading
// or UTC. It reports the zone's standard offset and the daylight saving apart, so the two are
// added.
TimeSpan ZoneOffset(DateTime reading, bool readingIsLocal) {
    const std::scoped_lock lock(zoneMutex);
    if (!zone) zone.reset(icu::TimeZone::createDefault());
    std::int32_t standard = 0;
    std::int32_t daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    const auto milliseconds = static_cast<UDate>(UnitsSinceEpoch(reading, TimeSpan::kTicksPerMillisecond));
    zone->getOffset(milliseconds, readingIsLocal, standard, daylight, status);
    return TimeSpan::FromMilliseconds(standard + daylight);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    // The month is tested before DaysInMonth is called, because that throws a message of its own
    // for a bad month.
    const bool dayExists =
        year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
    const bool timeExists = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!dayExists || !timeExists) {
        throw std::out_of_range(
            fmt::format("There is no date {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second));
    }
    const chrono::sys_days calendarDay = chrono::year(year) / month / day;
    _ticks = (calendarDay - kFirstDay).count() * TimeSpan::kTicksPerDay +
             ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

std::int64_t DateTime::ToUnixSeconds() const {
    return UnitsSinceEpoch(ToUniversalTime(), TimeSpan::kTicksPerSecond);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return UnitsSinceEpoch(ToUniversalTime(), TimeSpan::kTicksPerMillisecond);
}

bool DateTime::IsLeapYear(int year) {
    return chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range(fmt::format("There is no month {}", month));
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDayOf(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDayOf(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDayOf(*this).day()));
}

int DateTime::DayOfYear() const {
    // The difference from 1 January at midnight ignores the kind, and Days drops the time of day;
    // the 1 makes the first day 1, not 0.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, in 64 bits so that no argument overflows. 31 January 2023 plus
    // one month is 24277, which splits into year 2023 and month 2, and the day drops from 31 to
    // 28. Year 1 starts at index 12, so anything lower saturates.
    const std::int64_t monthIndex = std::int64_t{Year()} * 12 + Month() - 1 + months;
    if (monthIndex < 12) return MinValue().WithKind(_kind);
    if (monthIndex >= 10'000 * 12) return MaxValue().WithKind(_kind);
    const int year = static_cast<int>(monthIndex / 12);
    const int month = static_cast<int>(monthIndex % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
    // The clamp keeps the product within an int. 10,000 years already pass either limit from any
    // date, so it changes no result.
    return AddMonths(std::clamp(years, -10'000, 10'000) * 12);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return (*this - ZoneOffset(*this, true)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return (*this + ZoneOffset(*this, false)).WithKind(DateTimeKind::Local);
}

DateTime WallClock::UtcNow() {
    // The atomic is read once into a local, so that a UseSystem on another thread cannot slip in
    // between the test and the use.
    if (const std::int64_t ticks = simulatedTicks; ticks != kNotSimulated) {
        return DateTime::FromTicks(ticks, DateTimeKind::Utc);
    }
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const Ticks sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan WallClock::UtcOffsetAt(DateTime moment) {
    return ZoneOffset(moment, moment.Kind() != DateTimeKind::Utc);
}

void WallClock::Simulate(DateTime moment) {
    // A local or unspecified moment is converted with the zone in force now, so call SetTimeZone
    // first if both are to change.
    simulatedTicks = moment.ToUniversalTime().Ticks();
}

bool WallClock::IsSimulated() {
    return simulatedTicks != kNotSimulated;
}

void WallClock::Advance(TimeSpan span) {
    if (IsSimulated()) Simulate(UtcNow() + span);
}

void WallClock::SetTimeZone(const std::string& name) {
    std::unique_ptr<icu::TimeZone> found(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    // ICU answers an unknown name with a special zone, not with null. The test comes before the
    // assignment, so a bad name leaves the present zone in place.
    if (*found == icu::TimeZone::getUnknown()) throw std::invalid_argument("Unknown time zone " + name);
    const std::scoped_lock lock(zoneMutex);
    zone = std::move(found);
}

void WallClock::UseSystem() {
    simulatedTicks = kNotSimulated;
    const std::scoped_lock lock(zoneMutex);
    zone.reset();
}

}  // namespace paxhaven
