#pragma once

#include <fmt/format.h>

#include "engine/core/math.h"

namespace paxhaven {

namespace Vectors {

inline Vector3 WithX(Vector3 vector, float x) {
    return {x, vector.y, vector.z};
}
inline Vector3 WithY(Vector3 vector, float y) {
    return {vector.x, y, vector.z};
}
inline Vector3 WithZ(Vector3 vector, float z) {
    return {vector.x, vector.y, z};
}
inline float DistanceTo(Vector3 from, Vector3 to) {
    return glm::distance(from, to);
}

}  // namespace Vectors

/// Between the world and the ground plane, whose y is the world's z.
namespace VectorExtensions {

inline Vector3 To3D(Vector2 ground, float height = 0) {
    return {ground.x, height, ground.y};
}
inline Vector2 To2D(Vector3 world) {
    return {world.x, world.z};
}

}  // namespace VectorExtensions

namespace RayExtensions {

/// May lie behind the origin, and is not finite for a horizontal ray.
inline Vector3 IntersectWithHorizontalPlane(const Ray& ray, float planeHeight) {
    return ray.GetPoint((planeHeight - ray.origin.y) / ray.direction.y);
}

}  // namespace RayExtensions

}  // namespace paxhaven

/// "(1.00, 2.50, 0.00)", for the log.
template <>
struct fmt::formatter<paxhaven::Vector3> : fmt::formatter<std::string> {
    auto format(const paxhaven::Vector3& v, format_context& context) const {
        return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
    }
};
