#pragma once

#include "engine/core/ptr.h"
#include "engine/scene/behaviour.h"
#include "ui/framework/lists/adapters/data_observable.h"
#include "ui/framework/lists/pools/multiple_view_type_view_holder_pool.h"

namespace paxhaven {

/// A list view for short lists: one row for each item, in order, placed by the layout group of their parent. It does
/// not scroll, and carries out each change at once. It shows the items that its adapter holds from its start, before
/// the adapter tells of them.
class AdaptedView final : public Behaviour, public IDataObservable, public IMultipleViewTypeViewHolderPoolHolder {
    REFLECTED(AdaptedView, Behaviour);

public:
    int ItemCount() const;
    /// Empty for an item whose row could not be made.
    const Ref<ViewHolder>& GetViewAt(int position) const { return _activeViewHolders.at(position); }
    MultipleViewTypeViewHolderPool& Pool() override { return *_pool; }

    void InsertAt(int position);
    void RemoveAt(int position);
    void UpdateAt(int position);
    void Move(int from, int to);
    void Clear();

private:
    void OnCreate() override;
    void OnStart() override;

    void NotifyChanged() override;
    void NotifyItemRangeChanged(int positionStart, int itemCount) override;
    void NotifyItemRangeInserted(int positionStart, int itemCount) override;
    void NotifyItemRangeRemoved(int positionStart, int itemCount) override;
    void NotifyItemMoved(int fromPosition, int toPosition) override { Move(fromPosition, toPosition); }

    Ref<ViewHolder> TakeOut(int position);
    void PutIn(int position, const Ref<ViewHolder>& holder);
    void UpdatePositions(int start);

    Ref<Transform> _layoutTransform;
    int _initialPoolSizeByViewType = 0;
    int _maxPoolSizeByViewType = 3;

    Ref<Adapter> _adapter;
    Ptr<MultipleViewTypeViewHolderPool> _pool;
    std::vector<Ref<ViewHolder>> _activeViewHolders;
    bool _shownAtStart = false;
};

}  // namespace paxhaven
