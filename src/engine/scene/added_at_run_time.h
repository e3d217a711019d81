#pragma once

#include "engine/scene/scene_object.h"

namespace paxhaven {

/// The class of a component that code adds by its type at run time, through AddComponent(const TypeInfo&): naming it
/// here tells the content check that something creates it, as AddComponent<T>() does.
template <class T>
const TypeInfo& AddedAtRunTime() {
    static_cast<void>(detail::kCreatedByCode<T>);
    return TypeOf<T>();
}

}  // namespace paxhaven
