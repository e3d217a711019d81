#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/color32.h"

namespace paxhaven {

/// How many colours a renderer can paint its mesh in: a livery's, or a figure's clothes, hair and skin.
inline constexpr int kPaintSlots = 4;

struct MeshVertex {
    Vector3 position;
    Vector3 normal = kUp;
    /// (0, 0) is the bottom left corner of the texture.
    Vector2 uv;
    Color32 color = Color32::White();

    /// 0 for none, or the paint slot, from 1 to kPaintSlots, whose colour multiplies `color`.
    std::uint8_t paint = 0;
    /// At night the surface shines in its own colour, fully at 255: lamps, screens.
    std::uint8_t emission = 0;
    /// At night the surface shows the warm light of a room behind it, fully at 255: windows.
    std::uint8_t window = 0;
    /// How much the surface mirrors the sun and the sky: 0 for concrete, 255 for glass.
    std::uint8_t gloss = 0;

    /// In a walk cycle the vertex swings this many degrees each way. Limbs of opposite sign alternate.
    float swing = 0;
    /// The height of the hip or shoulder that it swings about. The axis is parallel to X, at Z = 0.
    float swingPivot = 0;

    bool operator==(const MeshVertex&) const = default;
};

/// The box around vertices and the lowest pivot of a limb that swings among them, taken one vertex after another.
class VertexExtent {
public:
    void Add(const MeshVertex& vertex);
    /// An empty box at the origin if no vertex was added.
    Bounds Box() const;
    /// 0 if no vertex swings.
    float LowestPivot() const { return _lowest; }

private:
    Vector3 _min{0}, _max{0};
    float _lowest = 0;
    bool _any = false;
};

/// Triangles in memory. The corners (a, b, c) of one run clockwise seen from its front, so that
/// cross(b - a, c - a) points outward.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// One unit on each side, around the origin.
    static MeshData Cube();
    /// One unit on each side, around the origin, in the XY plane and facing -Z.
    static MeshData Quad();
    /// One unit on each side, around the origin, facing up.
    static MeshData Plane();

    bool IsEmpty() const { return indices.empty(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    /// An empty box at the origin if there are no vertices.
    Bounds CalculateBounds() const;

    /// Adds a flat-shaded triangle whose vertices take everything but position and normal from `surface`.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, const MeshVertex& surface = {});
    /// The same for four corners, whose UVs are (0, 0), (0, 1), (1, 1) and (1, 0).
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, const MeshVertex& surface = {});
    /// Adds a transformed copy of another mesh. A mirroring matrix keeps the faces outward.
    void Append(const MeshData& other, const Matrix4& matrix = Matrix4(1));
    /// Gives each vertex the mean normal of the triangles that use it.
    void RecalculateNormals();
    /// How a triangle's surface is closed. What lies nearest of a closed surface, seen from anywhere outside it, faces
    /// that way, so the triangles that face away from the sun may be left out of a shadow; of a surface open only along
    /// its lowest edges, as a box without a bottom, so may they while the sun shines from above the opening. A flat
    /// triangle of an open surface that faces up, with others of the mesh that face up under the whole of it and less
    /// than kPaintedHeight below, such as a marking on the ground, is `Painted` on them: it casts no shadow on them
    /// that a map whose lookups rise above that height shows.
    enum class Closure : std::uint8_t { Open, Closed, OpenBelow, Painted };
    static constexpr float kPaintedHeight = 0.1F;
    /// For each triangle, whether it belongs to a closed surface: one whose every edge is met by others of its
    /// triangles running the other way, along the whole of its length. Corners less than a millimetre apart are one.
    std::vector<Closure> ClosedTriangles() const;
};

}  // namespace paxhaven
