#include "ui/framework/binding/tweens/tween_animation_holder.h"

#include "engine/ui/controls/button.h"
#include "ui/framework/binding/logs.h"

namespace paxhaven {

REFLECT(TweenAnimationHolder, OPTIONAL(_target), OPTIONAL(_animation), _resetStateOnPlay, _disableBehaviour, _logs,
        _onAnimationStarted, _onAnimationCompleted, METHOD(Play), METHOD(Stop), METHOD(ResetState));
REFLECT(ButtonTweenAnimationHolder);
REFLECT(PlayOnEnableTweenAnimationHolder);

void TweenAnimationHolder::Play() {
    Stop(false);
    if (_resetStateOnPlay) ResetState();
    if (!_animation) return;
    // The tween may outlive its holder.
    const Ref<TweenAnimationHolder> self = this;
    _activeTween = _animation->Create(Target(), _resetAction)
                       .OnStart([self] {
                           if (self) self->_onAnimationStarted.Invoke();
                       })
                       .OnComplete([self] {
                           if (self) self->_onAnimationCompleted.Invoke();
                       });
}

void TweenAnimationHolder::ResetState() {
    if (_resetAction) _resetAction();
}

void TweenAnimationHolder::Adopt(const Ref<ATweenAnimationScriptable>& own) {
    Destroy(std::exchange(_own, own));
    _animation = own;
}

void TweenAnimationHolder::OnDestroy() {
    Destroy(_own);
}

void TweenAnimationHolder::OnDisable() {
    ApplyBehaviour(_disableBehaviour);
    _resetAction = {};
    _activeTween = {};
}

void TweenAnimationHolder::ApplyBehaviour(DisableBehaviour behaviour) {
    if (behaviour == DisableBehaviour::None) return;
    Stop(behaviour == DisableBehaviour::Complete);
    if (behaviour == DisableBehaviour::KillAndReset) ResetState();
}

void TweenAnimationHolder::Log(std::string_view message) const {
    if (_logs) sweevo::Logs::Animations.Context(&GetSceneObject()).Write(message);
}

void ButtonTweenAnimationHolder::OnCreate() {
    GetComponent<Button>()->OnClick().Subscribe([this] { Play(); }).AddTo(this);
}

}  // namespace paxhaven
