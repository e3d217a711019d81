/*
 * Finds the holder that serves a scene object by walking up its parents, and stores models in it.
 */
#include "foundation/reactive/models/model_holder.h"

namespace paxhaven {

REFLECT(ModelHolder, _forceNotify);

ModelHolder& ModelHolder::Above(SceneNode owner, bool (*holdsWanted)(const AnyModel&)) {
    Ref<ModelHolder> nearest;
    for (const SceneObject* object = owner.Get(); object; object = object->Parent()) {
        const Ref<ModelHolder> holder = object->GetComponent<ModelHolder>();
        if (!holder) continue;
        if (!holdsWanted || holdsWanted(holder->Model())) return *holder;
        // Kept as the fallback when no holder further up passes either.
        if (!nearest) nearest = holder;
    }
    return *nearest;
}

void ModelHolder::SetModel(AnyModel model) {
    // An equal model still reaches the subscribers this way.
    if (_forceNotify) return _untypedModel.SetValueAndForceNotify(std::move(model));
    _untypedModel.SetValue(std::move(model));
}

}  // namespace paxhaven
