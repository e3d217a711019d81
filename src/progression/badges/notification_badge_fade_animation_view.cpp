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
                       Action([this] { StopAnimation(); }));
}

void NotificationBadgeFadeAnimationView::StopAnimation() {
    _animation.Dispose();
    if (notificationToAnimate) notificationToAnimate->SetAlpha(1);
    if (const Action finish = std::exchange(_onTerminate, {})) finish();
}

}  // namespace paxhaven
