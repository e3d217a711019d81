#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class ClipAnimator;

/// Cuts a wall down while it stands between the camera and the inside. Its outside is towards its -Z.
class CameraWallFade final : public Behaviour {
    REFLECTED(CameraWallFade, Behaviour);

public:
    void Initialize(Ref<SceneObject> wall, Ref<SceneObject> wallHidden);

private:
    void Update() override;
    void SetObjectState(bool hidden);

    Ref<SceneObject> _wall, _wallHidden;
};

/// Holds a door open while passengers are in the trigger of its object.
class DoorOpener final : public Component {
    REFLECTED(DoorOpener, Component);

    void OnCreate() override;
    void Count(const SceneObject& visitor, int change);

    Ref<ClipAnimator> _doorAnimator;
    int _passengerCount = 0;
};

}  // namespace paxhaven
