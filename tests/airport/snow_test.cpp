/*
 * Checks the amount of snow, from 0 to 1, that ComputeSnowValue gives for a date: a straight rise
 * from start to peak, 1 from there until the end day begins, and 0 outside.
 */
#include <gtest/gtest.h>

#include "airport/weather/snow.h"

namespace paxhaven {
namespace {

// Day first, then month, without a year: an end that comes earlier in the calendar than the start,
// as 1 March against 1 December, puts the season across New Year.
struct Season {
    DayMonthDate start, peak, end;
};

// The hour counts. From 15 November to 20 December is 35 days, so noon on the first day gives
// 0.5/35.
TEST(SnowAmount, GrowsToThePeakAndMeltsAtTheEndDay) {
    const Season overNewYear{{1, 12}, {15, 1}, {1, 3}};
    const Season peakBeforeNewYear{{15, 11}, {20, 12}, {1, 2}};
    const Season inOneYear{{1, 12}, {24, 12}, {31, 12}};
    const Season spring{{1, 3}, {11, 3}, {1, 5}};
    const struct {
        const Season& season;
        DateTime today;
        float amount;
    } cases[] = {
        {overNewYear, DateTime::Utc(2026, 12, 10), 9.0F / 45},
        {overNewYear, DateTime::Utc(2027, 1, 20), 1},
        {overNewYear, DateTime::Utc(2027, 3, 1), 1},
        {overNewYear, DateTime::Utc(2027, 3, 1, 10), 0},
        {overNewYear, DateTime::Utc(2026, 11, 30), 0},
        {overNewYear, DateTime::Utc(2026, 7, 1), 0},
        {peakBeforeNewYear, DateTime::Utc(2027, 1, 10), 1},
        {peakBeforeNewYear, DateTime::Utc(2027, 2, 5), 0},
        {peakBeforeNewYear, DateTime::Utc(2026, 11, 10), 0},
        {peakBeforeNewYear, DateTime::Utc(2026, 11, 15, 12), 0.5F / 35},
        {inOneYear, DateTime::Utc(2026, 12, 26), 1},
        {inOneYear, DateTime::Utc(2027, 1, 1), 0},
        {inOneYear, DateTime::Utc(2026, 11, 30), 0},
        {spring, DateTime::Utc(2026, 3, 6), 0.5F},
        {spring, DateTime::Utc(2026, 2, 28, 23, 59), 0},
        {spring, DateTime::Utc(2026, 5, 2), 0},
    };
    for (const auto& [season, today, amount] : cases)
        EXPECT_NEAR(WeatherMethods::ComputeSnowValue(season.start, season.peak, season.end, today), amount, 1e-5)
            << today.Year() << "-" << today.Month() << "-" << today.Day() << " " << today.Hour();
}

}  // namespace
}  // namespace paxhaven
