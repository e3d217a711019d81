#include "ui/framework/lists/layouts/layout.h"

#include <ranges>

#include "foundation/helpers/numbers/numbers.h"
#include "ui/framework/lists/adapters/adapter.h"
#include "ui/framework/lists/layouts/content_driver.h"
#include "ui/framework/lists/scrolling/recycler_view_scroll_rect.h"

namespace paxhaven {
namespace {

/// How far a row may stick out of the viewport and still be fully visible.
constexpr float kThresholdEpsilon = 1;

}  // namespace

REFLECT(Layout, _extendedRecyclingZonePercentage, _disableRecycling, _paddingOffset, _orientation, _expandingDirection,
        _expandingAxisAlignment);

void Layout::Initialize(Ref<Adapter> adapter) {
    _adapter = std::move(adapter);
    _scrollRect = GetComponent<RecyclerViewScrollRect>();
    ContentDriver::UpdateContent(*this);
}

RecyclerViewScrollRect& Layout::GetScrollRect() const {
    return *_scrollRect;
}

float Layout::LeadingEdge() const {
    const bool fromStart = (_expandingDirection == Direction::End) != (_expandingAxisAlignment == Alignment::End);
    return fromStart == (_orientation == Axis::Vertical) ? 1 : 0;
}

void Layout::SetPadding(int left, int right, int top, int bottom) {
    _paddingOffset = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                      static_cast<float>(bottom)};
    SetDirty();
}

void Layout::SetDirty() {
    InvalidatePlaces();
    _dirtySubject.Trigger();
}

void Layout::UpdateContainerSize() {
    if (!std::exchange(_itemsChanged, false)) return;
    const float offset = ScrollOffset(), size = ComputeTotalSize();
    _scrollRect->Content()->SetSize(ExpandingAxis(), size);
    _expandingSize.SetValue(size);
    // A list that has shrunk does not spring back from the void, but a finger may hold it there.
    const float wanted = _scrollRect->IsDragging() ? offset : std::clamp(offset, 0.0F, MaxScrollOffset());
    ShiftContent(wanted - ScrollOffset());
}

float Layout::ViewportSize() const {
    return _scrollRect->Viewport()->Size()[ExpandingAxis()];
}

float Layout::OffsetAtRest() const {
    return _expandingAxisAlignment == Alignment::Center ? MaxScrollOffset() / 2 : 0;
}

float Layout::ScrollOffset() const {
    return OffsetAtRest() - _scrollRect->Content()->AnchoredPosition()[ExpandingAxis()] * OffsetSign();
}

void Layout::SetScrollOffset(float offset) {
    Vector2 position(0);
    position[ExpandingAxis()] = (OffsetAtRest() - offset) * OffsetSign();
    _scrollRect->Content()->SetAnchoredPosition(position);
}

void Layout::ShiftContent(float distance) {
    const Vector2 before = _scrollRect->Content()->AnchoredPosition();
    SetScrollOffset(ScrollOffset() + distance);
    const Vector2 shift = _scrollRect->Content()->AnchoredPosition() - before;
    _scrollRect->SetContentStartPosition(_scrollRect->ContentStartPosition() + shift);
}

float Layout::GetScrollTarget(int position, float extraOffset, bool centered) {
    UpdateContainerSize();
    if (ItemCount() == 0) return 0;
    const Span span = GetSpan(Numbers::ClampIndex(position, ItemCount()));
    const float lead = centered ? (ViewportSize() - span.Size()) / 2 : PaddingOffset();
    return std::clamp(span.start - lead + extraOffset, 0.0F, MaxScrollOffset());
}

Ref<ViewHolder> Layout::GetViewHolderForAdapterPosition(int position) const {
    const auto found = _views.find(position);
    return found == _views.end() ? nullptr : found->second;
}

Ref<ViewHolder> Layout::GetViewHolderForLayoutPosition(int index) const {
    return index >= 0 && index < std::ssize(_views) ? std::next(_views.begin(), index)->second : nullptr;
}

