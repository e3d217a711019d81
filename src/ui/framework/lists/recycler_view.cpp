/*
 * Data changes, scrolling and size changes only mark the list dirty; the late update then does the
 * work once for the frame. It moves the content first, then finds the item to hold in place,
 * recycles rows outside the zone and binds rows outwards from that item. Rows come from the pool
 * by view type and go back to it when they leave the zone. Setup wires adapter, layout, pool,
 * scroller and pagination together, and must come before any of them is used.
 */
#include "ui/framework/lists/recycler_view.h"

#include "engine/reflect/contexts.h"
#include "engine/ui/layout/ui_layout.h"
#include "ui/framework/lists/adapted_view.h"
#include "ui/framework/lists/adapters/adapter.h"
#include "ui/framework/lists/logs.h"
#include "ui/framework/lists/rect_transform_size_watcher.h"
#include "ui/framework/lists/scrolling/recycler_view_scroll_rect.h"
#include "ui/framework/lists/scrolling/scroll_reaching_extremity.h"

namespace paxhaven {

REFLECT(RecyclerView, _forceKeepGraphicRaycasterEnabled, _velocityThresholdFactor, _smoothScrollCurve,
        _initialPoolSizeByViewType, _maxPoolSizeByViewType, _autoResizeContainer);

void RecyclerView::CheckContent(ContentCheck& check) const {
    check.Require(GetComponent<Layout>() && GetComponent<RecyclerViewScrollRect>(),
                  "a recycler view needs a layout and a RecyclerViewScrollRect on its object");
}

void RecyclerView::SetUp() {
    // Creation and the getters below all call this, so whichever comes first does the work. The
    // flag is set before the work, so a nested call returns at once.
    if (std::exchange(_isSetUp, true)) return;
    _adapter = FindAdapter();
    if (!_adapter) return GetSceneObject().SetActive(false);

    _layout = &GetLayout();
    _layout->Initialize(_adapter);
    _layout->OnDirty().Subscribe([this] { SetViewsDirty(); }).AddTo(this);
    _adapter->AttachToDataObservable(this);

    // New rows are made directly under the scroll content and prepared by the layout once, before
    // the pool gets them.
    const auto create = [this](std::uint32_t viewType) {
        const Ref<ViewHolder> holder = _adapter->OnCreateViewHolder(_layout->GetScrollRect().Content(), viewType);
        _layout->InitViewHolderAfterCreation(*holder);
        return holder;
    };
    _pool = Make<MultipleViewTypeViewHolderPool>(_adapter, create, _initialPoolSizeByViewType, _maxPoolSizeByViewType);

    _scroller = Make<Scroller>(
        _layout, Scroller::Settings{_smoothScrollCurve, _velocityThresholdFactor, _forceKeepGraphicRaycasterEnabled});
    _scroller->DirtyThreshold().Subscribe([this] { SetViewsDirty(); }).AddTo(this);
    _pagination = Make<ScrollReachingExtremity>(_layout);
    const Observable<bool> scrolling = _scroller->IsDragging().Merge(_scroller->OnProgrammaticScroll());
    scrolling.Subscribe([this](bool dragging) { _pagination->OnIsDragging(dragging); }).AddTo(this);
}

// An adapter on the list's own object wins outright. Among the children, those that serve an
// adapted view or belong to a nested recycler view are dropped, and exactly one must remain: with
// two found and one inside a nested list, the other is used.
Ref<Adapter> RecyclerView::FindAdapter() const {
    if (const Ref<Adapter> own = GetComponent<Adapter>()) return own;

    std::vector<Ref<Adapter>> adapters = GetComponentsInChildren<Adapter>();
    const bool hasAny = !adapters.empty();
    std::erase_if(adapters, [this](const Ref<Adapter>& adapter) {
        return adapter->GetComponent<AdaptedView>() || adapter->GetComponentInParent<RecyclerView>() != this;
    });
    if (adapters.size() == 1) return adapters.front();

    const LogLine error = ordane::Logs::RecyclerView.Error();
    if (adapters.empty()) {
        error.Write(
            "No {}Adapter was found on the RecyclerView ({}). The RecyclerView need an Adapter in order to work.",
            hasAny ? "valid " : "", GetSceneObject().Name());
    } else {
        error.Write(
            "Several adapters were found ({}) on the RecyclerView ({}). The RecyclerView need a single Adapter in "
            "order to work.",
            adapters.size(), GetSceneObject().Name());
    }
    return nullptr;
}

void RecyclerView::OnStart() {
    if (!_adapter) return;
    if (const auto watcher = GetComponent<RectTransformSizeWatcher>(); watcher && _autoResizeContainer)
        watcher->Initialize(this);
    // This comes before the notification because SetViewsDirty copies the started flag, and would
    // otherwise clear the dirty mark.
    _started = _viewDirty = true;
    _adapter->NotifyDataSetChanged();
}

void RecyclerView::OnDestroy() {
    // The pool is missing when setup found no adapter, and then there is no scroller either.
    if (!_pool) return;
    _scroller->Dispose();
    _pool->Dispose();
}

int RecyclerView::ItemCount() const {
    return _adapter ? _adapter->Count() : 0;
}

Layout& RecyclerView::GetLayout() const {
    // Before setup has stored the layout, it is looked up on the object, so callers need not wait
    // for creation.
    return _layout ? *_layout : *GetComponent<Layout>();
}

Scroller& RecyclerView::GetScroller() {
    SetUp();
    return *_scroller;
}

ScrollReachingExtremity& RecyclerView::Pagination() {
    SetUp();
    return *_pagination;
}

MultipleViewTypeViewHolderPool& RecyclerView::Pool() {
    SetUp();
    return *_pool;
}

Task<> RecyclerView::SmoothScrollToPosition(int position) {
    co_await GetScroller().AnimateToPosition(position).AsUnit();
}

Task<> RecyclerView::SmoothScrollToExtremity(Layout::Direction direction) {
    co_await GetScroller().AnimateToExtremity(direction).AsUnit();
}

Ref<ViewHolder> RecyclerView::GetViewHolderForAdapterPosition(int position) const {
    return GetLayout().GetViewHolderForAdapterPosition(position);
}

Ref<ViewHolder> RecyclerView::GetLastVisibleViewHolder() const {
    return GetLayout().GetLastVisibleViewHolder();
}

Observable<std::pair<Ref<ViewHolder>, bool>> RecyclerView::ViewHolderVisibilityChange() const {
    return GetLayout().ViewHolderVisibilityChange();
}

void RecyclerView::NotifyChanged() {
    _layout->Clear();
    _scroller->StopInertia();
    // Forgetting the held item makes the next update go to the list's start. It is reset before
    // the insertion, which passes it on to the layout.
    _adapterPositionForCurrentScroll = NoPosition;
    NotifyItemRangeInserted(0, ItemCount());
}

void RecyclerView::NotifyItemRangeChanged(int positionStart, int itemCount) {
    _layout->OnItemsChanged(positionStart, itemCount, _adapterPositionForCurrentScroll);
    SetViewsDirty();
}

void RecyclerView::NotifyItemRangeInserted(int positionStart, int itemCount) {
    _layout->OnItemsInserted(positionStart, itemCount, _adapterPositionForCurrentScroll);
    SetViewsDirty();
}

void RecyclerView::NotifyItemRangeRemoved(int positionStart, int itemCount) {
    _layout->OnItemsRemoved(positionStart, itemCount, _adapterPositionForCurrentScroll);
    SetViewsDirty();
}

void RecyclerView::NotifyItemMoved(int fromPosition, int toPosition) {
    _layout->OnItemsMoved(fromPosition, toPosition, _adapterPositionForCurrentScroll);
    SetViewsDirty();
}

void RecyclerView::NotifyItemSizeChanged(int position, Vector2 size) {
    if (_layout->OnItemSizeChanged(position, size, _adapterPositionForCurrentScroll)) SetViewsDirty();
}

void RecyclerView::LateUpdate() {
    if (!_started) return;
    if (_viewDirty) {
        // The list's own size may still be waiting for the layout of its window.
        UiLayout::RebuildPending();
        _layout->UpdateContainerSize();
    }
    // Scrolling comes before the rows are updated, so they are chosen for this frame's offset. The
    // dirty flag is read again afterwards because scrolling may have set it.
    _layout->GetScrollRect().Step();
    _scroller->Update();
    if (_viewDirty) UpdateViews();
}

void RecyclerView::UpdateViews() {
    // Items that changed before the adapter began to tell of it.
    if (_layout->ItemCount() != ItemCount()) NotifyChanged();
    // A scroll already started from code is left to run instead of being overridden by the jump to
    // the start.
    if (_adapterPositionForCurrentScroll == NoPosition && !_scroller->IsPragmaticallyScrolling())
        _scroller->JumpToExtremity(LayoutUtility::Opposite(_layout->ExpandingDirection()));

    // The queue is emptied before the calls run, so a call that adds another one leaves it for a
    // later update.
    const std::vector<Action> calls = std::exchange(_postUpdateViewCalls, {});
    Fill();
    const float filledAt = _layout->ScrollOffset();
    // A call that fails is logged and costs neither the calls after it nor the check of the ends.
    for (const Action& call : calls)
        if (call) RunGuarded(call, Path());
    // One of the calls may have destroyed this list.
    if (!IsAlive()) return;
    // A call that jumps must not leave the viewport empty for a frame.
    if (_layout->ScrollOffset() != filledAt) Fill();
    _pagination->CheckForTriggerReached();
}

void RecyclerView::Fill() {
    // Cleared first, so that a change raised while rows are being bound asks for another pass.
    _viewDirty = false;
    // Counted afresh at each step, since binding may change the data; the smaller count keeps
    // positions valid for both adapter and layout.
    const auto count = [this] { return std::min(ItemCount(), _layout->ItemCount()); };
    // With 10 items, a computed position of 12 becomes 9. An empty list gives -1, which equals
    // NoPosition, so the list goes to its start once items arrive.
    const int first = _adapterPositionForCurrentScroll = std::min(_layout->ComputeAdapterPosition(), count() - 1);

    // Rows that have left the zone go back first, so the loops below can reuse them.
    Recycle();
    for (int i = std::max(first, 0); i < count() && !_layout->IsAfterRecyclingZone(i); ++i) ShowRow(i);
    for (int i = first - 1; i >= 0 && i < count() && !_layout->IsBeforeRecyclingZone(i); --i) ShowRow(i);
    _layout->UpdateContainerSize();
    // Binding can change row sizes, so rows may have ended up outside the zone during this pass.
    Recycle();
    _layout->UpdateLayoutPositions();
    _scroller->OnViewsUpdated();
}

void RecyclerView::ShowRow(int position) {
    const std::uint32_t viewType = _adapter->GetItemViewType(position);
    Ref<ViewHolder> holder = _layout->GetViewHolderForAdapterPosition(position);
    // A row is kept only if its view type still matches; otherwise it is detached and one of the
    // right type takes its place.
    if (!holder || holder->GetViewType() != viewType) {
        _layout->DetachViewHolder(position);
        holder = _pool->GetRecycledView(viewType);
        if (!holder) return;
        _layout->AttachViewHolder(*holder, position);
    }
    // A row whose data is still valid is not bound again, which keeps repeated passes cheap.
    if (holder->IsDataValid()) return;

    try {
        if (_adapter->HasStableIds()) holder->SetStableId(_adapter->GetStableId(_adapter->GetItemAt(position)));
        _adapter->OnBindViewHolder(*holder, position);
    } catch (...) {
        // A failed binding is logged and the row stays attached, so the remaining rows are still
        // shown.
        Log::Exception(std::current_exception(), Path());
    }
    // Where the next row goes depends on the size that this one takes.
    if (holder && !holder->HasFixedSize()) UiLayout::RebuildNow(holder);
}

void RecyclerView::Recycle() {
    for (const Ref<ViewHolder>& holder : _layout->RemoveViewsToRecycle()) _pool->PutRecycledView(holder);
}

}  // namespace paxhaven
