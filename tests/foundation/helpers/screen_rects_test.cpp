#include "foundation/helpers/geometry/screen_rects.h"

#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using ScreenRectsTest = EngineTest;

TEST_F(ScreenRectsTest, AnElementMovesInsideOnlyIfItFitsOrIsForced) {
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    RectTransform& tooltip = *RectTransform::Of(SceneObject::Create("Tooltip", canvas));
    tooltip.SetAnchorMax({0, 0});
    const Rect boundary{0, 0, 100, 100};

    tooltip.SetOffsets({90, 10}, {110, 30});
    EXPECT_FALSE(RectTransformExtensions::IsInBounds(tooltip, boundary));
    EXPECT_TRUE(RectTransformExtensions::MoveInBounds(tooltip, boundary));
    EXPECT_EQ(RectExtensions::ToScreenSpaceRect(tooltip), (Rect{80, 10, 20, 20}));
    EXPECT_TRUE(RectTransformExtensions::IsInBounds(tooltip, boundary));

    tooltip.SetOffsets({-10, 10}, {110, 30});
    EXPECT_FALSE(RectTransformExtensions::MoveInBounds(tooltip, boundary));
    RectTransformExtensions::ForceMoveInBounds(tooltip, boundary);
    EXPECT_EQ(RectExtensions::ToScreenSpaceRect(tooltip), (Rect{0, 10, 120, 20}));
}

}  // namespace
}  // namespace paxhaven
