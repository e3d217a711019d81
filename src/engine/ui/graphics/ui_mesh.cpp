/*
 * Collects the vertices, indices and textures of one graphic, piece by piece. Rectangles and
 * strokes both end as quads, numbered from the current vertex count, so a piece can follow
 * whatever is there already. Round edges take no extra triangles: each corner carries a shape and
 * its own place relative to that shape's centre, from which the shader cuts the edge.
 */
#include "engine/ui/graphics/ui_mesh.h"

namespace paxhaven {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    textures.clear();
}

std::uint8_t UiMesh::UseTexture(const Ref<Texture>& texture) {
    const std::size_t index = std::ranges::find(textures, texture) - textures.begin();
    // A sixth texture is not added and gets the number 5, which names no entry.
    if (index == textures.size() && index < kMostTextures) textures.push_back(texture);
    return static_cast<std::uint8_t>(index);
}

void UiMesh::AddVertex(Vector2 position, Color color, Vector2 uv) {
    vertices.push_back({position, Color32::From(color), uv});
}

void UiMesh::AddTriangle(int a, int b, int c) {
    for (int index : {a, b, c}) indices.push_back(index);
}

void UiMesh::AddQuad(const std::array<UiVertex, 4>& corners) {
    const int first = VertexCount();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void UiMesh::AddRect(const Rect& rect, const Rect& uv, const UiVertex& look, Vector2 shapeCenter) {
    std::array<UiVertex, 4> corners{look, look, look, look};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].position = PointIn(rect, kUnitCorners[i]);
        corners[i].uv = PointIn(uv, kUnitCorners[i]);
        corners[i].shapePoint = corners[i].position - shapeCenter;
    }
    AddQuad(corners);
}

void UiMesh::AddLine(Vector2 from, Vector2 to, float thickness, Color color) {
    constexpr float kRoomForSmoothing = 2;
    // Points that coincide have no direction to normalize, so the stroke becomes a dot.
    const Vector2 along = from == to ? Vector2(1, 0) : Normalized(to - from);
    const Vector2 across(-along.y, along.x);
    // From (0, 0) to (10, 0) with thickness 4, the half size is (7, 2) and the radius 2: the round
    // ends reach 2 beyond the points.
    const UiShape shape{.halfSize = Vector2(glm::distance(from, to) + thickness, thickness) / 2.0F,
                        .radius = thickness / 2};
    std::array<UiVertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The quad is larger than the shape on each side, or the fading edge would be clipped.
        const Vector2 point = (kUnitCorners[i] * 2.0F - 1.0F) * (shape.halfSize + kRoomForSmoothing);
        corners[i] = {.position = (from + to) / 2.0F + along * point.x + across * point.y,
                      .color = Color32::From(color),
                      .paint = UiPaint::Plain,
                      .shapePoint = point,
                      .shape = shape};
    }
    AddQuad(corners);
}

Rect TransformedRect(const Rect& rect, const Matrix4& matrix) {
    const Bounds bounds =
        Bounds{Vector3(rect.Center(), 0), Vector3(glm::abs(rect.Size()) / 2.0F, 0)}.Transformed(matrix);
    return Rect::FromMinMax(bounds.Min(), bounds.Max());
}

}  // namespace paxhaven
