/*
 * Tests path finding directly on a navigation world, without a scene or frames. Ground arrives as
 * triangles and obstacles as boxes, and both take effect for the next query. A path carries a
 * status and its corners: complete when it reaches the destination, partial when it ends short of
 * it, and invalid when an end is too far from the mesh.
 */
#include "engine/navigation/nav_world.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

// The box takes half extents, hence the divisions; its centre at -0.5 puts the top at y = 0.
std::vector<Triangle> Floor(float x, float z, float width, float depth) {
    return TrianglesOf({{x, -0.5F, z}, {width / 2, 0.5F, depth / 2}});
}

TEST(NavWorld, OpenGroundIsCrossedInOneStraightLineOverManyTiles) {
    NavWorld world;
    world.AddGround(Floor(-50, 0, 100, 100));
    // The two floors meet at x = 0, so the path below also crosses their seam.
    world.AddGround(Floor(50, 0, 100, 100));
    const NavMeshPath path = world.FindPath({-91.3F, 0, -40.7F}, {77.7F, 0, 33.1F});
    ASSERT_TRUE(path.IsComplete());
    // Just the start and the destination: no corner may remain where the line crosses a tile
    // border.
    ASSERT_EQ(path.corners.size(), 2U);
    EXPECT_EQ(path.corners[0].x, -91.3F);
    EXPECT_EQ(path.corners[1].z, 33.1F);
    EXPECT_NEAR(path.corners[1].y, 0, 0.01F);
}

TEST(NavWorld, AnObstacleIsWalkedAroundUntilItIsRemoved) {
    NavWorld world;
    world.AddGround(Floor(0, 0, 80, 80));
    const BoxShape wall = BoxShape::From({{}, {10, 1, 0.5F}}, {0, 1, 0}, FromEuler({0, 30, 0}), Vector3(1));
    const auto id = world.AddObstacle(wall);
    const NavMeshPath path = world.FindPath({0, 0, -20}, {0, 0, 20});
    ASSERT_TRUE(path.IsComplete());
    // Past the bare end of the turned wall, at about 8.7 to the side and 5 along, the way is 17.3
    // + 26.5 = 43.8. The limit leaves under 3 units for clearance, so a needless detour fails.
    EXPECT_LT(path.Length(), 46.5F);
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const Vector3 leg = path.corners[i] - path.corners[i - 1];
        // Lifting the ray by one unit sends it through the middle of the wall's height.
        EXPECT_FALSE(wall.Raycast({path.corners[i - 1] + kUp, Normalized(leg)}, glm::length(leg))) << i;
    }
    world.Remove(id);
    EXPECT_NEAR(world.FindPath({0, 0, -20}, {0, 0, 20}).Length(), 40, 0.01F);
}

TEST(NavWorld, AGapOfOneUnitIsADoorAndAClosedWallIsNot) {
    NavWorld world;
    world.AddGround(Floor(0, 0, 40, 40));
    // The first wall spans x from -23 to 3 and the second from 4 to 24, so the gap from 3 to 4 is
    // the sole opening on a floor that ends at 20. The third box below fills it exactly.
    world.AddObstacle({{-10, 1, 0}, {13, 1, 0.05F}});
    world.AddObstacle({{14, 1, 0}, {10, 1, 0.05F}});
    EXPECT_TRUE(world.FindPath({0, 0, -5}, {0, 0, 5}).IsComplete());

    world.AddObstacle({{3.5F, 1, 0}, {0.5F, 1, 0.05F}});
    const NavMeshPath path = world.FindPath({0, 0, -5}, {0, 0, 5});
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    // The partial path must end on the side it started from.
    EXPECT_LT(path.corners.back().z, 0);
}

TEST(NavWorld, TheStatusTellsIslandsFromPlacesOffTheMesh) {
    NavWorld world;
    EXPECT_EQ(world.FindPath({}, {1, 0, 1}).status, NavMeshPathStatus::Invalid);
    world.AddGround(Floor(0, 0, 10, 10));
    world.AddGround(Floor(20, 0, 10, 10));
    world.AddObstacle({{2, 0.5F, 2}, {0.5F, 0.5F, 0.5F}});
    // The floors span x from -5 to 5 and from 15 to 25. A destination 4 units past the edge still
    // yields a partial path, while one 85 units past it is invalid. Points inside the small
    // obstacle count as reachable, both as start and as destination.
    const struct {
        Vector3 start, destination;
        NavMeshPathStatus expected;
    } cases[] = {
        {{}, {20, 0, 0}, NavMeshPathStatus::Partial},
        {{}, {0, 0, 9}, NavMeshPathStatus::Partial},
        {{}, {0, 0, 90}, NavMeshPathStatus::Invalid},
        {{10, 0, 0}, {}, NavMeshPathStatus::Invalid},
        {{}, {std::nanf(""), 0, 0}, NavMeshPathStatus::Invalid},
        {{}, {}, NavMeshPathStatus::Complete},
        {{}, {2, 0.4F, 2}, NavMeshPathStatus::Complete},  // Onto a seat.
        {{2, 0, 2}, {}, NavMeshPathStatus::Complete},
    };
    for (const auto& [start, destination, expected] : cases)
        EXPECT_EQ(world.FindPath(start, destination).status, expected) << destination.x << ", " << destination.z;

    // The corner of the floor is 3 away on both axes, so 3 · √2, about 4.24, just exceeds the
    // radius. The point below is only 3 from the edge.
    EXPECT_FALSE(world.NearestPoint({8, 0, 8}, 4));
    EXPECT_NEAR(world.NearestPoint({8, 0, 0}, 4).value().x, 4.75F, 0.26F);
}

TEST(NavWorld, AHallFullOfFurnitureStaysConnected) {
    NavWorld world;
    world.AddGround(Floor(0, 0, 100, 100));
    // Boxes in a grid of 31 by 31, with the odd columns shifted by one unit so that the aisles do
    // not line up.
    for (int x = -45; x <= 45; x += 3)
        for (int z = -45; z <= 45; z += 3) world.AddObstacle({Vector3(x, 1, z + x % 2), {1, 1, 0.5F}});
    for (int z = -48; z <= 48; z += 8) {
        const NavMeshPath path = world.FindPath(Vector3(-48, 0, z), Vector3(48, 0, -z));
        ASSERT_TRUE(path.IsComplete()) << z;
        // Points along each leg must lie on the mesh almost exactly, which catches a leg that cuts
        // through a carved corner between two valid ends.
        for (size_t i = 1; i < path.corners.size(); ++i)
            for (float t = 0; t < 1; t += 0.1F)
                ASSERT_TRUE(world.NearestPoint(Lerp(path.corners[i - 1], path.corners[i], t), 0.02F)) << z;
    }
}

}  // namespace
}  // namespace paxhaven
