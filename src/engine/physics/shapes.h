#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

// Exact tests between simple shapes. A ray's direction is of unit length, and a ray that starts inside a solid
// does not hit it. Shapes that only touch do not overlap.

namespace paxhaven {

struct SurfaceHit {
    float distance = 0;
    Vector3 normal;
};

struct SphereShape {
    Vector3 center;
    float radius = 0;

    Bounds GetBounds() const { return {center, Vector3(radius)}; }
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;
};

/// A box in any orientation. It may be flat.
struct BoxShape {
    Vector3 center;
    Vector3 extents;
    /// Of unit length and square to each other.
    std::array<Vector3, 3> axes{kRight, kUp, kForward};

    static BoxShape From(const Bounds& local, Vector3 position, Quaternion rotation, Vector3 scale);

    Bounds GetBounds() const;
    /// Half of the box's length along a direction.
    float Reach(Vector3 direction) const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// Bits 0, 1 and 2 of `index` choose the high side on each axis.
    Vector3 Corner(int index) const;
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;

    bool operator==(const BoxShape&) const = default;
};

bool Overlap(const BoxShape& a, const BoxShape& b);
bool Overlap(const BoxShape& box, const SphereShape& sphere);
bool Overlap(const SphereShape& a, const SphereShape& b);
inline bool Overlap(const SphereShape& sphere, const BoxShape& box) {
    return Overlap(box, sphere);
}

/// Whether the ray passes through the box, or starts in it. Here the direction may be of any length.
bool RayTouches(const Ray& ray, float maxDistance, Vector3 min, Vector3 max);

}  // namespace paxhaven
