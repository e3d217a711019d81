/*
 * Checks what filling a planning automatically rests on: the free gaps around the flights of a
 * window, the next boundary of the day, and the player's stored choices.
 */
#include "planning/timeline/auto_fill_planning.h"

#include "engine/io/preferences.h"
#include "planning/screen/models/planning_models.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class AutoFillPlanningTest : public EngineTest {};

// Days count from the Unix epoch, so At(1, 0) is the midnight that ends day 0.
DateTime At(int day, int hour, int minute = 0) {
    return DateTime::FromUnixSeconds(0).AddDays(day).AddHours(hour).AddMinutes(minute);
}

FlightModel Stay(DateTime landing, DateTime takeOff) {
    FlightModel flight;
    flight.LandingTime = landing;
    flight.TakeOffTime = takeOff;
    return flight;
}

TEST_F(AutoFillPlanningTest, TheGapsRunBeforeTheFirstStayAndFromEachTakeOffToTheNextLandingOrTheEnd) {
    const DateTime from = At(0, 10), to = At(1, 0);
    using Gaps = std::vector<std::pair<DateTime, DateTime>>;
    // Without flights the whole window is a single gap.
    EXPECT_EQ(GapsBetweenFlights({}, from, to), (Gaps{{from, to}}));

    // In a window from 10:00 to midnight these stays leave 10:00 to 12:00, 13:00 to 15:00 and
    // 16:00 to midnight.
    const std::vector<FlightModel> flights = {Stay(At(0, 12), At(0, 13)), Stay(At(0, 15), At(0, 16))};
    EXPECT_EQ(GapsBetweenFlights(flights, from, to),
              (Gaps{{from, At(0, 12)}, {At(0, 13), At(0, 15)}, {At(0, 16), to}}));

    // A stay that began before the window leaves no gap in front of it.
    const std::vector<FlightModel> early = {Stay(At(0, 9), At(0, 11))};
    EXPECT_EQ(GapsBetweenFlights(early, from, to), (Gaps{{At(0, 11), to}}));
}

// The next boundary is strictly later: 06:00 itself gives 12:00, and 23:45 runs over into the next
// day.
TEST_F(AutoFillPlanningTest, TheNextDayPartStartsAtTheNextOfMidnightSixNoonAndEighteen) {
    const struct {
        DateTime time, expected;
    } cases[] = {
        {At(0, 0), At(0, 6)},       {At(0, 5, 59), At(0, 6)},  {At(0, 6), At(0, 12)},
        {At(0, 13, 30), At(0, 18)}, {At(0, 23, 45), At(1, 0)},
    };
    for (const auto& [time, expected] : cases)
        EXPECT_EQ(NextDayPartStart(time), expected) << time.Hour() << ":" << time.Minute();
}

TEST_F(AutoFillPlanningTest, TheChoicesStartAtTheirDefaultsAndTheSwitchesAreKeptAsPresentKeys) {
    using namespace AutoFillPlanningPlayerPref;
    // The defaults are read before anything is written.
    EXPECT_EQ(GetAutoFillOffsetInMinutes(), 15);
    EXPECT_EQ(GetAutoFillIncrementInMinutes(), 0);
    EXPECT_TRUE(GetIgnoreCharter());
    EXPECT_FALSE(GetIncrementModuloMinSize());
    EXPECT_FALSE(GetFillRampWithLowerHaul());

    SetIgnoreCharter(false);
    // This key has the opposite sense of its getter: its presence means that charters are used, so
    // with nothing stored they are ignored.
    EXPECT_TRUE(Preferences::HasKey(UseCharterFlightName));
    EXPECT_FALSE(GetIgnoreCharter());
    SetIgnoreCharter(true);
    EXPECT_FALSE(Preferences::HasKey(UseCharterFlightName));

    SetFillRampWithLowerHaul(true);
    SetIncrementModuloMinSize(true);
    EXPECT_TRUE(GetFillRampWithLowerHaul());
    EXPECT_TRUE(GetIncrementModuloMinSize());
    SetIncrementModuloMinSize(false);
    // Switching off removes the key instead of storing a false value.
    EXPECT_FALSE(Preferences::HasKey(IncrementModuloMinSizeName));
}

}  // namespace
}  // namespace paxhaven
