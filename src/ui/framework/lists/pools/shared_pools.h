#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "engine/core/ptr.h"
#include "engine/scene/behaviour.h"

// Spare rows that several hand-filled views share. The list views do not use these.

namespace paxhaven {

class Adapter;
class ViewHolder;

/// The spare rows of one view type, oldest first. They wait, inactive, under the pool's transform.
class ViewHolderPool {
public:
    ViewHolderPool(Ref<Adapter> adapter, std::uint32_t viewType, Ref<Transform> poolTransform);

    Ref<ViewHolder> Rent();
    void Return(const Ref<ViewHolder>& holder);
    /// Destroys the spare rows.
    void Dispose();

private:
    Ref<Adapter> _adapter;
    Ref<Transform> _poolTransform;
    std::uint32_t _viewType;
    std::deque<Ref<ViewHolder>> _spare;
};

class SharedViewHolderPool final : public Behaviour {
    REFLECTED(SharedViewHolderPool, Behaviour);

public:
    std::uint32_t GetViewType() const { return _viewType; }
    const Ptr<ViewHolderPool>& Pool();

private:
    Ref<Adapter> _adapter;
    std::uint32_t _viewType = 0;
    Ptr<ViewHolderPool> _pool;
};

/// A pool for each view type of an adapter: the shared one if there is one, else its own.
class AdaptedViewPoolManager {
public:
    AdaptedViewPoolManager(const Ref<Adapter>& adapter, const Ref<Transform>& transform,
                           const std::vector<Ref<SharedViewHolderPool>>& sharedPools);

    /// Both throw for a view type without a pool.
    Ref<ViewHolder> Rent(std::uint32_t viewType) const;
    void Return(const Ref<ViewHolder>& holder) const;
    /// Leaves the shared pools alone.
    void Dispose() { _disposable.Dispose(); }

private:
    std::map<std::uint32_t, Ptr<ViewHolderPool>> _pools;
    CompositeDisposable _disposable;
};

class AdaptedViewPoolManagerHolder final : public Behaviour {
    REFLECTED(AdaptedViewPoolManagerHolder, Behaviour);

public:
    /// Made at the latest when the holder starts, and disposed with its object.
    const Ptr<AdaptedViewPoolManager>& PoolManager();

private:
    void OnStart() override { PoolManager(); }
    void OnDestroy() override;

    Ref<Adapter> _adapter;
    std::vector<Ref<SharedViewHolderPool>> _sharedPools;
    Ptr<AdaptedViewPoolManager> _poolManager;
};

/// Points at the holder whose pools the views on its object use.
class AdaptedViewPoolManagerProvider final : public Behaviour {
    REFLECTED(AdaptedViewPoolManagerProvider, Behaviour);

public:
    /// Empty when there is no holder.
    Ptr<AdaptedViewPoolManager> PoolManager();

private:
    bool _lookUpParent = false;
    Ref<AdaptedViewPoolManagerHolder> _poolManagerHolder;
};

class AdaptedViewPoolManagerDependentBehaviour : public Behaviour {
    REFLECTED(AdaptedViewPoolManagerDependentBehaviour, Behaviour);

protected:
    AdaptedViewPoolManagerDependentBehaviour() = default;

    /// That of the provider or the holder on this object. Without one it logs an error and is empty.
    Ptr<AdaptedViewPoolManager> PoolManager() const;
};

}  // namespace paxhaven
