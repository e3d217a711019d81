#include "progression/badges/notification_badge_fade_animation_view.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"

namespace paxhaven {

REFLECT(NotificationBadgeFadeAnimationView, notificationToAnimate, fadeDuration, curve);

void NotificationBadgeFadeAnimationView::StartAnimation(Action onTerminate) {
    StopAnimation();
    _onTerminate = std::move(onTerminate);
    if (!IsActiveAndEnabled()) return StopAnimation();
    _animation =
        _timer.CumulativeTimeObservable(fadeDuration)
            .Subscribe([this](float time) { notificationToAnimate->SetAlpha(curve.Evaluate(time / fadeDuration)); },
                       Action([this] { Finish(); }));
}

void NotificationBadgeFadeAnimationView::StopAnimation() {
    // Cut short, the end step runs while the badge still shows as it was left, and only then is it made opaque.
    _animation.Dispose();
    if (const Action finish = std::exchange(_onTerminate, {})) finish();
    ResetAnimation();
}

void NotificationBadgeFadeAnimationView::Finish() {
    _animation.Dispose();
    ResetAnimation();
    if (const Action finish = std::exchange(_onTerminate, {})) finish();
}

void NotificationBadgeFadeAnimationView::ResetAnimation() {
    if (notificationToAnimate) notificationToAnimate->SetAlpha(1);
}

}  // namespace paxhaven
