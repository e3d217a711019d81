/*
 * Checks the ground area that a camera covers, and that the square fitted around such an area
 * moves only in whole texels.
 */
#include "engine/render/pipeline/view_footprint.h"

namespace paxhaven {
namespace {

TEST(ViewFootprint, CoversTheGroundInViewAndNoMore) {
    // From a height of 100, 90 degrees reach 100 to either side: 200 deep and, at aspect 2, 400
    // wide. The 10 is the height range.
    const View down{.position = {0, 100, 0}, .rotation = FromEuler({90, 0, 0}), .fieldOfView = 90, .aspect = 2};
    const auto seen = ViewFootprint(down, {0, 10}).BoundsIn(Matrix4(1));
    ASSERT_TRUE(seen);
    EXPECT_LT(glm::distance(seen->Size(), Vector3(400, 10, 200)), 0.1F);

    const View up{.position = {0, 100, 0}, .rotation = FromEuler({-90, 0, 0})};
    EXPECT_FALSE(ViewFootprint(up, {0, 10}).BoundsIn(Matrix4(1)));
}

TEST(ViewFootprint, AMapMovesByWholeTexelsAsTheCameraPans) {
    const Rect before = SteadySquareAround({0, 0, 100, 60}, 512);
    const Rect after = SteadySquareAround({3.3F, 0, 100.1F, 60}, 512);

    EXPECT_EQ(after.width, before.width);
    EXPECT_TRUE(after.Contains({3.3F, 0}) && after.Contains({103.4F, 60}));
    // The shift in world units becomes texels of a 512 map; a fraction here would make the map's
    // contents shimmer.
    const float texels = (after.x - before.x) / before.width * 512;
    EXPECT_NEAR(texels, std::round(texels), 1e-3F);
}

}  // namespace
}  // namespace paxhaven
