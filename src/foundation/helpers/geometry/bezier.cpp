/*
 * Evaluates a cubic curve and its slope in closed form, and measures its length by sampling.
 */
#include "foundation/helpers/geometry/bezier.h"

namespace paxhaven::Bezier {

Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    // The four weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

// Straight pieces cut the bends, so the result never exceeds the true length beyond rounding. With
// no pieces it is 0.
float GetLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int pieces) {
    float length = 0;
    Vector3 previous = p0;
    for (int piece = 1; piece <= pieces; ++piece) {
        const Vector3 point = GetPoint(p0, p1, p2, p3, 1 / static_cast<float>(pieces) * static_cast<float>(piece));
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

}  // namespace paxhaven::Bezier
