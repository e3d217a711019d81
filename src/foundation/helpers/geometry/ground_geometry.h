#pragma once

#include <optional>

#include "engine/core/math.h"

namespace paxhaven {

class MeshRenderer;

namespace Utils {

/// Where the segments p1-p2 and p3-p4 cross or touch, seen from above, at the height of p1. Parallel ones never do.
std::optional<Vector3> LineSegmentsIntersection(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4);
/// The part of `object` inside `region`, from 0 to 1. On each axis only one side's overhang is measured.
float BoundsContainsPercentage(const Bounds& object, const Bounds& region);
/// The size of its mesh, times its local scale.
Vector3 GetPlaneSize(const MeshRenderer& plane);
/// A point on the ground between two corners, from the shared generator.
Vector3 GetRandomPosition(Vector3 min, Vector3 max);

}  // namespace Utils

}  // namespace paxhaven
