#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace paxhaven {

/// A closed outline in a plane, in either direction.
using Polygon = std::vector<Vector2>;
using Triangle2D = std::array<Vector2, 3>;

/// Positive when the outline runs anticlockwise.
float SignedArea(std::span<const Vector2> outline);
/// Covers what the outlines enclose. They may be concave, and one that runs the other way inside another is a hole.
std::vector<Triangle2D> Triangulate(std::span<const Polygon> outlines);
/// Moves every edge inward by `distance`, keeping the number of corners.
Polygon Inset(const Polygon& outline, float distance);
/// Replaces each corner with a curve of `steps` edges. The ends of an open path stay where they are.
Polygon RoundCorners(const Polygon& points, float radius, int steps, bool closed);
/// What is left of a convex outline inside a triangle.
Polygon ClipToTriangle(Polygon outline, Triangle2D triangle);

Polygon RectangleOutline(Vector2 size);
/// It has a flat edge, not a corner, at the bottom.
Polygon EllipseOutline(Vector2 radii, int sides);

inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace paxhaven
