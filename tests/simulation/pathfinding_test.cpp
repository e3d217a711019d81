/*
 * Checks how a travel time is rounded and where a traveller stands on a many-point path at a given
 * time.
 */
#include "simulation/utils/pathfinding.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

TEST(Pathfinding, HalfSecondsRoundToTheEvenOne) {
    EXPECT_EQ(Pathfinding::TimeToGoTo({}, {25, 0, 0}, 10), 2);
    EXPECT_EQ(Pathfinding::TimeToGoTo({}, {0, 35, 0}, 10), 4);
}

TEST(Pathfinding, ATravellerKeepsAnEvenSpeedAndWaitsAtTheEnds) {
    // The repeated point makes segment 1 zero long. The path is 40 long and lasts 40 from time
    // 100, so 120 falls 10 into segment 2.
    const Vector3 path[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 0, 30}};
    const struct {
        int now, segment;
        Vector3 position;
    } cases[] = {
        {90, 0, {0, 0, 0}}, {105, 0, {5, 0, 0}}, {110, 0, {10, 0, 0}}, {120, 2, {10, 0, 10}}, {999, 2, {10, 0, 30}}};
    for (const auto& [now, segment, position] : cases) {
        const auto place = Pathfinding::GetObjectPositionInPath(now, 100, 40, path);
        EXPECT_EQ(place.Segment, segment) << now;
        EXPECT_TRUE(Pathfinding::FlatEquals(place.Position, position)) << now;
    }
}

}  // namespace
}  // namespace paxhaven
