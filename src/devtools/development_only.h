#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Base of a developer's component. In the game it is disabled as it wakes and removed at the end of that frame.
class DevelopmentOnlyScript : public Behaviour {
    REFLECTED(DevelopmentOnlyScript, Behaviour);

protected:
    void OnCreate() override;
};

/// Marks a developer's object. In the game it is destroyed, children included, the moment it wakes.
class DevelopmentOnlySceneObject : public Behaviour {
    REFLECTED(DevelopmentOnlySceneObject, Behaviour);

protected:
    void OnCreate() override;
};

}  // namespace paxhaven
