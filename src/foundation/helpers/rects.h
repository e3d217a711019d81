/*
 * Computes new rectangles from old ones by moving, resizing, aligning and dividing them. Most
 * helpers are thin layers over a few basic ones, namely the four-margin Expand, SetPosition,
 * SetMin, SetMax and SetSize, so a change to one of these reaches those built on it. The basic
 * ones differ in what they hold still: SetPosition keeps the size, SetMin and SetMax keep the
 * opposite corner, and SetSize keeps x and y.
 */
#pragma once

#include <algorithm>

#include "engine/core/math.h"

/// Each helper gives a changed copy. "Top" is the side of the low Y.
namespace paxhaven::Rects {

// Growing and padding. Negative margins do the opposite.
inline Rect Expand(Rect r, float left, float right, float top, float bottom) {
    // The origin moves by the left and top margins alone, while the size grows by both margins of
    // an axis: x 10 and width 100 with left 5 and right 15 give x 5 and width 120.
    return {r.x - left, r.y - top, r.width + left + right, r.height + top + bottom};
}
inline Rect Expand(Rect r, float dx, float dy) {
    return Expand(r, dx, dx, dy, dy);
}
inline Rect Expand(Rect r, float margin) {
    return Expand(r, margin, margin);
}
inline Rect ExpandTo(Rect r, Vector2 point) {
    // A point inside leaves the edges where they are; one outside moves just the edges it lies
    // beyond.
    return Rect::FromMinMax(glm::min(r.Min(), point), glm::max(r.Max(), point));
}
inline Rect Padding(Rect r, float padding) {
    // The padding comes off both sides and is not limited here: 10 on a width of 15 gives a width
    // of -5.
    return Expand(r, -padding);
}
inline Rect HorizontalPadding(Rect r, float padding) {
    return Expand(r, -padding, 0);
}
inline Rect VerticalPadding(Rect r, float padding) {
    return Expand(r, 0, -padding);
}

// Moving.
inline Rect SetPosition(Rect r, Vector2 position) {
    return {position.x, position.y, r.width, r.height};
}
inline Rect AddPosition(Rect r, Vector2 offset) {
    return SetPosition(r, r.Min() + offset);
}
inline Rect ResetPosition(Rect r) {
    return SetPosition(r, {0, 0});
}
inline Rect SetX(Rect r, float x) {
    return SetPosition(r, {x, r.y});
}
inline Rect SetY(Rect r, float y) {
    return SetPosition(r, {r.x, y});
}
inline Rect AddX(Rect r, float d) {
    return SetX(r, r.x + d);
}
inline Rect SubX(Rect r, float d) {
    return AddX(r, -d);
}
inline Rect AddY(Rect r, float d) {
    return SetY(r, r.y + d);
}
inline Rect SubY(Rect r, float d) {
    return AddY(r, -d);
}
inline Rect SetCenter(Rect r, Vector2 center) {
    return AddPosition(r, center - r.Center());
}
inline Rect SetCenterX(Rect r, float x) {
    // x is the low edge, so half the width comes off: centre 50 and width 20 give x 40.
    return SetX(r, x - r.width / 2);
}
inline Rect SetCenterY(Rect r, float y) {
    return SetY(r, y - r.height / 2);
}

// Moving a corner or an edge while the opposite one stays.
inline Rect SetMin(Rect r, Vector2 min) {
    return Rect::FromMinMax(min, r.Max());
}
inline Rect SetMax(Rect r, Vector2 max) {
    return Rect::FromMinMax(r.Min(), max);
}
inline Rect AddMin(Rect r, Vector2 d) {
    return SetMin(r, r.Min() + d);
}
inline Rect SubMin(Rect r, Vector2 d) {
    return AddMin(r, -d);
}
inline Rect SetXMin(Rect r, float x) {
    return SetMin(r, {x, r.Min().y});
}
inline Rect SetYMin(Rect r, float y) {
    return SetMin(r, {r.Min().x, y});
}
inline Rect AddXMin(Rect r, float d) {
    return AddMin(r, {d, 0});
}
inline Rect AddYMin(Rect r, float d) {
    return AddMin(r, {0, d});
}
inline Rect SubXMin(Rect r, float d) {
    // Lowering the low edge widens the rectangle: x 10 and width 20 with d 5 give x 5 and width
    // 25. The same subtraction at the high edge, in SubXMax, narrows it.
    return SubMin(r, {d, 0});
}
inline Rect SubYMin(Rect r, float d) {
    return SubMin(r, {0, d});
}
inline Rect AddMax(Rect r, Vector2 d) {
    return SetMax(r, r.Max() + d);
}
inline Rect SubMax(Rect r, Vector2 d) {
    return AddMax(r, -d);
}
inline Rect SetXMax(Rect r, float x) {
    return SetMax(r, {x, r.Max().y});
}
inline Rect SetYMax(Rect r, float y) {
    return SetMax(r, {r.Max().x, y});
}
inline Rect AddXMax(Rect r, float d) {
    return AddMax(r, {d, 0});
}
inline Rect AddYMax(Rect r, float d) {
    return AddMax(r, {0, d});
}
inline Rect SubXMax(Rect r, float d) {
    return SubMax(r, {d, 0});
}
inline Rect SubYMax(Rect r, float d) {
    return SubMax(r, {0, d});
}

// Resizing from the low corner.
inline Rect SetSize(Rect r, Vector2 size) {
    return {r.x, r.y, size.x, size.y};
}
inline Rect SetWidth(Rect r, float width) {
    return SetSize(r, {width, r.height});
}
inline Rect SetHeight(Rect r, float height) {
    return SetSize(r, {r.width, height});
}
inline Rect MinWidth(Rect r, float least) {
    // The argument is a lower bound, hence the max: with a least of 50, a width of 30 becomes 50
    // and one of 80 stays.
    return SetWidth(r, std::max(r.width, least));
}
inline Rect MaxWidth(Rect r, float most) {
    return SetWidth(r, std::min(r.width, most));
}
inline Rect MinHeight(Rect r, float least) {
    return SetHeight(r, std::max(r.height, least));
}
inline Rect MaxHeight(Rect r, float most) {
    return SetHeight(r, std::min(r.height, most));
}

// A rectangle of the given size, aligned inside `r`.
inline Rect AlignLeft(Rect r, float width) {
    return SetWidth(r, width);
}
inline Rect AlignRight(Rect r, float width) {
    // Holds the right edge and sets the left one `width` before it: 0..100 with width 30 becomes
    // 70..100.
    return SetXMin(r, r.Max().x - width);
}
inline Rect AlignTop(Rect r, float height) {
    return SetHeight(r, height);
}
inline Rect AlignBottom(Rect r, float height) {
    return SetYMin(r, r.Max().y - height);
}
inline Rect AlignCenterXY(Rect r, Vector2 size) {
    // Resizing from the low corner shifts the centre, so the centre of the unchanged `r` is put
    // back afterwards.
    return SetCenter(SetSize(r, size), r.Center());
}
inline Rect AlignCenterX(Rect r, float width) {
    return AlignCenterXY(r, {width, r.height});
}
inline Rect AlignCenterY(Rect r, float height) {
    return AlignCenterXY(r, {r.width, height});
}
inline Rect AlignCenter(Rect r, float width) {
    return AlignCenterX(r, width);
}
inline Rect AlignMiddle(Rect r, float height) {
    return AlignCenterY(r, height);
}

// One of several equal parts. Grids are counted row by row.
inline Rect Split(Rect r, int index, int count) {
    // A width of 90 in three parts puts index 2 at 60 from the left, 30 wide. The index is not
    // limited, and `count` is a divisor that must not be zero.
    return AddX(SetWidth(r, r.width / count), r.width / count * index);
}
inline Rect SplitVertical(Rect r, int index, int count) {
    return AddY(SetHeight(r, r.height / count), r.height / count * index);
}
inline Rect SplitTableGrid(Rect r, int columns, float rowHeight, int index) {
    // Integer division and remainder by zero are undefined, so there is at least one column.
    columns = std::max(columns, 1);
    // The remainder picks the column and the quotient the row: index 7 in 3 columns is column 1 of
    // row 2. The height of `r` is not consulted, so rows can run past it.
    return AddY(SetHeight(Split(r, index % columns, columns), rowHeight), rowHeight * (index / columns));
}
inline Rect SplitGrid(Rect r, Vector2 cell, int index) {
    const int columns = std::max(FloorToInt(r.width / cell.x), 1);
    // Trimming the width to whole cells makes each column exactly one cell wide: a width of 100
    // with cells of 30 becomes 90 in 3 columns.
    return SplitTableGrid(SetWidth(r, cell.x * columns), columns, cell.y, index);
}

}  // namespace paxhaven::Rects
