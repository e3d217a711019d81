/*
 * Measures UI elements as upright rectangles on the screen, and uses these to test an element
 * against a boundary or to push it back inside. ToScreenSpaceRect is the common first step: the
 * overloads that take a boundary element turn it into a rectangle with it, then call the ones that
 * take a rectangle. The last two functions set an element's layout directly, without measuring.
 */
#include "foundation/helpers/geometry/screen_rects.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace paxhaven {

using RectExtensions::ToScreenSpaceRect;

Rect RectExtensions::ToScreenSpaceRect(const RectTransform& element) {
    const Canvas* canvas = Canvas::Of(element);
    // An element without a canvas is treated like one on the screen: its world corners are taken
    // as pixels as they are.
    const bool inWorld = canvas && canvas->GetRenderMode() == RenderMode::World;
    const auto onScreen = [&](Vector3 point) {
        return Vector2(inWorld ? Camera::Main()->WorldToScreenPoint(point) : point);
    };
    // A turned or flipped element has its first corner anywhere, so the rect spans the corners' extremes.
    const std::array<Vector3, 4> corners = element.WorldCorners();
    Vector2 min = onScreen(corners[0]), max = min;
    for (const Vector3& corner : corners) {
        const Vector2 point = onScreen(corner);
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::FromMinMax(min, max);
}

Rect RectExtensions::ToLocalRect(Rect screenSpaceRect, const RectTransform& element) {
    // A corner that has no local point becomes (0, 0).
    const auto local = [&](Vector2 point) { return element.ScreenToLocal(point).value_or(Vector2()); };
    return Rect::FromMinMax(local(screenSpaceRect.Min()), local(screenSpaceRect.Max()));
}

bool RectExtensions::InclusiveEdgeContains(Rect rect, Vector2 point, float edgeOffset) {
    // Rect::Contains leaves out the high edges, so in a rectangle from 0 to 100 a point at 100 is
    // moved to 99.99 and counts. The low edge is treated alike, for a point that rounding has put
    // just below it.
    for (int axis = 0; axis < 2; ++axis) {
        if (Approximately(point[axis], rect.Min()[axis])) point[axis] = rect.Min()[axis] + edgeOffset;
        if (Approximately(point[axis], rect.Max()[axis])) point[axis] = rect.Max()[axis] - edgeOffset;
    }
    return rect.Contains(point);
}

Rect RectUtils::ToScreenRect(const RectTransform& element) {
    return element.WorldRect();
}

namespace RectTransformExtensions {

bool MoveInBounds(RectTransform& element, Rect boundary, bool force) {
    const Rect rect = ToScreenSpaceRect(element);
    if (!force && (boundary.width < rect.width || boundary.height < rect.height)) return false;
    const auto shift = [&](int axis) {
        const float lowOverhang = boundary.Min()[axis] - rect.Min()[axis];
        // For a boundary from 0 to 100, an element from -5 to 20 moves by 5, one from 90 to 110 by
        // -10, and one inside by 0. With `force`, one from 20 to 150 moves by -50 and then sticks
        // out on the low side.
        return lowOverhang > 0 ? lowOverhang : std::min(boundary.Max()[axis] - rect.Max()[axis], 0.0F);
    };
    // The shift is in pixels but is added to the world position, which fits only where the two are
    // the same, as on an overlay canvas.
    element.SetPosition(element.Position() + Vector3(shift(0), shift(1), 0));
    return true;
}

bool MoveInBounds(RectTransform& element, const RectTransform& boundary, bool force) {
    return MoveInBounds(element, ToScreenSpaceRect(boundary), force);
}

bool IsInBounds(const RectTransform& element, Rect boundary) {
    const Rect rect = ToScreenSpaceRect(element);
    // Two opposite corners are enough, as both rectangles are upright.
    return RectExtensions::InclusiveEdgeContains(boundary, rect.Min()) &&
           RectExtensions::InclusiveEdgeContains(boundary, rect.Max());
}

bool IsInBounds(const RectTransform& element, const RectTransform& boundary) {
    return IsInBounds(element, ToScreenSpaceRect(boundary));
}

void Copy(RectTransform& element, const RectTransform& other) {
    element.SetAnchorMin(other.AnchorMin());
    element.SetAnchorMax(other.AnchorMax());
    element.SetAnchoredPosition(other.AnchoredPosition());
    element.SetSizeDelta(other.SizeDelta());
}

void Reset(RectTransform& element) {
    element.SetPivot(Vector2(0.5F));
    element.SetAnchorMin(Vector2(0));
    element.SetAnchorMax(Vector2(1));
    // With the anchors on the parent's corners, zero offsets put the element's edges on the
    // parent's edges.
    element.SetOffsets({}, {});
}

}  // namespace RectTransformExtensions

}  // namespace paxhaven
