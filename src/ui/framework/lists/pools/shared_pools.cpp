/*
 * Views rent rows by view type from a manager, which maps each type to a pool and hands the row
 * back to that same pool on return. Pools and managers are made on first use, so components may
 * ask for them in any order. A dependent view reaches its manager through a holder on its object
 * or a provider that points to one.
 */
#include "ui/framework/lists/pools/shared_pools.h"

#include "engine/scene/scene.h"
#include "ui/framework/lists/adapters/adapter.h"
#include "ui/framework/lists/logs.h"

namespace paxhaven {

REFLECT(SharedViewHolderPool, _adapter, _viewType);
REFLECT(AdaptedViewPoolManagerHolder, _adapter, _sharedPools);
REFLECT(AdaptedViewPoolManagerProvider, _lookUpParent, OPTIONAL(_poolManagerHolder));
REFLECT(AdaptedViewPoolManagerDependentBehaviour);

ViewHolderPool::ViewHolderPool(Ref<Adapter> adapter, std::uint32_t viewType, Ref<Transform> poolTransform)
    : _adapter(std::move(adapter)), _poolTransform(std::move(poolTransform)), _viewType(viewType) {}

// A row is made only when none is spare, so the pool has no upper limit. Rows leave at the front
// and come back at the back, so the one that has waited longest goes first.
Ref<ViewHolder> ViewHolderPool::Rent() {
    if (_spare.empty()) _spare.push_back(_adapter->OnCreateViewHolder(_poolTransform, _viewType));
    const Ref<ViewHolder> holder = _spare.front();
    _spare.pop_front();
    holder->GetSceneObject().SetActive(true);
    return holder;
}

void ViewHolderPool::Return(const Ref<ViewHolder>& holder) {
    holder->GetSceneObject().SetActive(false);
    holder->GetSceneObject().SetParent(_poolTransform, false);
    _spare.push_back(holder);
}

void ViewHolderPool::Dispose() {
    // The list is emptied before anything is destroyed, so a second call finds no rows. Rows that
    // are rented out at this moment are not touched.
    for (const Ref<ViewHolder>& holder : std::exchange(_spare, {}))
        if (holder) Destroy(&holder->GetSceneObject());
}

const Ptr<ViewHolderPool>& SharedViewHolderPool::Pool() {
    // Each manager that lists this component gets the same pool, which is what makes the rows
    // shared.
    if (!_pool) _pool = Make<ViewHolderPool>(_adapter, _viewType, &GetTransform());
    return _pool;
}

AdaptedViewPoolManager::AdaptedViewPoolManager(const Ref<Adapter>& adapter, const Ref<Transform>& transform,
                                               const std::vector<Ref<SharedViewHolderPool>>& sharedPools) {
    for (const Ref<SharedViewHolderPool>& shared : sharedPools) {
        // When two shared pools have the same type, say 3, the later one replaces the earlier and
        // the error is logged.
        if (_pools.insert_or_assign(shared->GetViewType(), shared->Pool()).second) continue;
        ordane::Logs::AdaptedView.Error().Write("Two or more ViewTypes ({}) are the same when creating the pools.",
                                                shared->GetViewType());
    }
    for (const std::uint32_t viewType : adapter->GetItemViewTypes()) {
        if (_pools.contains(viewType)) continue;
        const Ptr<ViewHolderPool> pool = _pools[viewType] = Make<ViewHolderPool>(adapter, viewType, transform);
        // Only pools made here are registered for disposal, since other managers may still rent
        // from the shared ones.
        _disposable.Add(Subscription(Action([pool] { pool->Dispose(); })));
    }
}

Ref<ViewHolder> AdaptedViewPoolManager::Rent(std::uint32_t viewType) const {
    return _pools.at(viewType)->Rent();
}

void AdaptedViewPoolManager::Return(const Ref<ViewHolder>& holder) const {
    _pools.at(holder->GetViewType())->Return(holder);
}

const Ptr<AdaptedViewPoolManager>& AdaptedViewPoolManagerHolder::PoolManager() {
    if (!_poolManager) _poolManager = Make<AdaptedViewPoolManager>(_adapter, &GetTransform(), _sharedPools);
    return _poolManager;
}

void AdaptedViewPoolManagerHolder::OnDestroy() {
    if (_poolManager) _poolManager->Dispose();
}

Ptr<AdaptedViewPoolManager> AdaptedViewPoolManagerProvider::PoolManager() {
    // A holder set beforehand wins over the search. One found in the parents is kept, while a
    // failed search is repeated on the next call.
    if (!_poolManagerHolder && _lookUpParent) _poolManagerHolder = GetComponentInParent<AdaptedViewPoolManagerHolder>();
    return _poolManagerHolder ? _poolManagerHolder->PoolManager() : nullptr;
}

Ptr<AdaptedViewPoolManager> AdaptedViewPoolManagerDependentBehaviour::PoolManager() const {
    if (const auto holder = GetComponent<AdaptedViewPoolManagerHolder>()) return holder->PoolManager();
    // A provider that leads to no holder counts as none and ends in the error below.
    if (const auto provider = GetComponent<AdaptedViewPoolManagerProvider>(); provider && provider->PoolManager())
        return provider->PoolManager();
    ordane::Logs::AdaptedView.Error().Write("No component is holding a AdaptedViewPoolManager on {}",
                                            GetSceneObject().Name());
    return nullptr;
}

}  // namespace paxhaven
