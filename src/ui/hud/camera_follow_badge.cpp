#include "airport/camera/scene_object_focuser.h"
#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene_object.h"

namespace paxhaven {

/// Shows its badge while the camera follows what the player tapped: an aircraft, a vehicle or a passenger. The camera
/// stops once the player moves it, or once the object fades away. Its words say how to stop for the first seconds of
/// each follow, then fold away: the camera alone stays in the corner of the eye, however long an airliner stands at
/// its gate.
class CameraFollowBadge final : public Behaviour {
    REFLECTED(CameraFollowBadge, Behaviour);

    static constexpr double kWordsSeconds = 8;

    void Update() override {
        const Ref<FocusableSceneObject>& followed = SceneObjectFocuser::ObjectSelected().Value();
        const bool follows = followed && !followed->FadingFollowSelectable().Value();
        if (follows && !(followed == _followed)) _since = Time::UnscaledNow();
        _followed = follows ? followed : Ref<FocusableSceneObject>();
        if (_badge->ActiveSelf() != follows) _badge->SetActive(follows);
        const bool words = follows && Time::UnscaledNow() - _since < kWordsSeconds;
        if (_words && _words->ActiveSelf() != words) _words->SetActive(words);
    }

    Ref<SceneObject> _badge;
    Ref<SceneObject> _words;
    /// A new object, or the same one tapped again after a stop, starts the words anew.
    Ref<FocusableSceneObject> _followed;
    double _since = 0;
};
REFLECT(CameraFollowBadge, _badge, OPTIONAL(_words));

}  // namespace paxhaven