Ref<ViewHolder> Layout::GetFirstVisibleViewHolder() const {
    for (const auto& [position, holder] : _views)
        if (IsVisible(position)) return holder;
    return nullptr;
}

Ref<ViewHolder> Layout::GetLastVisibleViewHolder() const {
    for (const auto& [position, holder] : std::views::reverse(_views))
        if (IsVisible(position)) return holder;
    return nullptr;
}

Observable<std::pair<Ref<ViewHolder>, bool>> Layout::ViewHolderVisibilityChange() const {
    using Changes = Observable<std::pair<Ref<ViewHolder>, bool>>;
    return Changes::Defer([self = Ref(this)] {
        std::vector<Changes::ValueType> present;
        for (const auto& [position, holder] : self->_views)
            if (self->_fullyVisible.contains(holder)) present.emplace_back(holder, true);
        return Changes::From(present).Concat(self->_visibilityChanged);
    });
}

bool Layout::IsVisible(int position) const {
    const Span span = GetSpan(position);
    return span.end > ScrollOffset() && span.start < ScrollOffset() + ViewportSize();
}

// An item that only touches the zone's edge is outside it, as a rectangle that only touches another does not overlap
// it.
bool Layout::IsBeforeRecyclingZone(int position) const {
    return GetSpan(position).end <= ScrollOffset() - ScrollUpdateThreshold();
}

bool Layout::IsAfterRecyclingZone(int position) const {
    return GetSpan(position).start >= ScrollOffset() + ViewportSize() + ScrollUpdateThreshold();
}

void Layout::SetFullyVisible(const Ref<ViewHolder>& holder, bool fullyVisible) {
    const bool changed = fullyVisible ? _fullyVisible.insert(holder).second : _fullyVisible.erase(holder) > 0;
    if (changed) _visibilityChanged.OnNext({holder, fullyVisible});
}

void Layout::InitViewHolderAfterCreation(ViewHolder& holder) const {
    Vector2 corner(0, 1);
    corner[ExpandingAxis()] = LeadingEdge();
    RectTransform& rect = holder.GetRectTransform();
    rect.SetAnchorMin(corner);
    rect.SetAnchorMax(corner);
    rect.SetPivot(Vector2(0.5F));
}

void Layout::AttachViewHolder(ViewHolder& holder, int position) {
    InitViewHolderAfterRecycling(holder, position);
    _views[position] = &holder;
    holder.SetAdapterPosition(position);
    ComputeRectTransform(holder);
    holder.MarkPositionValid();
}

void Layout::DetachViewHolder(int position) {
    const auto entry = _views.extract(position);
    if (!entry) return;
    _viewsToRecycle.push_back(entry.mapped());
    SetFullyVisible(entry.mapped(), false);
}

std::vector<Ref<ViewHolder>> Layout::RemoveViewsToRecycle() {
    std::vector<int> outside;
    for (const auto& [position, holder] : _views) {
        if (!holder || (!_disableRecycling && (IsBeforeRecyclingZone(position) || IsAfterRecyclingZone(position))))
            outside.push_back(position);
    }
    for (const int position : outside) DetachViewHolder(position);
    return std::exchange(_viewsToRecycle, {});
}

void Layout::UpdateLayoutPositions() {
    const float start = ScrollOffset() - kThresholdEpsilon, end = ScrollOffset() + ViewportSize() + kThresholdEpsilon;
    int index = 0;
    // Over a copy, as those who hear of a row may change the items.
    for (const auto& [position, holder] : std::map(_views)) {
        if (!holder || GetViewHolderForAdapterPosition(position) != holder) continue;
        holder->SetLayoutPosition(index++);
        if (!holder->IsPositionValid()) {
            holder->MarkPositionValid();
            ComputeRectTransform(*holder);
        }
        const Span span = GetSpan(position);
        SetFullyVisible(holder, span.start > start && span.end < end);
    }
}

