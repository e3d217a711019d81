/*
 * Checks planning ranges, week membership and the rounding of times on fixed dates.
 */
#include "foundation/helpers/ui/calendar.h"

#include <gtest/gtest.h>

namespace paxhaven::UserInterfaceUtils {
namespace {

TEST(Calendar, EveryDayOfAWeekHasTheSameThreeWeekRange) {
    // 8 January 2024 is a Monday, so the range runs from the Monday before to the last second of
    // the Sunday after that week.
    const std::pair expected(DateTime::Utc(2024, 1, 1).ToUnixSeconds(),
                             DateTime::Utc(2024, 1, 21, 23, 59, 59).ToUnixSeconds());
    for (int day = 8; day <= 14; ++day) {
        EXPECT_EQ(GetPlanningRange(DateTime::Utc(2024, 1, day, 13)), expected) << day;
        EXPECT_TRUE(IsFromSameWeek(DateTime(2024, 1, day), DateTime(2024, 1, 8)));
        // With weeks starting on Sunday, the 7th to the 13th belong together and the 14th opens
        // the next.
        EXPECT_EQ(IsFromSameWeek(DateTime(2024, 1, day), DateTime(2024, 1, 7), DayOfWeek::Sunday), day < 14);
    }
    EXPECT_FALSE(IsFromSameWeek(DateTime(2024, 1, 7), DateTime(2024, 1, 8)));
}

TEST(Calendar, RoundsToASpan) {
    const auto at = [](int hour, int minute) { return DateTime(2024, 1, 10, hour, minute); };
    const TimeSpan hour = TimeSpan::FromHours(1);
    // An exact half goes down.
    EXPECT_EQ(RoundToNearest(at(10, 30), hour), at(10, 0));
    EXPECT_EQ(RoundToNearest(at(10, 31), hour), at(11, 0));
    EXPECT_EQ(RoundUp(at(10, 0), hour), at(10, 0));
    EXPECT_EQ(RoundUp(at(10, 1), hour), at(11, 0));
}

}  // namespace
}  // namespace paxhaven::UserInterfaceUtils
