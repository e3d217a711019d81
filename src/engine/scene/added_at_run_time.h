#pragma once

#include "engine/scene/scene_object.h"

namespace paxhaven {

/// The class of a component that code adds by its type at run time, through SceneObject::AddComponent(const
/// ComponentClass&).
template <class T>
const ComponentClass& AddedAtRunTime() {
    static_assert(std::is_same_v<T, typename ReflectAccess::Nearest<T>::Type>, "a component says REFLECTED");
    static_cast<void>(detail::kCreatedByCode<T>);
    static const ComponentClass kind(TypeOf<T>());
    return kind;
}

}  // namespace paxhaven
