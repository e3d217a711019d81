/*
 * Takes objects out of the two poolers and prepares them for use. GetFromPool looks up by the
 * template itself and its objects go back through ReturnToPool, while InstantiateFromPool looks up
 * by the template's name. Both hand what they get to SetItemProperties, unless it is empty.
 */
#include "foundation/core/pools/pooling.h"

#include "foundation/core/pools/object_pooler.h"
#include "foundation/core/pools/scene_object_pooler.h"

namespace paxhaven {

Ref<SceneObject> Pooling::GetFromPool(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                                      SceneNode parent, bool activate) {
    const Ref<SceneObject> item = SceneObjectPooler::Instance()->GetPooledObject(original);
    if (item) SetItemProperties(*item, position, rotation, parent, activate);
    return item;
}

void Pooling::ReturnToPool(const Ref<SceneObject>& instance) {
    SceneObjectPooler::Instance()->ReturnToPool(instance);
}

Ref<SceneObject> Pooling::InstantiateFromPool(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                                              SceneNode parent, bool activate) {
    const Ref<SceneObject> item = ObjectPooler::Instance()->GetPooledObject(original->Name());
    if (item) SetItemProperties(*item, position, rotation, parent, activate);
    return item;
}

// Activation comes last, so that an inactive item is placed and parented before it is switched on.
// With `activate` false this also switches off an item that its pool has just enabled.
void Pooling::SetItemProperties(SceneObject& item, Vector3 position, Quaternion rotation, SceneNode parent,
                                bool activate) {
    item.GetTransform().SetPositionAndRotation(position, rotation);
    item.SetParent(parent);
    item.SetActive(activate);
}

}  // namespace paxhaven
