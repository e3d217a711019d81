#pragma once

#include <unordered_map>

#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

struct SerializablePooler {
    REFLECTED(SerializablePooler);

    Ref<SceneObject> Template;
    int PooledAmount = 0;
    bool WillGrow = false;
    Ref<Transform> ObjectParent;
    std::vector<Ref<SceneObject>> PooledObjects;
};

/// Makes its copies in advance and finds them by the template's name. Every inactive copy counts as free.
class ObjectPooler final : public BehaviourSingleton<ObjectPooler> {
    REFLECTED(ObjectPooler, BehaviourSingleton);

public:
    /// A copy that is still inactive; nothing when all are in use and the pool may not grow. An unknown name throws.
    Ref<SceneObject> GetPooledObject(const std::string& name);

private:
    void OnCreate() override;
    Ref<SceneObject> AddCopy(SerializablePooler& pool);

    std::vector<SerializablePooler> _pools;
    std::unordered_map<std::string, SerializablePooler*> _poolsByName;
};

}  // namespace paxhaven
