/*
 * Registers the component with SceneManager as soon as it is created.
 */
#include "foundation/core/persistent_scene_object.h"

#include "engine/scene/scene.h"

namespace paxhaven {

REFLECT(PersistentSceneObject);

void PersistentSceneObject::OnCreate() {
    SceneManager::KeepAcrossLoads(this);
}

}  // namespace paxhaven
