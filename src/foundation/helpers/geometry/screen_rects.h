#pragma once

#include "engine/core/math.h"

// Where UI elements are on the screen, in pixels from its bottom left.

namespace paxhaven {

class RectTransform;

namespace RectExtensions {

inline constexpr float Offset = 0.01F;

/// Both look through the main camera when the element's canvas stands in the world.
Rect ToScreenSpaceRect(const RectTransform& element);
Rect ToLocalRect(Rect screenSpaceRect, const RectTransform& element);
/// Like Rect::Contains, but a point on an edge is first pulled inside by `edgeOffset`.
bool InclusiveEdgeContains(Rect rect, Vector2 point, float edgeOffset = Offset);

}  // namespace RectExtensions

namespace RectUtils {

/// The upright rectangle around an element of an overlay canvas, however it is turned.
Rect ToScreenRect(const RectTransform& element);

}  // namespace RectUtils

/// The boundaries are for elements of an overlay canvas.
namespace RectTransformExtensions {

/// Moves the element by the shortest way. One that is too large stays and gives false or, with `force`, is aligned
/// by the edge that sticks out, the left and the bottom first.
bool MoveInBounds(RectTransform& element, Rect boundary, bool force = false);
bool MoveInBounds(RectTransform& element, const RectTransform& boundary, bool force = false);
void ForceMoveInBounds(RectTransform& element, const auto& boundary) {
    MoveInBounds(element, boundary, true);
}
bool IsInBounds(const RectTransform& element, Rect boundary);
bool IsInBounds(const RectTransform& element, const RectTransform& boundary);

/// Takes the anchors, position and size of `other`, but not its pivot.
void Copy(RectTransform& element, const RectTransform& other);
/// Makes it fill its parent.
void Reset(RectTransform& element);

}  // namespace RectTransformExtensions

}  // namespace paxhaven
