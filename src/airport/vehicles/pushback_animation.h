#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class BezierCurve;

/// Keeps a pushback truck at the nose wheel of the aircraft that it pushes along the ramp's curve.
class PushbackAnimation final : public Behaviour {
    REFLECTED(PushbackAnimation, Behaviour);

public:
    void StartPushBack(float aircraftLength);
    void ResetAnimation() { _pushbackInProgress = false; }
    const ReadOnlyReactiveProperty<Vector3>& Position() const { return _position; }
    const ReadOnlyReactiveProperty<Quaternion>& Rotation() const { return _rotation; }

    Ref<BezierCurve> PushbackPath;

private:
    void Update() override;
    void Place();

    bool _pushbackInProgress = false;
    float _pushbackProgress = 0;
    /// From the aircraft's middle.
    float _distanceToNoseWheel = 0;
    ReactiveProperty<Vector3> _position;
    ReactiveProperty<Quaternion> _rotation;
};

}  // namespace paxhaven
