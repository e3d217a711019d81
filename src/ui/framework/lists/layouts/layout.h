#pragma once

#include <map>
#include <set>

#include "engine/reactive/reactive_property.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

class Adapter;
class RecyclerViewScrollRect;
class ViewHolder;

ENUM(Axis, Horizontal, Vertical);
/// The start is the left or the top.
ENUM(LayoutDirection, Start, End);
ENUM(LayoutAnchor, Start, Center, End);

namespace LayoutUtility {

constexpr LayoutDirection Opposite(LayoutDirection direction) {
    return direction == LayoutDirection::Start ? LayoutDirection::End : LayoutDirection::Start;
}

}  // namespace LayoutUtility

/// The geometry of a recycler view: which item has which row, where that row goes, and what is in view.
///
/// The list scrolls along the expanding axis; the other is the fixed axis. An offset is a distance along the list,
/// from the edge of the content where the first item is. None depends on the screen, so a window may be scaled.
class Layout : public UiBehaviour {
    REFLECTED(Layout, UiBehaviour);

public:
    using Direction = LayoutDirection;
    using Alignment = LayoutAnchor;

    void Initialize(Ref<Adapter> adapter);

    Axis Orientation() const { return _orientation; }
    int ExpandingAxis() const { return static_cast<int>(_orientation); }
    int FixedAxis() const { return 1 - ExpandingAxis(); }
    Direction ExpandingDirection() const { return _expandingDirection; }
    Alignment ExpandingAxisAlignment() const { return _expandingAxisAlignment; }
    /// Where the first item is on the expanding axis of the content: 0 at the left or bottom, 1 at the right or top.
    float LeadingEdge() const;
    RecyclerViewScrollRect& GetScrollRect() const;

    void SetPadding(int left, int right, int top, int bottom);
    /// Has the content sized and the rows placed again in this frame.
    void SetDirty();
    Observable<Unit> OnDirty() const { return _dirtySubject; }
    /// The size of the content, as of the last UpdateContainerSize.
    const ReadOnlyReactiveProperty<float>& ExpandingSize() const { return _expandingSize; }
    void UpdateContainerSize();

    // Scrolling.

    float ViewportSize() const;
    /// Of the viewport. It is out of range while the list is pulled beyond an end.
    float ScrollOffset() const;
    float MaxScrollOffset() const { return std::max(_expandingSize.Value() - ViewportSize(), 0.0F); }
    void SetScrollOffset(float offset);
    /// How far the list may scroll before rows are missing.
    float ScrollUpdateThreshold() const { return ViewportSize() * _extendedRecyclingZonePercentage / 2; }
    /// The first item in view; the count when there is none.
    int ComputeAdapterPosition() const { return GetAdapterPosition(ScrollOffset()); }
    /// The scroll offset that shows an item at the start, or in the middle. A position is clamped to the list.
    float GetScrollTarget(int position, float extraOffset, bool centered);

    /// The offsets between which an item's line lies.
    struct Span {
        float start, end;

        float Size() const { return end - start; }
    };

    /// Where an item lies along the content. The position must be in the list.
    Span ItemSpan(int position) const { return GetSpan(position); }

    // Rows. A lookup that finds none is empty.

    Ref<ViewHolder> GetViewHolderForAdapterPosition(int position) const;
    Ref<ViewHolder> GetViewHolderForLayoutPosition(int index) const;
    Ref<ViewHolder> GetFirstVisibleViewHolder() const;
    Ref<ViewHolder> GetLastVisibleViewHolder() const;
    Observable<std::pair<Ref<ViewHolder>, bool>> ViewHolderVisibilityChange() const;

    /// The zone is the viewport and a margin on both sides.
    bool IsBeforeRecyclingZone(int position) const;
    bool IsAfterRecyclingZone(int position) const;
    void InitViewHolderAfterCreation(ViewHolder& holder) const;
    void AttachViewHolder(ViewHolder& holder, int position);
    void DetachViewHolder(int position);
    /// Detaches the rows outside the zone, and hands over all that are detached.
    std::vector<Ref<ViewHolder>> RemoveViewsToRecycle();
    /// Places the rows whose place has changed, numbers them all and tells of their visibility.
    void UpdateLayoutPositions();

    // Changes of the items. The item at `first` stays where it is on the screen, and `first` follows it.

    /// As far as the layout has been told.
    virtual int ItemCount() const = 0;
    void OnItemsInserted(int position, int count, int& first);
    void OnItemsRemoved(int position, int count, int& first);
    void OnItemsMoved(int from, int to, int& first);
    void OnItemsChanged(int position, int count, int first);
    /// Whether the change was large enough to count.
    bool OnItemSizeChanged(int position, Vector2 size, int first);
    void Clear();

protected:
    Layout() = default;

    virtual Span GetSpan(int position) const = 0;
    virtual int GetAdapterPosition(float offset) const = 0;
    virtual float ComputeTotalSize() const = 0;
    virtual void ComputeRectTransform(ViewHolder& holder) const = 0;
    virtual void InitViewHolderAfterRecycling(ViewHolder& holder, int position) const = 0;

    /// How far these items push the ones after them.
    virtual float GetExtent(int position, int count) const = 0;
    virtual void UpdateSizeOnInsertion(int position, int count) = 0;
    virtual void UpdateSizeOnRemoval(int position, int count) = 0;
    virtual void UpdateSizeOnMoving(int from, int to) = 0;
    /// Whether the item's size is now another.
    virtual bool UpdateSizeOnResize(int position, float size) = 0;

    /// That of the item's template, on the expanding axis.
    float GetPreferredSize(int position) const;
    const Insets& Padding() const { return _paddingOffset; }
    /// The padding before the first item.
    float PaddingOffset() const {
        return (LeadingEdge() == 0 ? Padding().Before() : Padding().After())[ExpandingAxis()];
    }
    /// 1 when offsets grow with the coordinates of the content, else -1.
    float OffsetSign() const { return 1 - 2 * LeadingEdge(); }

private:
    float OffsetAtRest() const;
    bool IsVisible(int position) const;
    void SetFullyVisible(const Ref<ViewHolder>& holder, bool fullyVisible);
    /// Gives each row the position that its item has now; one that gets none is detached.
    void Renumber(const Function<int(int)>& newPositionOf);
    void InvalidatePlaces();
    void ShiftContent(float distance);

    float _extendedRecyclingZonePercentage = 0.25F;
    bool _disableRecycling = false;
    Insets _paddingOffset;
    Axis _orientation = Axis::Vertical;
    Direction _expandingDirection = Direction::End;
    Alignment _expandingAxisAlignment = Alignment::Start;

    Ref<Adapter> _adapter;
    Ref<RecyclerViewScrollRect> _scrollRect;
    std::map<int, Ref<ViewHolder>> _views;
    std::vector<Ref<ViewHolder>> _viewsToRecycle;
    std::set<Ref<ViewHolder>> _fullyVisible;
    Subject<std::pair<Ref<ViewHolder>, bool>> _visibilityChanged;
    Subject<Unit> _dirtySubject;
    ReactiveProperty<float> _expandingSize;
    /// Whether the items have changed since the content was last sized.
    bool _itemsChanged = false;
};

}  // namespace paxhaven
