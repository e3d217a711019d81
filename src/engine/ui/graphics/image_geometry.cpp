/*
 * Turns a picture laid over a rectangle into mesh geometry: a single quad, a grid of quads, or a
 * fan of triangles. Places on the rectangle and in the picture are found from fractions, so the
 * two stay matched when a patch is cut or grown. The sliced form cuts each axis into strips and
 * crosses the rows with the columns. What is drawn is appended to the mesh, and nothing is kept
 * between calls.
 */
#include "engine/ui/graphics/image_geometry.h"

namespace paxhaven {
namespace {

/// Tiles grow rather than exceed this count along one side.
constexpr float kMostTiles = 256;

/// A stretch of one axis, and the fractions of the picture that it shows.
struct Strip {
    float from, to, pictureFrom, pictureTo;
    bool isMiddle;
};

// With a picture of 30, borders of 10 and a length of 95, the middle runs from 10 to 85 in tiles
// of 10. That makes eight, the last only 5 long and showing the picture from 1/3 to 1/2.
std::vector<Strip> StripsOf(const ImageSlices& slices, int axis, float length, float borderScale) {
    const float picture = slices.pictureSize[axis];
    const float before = slices.border[axis], after = slices.border[axis + 2];
    const float from = before * borderScale, to = length - after * borderScale;
    const float pictureFrom = before / picture, pictureTo = 1 - after / picture;

    std::vector<Strip> strips{{0, from, 0, pictureFrom, false}};
    const float middle = picture - before - after;
    // Stretching is a single tile as long as the whole middle, and so is tiling when the borders
    // leave no middle to repeat.
    const float tile = slices.tiled && middle > 0 ? std::max(middle, (to - from) / kMostTiles) : to - from;
    for (int i = 0; tile > 0 && i < CeilToInt((to - from) / tile); ++i) {
        const float start = from + i * tile, end = std::min(start + tile, to);
        strips.push_back({start, end, pictureFrom, Lerp(pictureFrom, pictureTo, (end - start) / tile), true});
    }
    strips.push_back({to, length, pictureTo, 1, false});
    // A border of 0, or a middle that the borders have used up, would only add empty quads.
    std::erase_if(strips, [](const Strip& strip) { return !(strip.to > strip.from); });
    return strips;
}

Rect PartOf(const Rect& rect, Vector2 from, Vector2 to) {
    return Rect::FromMinMax(PointIn(rect, from), PointIn(rect, to));
}

}  // namespace

ImagePatch ImagePatch::Part(Vector2 from, Vector2 to) const {
    return {PartOf(rect, from, to), PartOf(uv, from, to), look, shapeCenter};
}

// The picture grows by the same fractions and so keeps its scale: a margin of 5 on a width of 100
// reaches from -0.05 to 1.05 of both.
ImagePatch ImagePatch::Grown(float margin) const {
    const Vector2 fractions = margin / rect.Size();
    return Part(-fractions, 1.0F + fractions);
}

void AddPatch(UiMesh& mesh, const ImagePatch& patch) {
    mesh.AddRect(patch.rect, patch.uv, patch.look, patch.shapeCenter);
}

void AddSlicedPatch(UiMesh& mesh, const ImagePatch& patch, const ImageSlices& slices) {
    const Vector2 size = patch.rect.Size();
    float borderScale = 1;
    for (int axis : {0, 1}) {
        const float borders = slices.border[axis] + slices.border[axis + 2];
        // One scale serves both axes, so that corners keep their proportions: borders of 20 and 20
        // in a width of 30 shrink to 0.75, and those of the height with them.
        if (borders > size[axis]) borderScale = std::min(borderScale, size[axis] / borders);
    }
    const std::vector<Strip> columns = StripsOf(slices, 0, size.x, borderScale);
    for (const Strip& row : StripsOf(slices, 1, size.y, borderScale)) {
        for (const Strip& column : columns) {
            if (row.isMiddle && column.isMiddle && !slices.fillCenter) continue;
            const Vector2 origin = patch.rect.Min();
            mesh.AddRect(Rect::FromMinMax(origin + Vector2(column.from, row.from), origin + Vector2(column.to, row.to)),
                         PartOf(patch.uv, {column.pictureFrom, row.pictureFrom}, {column.pictureTo, row.pictureTo}),
                         patch.look, patch.shapeCenter);
        }
    }
}

void AddPatchSector(UiMesh& mesh, const ImagePatch& patch, Vector2 center, float fromDegrees, float sweepDegrees) {
    // Seen from the centre, the patch is a square whose corners lie at the odd multiples of 45 degrees.
    const Vector2 reach = glm::max(center, 1.0F - center);
    const auto addVertex = [&](Vector2 fractions) {
        UiVertex vertex = patch.look;
        vertex.position = PointIn(patch.rect, fractions);
        vertex.uv = PointIn(patch.uv, fractions);
        vertex.shapePoint = vertex.position - patch.shapeCenter;
        mesh.vertices.push_back(vertex);
    };
    const auto addRimVertex = [&](float degrees) {
        const Vector2 direction(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
        // Dividing by the larger part moves the point from the circle out to the square.
        addVertex(center + reach * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // A negative sweep is taken from its other end, so that the triangles wind the same way for
    // both signs.
    const float first = std::min(fromDegrees, fromDegrees + sweepDegrees);
    const float last = first + std::abs(sweepDegrees);
    const int hub = mesh.VertexCount();
    addVertex(center);
    addRimVertex(first);
    // Begins at the first corner past `first`: 30 gives 45, but 45 gives 135, so a corner at
    // either end is not added twice. Without these vertices the fan would cut straight across the
    // corners.
    for (float corner = std::floor((first + 45) / 90) * 90 + 45; corner < last; corner += 90) addRimVertex(corner);
    addRimVertex(last);
    for (int i = hub + 2; i < mesh.VertexCount(); ++i) mesh.AddTriangle(hub, i - 1, i);
}

Rect FitInside(const Rect& rect, Vector2 proportions) {
    // Written as a negation so that NaN is turned away too.
    if (!(proportions.x > 0 && proportions.y > 0)) return rect;
    const Vector2 half = proportions * std::min(rect.width / proportions.x, rect.height / proportions.y) / 2.0F;
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

}  // namespace paxhaven
