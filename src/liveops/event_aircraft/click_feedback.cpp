/*
 * Gives the player visible and audible answers to taps on the event aircraft. Rewards published by
 * EventAircraftClickRewardHandler drive two independent listeners: one spawns a floating text with
 * a particle burst, the other hides a canvas group until the rewards pause. The sound follows the
 * aircraft's own tap stream instead, and the blinking text runs on frame time alone. Random
 * offsets and particle counts come from one shared generator.
 */
#include "liveops/event_aircraft/click_feedback.h"

#include "engine/animation/transform_tweens.h"
#include "engine/animation/tween.h"
#include "engine/animation/ui_tweens.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "liveops/event_aircraft/click_rewards.h"
#include "liveops/event_aircraft/event_aircraft.h"
#include "ui/framework/navigation/ui_utils.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

REFLECT(RewardTextHandler, OPTIONAL(_clearColor), OPTIONAL(_punchScale));
REFLECT(EventAircraftParticlesHandler, _particleSystem, _currencyParticleSystem);
REFLECT(DisplayCurrencyOnClick, _textTemplate, OPTIONAL(_softCurrencyParticles), OPTIONAL(_hardCurrencyParticles),
        OPTIONAL(_airlineTokenParticles), OPTIONAL(_constructTokenParticles), OPTIONAL(_eventTokenParticles),
        OPTIONAL(_airportTokenParticles));
REFLECT(HideWhenClickRewardOnEventAircraft, OPTIONAL(_hideInSeconds));
REFLECT(PlayAudioOnClick);
REFLECT(BlinkTextAnimation, _curve, _fromTo, _duration);

namespace {

struct CurrencyLook {
    int spriteKey;
    /// Whole numbers, the second excluded.
    int fewestParticles, particlesBelow;
};

/// None for the currencies that show nothing.
std::optional<CurrencyLook> LookOf(CurrencyType type) {
    switch (type) {
        case CurrencyType::Dollar: return CurrencyLook{TextIconSheet::Dollar, 10, 20};
        case CurrencyType::HardCurrency: return CurrencyLook{TextIconSheet::HardCurrency, 4, 8};
        case CurrencyType::AirlineToken: return CurrencyLook{TextIconSheet::AirlineToken, 8, 15};
        case CurrencyType::ConstructToken: return CurrencyLook{TextIconSheet::ConstructToken, 8, 15};
        case CurrencyType::Event: return CurrencyLook{TextIconSheet::EventToken, 8, 15};
        case CurrencyType::AirportToken: return CurrencyLook{TextIconSheet::AirportToken, 8, 15};
        // Listed by name rather than caught by a default, so that a value outside the list reaches
        // the throw below instead of silently showing nothing.
        case CurrencyType::None:
        case CurrencyType::Euro:
        case CurrencyType::Ad: return std::nullopt;
    }
    throw std::out_of_range(fmt::format("type: {}", static_cast<int>(type)));
}

}  // namespace

