#pragma once

#include "engine/scene/scene.h"

namespace paxhaven {

/// Destroys the children of a layout at once, so that they take no room beside those that replace them.
inline void ClearRows(const SceneObject& parent) {
    while (!parent.Children().empty()) DestroyImmediate(parent.Children().back());
}

}  // namespace paxhaven
