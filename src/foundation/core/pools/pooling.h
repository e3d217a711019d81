#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/core/pools/object_pool.h"

namespace paxhaven {

/// Takes an object from a pool and puts it at a place in the world.
class Pooling {
public:
    /// Through the SceneObjectPooler; nothing when that has no pool for the template.
    static Ref<SceneObject> GetFromPool(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                                        SceneNode parent = {}, bool activate = true);
    static void ReturnToPool(const Ref<SceneObject>& instance);

    template <class T>
    static Ref<T> GetFromPool(ObjectPool<Ref<T>>& pool, Vector3 position, Quaternion rotation, SceneNode parent = {},
                              bool activate = true) {
        const Ref<T> item = pool.Get();
        SetItemProperties(item->GetSceneObject(), position, rotation, parent, activate);
        return item;
    }

    /// Through the ObjectPooler; nothing when that has no free copy.
    static Ref<SceneObject> InstantiateFromPool(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                                                SceneNode parent = {}, bool activate = true);
    static void PoolDestroy(const Ref<SceneObject>& instance) { instance->SetActive(false); }

private:
    static void SetItemProperties(SceneObject& item, Vector3 position, Quaternion rotation, SceneNode parent,
                                  bool activate);
};

}  // namespace paxhaven
