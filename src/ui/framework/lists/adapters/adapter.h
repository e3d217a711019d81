#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reactive/reactive_collection.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/models/any_model.h"
#include "ui/framework/lists/adapters/data_observable.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/lists/list_item.h"

namespace paxhaven {

class AdaptedView;
class RecyclerView;

/// The data side of a list: it owns the items, makes and binds their rows, and tells the list view on its object of
/// each change. Most lists derive from one of the adapters in view_type_adapters.h.
class Adapter : public Behaviour {
    REFLECTED(Adapter, Behaviour);

public:
    /// Either may be empty.
    const Ref<RecyclerView>& GetRecyclerView() const { return _recyclerView; }
    const Ref<AdaptedView>& GetAdaptedView() const { return _adaptedView; }

    virtual int Count() const = 0;
    virtual std::uint32_t GetItemViewType(int position) const = 0;
    /// Those whose rows are preloaded.
    virtual std::vector<std::uint32_t> GetItemViewTypes() const { return {0}; }
    virtual Ref<ViewHolder> GetTemplateForType(std::uint32_t viewType) const = 0;
    Vector2 GetItemSize(std::uint32_t viewType) const { return GetTemplateForType(viewType)->GetSize(); }

    /// An adapter that has them provides GetItemAt.
    virtual bool HasStableIds() const { return false; }
    /// An item that is no IStableId gets a new id each time, so it never counts as the same twice.
    virtual std::string GetStableId(const AnyModel& item) const;
    virtual AnyModel GetItemAt(int position) const;

    virtual Ref<ViewHolder> OnCreateViewHolder(SceneNode parent, std::uint32_t viewType);
    virtual void OnBindViewHolder(ViewHolder& holder, int position) = 0;
    /// A row left its pool; went back to it; is about to be destroyed.
    virtual void OnViewAttached(ViewHolder&) {}
    virtual void OnViewRecycled(ViewHolder&) {}
    virtual void OnViewDetached(ViewHolder&) {}

    /// Until a list view has done this, notifications are dropped.
    void AttachToDataObservable(Ref<IDataObservable> observable) { _dataObservable = std::move(observable); }
    /// Rebuilds every row, and scrolls back to the start.
    virtual void NotifyDataSetChanged();
    void NotifyItemChanged(int position) { NotifyItemRangeChanged(position, 1); }
    void NotifyItemInserted(int position) { NotifyItemRangeInserted(position, 1); }
    void NotifyItemRemoved(int position) { NotifyItemRangeRemoved(position, 1); }
    void NotifyItemRangeChanged(int positionStart, int itemCount);
    void NotifyItemRangeInserted(int positionStart, int itemCount);
    void NotifyItemRangeRemoved(int positionStart, int itemCount);
    void NotifyItemMoved(int fromPosition, int toPosition);

protected:
    Adapter() = default;

    /// An override of either calls the base first.
    void OnCreate() override;
    void OnStart() override;
    /// Runs once, in the frame after the start.
    virtual void DelayedStart() {}

private:
    Ref<AdaptedView> _adaptedView;
    Ref<RecyclerView> _recyclerView;
    Ref<IDataObservable> _dataObservable;
};

namespace detail {

struct CollectionChanges {
    Observable<int> added, removed, replaced;
    Observable<std::pair<int, int>> moved;
    Observable<Unit> reset;
};

Subscription ForwardChanges(const CollectionChanges& changes, const Ref<Adapter>& adapter);

}  // namespace detail

/// Notifies a full change now, then each change of the collection.
template <class T>
Subscription AttachToAdapter(const ReactiveCollection<T>& collection, const Ref<Adapter>& adapter) {
    const auto index = [](const auto& change) { return change.Index; };
    const auto indices = [](const CollectionMoveEvent<T>& move) { return std::pair(move.OldIndex, move.NewIndex); };
    return detail::ForwardChanges({collection.ObserveAdd().Select(index), collection.ObserveRemove().Select(index),
                                   collection.ObserveReplace().Select(index), collection.ObserveMove().Select(indices),
                                   collection.ObserveReset()},
                                  adapter);
}

}  // namespace paxhaven
