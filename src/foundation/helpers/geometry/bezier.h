#pragma once

#include "engine/core/math.h"

/// A cubic curve by its four control points. `t` is clamped to 0..1.
namespace paxhaven::Bezier {

Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
/// Measured along that many straight pieces.
float GetLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int pieces = 100);

}  // namespace paxhaven::Bezier
