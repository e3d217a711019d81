#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Base of a developer's component. Unless the developer's switch is on, it is disabled as it wakes and removed at the
/// end of that frame.
class DevelopmentOnlyScript : public Behaviour {
    REFLECTED(DevelopmentOnlyScript, Behaviour);

protected:
    void OnCreate() override;
};

/// Marks a developer's object. Unless the developer's switch is on, it is destroyed, children included, the moment it
/// wakes.
class DevelopmentOnlySceneObject : public Behaviour {
    REFLECTED(DevelopmentOnlySceneObject, Behaviour);

protected:
    void OnCreate() override;
};

}  // namespace paxhaven
