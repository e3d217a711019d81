#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/tasks/task.h"
#include "ui/framework/lists/adapters/data_observable.h"
#include "ui/framework/lists/layouts/layout.h"
#include "ui/framework/lists/pools/multiple_view_type_view_holder_pool.h"
#include "ui/framework/lists/scrolling/scroller.h"

namespace paxhaven {

class ScrollReachingExtremity;

/// A scrolling list view that has rows only for the items in or near its viewport, and reuses them as it scrolls.
/// Whatever changes in a frame, the rows are brought up to date once, in the late update. Start from `ui/kit/list`.
class RecyclerView final : public UiBehaviour, public IDataObservable, public IMultipleViewTypeViewHolderPoolHolder {
    REFLECTED(RecyclerView, UiBehaviour);

public:
    static constexpr int NoPosition = -1;

    int ItemCount() const;
    /// These four may be asked for before the list is created.
    Layout& GetLayout() const;
    Scroller& GetScroller();
    ScrollReachingExtremity& Pagination();
    MultipleViewTypeViewHolderPool& Pool() override;
    void PrefillPool(std::uint32_t viewType, int count) { Pool().PopulatePool(viewType, count); }

    /// A list that has just been filled goes to its start: scroll it from a post-update call.
    void ScrollToPosition(int position) { GetScroller().JumpToPosition(position); }
    void ScrollToExtremity(Layout::Direction direction) { GetScroller().JumpToExtremity(direction); }
    Task<> SmoothScrollToPosition(int position);
    Task<> SmoothScrollToExtremity(Layout::Direction direction);

    void SetViewsDirty() { _viewDirty = _started; }
    /// Runs once, after the next update of the rows.
    void AddPostUpdateViewsCall(Action call) { _postUpdateViewCalls.push_back(std::move(call)); }
    void ClearPostUpdateViewsCalls() { _postUpdateViewCalls.clear(); }

    /// Empty when there is no such row.
    Ref<ViewHolder> GetViewHolderForAdapterPosition(int position) const;
    Ref<ViewHolder> GetLastVisibleViewHolder() const;
    /// The rows that are fully visible now, then each row that becomes so or stops being so.
    Observable<std::pair<Ref<ViewHolder>, bool>> ViewHolderVisibilityChange() const;

    void NotifyItemSizeChanged(int position, Vector2 size);

private:
    void OnCreate() override { SetUp(); }
    void OnEnable() override { SetViewsDirty(); }
    void OnStart() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void CheckContent(ContentCheck& check) const override;

    void NotifyChanged() override;
    void NotifyItemRangeChanged(int positionStart, int itemCount) override;
    void NotifyItemRangeInserted(int positionStart, int itemCount) override;
    void NotifyItemRangeRemoved(int positionStart, int itemCount) override;
    void NotifyItemMoved(int fromPosition, int toPosition) override;

    void SetUp();
    Ref<Adapter> FindAdapter() const;
    void UpdateViews();
    void Fill();
    void ShowRow(int position);
    void Recycle();

    bool _forceKeepGraphicRaycasterEnabled = false;
    float _velocityThresholdFactor = 1;
    /// The time of its last key is the duration.
    AnimationCurve _smoothScrollCurve = AnimationCurve::EaseInOut(0, 0, 0.4F, 1);
    int _initialPoolSizeByViewType = 0;
    int _maxPoolSizeByViewType = 3;
    bool _autoResizeContainer = true;

    Ref<Adapter> _adapter;
    Ref<Layout> _layout;
    Ptr<MultipleViewTypeViewHolderPool> _pool;
    Ptr<Scroller> _scroller;
    Ptr<ScrollReachingExtremity> _pagination;
    std::vector<Action> _postUpdateViewCalls;
    /// The item that is held in place when others come and go. Without one, the list goes to its start.
    int _adapterPositionForCurrentScroll = NoPosition;
    bool _isSetUp = false;
    bool _started = false;
    bool _viewDirty = false;
};

}  // namespace paxhaven
