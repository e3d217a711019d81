/*
 * Finds the nearest triangle that a ray hits, using a tree of their boxes to pass over those it
 * misses, and turns a box into triangles. The ray's direction may be of any length; distances
 * count in multiples of it, which MeshCollider relies on.
 */
#include "engine/physics/triangle_shape.h"

namespace paxhaven {
namespace {

std::optional<SurfaceHit> Intersect(const Triangle& triangle, const Ray& ray) {
    // A little slack, so that no ray slips between two triangles that share an edge.
    constexpr float kSlack = 1e-5F;
    const Vector3 edge1 = triangle[1] - triangle[0];
    const Vector3 edge2 = triangle[2] - triangle[0];
    const Vector3 normal = glm::cross(edge1, edge2);
    const float facing = -glm::dot(ray.direction, normal);
    // Zero for a ray parallel to the triangle, and for a triangle without area. Either sign is let
    // through, so both sides can be hit.
    if (facing == 0) return std::nullopt;

    const Vector3 offset = ray.origin - triangle[0];
    const Vector3 across = glm::cross(offset, ray.direction);
    // `u` and `v` are the weights of corners 1 and 2; the point lies inside when neither is
    // negative and their sum is at most 1.
    const float u = glm::dot(edge2, across) / facing;
    const float v = -glm::dot(edge1, across) / facing;
    const float distance = glm::dot(offset, normal) / facing;
    if (!(u >= -kSlack && v >= -kSlack && u + v <= 1 + kSlack && distance >= 0)) return std::nullopt;
    return SurfaceHit{distance, glm::normalize(facing > 0 ? normal : -normal)};
}

}  // namespace

std::vector<Triangle> TrianglesOf(const BoxShape& box) {
    // Numbers are those of BoxShape::Corner. Each face runs so that the cross product of its edges
    // points outwards: 0, 4, 6 gives the low side of axis 0.
    constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    std::vector<Triangle> triangles;
    for (const auto& [a, b, c, d] : kFaces) {
        triangles.push_back({box.Corner(a), box.Corner(b), box.Corner(c)});
        triangles.push_back({box.Corner(a), box.Corner(c), box.Corner(d)});
    }
    return triangles;
}

TriangleShape::TriangleShape(std::vector<Triangle> triangles) : _triangles(std::move(triangles)) {
    std::vector<Bounds> boxes;
    boxes.reserve(_triangles.size());
    for (const auto& [a, b, c] : _triangles) {
        boxes.push_back(Bounds::FromMinMax(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))));
        // The first box replaces the default bounds, which would otherwise be included in the
        // result.
        if (boxes.size() == 1) _bounds = boxes.back();
        _bounds.Encapsulate(boxes.back());
    }
    _tree.Build(boxes);
}

std::optional<SurfaceHit> TriangleShape::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<SurfaceHit> nearest;
    _tree.Query([&](Vector3 min, Vector3 max) { return RayTouches(ray, maxDistance, min, max); },
                [&](std::uint32_t index) {
                    const auto hit = Intersect(_triangles[index], ray);
                    if (!hit || hit->distance > maxDistance) return;
                    nearest = hit;
                    // The tree's test reads this same variable, so each hit shortens the ray and
                    // boxes beyond it are skipped from then on.
                    maxDistance = hit->distance;
                });
    return nearest;
}

}  // namespace paxhaven
