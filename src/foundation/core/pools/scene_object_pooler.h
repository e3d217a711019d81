#pragma once

#include <unordered_map>

#include "foundation/core/behaviour_singleton.h"
#include "foundation/core/pools/object_pool.h"

namespace paxhaven {

using SceneObjectPool = ObjectPool<Ref<SceneObject>>;

/// The settings of one template's pool.
struct SerializableObjectPooler {
    REFLECTED(SerializableObjectPooler);

    /// New instances go under `rootParent` when no parent is set.
    Ptr<SceneObjectPool> MakePool(const Ref<Transform>& rootParent) const;

    Ref<SceneObject> Template;
    /// Room to reserve: nothing is made in advance.
    int InitialAmount = 10;
    int MaxAmount = 100;
    Ref<Transform> Parent;
    bool EnableOnGet = true;
    bool DisableOnRelease = true;
};

/// Keeps a pool for each of its templates, and remembers where every instance that it hands out came from.
class SceneObjectPooler final : public BehaviourSingleton<SceneObjectPooler> {
    REFLECTED(SceneObjectPooler, BehaviourSingleton);

public:
    /// Logs an error and gives nothing for a template without a pool.
    Ref<SceneObject> GetPooledObject(const Ref<SceneObject>& original);
    /// The same, with a handle whose end gives the instance back.
    std::pair<Ref<SceneObject>, Subscription> GetPooledObjectAsDisposable(const Ref<SceneObject>& original);
    /// Logs an error for an object that is not handed out.
    void ReturnToPool(const Ref<SceneObject>& instance);

private:
    void OnCreate() override;
    void CheckContent(ContentCheck& check) const override;

    std::vector<SerializableObjectPooler> _pools;
    std::unordered_map<Ref<SceneObject>, Ptr<SceneObjectPool>> _poolsByTemplate, _poolsByInstance;
};

}  // namespace paxhaven
