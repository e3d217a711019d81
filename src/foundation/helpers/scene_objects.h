#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/core/scene_reference.h"

namespace paxhaven {

namespace Components {

template <class T>
Ref<T> GetOrAddComponent(const Component& component) {
    return component.GetSceneObject().GetOrAddComponent<T>();
}

/// `start` gives the new routine, once the old one has stopped. It also stops when the behaviour is disabled.
void StartOrReplaceRoutine(const Behaviour& behaviour, Subscription& routine, auto start) {
    routine.Dispose();
    routine = start();
    routine.Share().AddToOnDisable(&behaviour);
}

inline void StopRoutineAndReset(Subscription& routine) {
    routine = {};
}

}  // namespace Components

namespace SceneObjectExtensions {

/// "Root/Panel/Button".
inline std::string GetPath(const SceneObject& object) {
    return object.Path();
}

}  // namespace SceneObjectExtensions

namespace SceneReferenceExtensions {

inline bool IsLoaded(const SceneReference& reference) {
    return static_cast<bool>(SceneManager::Find(reference.SceneName));
}

}  // namespace SceneReferenceExtensions

namespace Transforms {

inline std::string ToHierarchyPath(const Transform& transform) {
    return transform.GetSceneObject().Path();
}

}  // namespace Transforms

}  // namespace paxhaven
