#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// A chase camera for developers: behind, above and beside an aircraft, level with it and turned as it is.
class FollowAircraftTestCamera final : public Behaviour {
    REFLECTED(FollowAircraftTestCamera, Behaviour);

public:
    /// Nothing happens without a transform. Otherwise the camera follows it from the chase offset, in the followed
    /// transform's own space.
    void SetTransform(const Ref<Transform>& target);
    /// It stops following once the transform is destroyed, and then turns off the camera beside it.
    bool IsFollowing() const { return static_cast<bool>(_transform); }
    void StopFollowing() { _transform = {}, _followed = false; }

private:
    void LateUpdate() override;

    Ref<Transform> _transform;
    Quaternion rotation{1, 0, 0, 0};
    Vector3 _offset;
    /// Right, up and behind; a scene with smaller aircraft sets a closer one.
    Vector3 _chaseOffset{50, 100, -250};
    bool _followed = false;
};

}  // namespace paxhaven
