#include "ui/framework/lists/adapters/adapter.h"

#include "engine/core/guid.h"
#include "engine/reactive/timers.h"
#include "engine/scene/scene.h"
#include "ui/framework/lists/adapted_view.h"
#include "ui/framework/lists/logs.h"
#include "ui/framework/lists/recycler_view.h"

namespace paxhaven {

REFLECT(Adapter);

void Adapter::OnCreate() {
    _recyclerView = GetComponent<RecyclerView>();
    _adaptedView = GetComponent<AdaptedView>();
    if (_recyclerView || _adaptedView) return;

    _recyclerView = GetComponentInParent<RecyclerView>();
    if (!_recyclerView) return;
    ordane::Logs::RecyclerView.Warning().Write(
        "RecyclerView {} has an Adapter in their children {}, please consider moving it on the sceneObject it self for "
        "simplification.",
        _recyclerView->GetSceneObject().Name(), GetSceneObject().Name());
}

void Adapter::OnStart() {
    NextFrame().Subscribe([this] { DelayedStart(); }).AddTo(this);
}

std::string Adapter::GetStableId(const AnyModel& item) const {
    const IStableId* identified = item.Get<IStableId>();
    return identified ? identified->StableId() : NewGuid();
}

AnyModel Adapter::GetItemAt(int) const {
    throw InvalidOperationError(Path() +
                                " gives no item by its position: an adapter with stable ids overrides GetItemAt");
}

Ref<ViewHolder> Adapter::OnCreateViewHolder(SceneNode parent, std::uint32_t viewType) {
    return Instantiate(GetTemplateForType(viewType), parent);
}

void Adapter::NotifyDataSetChanged() {
    if (_dataObservable) _dataObservable->NotifyChanged();
}

void Adapter::NotifyItemRangeChanged(int positionStart, int itemCount) {
    if (_dataObservable) _dataObservable->NotifyItemRangeChanged(positionStart, itemCount);
}

void Adapter::NotifyItemRangeInserted(int positionStart, int itemCount) {
    if (_dataObservable) _dataObservable->NotifyItemRangeInserted(positionStart, itemCount);
}

void Adapter::NotifyItemRangeRemoved(int positionStart, int itemCount) {
    if (_dataObservable) _dataObservable->NotifyItemRangeRemoved(positionStart, itemCount);
}

void Adapter::NotifyItemMoved(int fromPosition, int toPosition) {
    if (_dataObservable) _dataObservable->NotifyItemMoved(fromPosition, toPosition);
}

Subscription detail::ForwardChanges(const CollectionChanges& changes, const Ref<Adapter>& adapter) {
    adapter->NotifyDataSetChanged();

    const Ptr<CompositeDisposable> all = Make<CompositeDisposable>();
    all->Add(changes.added.Subscribe([adapter](int index) { adapter->NotifyItemInserted(index); }));
    all->Add(changes.removed.Subscribe([adapter](int index) { adapter->NotifyItemRemoved(index); }));
    all->Add(changes.replaced.Subscribe([adapter](int index) { adapter->NotifyItemChanged(index); }));
    all->Add(changes.moved.Subscribe([adapter](int from, int to) { adapter->NotifyItemMoved(from, to); }));
    all->Add(changes.reset.Subscribe([adapter] { adapter->NotifyDataSetChanged(); }));
    return Subscription(Action([all] { all->Dispose(); }));
}

}  // namespace paxhaven
