#pragma once

#include "engine/core/ptr.h"
#include "engine/input/input.h"

namespace paxhaven {

class CameraRig;

/// One finger, or the left mouse button, pans. Two fingers pinch and twist.
class DeviceCamera {
public:
    /// Says in the log that the touches now move the camera.
    explicit DeviceCamera(Ptr<CameraRig> rig);

    void DeviceCameraUpdate();
    /// The finger that is down drags the placer's buildable from here on.
    void BuildableBeingMoved() { _touchOnBuildable = true; }

private:
    void OneFinger(const Touch& touch);
    void Pan(const Touch& touch);
    void TwoFingers(const Touch& first, const Touch& second);
    void SpringBack();

    Ptr<CameraRig> _rig;
    bool _touchOverUi = false, _touchOnBuildable = false;
    /// The finger has not moved since it came down, that many seconds ago.
    bool _isTap = false;
    float _tapDetectionTimer = 0;
    Vector2 _touchStart{0};
    /// From the first finger to the second, at the last turn.
    std::optional<Vector2> _touchRotationVector;
};

/// The wheel zooms, the right mouse button turns, the middle one and the arrow keys pan, and R turns what is held.
class EditorCamera {
public:
    explicit EditorCamera(Ptr<CameraRig> rig) : _rig(std::move(rig)) {}

    void EditorCameraUpdate();

private:
    Ptr<CameraRig> _rig;
    /// A press of an arrow key pans for at least as long as a short hold would, the way of the keys last held or
    /// pressed.
    float _pressLeft = 0;
    Vector2 _pressKeys{0};
};

}  // namespace paxhaven
