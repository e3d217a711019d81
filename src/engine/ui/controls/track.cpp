/*
 * Converts between a screen point, a fraction along the direction of growth and anchors in the
 * parent's rectangle. Both functions go through AxisOf() and AlongAxis(), so placing and measuring
 * agree on axis and direction.
 */
#include "engine/ui/controls/track.h"

#include "engine/ui/rect_transform.h"

namespace paxhaven {
namespace {

int AxisOf(TrackDirection direction) {
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft ? 0 : 1;
}

/// Turns a fraction along the direction into one along its axis, or back.
float AlongAxis(TrackDirection direction, float fraction) {
    const bool reversed = direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
    return reversed ? 1 - fraction : fraction;
}

}  // namespace

float FractionOnTrack(const RectTransform& part, TrackDirection direction, Vector2 screenPoint) {
    const Ref<RectTransform> track = part.ParentRect();
    // When the point cannot be converted, the track's local origin stands in for it.
    const Vector2 point = track->ScreenToLocal(screenPoint).value_or(Vector2());
    const Rect rect = track->GetRect();
    const int axis = AxisOf(direction);
    return AlongAxis(direction, InverseLerp(rect.Min()[axis], rect.Max()[axis], point[axis]));
}

void PlaceOnTrack(RectTransform& part, TrackDirection direction, float from, float to) {
    Vector2 min = part.AnchorMin(), max = part.AnchorMax();
    const int axis = AxisOf(direction);
    // Reversing swaps the ends: 0 to 0.3 from top to bottom becomes 1 and 0.7, so they are sorted
    // into 0.7 and 1.
    min[axis] = std::min(AlongAxis(direction, from), AlongAxis(direction, to));
    max[axis] = std::max(AlongAxis(direction, from), AlongAxis(direction, to));
    part.SetAnchorMin(min);
    part.SetAnchorMax(max);
}

}  // namespace paxhaven
