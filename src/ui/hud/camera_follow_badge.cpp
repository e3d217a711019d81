#include "airport/camera/scene_object_focuser.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene_object.h"

namespace paxhaven {

/// Shows its badge while the camera follows what the player tapped: an aircraft, a vehicle or a passenger. The camera
/// stops once the player moves it, or once the object fades away.
class CameraFollowBadge final : public Behaviour {
    REFLECTED(CameraFollowBadge, Behaviour);

    void Update() override {
        const Ref<FocusableSceneObject>& followed = SceneObjectFocuser::ObjectSelected().Value();
        const bool follows = followed && !followed->FadingFollowSelectable().Value();
        if (_badge->ActiveSelf() != follows) _badge->SetActive(follows);
    }

    Ref<SceneObject> _badge;
};
REFLECT(CameraFollowBadge, _badge);

}  // namespace paxhaven
