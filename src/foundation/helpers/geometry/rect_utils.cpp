/*
 * Tests how upright rectangles lie to each other, finds free room among obstacles, and carries
 * rectangles through a transform. The conversions share one path: the four local corners are
 * transformed one by one, then GetMinMax gives the extremes from which an upright rectangle is
 * built. The search for a clear place works on offsets from the starting rectangle, trying the
 * cheapest open one and adding the ways round whatever that one meets.
 */
#include "foundation/helpers/geometry/rect_utils.h"

#include <algorithm>
#include <vector>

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

bool Encloses(Rect outer, Rect inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

std::optional<Vector2> NearestClearPlace(Rect rect, std::span<const Obstacle> obstacles, float air,
                                         std::optional<Rect> within, std::optional<Rect> toward) {
    const auto at = [&](Vector2 place) { return Rect::FromMinMax(rect.Min() + place, rect.Max() + place); };
    // How far apart from `toward` it lies there, then how far it moved.
    const auto cost = [&](Vector2 place) {
        if (!toward) return std::pair(0.0F, glm::length(place));
        const Rect moved = at(place);
        // The gap on each axis, or 0 where the two ranges meet: a part from x = 100 on and a moved
        // rectangle ending at 90 are 10 apart.
        const Vector2 apart(std::max({toward->x - moved.Max().x, moved.x - toward->Max().x, 0.0F}),
                            std::max({toward->y - moved.Max().y, moved.y - toward->Max().y, 0.0F}));
        // Pairs compare by their first value, so the distance moved only decides between places
        // equally far from `toward`.
        return std::pair(glm::length(apart), glm::length(place));
    };
    const auto met = [&](const Rect& moved) {
        return std::ranges::find_if(obstacles, [&](const Obstacle& obstacle) {
            return Rect::FromMinMax(obstacle.area.Min() - Vector2(air), obstacle.area.Max() + Vector2(air))
                .Overlaps(moved);
        });
    };
    // `places` holds the offsets still to try, `seen` every offset ever queued, so that one
    // already tried is not queued again. Staying put is the first try and is not checked against
    // `within`.
    std::vector<Vector2> places{Vector2(0)}, seen{Vector2(0)};
    // A few tries for each obstacle, so that the search ends where every way leads into another.
    const std::size_t most = 4 * obstacles.size() + 4;
    for (std::size_t tries = 0; tries < most && !places.empty(); ++tries) {
        const auto nearest = std::ranges::min_element(places, {}, cost);
        const Vector2 place = *nearest;
        // Erasing invalidates the iterator, which is why the offset was copied out before.
        places.erase(nearest);
        const Rect moved = at(place);
        const auto obstacle = met(moved);
        if (obstacle == obstacles.end()) return place;
        const Rect& area = obstacle->area;
        // With air 2 this is 3. A rectangle from x = 0 to 10 that meets an obstacle from 5 to 15
        // can go left by 5 - 3 - 10 = -8, to end at 2, or right by 15 + 3 - 0 = 18, to start at
        // 18.
        const float beyond = air + 1;
        // Beside it, where that is allowed, then over and under it.
        const std::array<Vector2, 4> steps{
            Vector2(area.x - beyond - moved.Max().x, 0), Vector2(area.Max().x + beyond - moved.x, 0),
            Vector2(0, area.Max().y + beyond - moved.y), Vector2(0, area.y - beyond - moved.Max().y)};
        // The two sideways steps come first in the array, so starting at 2 leaves just those over
        // and under.
        for (const Vector2& step : std::span(steps).subspan(obstacle->sideways ? 0 : 2)) {
            const Vector2 next = place + step;
            // Offsets less than half a pixel apart count as the same place, since rounding may
            // keep them from being equal.
            const auto again = [&](Vector2 other) { return glm::length(other - next) < 0.5F; };
            if ((within && !Encloses(*within, at(next))) || std::ranges::any_of(seen, again)) continue;
            places.push_back(next);
            seen.push_back(next);
        }
    }
    return std::nullopt;
}

std::optional<Vector2> NearestClearPlace(Rect rect, std::span<const Rect> areas, float air,
                                         std::optional<Rect> within) {
    std::vector<Obstacle> obstacles;
    obstacles.reserve(areas.size());
    // `sideways` keeps its default of true.
    for (const Rect& area : areas) obstacles.push_back({area});
    return NearestClearPlace(rect, obstacles, air, within);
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
        // The rectangle lies at local height 0. The height after the transform is dropped, so a
        // tilted one gives its outline as seen from straight above.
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
    // The lowest float, not numeric_limits::min(), which is the smallest positive one and would be
    // wrong for points that are all negative.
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
