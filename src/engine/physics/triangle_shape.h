#pragma once

#include <array>
#include <vector>

#include "engine/physics/bounds_tree.h"
#include "engine/physics/shapes.h"

namespace paxhaven {

using Triangle = std::array<Vector3, 3>;

/// The twelve triangles of a box's faces.
std::vector<Triangle> TrianglesOf(const BoxShape& box);

/// A surface of triangles, prepared for ray casts. Both sides of a triangle are hit.
class TriangleShape {
public:
    TriangleShape() = default;
    explicit TriangleShape(std::vector<Triangle> triangles);

    const std::vector<Triangle>& Triangles() const { return _triangles; }
    const Bounds& GetBounds() const { return _bounds; }
    /// The distance is in lengths of the ray's direction, so a ray can be brought into the shape's own space.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;

private:
    std::vector<Triangle> _triangles;
    Bounds _bounds;
    BoundsTree _tree;
};

}  // namespace paxhaven
