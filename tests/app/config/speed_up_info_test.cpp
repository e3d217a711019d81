/*
 * Checks the price that a default SpeedUpInfo asks for a range of remaining times.
 */
#include "app/config/settings/speed_up_info.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

TEST(SpeedUpInfo, ThePriceRisesBetweenTheAuthoredOnes) {
    // One second past 604,800, the price jumps from 500 straight to 600.
    const std::pair<double, int> cases[] = {{0, 0},     {30, 1},       {1830, 6},      {3600, 10},
                                            {7200, 17}, {86'400, 112}, {604'800, 500}, {604'801, 600}};
    for (const auto& [secondsLeft, cost] : cases) EXPECT_EQ(SpeedUpInfo().CostFor(secondsLeft), cost) << secondsLeft;
}

}  // namespace
}  // namespace paxhaven
