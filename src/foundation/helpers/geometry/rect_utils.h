#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/math.h"

namespace paxhaven {

class Transform;

namespace RectUtils {

/// Low-low, low-high, high-high, high-low.
using Corners = std::array<Vector2, 4>;

Rect GetRect(Vector2 center, Vector2 size);
/// A rectangle's low edges are inside it and its high edges outside, so none contains itself.
bool IsContaining(Rect container, Rect content);
/// Whether `inner` lies wholly in `outer`, their edges included.
bool Encloses(Rect outer, Rect inner);
/// They overlap or one contains the other. Sharing an edge is not enough.
bool AreColliding(Rect a, Rect b);
inline bool Collides(Rect a, Rect b) {
    return AreColliding(a, b);
}

Corners GetLocalCorners(Rect rect);
/// For a rectangle on the transform's ground plane: y stands for z, before and after.
Corners GetWorldCorners(Rect localRect, const Transform& transform);
/// For a rectangle in the transform's xy plane.
Corners GetScreenCorners(Rect localRect, const Transform& transform);
/// With no points, the minimum is the largest float and the maximum the lowest.
std::pair<Vector2, Vector2> GetMinMax(std::span<const Vector2> points);

/// A part of the screen that a search for a clear place goes round.
struct Obstacle {
    Rect area;
    /// Whether it may be left beside it, to its left or right, and not only over or under it: beside a row of buttons,
    /// a bubble would be read as one more of them.
    bool sideways = true;
};

/// How far what lies at `rect` moves to the nearest place that meets none of `obstacles`, each grown by `air`: of the
/// places beside, over or under each obstacle that it meets, one after the other, the nearest to where it lies that
/// meets none, and lies wholly in `within` where that is given (where it lies already counts however it lies). Each
/// place is a pixel beyond the air, so that rounding leaves it clear. Empty where there is none. With `toward`, the
/// places nearest to that part of the screen come first, any that meets it before all others, and of those the
/// nearest to where it lies: a bubble pushed off its building stays as near it as it may.
std::optional<Vector2> NearestClearPlace(Rect rect, std::span<const Obstacle> obstacles, float air = 0,
                                         std::optional<Rect> within = std::nullopt,
                                         std::optional<Rect> toward = std::nullopt);
/// Where each of `areas` may be left on any side.
std::optional<Vector2> NearestClearPlace(Rect rect, std::span<const Rect> areas, float air = 0,
                                         std::optional<Rect> within = std::nullopt);

/// The smallest upright rectangles around those corners.
Rect ToWorldRect(Rect localRect, const Transform& transform);
Rect ToScreenRect(Rect localRect, const Transform& transform);

}  // namespace RectUtils

}  // namespace paxhaven
