/*
 * Turns the game's clock into the sun's colour, its shadow strength, the ambient light and a
 * signal for night. The light is set at once at creation and again when the game is ready; changes
 * of the date otherwise blend it. Both ways end in Apply, which reads the gradients at the time of
 * day and broadcasts when the part of the day has changed.
 */
#include "airport/lighting/day_night_controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/reflect/reflect.h"
#include "engine/render/lights.h"
#include "engine/render/shader_values.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "simulation/core/game_date.h"

namespace paxhaven {

REFLECT(SunConfig, _sunColor, _equatorColor, _sunriseAndSunset, _colorLerpTime);
REFLECT(DayNightController, _sunConfig);

namespace {

float Brightness(const Color& color) {
    return 0.2126F * color.r + 0.7152F * color.g + 0.0722F * color.b;
}

}  // namespace

float SunConfig::ShadowShare(const Color& sun) const {
    const std::vector<GradientKey>& keys = _sunColor.Keys();
    if (keys.empty()) return 1;
    float dimmest = Brightness(keys.front().color), brightest = dimmest;
    for (const GradientKey& key : keys) {
        dimmest = std::min(dimmest, Brightness(key.color));
        brightest = std::max(brightest, Brightness(key.color));
    }
    // Keys of nearly one brightness leave no range to divide by, so the shadow keeps its full
    // strength.
    if (brightest - dimmest < 1e-4F) return 1;
    const float daylight = std::clamp((Brightness(sun) - dimmest) / (brightest - dimmest), 0.0F, 1.0F);
    // With keys from 0.1 to 0.9 in brightness, a sun of 0.5 gives half daylight and a share of 0.2
    // + 0.8 * 0.5 = 0.6.
    return kNightShadowShare + (1 - kNightShadowShare) * daylight;
}

float FractionOfDay(DateTime date) {
    return static_cast<float>(date.TimeOfDay().TotalDays());
}

void DayNightController::SetEmissionGlobalVariable(bool night) {
    ShaderValues::Global().SetFloat("_Emission", night ? 1 : 0);
}

void DayNightController::OnCreate() {
    // Read before the first Apply, which overwrites the light's strength with a scaled one.
    _dayShadowStrength = GetComponent<SunLight>()->GetShadowStrength();
    ApplyAtOnce();
    GameDate::Current()
        .Date()
        .SkipFirst()
        .Where([](DateTime date) { return date.Second() % UpdateAfter == 0; })
        .DistinctUntilChanged([](DateTime date) { return date.Ticks() / TimeSpan::kTicksPerSecond; })
        .Subscribe([this](DateTime date) { Apply(date, true); })
        .AddTo(this);
    GameReadyBehaviour::OnCreate();
}

void DayNightController::ApplyAtOnce() {
    // StateAt never gives None, so the Apply below broadcasts even when the part of the day is the
    // same.
    _stateOfTheDay = StateOfTheDay::None;
    Apply(GameDate::Current().Date().Value(), false);
}

void DayNightController::Apply(DateTime date, bool animated) {
    const float time = FractionOfDay(date);
    const Ref<SunLight> sun = GetComponent<SunLight>();
    // The start colours are those of the light right now, so a blend cut short goes on from where
    // it had got to.
    const auto blend = [sun, sunFrom = sun->GetColor(), sunTo = _sunConfig->SunColor().Evaluate(time),
                        ambientFrom = sun->GetAtmosphere().ambient,
                        ambientTo = _sunConfig->EquatorColor().Evaluate(time), config = _sunConfig,
                        day = _dayShadowStrength](float share) {
        sun->SetColor(Lerp(sunFrom, sunTo, share));
        // The moon casts no crisp shadow: what stands or flies high would throw one far off, as by day.
        sun->SetShadowStrength(day * config->ShadowShare(sun->GetColor()));
        sun->GetAtmosphere().ambient = Lerp(ambientFrom, ambientTo, share);
    };
    // An older tween would go on writing its own colours to the same light.
    Tween::KillAll(this);
    if (animated) {
        Tween::Value(this, 0, 1, _sunConfig->ColorLerpTime(), blend);
    } else {
        blend(1);
    }

    const StateOfTheDay state = StateAt(time);
    // Noon gets past this check too, from AM to AN, and repeats the signal for day.
    if (std::exchange(_stateOfTheDay, state) == state) return;
    const bool night = state == StateOfTheDay::EAM || state == StateOfTheDay::PM;
    SetEmissionGlobalVariable(night);
    Messenger::Broadcast(MessengerEvents::LightUpTheAirport, night);
}

StateOfTheDay DayNightController::StateAt(float time) const {
    // With 0.25 and 0.75 set, a time of exactly 0.25 is still EAM and exactly 0.75 still AN.
    if (time <= _sunConfig->Sunrise()) return StateOfTheDay::EAM;
    if (time <= 0.5F) return StateOfTheDay::AM;
    return time <= _sunConfig->Sunset() ? StateOfTheDay::AN : StateOfTheDay::PM;
}

}  // namespace paxhaven
