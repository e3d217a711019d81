#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/navigation/animation/animation_data.h"
#include "ui/framework/navigation/animation/observable_timer.h"
#include "ui/framework/navigation/screen_stack.h"

namespace paxhaven {

struct IScreenDisplayer;

ENUM(AnimationEvent, None, Start, Running, End);
ENUM(AnimatorControllerType, None, ScreenDisplayer);

using AnimatorState = std::pair<AnimationType, AnimationEvent>;

/// Plays one animation at a time on a rectangle.
class Animator {
public:
    static constexpr AnimatorState kIdle{AnimationType::Idle, AnimationEvent::None};

    /// Start, Running, End, then idle. A cancelled animation has no End, and a missing one stays there.
    const ReadOnlyReactiveProperty<AnimatorState>& StateProperty() const { return _state; }
    /// Every animation starts from the rectangle as it is now.
    void Init(RectTransform& rect) { _objectFields.emplace(rect); }
    void StartAnimation(const Ref<AnimationData>& data, AnimationType type, const Action& onCompleted = {});
    /// Cancels the animation and puts the rectangle back.
    void Reset();
    void Dispose();

private:
    void OnAnimationEnd(AnimationType type);

    std::optional<ObjectFields> _objectFields;
    ObservableTimer _timer;
    ReactiveProperty<AnimatorState> _state{kIdle};
    Subscription _animation;
};

/// Animates its rectangle as the screen that it belongs to opens and closes. The one on the displayer's own object
/// tells the stack when the animation is over, so those further down must not take longer.
class AnimatorComponent final : public UiBehaviour {
    REFLECTED(AnimatorComponent, UiBehaviour);

public:
    const ReadOnlyReactiveProperty<AnimatorState>& StateProperty() const { return _animator.StateProperty(); }
    void StartOpeningAnimation(const Action& onEnd = {}) {
        _animator.StartAnimation(_opening, AnimationType::Opening, onEnd);
    }
    void StartClosingAnimation(const Action& onEnd = {}) {
        _animator.StartAnimation(_closing, AnimationType::Closing, onEnd);
    }
    void StartOverridingAnimation(const Action& onEnd = {}) {
        _animator.StartAnimation(_overriding, AnimationType::Overriding, onEnd);
    }

private:
    void OnCreate() override;
    void OnDestroy() override { _animator.Dispose(); }
    void ListenTo(ScreenElement& element);
    void Drive(const Ref<IScreenDisplayer>& displayer);

    Ref<AnimationData> _opening, _closing, _overriding;
    AnimatorControllerType _controller = AnimatorControllerType::ScreenDisplayer;
    Animator _animator;
    bool _looksClosed = false;
};

}  // namespace paxhaven
