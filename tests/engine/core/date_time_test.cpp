/*
 * Checks calendar arithmetic, its limits and the conversion between local and universal time. The
 * clock and its zone are shared by the whole process, so the fixture gives them back to the system
 * after each test.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

class DateTimeTest : public testing::Test {
    void TearDown() override { WallClock::UseSystem(); }
};

TEST_F(DateTimeTest, KnowsTheCalendar) {
    const DateTime date = DateTime::Utc(2024, 2, 29, 14, 7, 9);
    EXPECT_EQ(date.ToUnixSeconds(), 1'709'215'629);
    EXPECT_EQ(date.GetDayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(date.DayOfYear(), 60);
    EXPECT_EQ(date.Date(), DateTime(2024, 2, 29));
    // A day the target month lacks becomes that month's last: 29 February turns into the 28th, and
    // 31 January less two months into 30 November.
    EXPECT_EQ(date.AddYears(1), DateTime(2025, 2, 28, 14, 7, 9));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
    EXPECT_EQ(DateTime::FromUnixSeconds(-1), DateTime(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::UnixEpoch().AddMilliseconds(-1).ToUnixSeconds(), -1);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST_F(DateTimeTest, ArithmeticStopsAtTheLimits) {
    EXPECT_EQ(DateTime::UnixEpoch() + TimeSpan::MaxValue(), DateTime::MaxValue());
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime::MaxValue().Date(), DateTime(9999, 12, 31));
}

TEST_F(DateTimeTest, LocalTimeFollowsTheZoneAndItsSummerTime) {
    WallClock::SetTimeZone("Europe/Paris");
    WallClock::Simulate(DateTime::Utc(2024, 3, 30, 23, 30));
    EXPECT_EQ(WallClock::Now(), DateTime(2024, 3, 31, 0, 30));
    // The clock jumps from 2:00 to 3:00 that night, so two hours after 0:30 it shows 3:30.
    WallClock::Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(WallClock::Now(), DateTime(2024, 3, 31, 3, 30));
    EXPECT_EQ(WallClock::Today(), DateTime(2024, 3, 31));
    EXPECT_EQ(DateTime(2024, 7, 1, 12).ToUniversalTime(), DateTime::Utc(2024, 7, 1, 10));
    EXPECT_THROW(WallClock::SetTimeZone("Atlantis/Capital"), std::invalid_argument);
}

}  // namespace
}  // namespace paxhaven
