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

    /// What it moves from the next play on.
    void SetTarget(const Ref<SceneObject>& target) { _target = target; }
    /// From the next play on, its animation goes to `value` over `duration`: for a control that keeps them as
    /// settings of its own. Throws when the animation is not one of a T.
    template <class T>
    void SetValue(const T& value, float duration) {
        const auto* typed = dynamic_cast<const ATweenTypedAnimationScriptable<T>*>(_animation.Get());
        if (!typed) throw std::invalid_argument("The animation of this holder does not take such a value");
        Adopt(typed->Toward(value, duration));
    }

    /// From the start, also while it is playing.
    void Play();
    void Stop(bool complete) { std::exchange(_activeTween, {}).Kill(complete); }
    /// Puts the target back as it was before the last play.
    void ResetState();
    /// Says what the holder does, about its object, when the holder is set to tell.
    void Log(std::string_view message) const;

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void ApplyBehaviour(DisableBehaviour behaviour);

private:
    /// Plays an animation made for it alone, which goes with it.
    void Adopt(const Ref<ATweenAnimationScriptable>& own);

    Ref<SceneObject> _target;
    Ref<ATweenAnimationScriptable> _animation;
    bool _resetStateOnPlay = true;
    DisableBehaviour _disableBehaviour = DisableBehaviour::KillAndReset;
    bool _logs = false;
    Event<> _onAnimationStarted, _onAnimationCompleted;
    Tween _activeTween;
    Action _resetAction;
    Ref<ATweenAnimationScriptable> _own;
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
