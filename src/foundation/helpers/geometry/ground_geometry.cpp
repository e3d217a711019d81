/*
 * Answers questions of position and size, mostly on the x-z ground plane.
 */
#include "foundation/helpers/geometry/ground_geometry.h"

#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace paxhaven::Utils {
namespace {

float GroundCross(Vector3 a, Vector3 b) {
    return a.x * b.z - a.z * b.x;
}

}  // namespace

std::optional<Vector3> LineSegmentsIntersection(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4) {
    const Vector3 first = p2 - p1;
    const Vector3 second = p4 - p3;
    const float cross = GroundCross(first, second);
    // Parallel segments would divide by zero below. Those that overlap on one line also end here,
    // without a result.
    if (Approximately(cross, 0)) return {};
    // Both values are parts of the way along a segment. For (0,0)-(4,0) and (1,-1)-(1,1) in x and
    // z, cross is 8, alongFirst 2/8 and alongSecond 4/8, so they meet at (1,0).
    const float alongFirst = GroundCross(p3 - p1, second) / cross;
    const float alongSecond = GroundCross(p3 - p1, first) / cross;
    if (alongFirst < 0 || alongFirst > 1 || alongSecond < 0 || alongSecond > 1) return {};
    return Vector3(p1.x + first.x * alongFirst, p1.y, p1.z + first.z * alongFirst);
}

float BoundsContainsPercentage(const Bounds& object, const Bounds& region) {
    float inside = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // The object's lower edge against the region's centre decides the side. An object from 8
        // to 12 in a region from 0 to 10 overhangs by 2 of 4, which leaves 0.5; a negative
        // overhang clamps to 1.
        const float overhang = object.Min()[axis] <= region.center[axis] ? region.Min()[axis] - object.Min()[axis]
                                                                         : object.Max()[axis] - region.Max()[axis];
        inside *= Clamp01(1 - overhang / object.Size()[axis]);
    }
    return inside;
}

Vector3 GetPlaneSize(const MeshRenderer& plane) {
    return plane.GetMesh()->GetBounds().Size() * plane.GetTransform().LocalScale();
}

Vector3 GetRandomPosition(Vector3 min, Vector3 max) {
    // Draws x before z, which keeps seeded runs repeatable. The height is 0 whatever the corners
    // hold.
    const float x = Random::Range(min.x, max.x);
    return {x, 0, Random::Range(min.z, max.z)};
}

}  // namespace paxhaven::Utils
