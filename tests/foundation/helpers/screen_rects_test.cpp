/*
 * Places elements on a canvas, then checks how they are measured in screen space and how they are
 * pushed back inside a boundary. Each test sets offsets, asks for the move and measures the rect
 * again.
 */
#include "foundation/helpers/geometry/screen_rects.h"

#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using ScreenRectsTest = EngineTest;

TEST_F(ScreenRectsTest, AnElementMovesInsideOnlyIfItFitsOrIsForced) {
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    RectTransform& tooltip = *RectTransform::Of(SceneObject::Create("Tooltip", canvas));
    // With the maximum anchor at zero, the offsets below read as corners on the screen: {90, 10}
    // to {110, 30} is a 20 by 20 rect at x 90.
    tooltip.SetAnchorMax({0, 0});
    const Rect boundary{0, 0, 100, 100};

    tooltip.SetOffsets({90, 10}, {110, 30});
    EXPECT_FALSE(RectTransformExtensions::IsInBounds(tooltip, boundary));
    // The right edge is at 110, 10 past the boundary, so x goes from 90 to 80 and y stays.
    EXPECT_TRUE(RectTransformExtensions::MoveInBounds(tooltip, boundary));
    EXPECT_EQ(RectExtensions::ToScreenSpaceRect(tooltip), (Rect{80, 10, 20, 20}));
    EXPECT_TRUE(RectTransformExtensions::IsInBounds(tooltip, boundary));

    // At 120 wide the element cannot fit into 100, so the plain move refuses. The forced one
    // aligns the left edge with 0, keeps the width and lets 20 stick out on the right.
    tooltip.SetOffsets({-10, 10}, {110, 30});
    EXPECT_FALSE(RectTransformExtensions::MoveInBounds(tooltip, boundary));
    RectTransformExtensions::ForceMoveInBounds(tooltip, boundary);
    EXPECT_EQ(RectExtensions::ToScreenSpaceRect(tooltip), (Rect{0, 10, 120, 20}));
}

// A tooltip's tail is turned to point at its source; turned, it must still measure and move as the square it is.
TEST_F(ScreenRectsTest, ATurnedElementKeepsItsSizeAndMovesInside) {
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    RectTransform& tail = *RectTransform::Of(SceneObject::Create("Tail", canvas));
    tail.SetAnchorMax({0, 0});
    const Rect boundary{0, 40, 100, 60};
    for (const float degrees : {90.0F, 180.0F, 270.0F}) {
        SCOPED_TRACE(degrees);
        // The offsets are set anew for each angle, because the previous round has moved the
        // element.
        tail.SetOffsets({40, 10}, {60, 30});
        tail.SetEulerAngles({0, 0, degrees});
        const Rect before = RectExtensions::ToScreenSpaceRect(tail);
        EXPECT_NEAR(before.width, 20, 1e-3);
        EXPECT_NEAR(before.height, 20, 1e-3);
        EXPECT_TRUE(RectTransformExtensions::MoveInBounds(tail, boundary));
        const Rect after = RectExtensions::ToScreenSpaceRect(tail);
        // The boundary starts at y 40, so the square rises by 30 from y 10; x 40 was already
        // inside and must not change. The tolerance absorbs the rounding of the rotation.
        EXPECT_NEAR(after.x, 40, 1e-3);
        EXPECT_NEAR(after.y, 40, 1e-3);
        EXPECT_TRUE(RectTransformExtensions::IsInBounds(tail, boundary));
    }
}

}  // namespace
}  // namespace paxhaven
