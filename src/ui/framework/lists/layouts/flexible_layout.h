#pragma once

#include "ui/framework/lists/layouts/layout.h"

namespace paxhaven {

/// What becomes of a row's size on the fixed axis: nothing; no more than its room; all of its room.
ENUM(ChildSizeControl, None, Fit, Expand);

/// Lays items out in lines, each as long as its largest item. Finding a line does not depend on their number.
class FlexibleLayout : public Layout {
    REFLECTED(FlexibleLayout, Layout);

public:
    int ItemCount() const override { return static_cast<int>(_itemSizes.size()); }

protected:
    FlexibleLayout() = default;

    virtual int CellsPerLine() const = 0;
    virtual Vector2 Spacing() const = 0;
    /// Where a row lies along a line that is longer than it: from 0 to 1.
    virtual float AlignmentInLine() const { return 0; }
    /// How many of a line's cells its items leave empty before its first, on the fixed axis.
    virtual float CellsBeforeLine(int) const { return 0; }

    float GetExtent(int position, int count) const override;

private:
    Span GetSpan(int position) const override;
    int GetAdapterPosition(float offset) const override;
    float ComputeTotalSize() const override;
    void ComputeRectTransform(ViewHolder& holder) const override;
    void InitViewHolderAfterRecycling(ViewHolder& holder, int position) const override;
    void UpdateSizeOnInsertion(int position, int count) override;
    void UpdateSizeOnRemoval(int position, int count) override;
    void UpdateSizeOnMoving(int from, int to) override;
    bool UpdateSizeOnResize(int position, float size) override;

    float Gap() const { return Spacing()[ExpandingAxis()]; }
    int LineCount() const { return (ItemCount() + CellsPerLine() - 1) / CellsPerLine(); }
    /// Without the padding. The line after the last has one too.
    float LineStart(int line) const;
    void ForgetLinesFrom(int position);

    ChildSizeControl _childSizeControl = ChildSizeControl::Expand;
    LayoutAnchor _childAlignmentOnFixedAxis = LayoutAnchor::Start;
    /// How far the scroll must pass a line for the next to be the first in view: 1 is the line, 2 its gap as well.
    float _consideredNextItemAnchor = 1.5F;

    std::vector<float> _itemSizes;
    /// Worked out on demand, and kept up to the first line that changes.
    mutable std::vector<double> _lineStarts{0};
};

/// One item to a line.
class LinearLayout final : public FlexibleLayout {
    REFLECTED(LinearLayout, FlexibleLayout);

    int CellsPerLine() const override { return 1; }
    Vector2 Spacing() const override { return Vector2(_spacing); }

    float _spacing = 0;
};

/// A fixed number of equal cells to a line.
class GridLayout final : public FlexibleLayout {
    REFLECTED(GridLayout, FlexibleLayout);

    int CellsPerLine() const override { return std::max(_cellCountOnFixedAxis, 1); }
    Vector2 Spacing() const override { return _spacing; }
    float AlignmentInLine() const override { return static_cast<float>(ExpandingAxisAlignment()) / 2; }
    float CellsBeforeLine(int line) const override;
    /// The items after a change flow into other cells, so there is nothing to hold in place.
    float GetExtent(int, int) const override { return 0; }

    int _cellCountOnFixedAxis = 2;
    Vector2 _spacing{0};
    /// A last line that is not full sits in the middle of the others, not at their start.
    bool _centerShortLine = false;
};

}  // namespace paxhaven
