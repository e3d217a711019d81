/*
 * Computes the position of a tooltip's panel and the turn and position of its tail from their
 * rectangles and the source's. It keeps no state: each step starts from where the panel stands
 * now, so the caller decides the order.
 */
#include "ui/framework/navigation/tooltips/tooltip_placement.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "foundation/helpers/geometry/screen_rects.h"

namespace paxhaven {

namespace {

constexpr float kHorizontalGap = 2;

void CenterOn(RectTransform& rect, Vector2 point) {
    // Moves by the difference between the centres: a rectangle centred at x 100 and sent to 130
    // shifts by 30, wherever its pivot is.
    rect.SetPosition(rect.Position() + Vector3(point - rect.WorldRect().Center(), 0));
}

Vector2 SideOf(Vector2 origin, TooltipAlignment alignment) {
    const Vector2 halfScreen = Vector2(Screen::Size()) / 2.0F;
    switch (alignment) {
        case TooltipAlignment::Right: return {1, 0};
        case TooltipAlignment::Left: return {-1, 0};
        case TooltipAlignment::Top: return {0, 1};
        case TooltipAlignment::Bottom: return {0, -1};
        // The automatic sides open towards the larger part of the screen: at a width of 1920, a
        // source at x 1500 lies beyond 960 and gets its panel on the left. One exactly in the
        // middle gets it on the right.
        case TooltipAlignment::HorizontalAuto: return {origin.x > halfScreen.x ? -1 : 1, 0};
        case TooltipAlignment::VerticalAuto: return {0, origin.y > halfScreen.y ? -1 : 1};
        default: return {0, 0};
    }
}

}  // namespace

void TooltipPlacementUtils::RepositionToolTipNextToSource(RectTransform& tooltip, TooltipAlignment alignment,
                                                          Rect source, const CanvasScaler& scaler) {
    // Scales the gap with the screen: at a width of 1920 and a reference width of 960 it is 4
    // pixels. Panels above or below get none.
    const Vector2 gap(kHorizontalGap * static_cast<float>(Screen::Width()) / scaler.ReferenceResolution().x, 0);
    // Half of both sizes makes the edges meet: a source 40 wide and a panel 100 wide have centres
    // 70 apart, before the gap.
    const Vector2 distance = (source.Size() + tooltip.WorldRect().Size()) / 2.0F + gap;
    CenterOn(tooltip, source.Center() + SideOf(source.Center(), alignment) * distance);
}

void TooltipPlacementUtils::ApplyExtraMargin(RectTransform& tooltip, Vector2 margin, Rect source,
                                             TooltipAlignment alignment) {
    const Vector2 center = tooltip.WorldRect().Center();
    const Vector2 axis = IsHorizontal(alignment) ? Vector2(1, 0) : Vector2(0, 1);
    // The margin counts in full when the centres line up along the axis. With an offset of (30,
    // 40), a horizontal panel moves by 0.6 of the margin's x.
    CenterOn(tooltip, center + Normalized(center - source.Center()) * axis * margin);
}

void TooltipPlacementUtils::RotateTail(RectTransform& tail, const RectTransform& tooltip, Rect source) {
    const Vector2 toSource = source.Center() - tooltip.WorldRect().Center();
    // The angle is measured from the right while the tail points up, hence the 90. A source
    // straight below gives -90 - 90 = -180, which becomes 180.
    tail.SetEulerAngles({0, 0, ModulateAngle(std::atan2(toSource.y, toSource.x) * kRadToDeg - 90)});
}

void TooltipPlacementUtils::RepositionTail(RectTransform& tail, const RectTransform& tooltip, Rect source) {
    CenterOn(tail, source.Center());
    RectTransformExtensions::MoveInBounds(tail, tooltip);
}

int TooltipPlacementUtils::ModulateAngle(float degrees) {
    // Adding 45 makes rounding down pick the nearest quarter: 100 becomes 145 and gives 90, while
    // 350 becomes 395, wraps to 35 and gives 0.
    return FloorToInt(Repeat(degrees + 45, 360) / 90) % 4 * 90;
}

}  // namespace paxhaven
