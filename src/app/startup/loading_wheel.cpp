/*
 * Fades and scales the wheel in, then leaves its endless tweens running. Play sets each graphic to
 * its hidden start before animating it, and OnCreate calls it only when _playOnAwake is set;
 * otherwise other code must.
 */
#include "app/startup/loading_wheel.h"

#include "engine/animation/transform_tweens.h"
#include "engine/animation/ui_tweens.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

namespace {

constexpr float kAppearSeconds = 0.25F, kTurnSeconds = 5, kPulseSeconds = 1.5F;

// Running tweens are killed first, or an endless one from an earlier Play would go on changing the
// graphic.
void ResetToInvisible(const Ref<Graphic>& graphic) {
    Tween::KillAll(graphic);
    graphic->SetColor({1, 1, 1, 0});
}

}  // namespace

REFLECT(LoadingWheel, _logoImage, _circleImage, OPTIONAL(_loadingText), _playOnAwake, METHOD(Play));

void LoadingWheel::OnCreate() {
    if (_playOnAwake) Play();
}

void LoadingWheel::Play() {
    _logoImage->GetTransform().SetLocalScale(Vector3(0));
    TweenScale(_logoImage, 1, kAppearSeconds).SetEase(Ease::OutBack);

    ResetToInvisible(_circleImage);
    TweenAlpha(_circleImage, 1, kAppearSeconds);
    const auto turn = [circle = _circleImage](float angle) {
        circle->GetTransform().SetLocalEulerAngles({0, 0, angle});
    };
    // A full turn at linear speed ends at the angle it began with, so the loop shows no jump.
    Tween::Value(_circleImage, 0.0F, -360.0F, kTurnSeconds, turn).SetEase(Ease::Linear).SetLoops(Tween::kEndless);

    if (!_loadingText) return;
    ResetToInvisible(_loadingText);
    // The pulse waits for the fade to reach 0.5, then swings between 0.5 and 1.
    TweenAlpha(_loadingText, 0.5F, kAppearSeconds).OnComplete([text = _loadingText] {
        TweenAlpha(text, 1, kPulseSeconds).SetLoops(Tween::kEndless, LoopType::Yoyo);
    });
}

}  // namespace paxhaven
