#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/color32.h"

namespace paxhaven {

class Texture;

/// What a triangle's colour is multiplied by. The interface's shader has the same numbers.
enum class UiPaint : std::uint8_t {
    Plain,
    /// The texture that the vertex names.
    Picture,
    /// A bitmap of the glyph atlas.
    Glyph,
    /// A distance field of the glyph atlas.
    GlyphField,
};

/// A rounded rectangle that the shader cuts out of a triangle, smooth at any scale.
struct UiShape {
    Vector2 halfSize;
    /// Negative cuts nothing.
    float radius = -1;
    /// When positive, only a band this wide inside the edge is kept. A GlyphField grows by this many of its pixels.
    float stroke = 0;
    /// The width over which the edge fades.
    float blur = 0;
};

struct UiVertex {
    /// In the graphic's own space, whose origin is its pivot.
    Vector2 position;
    Color32 color = Color32::White();
    Vector2 uv;
    UiPaint paint = UiPaint::Picture;
    /// Which of the mesh's textures a Picture shows. Where there is none, it is Plain.
    std::uint8_t texture = 0;
    /// Shadows and borders keep their colour under a gradient.
    bool isDecoration = false;
    /// The position, measured from the centre of `shape`.
    Vector2 shapePoint;
    UiShape shape;
};

/// The triangles of one graphic. They are drawn in order, and from both sides.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// At most kMostTextures.
    std::vector<Ref<Texture>> textures;

    static constexpr std::size_t kMostTextures = 5;

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    void Clear();
    /// The number by which a vertex names the texture.
    std::uint8_t UseTexture(const Ref<Texture>& texture);

    void AddVertex(Vector2 position, Color color, Vector2 uv = {});
    void AddTriangle(int a, int b, int c);
    /// The corners go round the quad.
    void AddQuad(const std::array<UiVertex, 4>& corners);
    /// `look` gives all but the position, the UV and the shape point, which is measured from `shapeCenter`.
    void AddRect(const Rect& rect, const Rect& uv, const UiVertex& look, Vector2 shapeCenter = {});
    /// A straight stroke with round, smooth ends.
    void AddLine(Vector2 from, Vector2 to, float thickness, Color color);
};

/// Bottom left, top left, top right, bottom right.
inline constexpr std::array<Vector2, 4> kUnitCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

/// The point of a rectangle that lies at these fractions of its width and height.
inline Vector2 PointIn(const Rect& rect, Vector2 fractions) {
    return rect.Min() + rect.Size() * fractions;
}

/// The upright rectangle around one that is transformed.
Rect TransformedRect(const Rect& rect, const Matrix4& matrix);

}  // namespace paxhaven
