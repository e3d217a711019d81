#pragma once

#include "engine/scene/component.h"

namespace paxhaven {

/// Keeps its scene object when other scenes load.
class PersistentSceneObject final : public Component {
    REFLECTED(PersistentSceneObject, Component);

    void OnCreate() override;
};

}  // namespace paxhaven
