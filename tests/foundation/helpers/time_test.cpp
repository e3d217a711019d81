/*
 * Pins how durations are displayed, how timestamps and dates convert, when a time of day comes
 * next and where a reservation fits. Most checks are tables of seconds against expected text or
 * timestamps. Where local time matters, the test sets the time zone itself, so the results do not
 * depend on the machine.
 */
#include <gtest/gtest.h>

#include "foundation/helpers/time/time_of_day.h"
#include "foundation/helpers/time/times.h"
#include "foundation/helpers/time/timestamps.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using TimeHelpersTest = EngineTest;

TimeSpan Seconds(double seconds) {
    return TimeSpan::FromSeconds(seconds);
}

TEST_F(TimeHelpersTest, ADurationShowsItsLeadingUnits) {
    // 93784 s is 1 day, 2 h, 3 min and 4 s; next to days the seconds are dropped. Trailing zero
    // units disappear, so 18000 s is "05h", and -0.4 s shows as zero without a sign.
    const std::pair<double, const char*> cases[] = {
        {93'784, "1d 02h 03m"}, {18'000, "05h"}, {2707, "45m 07s"}, {42, "42s"},         {0, "00s"},
        {-0.4, "00s"},          {-30, "-30s"},   {-90, "-01m 30s"}, {-9000, "-02h 30m"}, {-93'784, "-1d 02h 03m"},
    };
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(Utils::FormatTime(Seconds(seconds)), expected);

    EXPECT_EQ(Utils::FormatTime(Seconds(93'784), true), "1d");
    EXPECT_EQ(Utils::FormatTime(TimeSpan::FromHours(76), false, false), "76h");
    EXPECT_EQ(Utils::FormatTime(Seconds(9000), false, true, false), "02h30");
    EXPECT_EQ(Utils::ToSmartTimeDisplay(Seconds(3600)), "01h 00m");
    EXPECT_EQ(Utils::ToSmartTimeDisplay(Seconds(0.4)), "Instant");
    EXPECT_EQ(Utils::ToSmartTimeDisplay(Seconds(-30)), "-30s");
}

TEST_F(TimeHelpersTest, AnOptionalSectionOfZerosDisappears) {
    // A section in brackets vanishes when its value is zero: 7500 s has no days but keeps "02h".
    // In the third format the bracket is never closed, so "00h" stays.
    EXPECT_EQ(Times::ToDurationString(Seconds(300), "[hh'h']mm'm'"), "05m");
    EXPECT_EQ(Times::ToDurationString(Seconds(7500), "[dd'd'][hh'h']mm'm'"), "02h05m");
    EXPECT_EQ(Times::ToDurationString(Seconds(300), "[][hh'h'mm"), "00h05");
    // 90000 s is 25 hours, and the whole day is left out of the text. The minutes version below
    // shows it: 1501 min is 1 day, 1 h and 1 min.
    EXPECT_EQ(Times::DisplayTimeFromSeconds(90'000), "01h00m00");
    EXPECT_EQ(Times::DisplayTimeFromMinutesWithoutSeconds(1501, true), "01d01h01");
}

TEST_F(TimeHelpersTest, TimestampsTakeADateOfNoKindForLocalTime) {
    // The sign in Etc zone names is reversed, so this zone is two hours ahead of UTC, and local
    // midnight comes 7200 s before the UTC one.
    WallClock::SetTimeZone("Etc/GMT-2");
    EXPECT_EQ(Utils::ToLong(DateTime(1970, 1, 1)), -7200);
    EXPECT_EQ(Utils::ToDateTime(0, DateTimeKind::Local), DateTime(1970, 1, 1));
    EXPECT_EQ(Utils::DateTimeToTimestamp(DateTime::Utc(1980, 7, 1)), 315'532'800 - 7200);
    EXPECT_FALSE(Utils::IsDateExceeded(DateTime::Utc(1981, 1, 1), 347'155'200));
    EXPECT_TRUE(Utils::IsDateExceeded(DateTime::Utc(1981, 1, 1), 347'155'209, 10));
    // This is the first second of the year 10000, one past the last date that DateTime can hold.
    EXPECT_THROW(Utils::ToDateTime(253'402'300'800), std::out_of_range);
}

TEST_F(TimeHelpersTest, ATimeOfDayThatIsNowComesTomorrow) {
    const DateTime eight = DateTime::Utc(2024, 5, 31, 8);
    // The next occurrence lies strictly in the future: one second before eight it is today, at
    // eight sharp it is tomorrow.
    EXPECT_EQ(TimeOfDayExtensions::NextEngineOccurence(TimeOfDay(8, 0, 0), eight.ToUnixSeconds() - 1), eight);
    EXPECT_EQ(TimeOfDayExtensions::NextEngineOccurence(TimeOfDay(8, 0, 0), eight.ToUnixSeconds()), eight.AddDays(1));
}

TEST(Reservations, TheFirstGapLongerThanTheActivityIsTaken) {
    struct Reservation {
        std::int64_t FromTime, ToTime;
    };
    // A request that falls in a free gap may fill it exactly: 210 + 40 ends at 250. A gap reached
    // after a booking must be longer than the activity, so 50 does not fit between 200 and 250 and
    // moves on to 300. The booking at 410 lies inside the one before it and must not pull the end
    // back from 500 to 420.
    const std::vector<Reservation> booked{{100, 200}, {250, 300}, {400, 500}, {410, 420}};
    const struct {
        std::int64_t request, duration, expected;
    } cases[] = {{150, 40, 200}, {150, 50, 300}, {210, 40, 210}, {210, 41, 300}, {150, 100, 500}, {600, 10, 600}};
    for (const auto& [request, duration, expected] : cases) {
        EXPECT_EQ(Utils::FindFirstAvailabilityInReservations(booked, request, duration), expected) << duration;
    }
    EXPECT_EQ(Utils::FindFirstAvailabilityInReservations(std::array{&booked[0]}, 150, 10), 200);
}

}  // namespace
}  // namespace paxhaven