void Layout::OnItemsInserted(int position, int count, int& first) {
    // A change that does not fit shows later as a wrong count, and the list starts afresh.
    if (position < 0 || count <= 0 || position > ItemCount()) return;
    UpdateSizeOnInsertion(position, count);
    if (first >= position) {
        ShiftContent(GetExtent(position, count));
        first += count;
    }
    Renumber([=](int old) { return old >= position ? old + count : old; });
}

void Layout::OnItemsRemoved(int position, int count, int& first) {
    if (position < 0 || count <= 0 || position + count > ItemCount()) return;
    if (first >= position) {
        const int passed = std::min(count, first - position + 1);
        ShiftContent(-GetExtent(position, passed));
        first -= passed;
    }
    UpdateSizeOnRemoval(position, count);
    Renumber([=](int old) {
        return old < position ? old : old < position + count ? ViewHolder::NoPosition : old - count;
    });
}

void Layout::OnItemsMoved(int from, int to, int& first) {
    if (std::min(from, to) < 0 || std::max(from, to) >= ItemCount()) return;
    if ((from < first) != (to < first)) {
        const int gained = to < first ? 1 : -1;
        ShiftContent(GetExtent(from, 1) * static_cast<float>(gained));
        first += gained;
    }
    UpdateSizeOnMoving(from, to);
    Renumber([=](int old) {
        if (old == from) return to;
        if (old > from) --old;
        return old >= to ? old + 1 : old;
    });
}

void Layout::OnItemsChanged(int position, int count, int first) {
    for (int i = std::max(position, 0); i < std::min(position + count, ItemCount()); ++i) {
        const Ref<ViewHolder> holder = GetViewHolderForAdapterPosition(i);
        if (holder) holder->MarkDataInvalid();
        // A row that sizes itself reports when it is bound, unless the item now needs another kind of row.
        if (holder && !holder->HasFixedSize() && holder->GetViewType() == _adapter->GetItemViewType(i)) continue;
        OnItemSizeChanged(i, Vector2(GetPreferredSize(i)), first);
    }
}

bool Layout::OnItemSizeChanged(int position, Vector2 size, int first) {
    if (position < 0 || position >= ItemCount()) return false;
    const float before = GetExtent(position, 1);
    const bool isPassed = position < first || (position == first && GetSpan(position).start < ScrollOffset());
    if (!UpdateSizeOnResize(position, size[ExpandingAxis()])) return false;
    if (isPassed) ShiftContent(GetExtent(position, 1) - before);
    InvalidatePlaces();
    return true;
}

void Layout::Clear() {
    UpdateSizeOnRemoval(0, ItemCount());
    Renumber([](int) { return ViewHolder::NoPosition; });
    SetScrollOffset(0);
}

void Layout::Renumber(const Function<int(int)>& newPositionOf) {
    std::vector<Ref<ViewHolder>> gone;
    for (const auto& [old, holder] : std::exchange(_views, {})) {
        const int position = holder ? newPositionOf(old) : ViewHolder::NoPosition;
        if (position == ViewHolder::NoPosition) {
            gone.push_back(holder);
            continue;
        }
        if (position != old) holder->SetAdapterPosition(position);
        _views[position] = holder;
    }
    InvalidatePlaces();
    _viewsToRecycle.insert(_viewsToRecycle.end(), gone.begin(), gone.end());
    for (const Ref<ViewHolder>& holder : gone) SetFullyVisible(holder, false);
}

void Layout::InvalidatePlaces() {
    _itemsChanged = true;
    for (const auto& [position, holder] : _views)
        if (holder) holder->MarkPositionInvalid();
}

float Layout::GetPreferredSize(int position) const {
    try {
        return _adapter->GetItemSize(_adapter->GetItemViewType(position))[ExpandingAxis()];
    } catch (const std::logic_error&) {
        // An item without a template takes no room. The fault is logged when its row is to be made.
        return 0;
    }
}

}  // namespace paxhaven
