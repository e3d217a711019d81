#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/art/recipe/polygon.h"
#include "engine/render/mesh_data.h"

namespace paxhaven {

/// What a surface is like. MeshVertex explains the fields; the strengths go from 0 to 1.
struct Paint {
    Color color = Color::White();
    int slot = 0;
    float glow = 0, window = 0, gloss = 0;
    float swing = 0, swingPivot = 0;
};

/// Loose painted triangles: what shapes are made of until they become a mesh.
struct Geometry {
    struct Face {
        /// Clockwise as seen from outside.
        std::array<Vector3, 3> corners;
        std::array<Vector3, 3> normals;
        Paint paint;

        Vector3 Normal() const { return Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0])); }
    };
    /// A cross-section of a solid. The paint is that of the band that starts at it.
    struct Ring {
        std::vector<Vector3> points;
        Paint paint;
    };

    std::vector<Face> faces;

    /// A triangle without area is dropped.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, const Paint& paint);
    /// A shape that lies at `height` and faces up; the outlines' y becomes z.
    void AddFlat(std::span<const Polygon> outlines, float height, const Paint& paint);
    /// A closed solid through rings of equally many points. It faces outward whichever way the rings run.
    void AddSolid(std::span<const Ring> rings);
    /// A matrix that mirrors leaves the faces facing outward.
    void Append(const Geometry& other, const Matrix4& matrix);

    /// Blends the shading across edges that are flatter than `degrees`.
    void Smooth(float degrees);
    /// Projects flat shapes onto the faces that look towards them, each lifted off the surface by its height.
    /// `view` turns this geometry so that the side to be painted faces up.
    Geometry Projected(const Geometry& decals, const Matrix4& view) const;

    /// An empty box at the origin if there are no faces.
    Bounds CalculateBounds() const;
    /// The solid faces, or else the see-through ones.
    MeshData ToMesh(bool translucent) const;
};

}  // namespace paxhaven
