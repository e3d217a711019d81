/*
 * Carries out a screen element's animation requests on a rectangle and publishes their progress as
 * one state. ListenTo passes the requests to Animator, whose timer applies the data over time. On
 * the displayer's own object, Drive follows that state to show or hide the displayer and to tell
 * the element when the animation is over. Both share _looksClosed, which remembers that the last
 * request was a closing.
 */
#include "ui/framework/navigation/animation/animator_component.h"

#include "ui/framework/navigation/screen_displayer.h"

namespace paxhaven {

REFLECT(AnimatorComponent, OPTIONAL(_opening), OPTIONAL(_closing), OPTIONAL(_overriding), _controller);

void Animator::StartAnimation(const Ref<AnimationData>& data, AnimationType type, const Action& onCompleted) {
    Reset();
    _state.SetValue({type, AnimationEvent::Start});
    // Without data, Start and End are published within this call, so listeners that show, hide or
    // report the end still do their work.
    if (!data) {
        _state.SetValue({type, AnimationEvent::End});
        if (onCompleted) onCompleted();
        return;
    }
    const auto actualize = [this, data, type](float time) {
        _state.SetValue({type, AnimationEvent::Running});
        data->ApplyAnimation(*_objectFields, time);
    };
    _animation =
        _timer.CumulativeTimeObservable(data->GetMaxDuration()).Subscribe(actualize, [this, type, onCompleted] {
            OnAnimationEnd(type);
            if (onCompleted) onCompleted();
        });
}

void Animator::OnAnimationEnd(AnimationType type) {
    _state.SetValue({type, AnimationEvent::End});
    // A listener may have started the next animation already.
    if (_state.Value().second == AnimationEvent::End) _state.SetValue(kIdle);
}

void Animator::Reset() {
    // The timer stops before the fields go back, or a later tick could overwrite them. Init must
    // have run, since value() throws on an empty optional.
    Dispose();
    _objectFields.value().Reset();
}

void Animator::Dispose() {
    if (!_animation.IsActive()) return;
    _animation.Dispose();
    _state.SetValue(kIdle);
}

void AnimatorComponent::OnCreate() {
    _animator.Init(GetRectTransform());
    if (_controller != AnimatorControllerType::ScreenDisplayer) return;
    // Drive must subscribe before ListenTo: both watch IsInStack, and ListenTo's handler clears
    // the _looksClosed that Drive's handler has to read.
    if (const auto displayer = GetComponent<IScreenDisplayer>()) Drive(displayer);
    ListenTo(*GetComponentInParent<IScreenDisplayer>()->Element());
}

void AnimatorComponent::ListenTo(ScreenElement& element) {
    element.Animation()
        .Subscribe([this](AnimationType type) {
            // Idle leaves _looksClosed alone, so a finished closing is still remembered at the
            // next opening.
            if (type == AnimationType::Idle) return;
            _looksClosed = type == AnimationType::Closing;
            _animator.StartAnimation(_looksClosed                     ? _closing
                                     : type == AnimationType::Opening ? _opening
                                                                      : _overriding,
                                     type);
        })
        .AddTo(this);
    // Opened without an animation, it must not stay as the last closing left it.
    element.IsInStack()
        .WhereTrue()
        .Subscribe([this] {
            // If an Opening or Overriding came first, the flag is already false and that animation
            // runs on. Otherwise Reset publishes no End, so the element is told directly.
            if (!std::exchange(_looksClosed, false)) return;
            _animator.Reset();
            if (const auto displayer = GetComponent<IScreenDisplayer>()) displayer->Element()->OnAnimationEnd();
        })
        .AddTo(this);
}

void AnimatorComponent::Drive(const Ref<IScreenDisplayer>& displayer) {
    StateProperty()
        .Subscribe([displayer](AnimationType type, AnimationEvent event) {
            if (type == AnimationType::Opening && event == AnimationEvent::Start) displayer->Show();
            if (event != AnimationEvent::End) return;
            const Ref<ScreenElement> element = displayer->Element();
            if (type == AnimationType::Closing) displayer->Hide();
            element->OnAnimationEnd();
        })
        .AddTo(this);
    // Reopened in the frame in which its closing ended, it never stopped being visible, so nothing else shows it.
    displayer->Element()
        ->IsInStack()
        .WhereTrue()
        .Subscribe([this, displayer] {
            if (_looksClosed) displayer->Show();
        })
        .AddTo(this);
}

}  // namespace paxhaven
