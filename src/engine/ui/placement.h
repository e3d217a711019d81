#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/reflect/codec.h"

// Throughout the interface an axis is 0 for X and 1 for Y, and Y points up.

namespace paxhaven {

/// A point or a span of a rectangle on each axis, in fractions of its size.
struct Anchor {
    Vector2 min{0.5F};
    Vector2 max = min;

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    Vector2 Middle() const { return (min + max) / 2.0F; }
    bool operator==(const Anchor&) const = default;
};

/// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    /// At the low end of an axis, and at its high end.
    Vector2 Before() const { return {left, bottom}; }
    Vector2 After() const { return {right, top}; }
    Vector2 Total() const { return Before() + After(); }
    Rect Shrink(const Rect& rect) const { return Rect::FromMinMax(rect.Min() + Before(), rect.Max() - After()); }
    Rect Grow(const Rect& rect) const { return Rect::FromMinMax(rect.Min() - Before(), rect.Max() + After()); }
    bool operator==(const Insets&) const = default;
};

/// A name such as "top-left", "center", "stretch" or "top-stretch"; `[x, y]`; or `[minX, minY, maxX, maxY]`.
DECLARE_CODEC(Anchor, Other);
/// One number, `[horizontal, vertical]`, `[left, top, right, bottom]`, or a map such as `{top: 8}`.
DECLARE_CODEC(Insets, Other);

/// What content says about the place of a rectangle. It is kept whole so that its keys may come in any order.
struct RectPlacement {
    REFLECTED(RectPlacement);

    std::optional<Anchor> anchor;
    std::optional<Vector2> pivot;
    std::array<std::optional<float>, 2> size;
    Vector2 offset{0};
    Insets margin;
    /// What offset and margin have added to the position.
    Vector2 shift{0};
};

}  // namespace paxhaven
