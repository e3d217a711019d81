/*
 * Works out where rows lie from two tables: the size of each item along the expanding axis, and
 * the start of each line, summed from those sizes on demand. Insertion, removal, moving and
 * resizing edit the sizes and cut the line starts back to the part that still holds; LineStart
 * fills them in again for the next query. Positions and counts must lie within the list, as they
 * index the sizes directly.
 */
#include "ui/framework/lists/layouts/flexible_layout.h"

#include <numeric>

#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/lists/scrolling/recycler_view_scroll_rect.h"

namespace paxhaven {
namespace {

/// Sizes that differ by no more are the same.
constexpr float kEpsilonSizeDifference = 0.1F;

}  // namespace

REFLECT(FlexibleLayout, _childSizeControl, _childAlignmentOnFixedAxis, _consideredNextItemAnchor);
REFLECT(LinearLayout, _spacing);
REFLECT(GridLayout, _cellCountOnFixedAxis, _spacing, _centerShortLine);

// Extends the table one line at a time up to the line asked for. Sizes 10, 30, 20 with two cells
// to a line and a gap of 5 give starts 0, 35 and 60; the last is the end of the list plus one gap,
// which callers take off again.
float FlexibleLayout::LineStart(int line) const {
    line = std::min(line, LineCount());
    while (std::ssize(_lineStarts) <= line) {
        const int first = (static_cast<int>(_lineStarts.size()) - 1) * CellsPerLine();
        float size = 0;
        for (int i = first; i < std::min(first + CellsPerLine(), ItemCount()); ++i)
            size = std::max(size, _itemSizes[i]);
        _lineStarts.push_back(_lineStarts.back() + size + Gap());
    }
    return static_cast<float>(_lineStarts[line]);
}

void FlexibleLayout::ForgetLinesFrom(int position) {
    _lineStarts.resize(std::min<std::size_t>(_lineStarts.size(), position / CellsPerLine() + 1));
}

Layout::Span FlexibleLayout::GetSpan(int position) const {
    const int line = position / CellsPerLine();
    const float padding = PaddingOffset();
    return {padding + LineStart(line), padding + LineStart(line + 1) - Gap()};
}

float FlexibleLayout::ComputeTotalSize() const {
    return Padding().Total()[ExpandingAxis()] + (ItemCount() > 0 ? LineStart(LineCount()) - Gap() : 0);
}

int FlexibleLayout::GetAdapterPosition(float offset) const {
    // This call also fills the whole table, which the binary search below relies on.
    if (offset >= LineStart(LineCount())) return ItemCount();
    if (offset <= 0) return 0;
    const int line = static_cast<int>(std::ranges::upper_bound(_lineStarts, offset) - _lineStarts.begin()) - 1;
    const float size = LineStart(line + 1) - LineStart(line) - Gap();
    const float passed = size * Clamp01(_consideredNextItemAnchor) + Gap() * Clamp01(_consideredNextItemAnchor - 1);
    return std::min((offset >= LineStart(line) + passed ? line + 1 : line) * CellsPerLine(), ItemCount());
}

void FlexibleLayout::ComputeRectTransform(ViewHolder& holder) const {
    const int along = ExpandingAxis(), across = FixedAxis();
    const auto cells = static_cast<float>(CellsPerLine());
    const float gap = Spacing()[across];
    const float room = GetScrollRect().Viewport()->Size()[across] - Padding().Total()[across];
    // Room of 340 with three cells and gaps of 20 leaves (340 - 40) / 3 = 100 for each cell.
    const float cell = (room - gap * (cells - 1)) / cells;

    RectTransform& rect = holder.GetRectTransform();
    if (_childSizeControl == ChildSizeControl::Expand ||
        (_childSizeControl == ChildSizeControl::Fit && cell < rect.Size()[across]))
        rect.SetSize(across, cell);

    // Read only now, as the resize above may have changed it and the centre depends on it.
    const Vector2 size = rect.Size();
    const int position = holder.AdapterPosition();
    const Span span = GetSpan(position);
    const auto column = static_cast<float>(position % CellsPerLine()) + CellsBeforeLine(position / CellsPerLine());
    const float alignment = static_cast<float>(_childAlignmentOnFixedAxis) / 2;
    // The distance to the row's centre. In column 1, with a cell of 100, a gap of 20, a row of 60
    // and an alignment of 0.5, it is 120 + 20 + 30 = 170.
    const float inset = (cell + gap) * column + (cell - size[across]) * alignment + size[across] / 2;

    Vector2 center;
    center[along] = (span.start + (span.Size() - size[along]) * AlignmentInLine() + size[along] / 2) * OffsetSign();
    center[across] = across == 0 ? Padding().left + inset : -Padding().top - inset;
    rect.SetAnchoredPosition(center);
}

float GridLayout::CellsBeforeLine(int line) const {
    const int filled = std::min(ItemCount() - line * CellsPerLine(), CellsPerLine());
    return _centerShortLine ? static_cast<float>(CellsPerLine() - filled) / 2 : 0;
}

void FlexibleLayout::InitViewHolderAfterRecycling(ViewHolder& holder, int position) const {
    if (!holder.HasFixedSize()) holder.GetRectTransform().DriveSize(ExpandingAxis(), _itemSizes[position]);
}

// Counts one gap for each item, which fits one item to a line. The range must still be in the
// table, so the extent of removed items has to be asked for before UpdateSizeOnRemoval.
float FlexibleLayout::GetExtent(int position, int count) const {
    const auto first = _itemSizes.begin() + position;
    return std::accumulate(first, first + count, Gap() * static_cast<float>(count));
}

void FlexibleLayout::UpdateSizeOnInsertion(int position, int count) {
    // All the places are opened first, so the count and the later indices are already right when
    // GetPreferredSize is called.
    _itemSizes.insert(_itemSizes.begin() + position, count, 0);
    for (int i = position; i < position + count; ++i) _itemSizes[i] = GetPreferredSize(i);
    ForgetLinesFrom(position);
}

void FlexibleLayout::UpdateSizeOnRemoval(int position, int count) {
    _itemSizes.erase(_itemSizes.begin() + position, _itemSizes.begin() + position + count);
    ForgetLinesFrom(position);
}

void FlexibleLayout::UpdateSizeOnMoving(int from, int to) {
    const float size = _itemSizes[from];
    _itemSizes.erase(_itemSizes.begin() + from);
    // The target is the index once the item has been taken out: moving 0 to 2 in 10, 30, 20 gives
    // 30, 20, 10.
    _itemSizes.insert(_itemSizes.begin() + to, size);
    ForgetLinesFrom(std::min(from, to));
}

bool FlexibleLayout::UpdateSizeOnResize(int position, float size) {
    // A size of next to nothing counts as not known, and the preferred one takes its place.
    if (size <= kEpsilonSizeDifference) size = GetPreferredSize(position);
    // Compared with the stored size, so small steps add up: from 10, a change to 10.08 is ignored,
    // but one to 10.16 is taken.
    if (std::abs(size - _itemSizes[position]) <= kEpsilonSizeDifference) return false;
    _itemSizes[position] = size;
    ForgetLinesFrom(position);
    return true;
}

}  // namespace paxhaven
