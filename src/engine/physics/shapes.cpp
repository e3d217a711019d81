/*
 * Tests rays and overlaps by plain geometry: rays against boxes by the stretch they spend between
 * each pair of opposite sides, boxes against each other by looking for an axis that separates
 * them, and spheres by distance. The overlap tests give away `kTouching`, so that neighbours do
 * not count, while RayTouches adds it, so that a borderline box is kept.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace paxhaven {
namespace {

// Rounding must not make neighbours on a grid overlap.
constexpr float kTouching = 1e-4F;

// The stretch of the ray's line inside a box. `enter` is negative when that begins behind the
// origin; `axis` is the one whose side was crossed last on the way in.
struct Crossing {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int axis = 0;
};

std::optional<Crossing> Cross(const Ray& ray, Vector3 min, Vector3 max) {
    Crossing crossing;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        // A ray parallel to these sides is judged by position alone; dividing would give 0 / 0 for
        // an origin on a side.
        if (ray.direction[axis] == 0) {
            if (origin < min[axis] || origin > max[axis]) return std::nullopt;
            continue;
        }
        // Against a negative direction the high side comes first: from 10 towards a slab of 2 to
        // 4, a is 8 and b is 6.
        const float a = (min[axis] - origin) / ray.direction[axis];
        const float b = (max[axis] - origin) / ray.direction[axis];
        if (std::min(a, b) > crossing.enter) {
            crossing.enter = std::min(a, b);
            crossing.axis = axis;
        }
        crossing.leave = std::min(crossing.leave, std::max(a, b));
        // Equality passes, so that a flat box, entered and left at the same distance, can be hit.
        if (crossing.enter > crossing.leave) return std::nullopt;
    }
    return crossing;
}

}  // namespace

bool RayTouches(const Ray& ray, float maxDistance, Vector3 min, Vector3 max) {
    const auto crossing = Cross(ray, min - kTouching, max + kTouching);
    // A ray that starts inside has a negative `enter` but still counts here, unlike in
    // BoxShape::Raycast.
    return crossing && crossing->leave >= 0 && crossing->enter <= maxDistance;
}

std::optional<SurfaceHit> SphereShape::Raycast(const Ray& ray, float maxDistance) const {
    // The distance to the point of the ray nearest the centre. If that is 5, the miss 3 and the
    // radius 5, half the chord is 4 and the hit lies at 1.
    const float along = glm::dot(center - ray.origin, ray.direction);
    const Vector3 miss = ray.GetPoint(along) - center;
    const float halfChordSquared = radius * radius - glm::dot(miss, miss);
    // Written as a negation so that NaN is turned away too.
    if (!(halfChordSquared >= 0)) return std::nullopt;
    const float distance = along - std::sqrt(halfChordSquared);
    if (distance < 0 || distance > maxDistance) return std::nullopt;
    return SurfaceHit{distance, Normalized(ray.GetPoint(distance) - center)};
}

BoxShape BoxShape::From(const Bounds& local, Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // The scale works along the box's own axes, before the rotation. A mirroring scale would make
    // extents negative, hence the absolute value.
    return {position + basis * (local.center * scale), glm::abs(local.extents * scale), {basis[0], basis[1], basis[2]}};
}

Bounds BoxShape::GetBounds() const {
    return {center, glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z};
}

// The result is a world length only for a direction of unit length.
float BoxShape::Reach(Vector3 direction) const {
    float reach = 0;
    for (int i = 0; i < 3; ++i) reach += std::abs(glm::dot(axes[i], direction)) * extents[i];
    return reach;
}

Vector3 BoxShape::ClosestPoint(Vector3 point) const {
    Vector3 closest = center;
    for (int i = 0; i < 3; ++i)
        closest += axes[i] * std::clamp(glm::dot(point - center, axes[i]), -extents[i], extents[i]);
    return closest;
}

Vector3 BoxShape::Corner(int index) const {
    Vector3 corner = center;
    // Index 5 is high on axes 0 and 2 and low on axis 1.
    for (int i = 0; i < 3; ++i) corner += axes[i] * ((index >> i & 1) != 0 ? extents[i] : -extents[i]);
    return corner;
}

std::optional<SurfaceHit> BoxShape::Raycast(const Ray& ray, float maxDistance) const {
    Ray local;
    for (int i = 0; i < 3; ++i) {
        // The axes only rotate, so distances in the box's space are those of the world.
        local.origin[i] = glm::dot(ray.origin - center, axes[i]);
        local.direction[i] = glm::dot(ray.direction, axes[i]);
    }
    const auto crossing = Cross(local, -extents, extents);
    if (!crossing || crossing->enter < 0 || crossing->enter > maxDistance) return std::nullopt;
    const Vector3 axis = axes[crossing->axis];
    // The normal faces the ray: moving up an axis, it enters by the low side.
    return SurfaceHit{crossing->enter, local.direction[crossing->axis] > 0 ? -axis : axis};
}

bool Overlap(const BoxShape& a, const BoxShape& b) {
    const auto separates = [&](Vector3 axis) {
        // Two boxes of extent 1 with centres 2 apart are separated, as 2 exceeds 2 less the slack.
        return std::abs(glm::dot(b.center - a.center, axis)) > a.Reach(axis) + b.Reach(axis) - kTouching;
    };
    // Convex boxes are apart exactly when one of 15 axes separates them: three from each box, and
    // nine square to a pair of edges.
    if (std::ranges::any_of(a.axes, separates) || std::ranges::any_of(b.axes, separates)) return false;
    for (const Vector3& edgeA : a.axes) {
        for (const Vector3& edgeB : b.axes) {
            const Vector3 across = glm::cross(edgeA, edgeB);
            // Nearly parallel edges give a product too short to normalise, and add no direction
            // that the boxes' own axes lack.
            if (glm::dot(across, across) > 1e-6F && separates(glm::normalize(across))) return false;
        }
    }
    return true;
}

bool Overlap(const BoxShape& box, const SphereShape& sphere) {
    // A centre inside the box is its own closest point, so the distance is 0.
    return glm::distance(box.ClosestPoint(sphere.center), sphere.center) < sphere.radius - kTouching;
}

bool Overlap(const SphereShape& a, const SphereShape& b) {
    return glm::distance(a.center, b.center) < a.radius + b.radius - kTouching;
}

}  // namespace paxhaven
