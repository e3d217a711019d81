#include "ui/progression/level_up/level_up_popup_animation.h"

#include "engine/animation/transform_tweens.h"
#include "engine/animation/ui_tweens.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"

namespace paxhaven {

REFLECT(LevelUpPopupItemAnimation, _movingRect);
REFLECT(LevelUpPopupAnimation, backgroundImage, backgroundFadeImage, levelShineImage, rewardButtonFlashImage,
        topGoldLine, bottomGoldLine, playerLevel, mainTitleText, subTitleText, rewardButton);

namespace {

Tween SlideIn(const Ref<RectTransform>& rect, Vector2 from, float duration) {
    rect->SetAnchoredPosition(from);
    return TweenAnchoredPosition(rect, {0, 0}, duration);
}

/// Slowing down hard at the end.
Tween SlideInAndLand(const Ref<RectTransform>& rect, Vector2 from, float duration) {
    return SlideIn(rect, from, duration).SetEase(Ease::OutQuart);
}

Tween FadeIn(const Ref<Graphic>& graphic, float alpha, float duration) {
    graphic->SetAlpha(0);
    return TweenAlpha(graphic, alpha, duration);
}

/// Lit at once, then gone.
Tween FlashOut(const Ref<Graphic>& graphic, float delay, float duration) {
    graphic->SetAlpha(1);
    return TweenAlpha(graphic, 0, duration).SetDelay(delay);
}

Tween ScaleIn(const Ref<RectTransform>& rect, Vector3 from, float duration) {
    rect->SetLocalScale(from);
    return TweenScale(rect, 1, duration);
}

}  // namespace

void LevelUpPopupAnimation::LaunchAnimation() {
    const float width = GetRectTransform().Size().x;
    _entrance.Kill();
    _entrance = Sequence::Create(this)
                    .Insert(0, FadeIn(backgroundImage, 0.8F, 1))
                    .Insert(0, SlideInAndLand(topGoldLine, {-width, 0}, 1))
                    .Insert(0, SlideInAndLand(bottomGoldLine, {width, 0}, 1))
                    .Insert(0, SlideIn(mainTitleText, {width, 0}, 0.5F))
                    .Insert(0, SlideIn(subTitleText, {width, 0}, 0.5F))
                    .Insert(0, ScaleIn(rewardButton, {0, 1, 1}, 0.25F))
                    .Insert(0, FlashOut(rewardButtonFlashImage, 0.125F, 0.25F))
                    .Insert(0, ScaleIn(playerLevel, Vector3(3), 0.8F).SetEase(Ease::OutQuart))
                    // Once the level has landed, the airport behind sinks further away and the medal shines.
                    .Insert(0.8F, FadeIn(backgroundFadeImage, 0.8F, 0.5F))
                    .Insert(0.8F, FadeIn(levelShineImage, 1, 0.5F));
    DropItems();
}

void LevelUpPopupAnimation::DropItems() {
    int index = 0;
    for (const auto& item : GetComponentsInChildren<LevelUpPopupItemAnimation>(Inactive::Skip)) {
        // Those after stay where they are, past the banner's edge, for the player to drag into view: hidden, they
        // would leave untold what a jump of many levels unlocks, the cards of the currencies filling the places.
        if (index >= ItemsDisplayLimit) break;
        const float delay = static_cast<float>(index++) / ItemsDisplayLimit;
        SlideInAndLand(item->_movingRect, {0, 2 * item->_movingRect->Size().y}, 0.5F).SetDelay(delay);
    }
}

}  // namespace paxhaven
