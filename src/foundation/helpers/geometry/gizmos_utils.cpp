/*
 * Breaks shapes down into single lines and hands each to the caller's callback.
 */
#include "foundation/helpers/geometry/gizmos_utils.h"

#include "foundation/helpers/geometry/rect_utils.h"
#include "foundation/helpers/geometry/vectors.h"

namespace paxhaven::GizmosUtils {

void DrawGroundRect(const DrawLine& drawLine, Rect rect, Color color) {
    using VectorExtensions::To3D;
    const RectUtils::Corners corners = RectUtils::GetLocalCorners(rect);
    // The modulo closes the outline: side 3 runs from corner 3 back to corner 0.
    for (int side = 0; side < 4; ++side) drawLine(To3D(corners[side]), To3D(corners[(side + 1) % 4]), color);
}

void DrawArrow(const DrawLine& drawLine, Color color, Vector3 origin, Vector3 target, float headAngle,
               float headPosition, float headLength) {
    drawLine(origin, target, color);
    // Unclamped, so a position above 1 puts the head beyond the target.
    const Vector3 tip = LerpUnclamped(origin, target, headPosition);
    const Quaternion heading = LookRotation(target - origin);
    // A sideways offset against one unit backwards: 25 degrees give about 0.42, so with length 10
    // a wing ends 10 back and 4.2 aside.
    const float spread = std::sin(headAngle * kDegToRad);
    const std::array<Vector3, 4> wings{{{0, spread, -1}, {spread, 0, -1}, {0, -spread, -1}, {-spread, 0, -1}}};
    // Wraps the index so that wing 3 joins up with wing 0.
    const auto endOfWing = [&](int wing) { return tip + heading * wings[wing % 4] * headLength; };
    for (int wing = 0; wing < 4; ++wing) {
        drawLine(tip, endOfWing(wing), color);
        drawLine(endOfWing(wing), endOfWing(wing + 1), color);
    }
}

}  // namespace paxhaven::GizmosUtils
