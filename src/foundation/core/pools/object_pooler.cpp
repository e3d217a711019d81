/*
 * Serves ready-made copies of scene objects. OnCreate indexes the pools by their template's name
 * and fills them through AddCopy; GetPooledObject looks there for a free copy and adds one only if
 * the pool may grow. Copies are not handed back by a call: switching one off frees it.
 */
#include "foundation/core/pools/object_pooler.h"

namespace paxhaven {

REFLECT(SerializablePooler, Template, PooledAmount, WillGrow, OPTIONAL(ObjectParent));
REFLECT(ObjectPooler, _pools);

void ObjectPooler::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (!IsAlive()) return;
    for (SerializablePooler& pool : _pools) {
        // The map points into _pools, so that vector must not be resized afterwards.
        if (!_poolsByName.emplace(pool.Template->Name(), &pool).second)
            throw std::invalid_argument("Two pools have the name " + pool.Template->Name() + ".");
        for (int i = 0; i < pool.PooledAmount; ++i) AddCopy(pool);
    }
}

Ref<SceneObject> ObjectPooler::GetPooledObject(const std::string& name) {
    SerializablePooler& pool = *_poolsByName.at(name);
    for (const Ref<SceneObject>& copy : pool.PooledObjects) {
        // Until the caller activates the copy, the next request finds the same one.
        if (copy && !copy->ActiveInHierarchy()) return copy;
    }
    return pool.WillGrow ? AddCopy(pool) : nullptr;
}

Ref<SceneObject> ObjectPooler::AddCopy(SerializablePooler& pool) {
    // So that the copy does not wake.
    pool.Template->SetActive(false);
    const Transform& place = pool.Template->GetTransform();
    const SceneNode parent = pool.ObjectParent ? SceneNode(pool.ObjectParent) : SceneNode(this);
    return pool.PooledObjects.emplace_back(Instantiate(pool.Template, place.Position(), place.Rotation(), parent));
}

}  // namespace paxhaven
