#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class CanvasGroup;
class Graphic;
class ParticleSystem;

/// The entrance of a reward popup: the backdrop fades in, the picture lands, the lines and titles slide in from the
/// sides, the button pops and the items follow one by one. A popup leaves out the parts that it does not have.
class RewardReveal final : public Behaviour {
    REFLECTED(RewardReveal, Behaviour);

public:
    /// Plays it from the start.
    void InitAnimation(const std::vector<Ref<CanvasGroup>>& items = {});
    void StopAnimation();

private:
    void FadeIn(const Ref<Graphic>& graphic, float at, float duration);
    void SlideIn(const Ref<Graphic>& graphic, float side);

    Ref<Graphic> _fadeBackgroundImage, _backgroundImage, _rewardImage, _shineImage;
    Ref<Graphic> _topLineImage, _bottomLineImage, _bigTitleText, _subTitleText, _tapText, _flashButtonImage;
    Ref<Transform> _validateButton;
    Ref<ParticleSystem> _shineParticles;
    std::vector<Ref<ParticleSystem>> _particles;
    /// Otherwise the picture only fades in, a little later.
    bool _dropsReward = true;

    Sequence _reveal;
    Tween _blink;
};

}  // namespace paxhaven
