#pragma once

#include "engine/scene/scene.h"

namespace paxhaven {

/// For the engine: assembles objects without waking them, so that their fields can be filled first.
class HierarchyBuilder {
public:
    /// The scene that holds the prefabs.
    static Scene& Templates() { return SceneManager::Templates(); }

    /// Without a class for the transform, it is that of the parent's.
    static SceneObject& Create(std::string name, Scene& scene, SceneObject* parent,
                               const TypeInfo* transform = nullptr);
    /// A class of transform replaces the object's own, unless that is one of the kind.
    static Component& Attach(SceneObject& object, const TypeInfo& type) { return object.Attach(type); }
    /// Puts a new component of that class in the place of `component`, which is destroyed.
    static Component& Replace(Component& component, const TypeInfo& type);
    static void Wake(std::span<SceneObject* const> roots) { SceneObject::RefreshActivity(roots); }

    static Object* Instantiate(Object& original, SceneObject* parent, const Vector3* position,
                               const Quaternion* rotation);
};

}  // namespace paxhaven