// Created at the first call and then shared by the texts and the bursts. The fixed seed repeats
// the same sequence in each run, and drawing from it leaves other generators untouched.
RandomGenerator& ClickFeedback::Dice() {
    static RandomGenerator dice(0x7A9F'EED8);
    return dice;
}

// The text must be found before LaunchAnimation, which ties both the fade and the removal of the
// object to it. Without a main camera, Update leaves the rotation alone.
void RewardTextHandler::InitializeText(const std::string& text) {
    if (const Ref<Camera> camera = Camera::Main()) _mainCamera = &camera->GetTransform();
    _textMesh = GetComponentInChildren<Text>();
    if (_textMesh) _textMesh->SetText(text);
    LaunchAnimation();
}

void RewardTextHandler::LaunchAnimation() {
    RandomGenerator& dice = ClickFeedback::Dice();
    Transform& transform = GetTransform();
    // The upper bound is excluded, so the shift is a whole number from -5 to 4 on each axis. It
    // keeps texts of quick taps from lying exactly on one another.
    const float x = static_cast<float>(dice.Range(-5, 5));
    const float y = static_cast<float>(dice.Range(-5, 5));
    transform.SetPosition(transform.Position() + Vector3(x, y, 0));
    transform.SetLocalScale(Vector3(1));
    const float rise = static_cast<float>(dice.Range(80, 110));
    // The target is built from the position already shifted above: a text moved to height 13 with
    // a rise of 80 ends at 93. The tween is limited to the Y axis.
    TweenMove(this, transform.Position() + Vector3(0, rise, 0), TweenAnimationDuration).SetAxis(AxisConstraint::Y);
    if (_textMesh) {
        // The end of the fade is what destroys the object, so the fade's duration is also the
        // text's lifetime.
        TweenColor(_textMesh, _clearColor, TweenAnimationDuration).SetEase(Ease::InOutCubic).OnComplete([this] {
            KillText();
        });
    }
    PunchScale(this, _punchScale, 0.5F, 4, 0);
}

void RewardTextHandler::KillText() {
    DestroyImmediate(&GetSceneObject());
}

void RewardTextHandler::Update() {
    if (!_mainCamera) return;
    const Vector3 away = GetTransform().Position() - _mainCamera->Position();
    // The direction runs from the camera to the text. At zero distance there is no direction to
    // look along, so the last rotation stays.
    if (glm::length(away) > 0) GetTransform().SetRotation(LookRotation(away));
}

void EventAircraftParticlesHandler::EmitParticles(int amount) {
    ParticleSettings& settings = _currencyParticleSystem->Settings();
    // Makes sure that a first burst exists to be overwritten, while further configured bursts are
    // kept. The count must be in place before the flash is emitted.
    settings.bursts.resize(std::max<std::size_t>(settings.bursts.size(), 1));
    settings.bursts.front() = {.time = 0, .count = amount};
    // The currency's burst is the flash's sub-emitter: each flash starts it again.
    _particleSystem->Emit(1);
}

// Without a handler at this moment nothing is subscribed, and no later attempt follows. AddTo
// binds the subscription to this component, which the callback captures.
void DisplayCurrencyOnClick::OnStart() {
    const Ref<EventAircraftClickRewardHandler>& handler = EventAircraftClickRewardHandler::Instance();
    if (!handler) return;
    handler->OnRewardObservable()
        .Subscribe([this](const ClickReward& reward) { DoOnClickReward(reward.Type, reward.Value); })
        .AddTo(this);
}

std::string DisplayCurrencyOnClick::RewardText(CurrencyType type, std::int64_t value) {
    const std::optional<CurrencyLook> look = LookOf(type);
    if (!look) return {};
    return "+" + Numbers::FormatNumberWithSeparator(value) + TextIconSheetExtensions::ToSpriteTag(look->spriteKey);
}

// Two kinds of absence: a null pointer means that the type has no particle field, a pointer to an
// empty Ref that the optional field was left unset. The caller has to test both.
const Ref<EventAircraftParticlesHandler>* DisplayCurrencyOnClick::ParticlesOf(CurrencyType type) const {
    switch (type) {
        case CurrencyType::Dollar: return &_softCurrencyParticles;
        case CurrencyType::HardCurrency: return &_hardCurrencyParticles;
        case CurrencyType::AirlineToken: return &_airlineTokenParticles;
        case CurrencyType::ConstructToken: return &_constructTokenParticles;
        case CurrencyType::Event: return &_eventTokenParticles;
        case CurrencyType::AirportToken: return &_airportTokenParticles;
        default: return nullptr;
    }
}

void DisplayCurrencyOnClick::DoOnClickReward(CurrencyType type, std::int64_t value) {
    const std::optional<CurrencyLook> look = LookOf(type);
    const Ref<EventAircraftParticlesHandler>* particles = ParticlesOf(type);
    // Without particles the text is left out as well, so a currency shows both or neither. For
    // dollars the burst below draws 10 to 19 particles.
    if (!look || !particles || !*particles) return;
    const Ref<RewardTextHandler> text =
        Instantiate(_textTemplate, GetTransform().Position() + Vector3(0, 10, 0), Quaternion());
    text->InitializeText(RewardText(type, value));
    (*particles)->EmitParticles(ClickFeedback::Dice().Range(look->fewestParticles, look->particlesBelow));
}

void HideWhenClickRewardOnEventAircraft::OnCreate() {
    _canvasGroup = GetComponent<CanvasGroup>();
}

void HideWhenClickRewardOnEventAircraft::OnStart() {
    const Ref<EventAircraftClickRewardHandler>& handler = EventAircraftClickRewardHandler::Instance();
    if (!handler) return;
    const Observable<ClickReward> rewards = handler->OnRewardObservable();
    rewards.Subscribe([this] { Hide(); }).AddTo(this);
    // Throttle lets a reward through once no other has followed for _hideInSeconds. With 2 seconds
    // and rewards at 0 and 1, the group hides at 0 and returns at 3, without flickering in
    // between.
    rewards.Throttle(TimeSpan::FromSeconds(_hideInSeconds)).Subscribe([this] { Show(); }).AddTo(this);
}

void HideWhenClickRewardOnEventAircraft::Show() {
    Canvases::SetActive(_canvasGroup, true);
}

void HideWhenClickRewardOnEventAircraft::Hide() {
    Canvases::SetActive(_canvasGroup, false);
}

void PlayAudioOnClick::OnCreate() {
    _eventAircraft = GetComponent<EventAircraft>().Get();
    _emitter = GetComponent<SoundEmitter>();
}

// Listens to the taps themselves, so the sound does not depend on a reward being given.
void PlayAudioOnClick::OnEnable() {
    if (_eventAircraft) _taps = _eventAircraft->ClickObservable().Subscribe([this] { OnClick(); });
}

void PlayAudioOnClick::OnClick() {
    if (_emitter) _emitter->Play();
}

void BlinkTextAnimation::OnCreate() {
    _text = GetComponent<Text>();
}

// Each enabling starts the cycle again, with the text invisible until the first Update sets its
// alpha.
void BlinkTextAnimation::OnEnable() {
    _time = 0;
    if (_text) _text->SetAlpha(0);
}

void BlinkTextAnimation::Update() {
    // A duration of zero or less would keep the loop below from ending, and zero would also divide
    // by zero.
    if (!_text || _duration <= 0) return;
    _time += Time::DeltaTime();
    while (_time > _duration) _time -= _duration;
    // The curve's value blends between the two ends: from 0.2 to 1, a value of 0.5 gives 0.2 + 0.5
    // * 0.8 = 0.6. The loop above subtracts whole cycles, so a long frame keeps its phase: 2.5
    // seconds with a duration of 1 leaves 0.5.
    _text->SetAlpha(_fromTo.x + _curve.Evaluate(_time / _duration) * (_fromTo.y - _fromTo.x));
}

}  // namespace paxhaven
