/*
 * Keeps its object at a chosen offset from a followed transform until that transform is destroyed
 * or dropped, and in the former case turns off the camera beside it once.
 */
#include "simulation/navigation/developer/follow_aircraft_test_camera.h"

#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace paxhaven {

REFLECT(FollowAircraftTestCamera, OPTIONAL(_transform), _offset, _chaseOffset);

void FollowAircraftTestCamera::SetTransform(const Ref<Transform>& target) {
    if (!target) return;
    _transform = target;
    _followed = true;
    rotation = GetTransform().Rotation();
    _offset = _chaseOffset;
}

void FollowAircraftTestCamera::LateUpdate() {
    if (!_transform) {
        // The aircraft has gone: the airport's own camera shows again.
        if (std::exchange(_followed, false))
            if (const Ref<Camera> camera = GetComponent<Camera>()) camera->SetEnabled(false);
        return;
    }
    const Vector3 followed = ToEuler(_transform->Rotation());
    // Roll is set to zero so the view does not bank, but the offset below still swings with the
    // followed roll.
    GetTransform().SetRotation(FromEuler({followed.x, followed.y, 0}));
    GetTransform().SetPosition(_transform->TransformPoint(_offset));
}

}  // namespace paxhaven
