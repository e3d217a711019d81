/*
 * Builds a popup's entrance as one tween sequence, with the endless blink of the tap text in a
 * tween of its own. InitAnimation completes the previous run, then puts the parts in their
 * starting look and inserts the tweens that bring them back; FadeIn and SlideIn do both for one
 * graphic. The targets are read from the scene, so a run must begin with its parts at rest.
 */
#include "ui/rewards/reward_reveal.h"

#include "engine/animation/transform_tweens.h"
#include "engine/animation/ui_tweens.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

REFLECT(RewardReveal, _fadeBackgroundImage, _backgroundImage, _rewardImage, _shineImage, _topLineImage,
        _bottomLineImage, OPTIONAL(_bigTitleText), _subTitleText, OPTIONAL(_tapText), OPTIONAL(_flashButtonImage),
        OPTIONAL(_validateButton), OPTIONAL(_shineParticles), _particles, _dropsReward);

void RewardReveal::InitAnimation(const std::vector<Ref<CanvasGroup>>& items) {
    // Each part ends as it was authored, so completing the last reveal gives this one its targets.
    _reveal.Kill(true);
    StopAnimation();
    _reveal = Sequence::Create(this);

    FadeIn(_fadeBackgroundImage, 0, 0.3F);
    // The panel comes out of black, not out of its own tint.
    const Color background = _backgroundImage->GetColor();
    _backgroundImage->SetColor(Color::Clear());
    _reveal.Insert(0, TweenColor(_backgroundImage, background, 0.3F));
    FadeIn(_shineImage, 0.25F, 0.3F);
    FadeIn(_rewardImage, _dropsReward ? 0 : 0.25F, 0.5F);
    // Lands from four times its size; OutBack carries it slightly below full size before it
    // settles.
    if (_dropsReward) {
        _rewardImage->GetTransform().SetLocalScale(Vector3(4));
        _reveal.Insert(0, TweenScale(_rewardImage, 1.0F, 0.5F).SetEase(Ease::OutBack));
    }
    SlideIn(_topLineImage, -1);
    SlideIn(_bottomLineImage, 1);
    SlideIn(_bigTitleText, -1);
    SlideIn(_subTitleText, 1);

    if (_validateButton) {
        _validateButton->SetLocalScale({0.1F, 1, 1});
        _reveal.Insert(0.15F, TweenScale(_validateButton, 1.0F, 0.35F));
    }
    if (_flashButtonImage) {
        _flashButtonImage->SetColor(Color::White());
        _reveal.Insert(0.25F, TweenAlpha(_flashButtonImage, 0, 0.25F));
    }
    // Alpha swings between 0.3 and 1 until StopAnimation kills it.
    if (_tapText) {
        _tapText->SetColor(_tapText->GetColor().WithAlpha(0.3F));
        _blink = TweenAlpha(_tapText, 1, 0.8F).SetLoops(Tween::kEndless, LoopType::Yoyo);
    }
    // Starts are 0.1 s apart: the third item begins at 0.3 s and is opaque at 0.8 s.
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->SetAlpha(0);
        _reveal.Insert(0.1F * static_cast<float>(i + 1), TweenAlpha(items[i], 1, 0.5F));
    }
    for (const Ref<ParticleSystem>& particles : _particles) {
        particles->Stop();
        particles->Play();
    }
    if (_shineParticles) _reveal.InsertCallback(0.3F, [this] { _shineParticles->Play(); });
}

// Ends the blink and the shine only; the sequence in _reveal runs on.
void RewardReveal::StopAnimation() {
    _blink.Kill();
    if (_shineParticles) _shineParticles->Stop();
}

// The colour is read before its alpha is cleared, because that reading is the tween's target.
void RewardReveal::FadeIn(const Ref<Graphic>& graphic, float at, float duration) {
    const Color color = graphic->GetColor();
    graphic->SetColor(color.WithAlpha(0));
    _reveal.Insert(at, TweenColor(graphic, color, duration));
}

// The start ignores the authored x: on a screen 1080 wide, side -1 begins at x = -1080. A null
// graphic is skipped, so the big title may be absent.
void RewardReveal::SlideIn(const Ref<Graphic>& graphic, float side) {
    if (!graphic) return;
    const Ref<RectTransform> rect = graphic->GetComponent<RectTransform>();
    const Vector2 place = rect->AnchoredPosition();
    rect->SetAnchoredPosition({side * static_cast<float>(Screen::Size().x), place.y});
    _reveal.Insert(0, TweenAnchoredPosition(rect, place, 0.5F));
    FadeIn(graphic, 0, 0.5F);
}

}  // namespace paxhaven
