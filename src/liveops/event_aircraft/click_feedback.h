#pragma once

#include "economy/wallet/currency_type.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class CanvasGroup;
class IEventAircraft;
class ParticleSystem;
class SoundEmitter;
class Text;

// What the player sees and hears of the rewards that the taps on the event aircraft earn. None of these changes the
// game: they listen, and their own dice leave the game's alone.

/// A text in the world that rises from where a reward was earned, fades out and is gone.
class RewardTextHandler final : public Behaviour {
    REFLECTED(RewardTextHandler, Behaviour);

public:
    static constexpr float TweenAnimationDuration = 0.9F;

    void InitializeText(const std::string& text);
    void LaunchAnimation();
    void KillText();

private:
    /// It reads the right way round from the camera.
    void Update() override;

    Color _clearColor{0, 0, 0, 0};
    Vector3 _punchScale{1.2F, 1.2F, 1};
    Ref<Transform> _mainCamera;
    Ref<Text> _textMesh;
};

/// A burst of a currency's particles, and one flash with it.
class EventAircraftParticlesHandler final : public Behaviour {
    REFLECTED(EventAircraftParticlesHandler, Behaviour);

public:
    void EmitParticles(int amount);

private:
    Ref<ParticleSystem> _particleSystem, _currencyParticleSystem;
};

/// On the event aircraft: each reward that a tap earns rises in a floating text over it, with its currency's particles.
class DisplayCurrencyOnClick final : public Behaviour {
    REFLECTED(DisplayCurrencyOnClick, Behaviour);

public:
    void DoOnClickReward(CurrencyType type, std::int64_t value);
    /// "+1,500" and the currency's picture; empty for a currency that is not shown.
    static std::string RewardText(CurrencyType type, std::int64_t value);

private:
    void OnStart() override;
    /// None for a currency that shows nothing.
    const Ref<EventAircraftParticlesHandler>* ParticlesOf(CurrencyType type) const;

    Ref<RewardTextHandler> _textTemplate;
    Ref<EventAircraftParticlesHandler> _softCurrencyParticles, _hardCurrencyParticles, _airlineTokenParticles,
        _constructTokenParticles, _eventTokenParticles, _airportTokenParticles;
};

/// A hint that steps aside while the rewards keep coming, and comes back once they pause.
class HideWhenClickRewardOnEventAircraft final : public Behaviour {
    REFLECTED(HideWhenClickRewardOnEventAircraft, Behaviour);

public:
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnStart() override;

    float _hideInSeconds = 2;
    Ref<CanvasGroup> _canvasGroup;
};

/// On the event aircraft: every tap on it plays its sound.
class PlayAudioOnClick final : public Behaviour {
    REFLECTED(PlayAudioOnClick, Behaviour);

public:
    void OnClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _taps.Dispose(); }

    Ref<SoundEmitter> _emitter;
    IEventAircraft* _eventAircraft = nullptr;
    Subscription _taps;
};

/// Makes a prompt's text pulse, along a curve between two opacities.
class BlinkTextAnimation final : public Behaviour {
    REFLECTED(BlinkTextAnimation, Behaviour);

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    AnimationCurve _curve = AnimationCurve::Constant(1);
    Vector2 _fromTo{0, 1};
    float _duration = 1;
    Ref<Text> _text;
    float _time = 0;
};

namespace ClickFeedback {
/// The dice of the floating texts and of the particles' counts.
RandomGenerator& Dice();
}  // namespace ClickFeedback

}  // namespace paxhaven
