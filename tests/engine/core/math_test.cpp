/*
 * Checks rotations by the angles and directions they give, within small tolerances, and
 * conversions to integers at their edges.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

TEST(Math, EulerAnglesReadBackBetweenZeroAndAFullTurn) {
    const struct {
        Vector3 given, expected;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},   {{0, -90, 0}, {0, 270, 0}}, {{30, 200, -45}, {30, 200, 315}},
        {{0, 360, 0}, {0, 0, 0}}, {{90, 40, 0}, {90, 40, 0}},
    };
    // Angles read back from 0 up to 360, so -45 returns as 315 and 360 as 0. A pitch of 90 is the
    // case where yaw and roll turn about the same axis.
    for (const auto& [given, expected] : cases) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(given)), expected), 0.05F) << given.y;
    }
}

TEST(Math, AQuarterTurnOfYawFacesRight) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-6F);
    EXPECT_LT(Angle(LookRotation(kRight), FromEuler({0, 90, 0})), 1e-3F);
    EXPECT_LT(glm::distance(LookRotation(kUp) * kForward, kUp), 1e-6F);
}

TEST(Math, ConversionsToIntegersAreGuarded) {
    // Halves go to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt64(-HUGE_VAL), std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace paxhaven
