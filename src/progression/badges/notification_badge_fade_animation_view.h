#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/scene/behaviour.h"
#include "ui/framework/navigation/animation/observable_timer.h"

namespace paxhaven {

class CanvasGroup;

/// A badge's last appearance.
class NotificationBadgeFadeAnimationView final : public Behaviour {
    REFLECTED(NotificationBadgeFadeAnimationView, Behaviour);

public:
    /// `onTerminate` runs exactly once, however the animation ends. The badge is left opaque.
    void StartAnimation(Action onTerminate);
    void StopAnimation();

private:
    void OnDisable() override { StopAnimation(); }
    /// The fade ran to its end: the badge is made opaque, then the end step runs.
    void Finish();
    void ResetAnimation();

    Ref<CanvasGroup> notificationToAnimate;
    float fadeDuration = 1.7F;
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 1, 1, 0);
    ObservableTimer _timer;
    Subscription _animation;
    Action _onTerminate;
};

}  // namespace paxhaven
