#include "foundation/helpers/geometry/rect_utils.h"

#include "engine/scene/transform.h"
#include "foundation/helpers/geometry/vectors.h"

namespace paxhaven::RectUtils {
namespace {

Rect Around(const Corners& corners) {
    const auto [min, max] = GetMinMax(corners);
    return Rect::FromMinMax(min, max);
}

}  // namespace

Rect GetRect(Vector2 center, Vector2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

bool IsContaining(Rect container, Rect content) {
    return container.Contains(content.Min()) && container.Contains(content.Max());
}

bool AreColliding(Rect a, Rect b) {
    return IsContaining(a, b) || a.Overlaps(b) || IsContaining(b, a);
}

Corners GetLocalCorners(Rect rect) {
    return {rect.Min(), Vector2(rect.x, rect.Max().y), rect.Max(), Vector2(rect.Max().x, rect.y)};
}

Corners GetWorldCorners(Rect localRect, const Transform& transform) {
    Corners corners = GetLocalCorners(localRect);
    for (Vector2& corner : corners) {
        corner = VectorExtensions::To2D(transform.TransformPoint(VectorExtensions::To3D(corner)));
    }
    return corners;
}

Corners GetScreenCorners(Rect localRect, const Transform& transform) {
    Corners corners = GetLocalCorners(localRect);
    for (Vector2& corner : corners) corner = Vector2(transform.TransformPoint(Vector3(corner, 0)));
    return corners;
}

std::pair<Vector2, Vector2> GetMinMax(std::span<const Vector2> points) {
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Vector2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max};
}

Rect ToWorldRect(Rect localRect, const Transform& transform) {
    return Around(GetWorldCorners(localRect, transform));
}

Rect ToScreenRect(Rect localRect, const Transform& transform) {
    return Around(GetScreenCorners(localRect, transform));
}

}  // namespace paxhaven::RectUtils
