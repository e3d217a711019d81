#pragma once

#include "engine/ui/layout/ui_layout.h"

namespace paxhaven {

/// Sizes and places its active children, except those that ignore the layout.
class LayoutGroup : public LayoutBehaviour {
    REFLECTED(LayoutGroup, UiBehaviour);

public:
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding) { Change(_padding, padding); }
    /// Where the children lie in the room that they leave; they fill an axis that stretches.
    void SetAlignment(const Anchor& alignment) { Change(_align, alignment); }
    /// Puts the last child first.
    void SetReversed(bool reversed) { Change(_reversed, reversed); }

protected:
    explicit LayoutGroup(Anchor alignment) : _align(alignment) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override { UiLayout::MarkDirty(GetRectTransform()); }

    /// Without the padding. UiLayout::MeasuredChild knows what each child asks for.
    virtual LayoutSize MeasureChildren(int axis) = 0;
    /// `room` is what the padding leaves.
    virtual void ArrangeChildren(int axis, float room) = 0;

    const std::vector<Ref<RectTransform>>& Children() const { return _children; }
    bool Stretches(int axis) const { return _align.Stretches(axis); }
    /// How much of the spare room goes before the children, from the left or the top.
    float Lead(int axis, float spare) const;
    /// What a child asks for; nothing if a listener has destroyed it meanwhile.
    static LayoutSize WishOf(const Ref<RectTransform>& child, int axis);
    /// `inset` is from the left or top of the room; `size` includes the child's margins.
    void PlaceChild(const Ref<RectTransform>& child, int axis, float inset, float size) const;

private:
    friend class UiLayout;

    /// Finds out which of the groups told of a change lay out other children now.
    static void MarkChangedGroups();
    /// Has it gather its children before the next layout.
    void ChildrenMayHaveChanged();
    /// Marks the layout dirty when the list has changed.
    void GatherChildren();

    Insets _padding;
    Anchor _align;
    bool _reversed = false;
    std::vector<Ref<RectTransform>> _children;
    bool _mayHaveChanged = false;
};

/// Lines its children up along one axis. Those that grow share the room that is left; when there is too little,
/// texts and others without a size of their own give way.
class LineLayoutGroup : public LayoutGroup {
    REFLECTED(LineLayoutGroup, LayoutGroup);

public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    /// In a row: where it is too short for all of its children at their preferred widths, this child and those after
    /// it go on a line of their own under the others, at the row's end, as a notice's button under its words, which
    /// keeps the button whole and leaves the words the row's width. None, or one that does not show, keeps one line.
    void SetBreakBefore(const Ref<RectTransform>& child) { Change(_breakBefore, child); }
    /// Whether the last layout put the children from that one on under the others.
    bool IsBroken() const { return _breakAt > 0; }

protected:
    LineLayoutGroup(int axis, Anchor alignment) : LayoutGroup(alignment), _axis(axis) {}

private:
    LayoutSize MeasureChildren(int axis) override;
    void ArrangeChildren(int axis, float room) override;
    void ArrangeAcross(int axis, float room);
    /// Places the children from `begin` to `end` across the line, in a band of `room` that starts at `inset`.
    void ArrangeAcross(int axis, std::size_t begin, std::size_t end, float inset, float room);
    /// Shares `room` among the children from `begin` to `end`, one after the other, where the alignment leads them or,
    /// `atEnd`, against the line's end.
    void ArrangeAlong(int axis, std::size_t begin, std::size_t end, float room, bool atEnd);
    void GatherWishes(int axis);
    float Gaps(std::size_t count) const;
    /// Where the line would break, as things stand: the place of the child to break before among those shown, or 0.
    std::size_t BreakPlace() const;
    /// What the wishes from `begin` to `end` ask for across the line.
    LayoutSize Across(std::size_t begin, std::size_t end) const;

    int _axis;
    float _spacing = 0;
    Ref<RectTransform> _breakBefore;
    /// Where the last layout broke the line, or 0.
    std::size_t _breakAt = 0;
    std::vector<LayoutSize> _wishes;
    std::vector<float> _sizes;
};

/// From left to right; by default half way up.
class LayoutRow final : public LineLayoutGroup {
    REFLECTED(LayoutRow, LineLayoutGroup);

public:
    LayoutRow() : LineLayoutGroup(0, {Vector2(0, 0.5F)}) {}
};

/// From top to bottom; by default as wide as itself.
class LayoutColumn final : public LineLayoutGroup {
    REFLECTED(LayoutColumn, LineLayoutGroup);

public:
    LayoutColumn() : LineLayoutGroup(1, {Vector2(0, 1), Vector2(1, 1)}) {}
};

/// Equal cells, filled row by row. With a number of rows instead of columns, they are filled column by column.
class LayoutGrid final : public LayoutGroup {
    REFLECTED(LayoutGrid, LayoutGroup);

public:
    LayoutGrid() : LayoutGroup({Vector2(0, 1)}) {}

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { Change(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Change(_spacing, spacing); }
    /// 0 means as many as fit.
    void SetColumns(int count) { Change(_columns, count); }
    void SetRows(int count) { Change(_rows, count); }

private:
    LayoutSize MeasureChildren(int axis) override;
    void ArrangeChildren(int axis, float room) override;
    /// Columns and rows.
    Vector2Int Counts() const;
    float Extent(int axis, int count) const;

    Vector2 _cellSize{100};
    Vector2 _spacing{0};
    int _columns = 0;
    int _rows = 0;
};

}  // namespace paxhaven
