#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "ui/framework/binding/tweens/tween_animation.h"

namespace paxhaven {

/// What becomes of a running animation.
ENUM(DisableBehaviour, None, KillAndReset, Complete);

/// Plays one animation asset on one object.
class TweenAnimationHolder : public Behaviour {
    REFLECTED(TweenAnimationHolder, Behaviour);

public:
    const Ref<ATweenAnimationScriptable>& Animation() const { return _animation; }
    Ref<SceneObject> Target() const { return _target.IsSet() ? _target : &GetSceneObject(); }
    /// Whether content listens to the start of the animation.
    bool HasStartingEvent() const { return _onAnimationStarted.HasListeners(); }
    /// Whether content listens to the end of the animation.
    bool HasCompletionEvent() const { return _onAnimationCompleted.HasListeners(); }

    /// From the start, also while it is playing.
    void Play();
    void Stop(bool complete) { std::exchange(_activeTween, {}).Kill(complete); }
    /// Puts the target back as it was before the last play.
    void ResetState();
    /// Says what the holder does, about its object, when the holder is set to tell.
    void Log(std::string_view message) const;

protected:
    void OnDisable() override;
    void ApplyBehaviour(DisableBehaviour behaviour);

private:
    Ref<SceneObject> _target;
    Ref<ATweenAnimationScriptable> _animation;
    bool _resetStateOnPlay = true;
    DisableBehaviour _disableBehaviour = DisableBehaviour::KillAndReset;
    bool _logs = false;
    Event<> _onAnimationStarted, _onAnimationCompleted;
    Tween _activeTween;
    Action _resetAction;
};

/// Plays at each click of its object's Button.
class ButtonTweenAnimationHolder final : public TweenAnimationHolder {
    REFLECTED(ButtonTweenAnimationHolder, TweenAnimationHolder);

    void OnCreate() override;
};

class PlayOnEnableTweenAnimationHolder final : public TweenAnimationHolder {
    REFLECTED(PlayOnEnableTweenAnimationHolder, TweenAnimationHolder);

    void OnEnable() override { Play(); }
};

}  // namespace paxhaven
