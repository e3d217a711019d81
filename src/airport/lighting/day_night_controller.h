#pragma once

#include "app/config/server_updatable_config.h"
#include "app/startup/game_ready_behaviour.h"
#include "engine/animation/gradient.h"
#include "engine/core/date_time.h"

namespace paxhaven {

/// The light of a day. Times are fractions of it, from 0 at midnight.
class SunConfig final : public ServerUpdatableConfig {
    REFLECTED(SunConfig, ServerUpdatableConfig);

public:
    const Gradient& SunColor() const { return _sunColor; }
    /// The ambient light.
    const Gradient& EquatorColor() const { return _equatorColor; }
    float Sunrise() const { return _sunriseAndSunset.x; }
    float Sunset() const { return _sunriseAndSunset.y; }
    float ColorLerpTime() const { return _colorLerpTime; }
    /// How much of its full strength a shadow has under that sun's colour: all of it under the day's brightest
    /// colour, kNightShadowShare under the night's dimmest, in between by brightness, so shadows fade out at dusk.
    float ShadowShare(const Color& sun) const;

    static constexpr float kNightShadowShare = 0.2F;

private:
    Gradient _sunColor, _equatorColor;
    Vector2 _sunriseAndSunset{0.25F, 0.75F};
    float _colorLerpTime = 1;
};

ENUM(StateOfTheDay, EAM, AM, AN, PM, None);

/// From 0 at midnight to 1 at the next.
float FractionOfDay(DateTime date);

/// Colours the SunLight of its object by the game's clock, and lights the airport from sunset to sunrise.
class DayNightController final : public GameReadyBehaviour {
    REFLECTED(DayNightController, GameReadyBehaviour);

public:
    /// Game seconds between two updates.
    static constexpr int UpdateAfter = 10;

    void SetSunConfig(const Ref<SunConfig>& config) { _sunConfig = config; }
    static void SetEmissionGlobalVariable(bool night);

private:
    void OnCreate() override;
    /// The saved date is known only now.
    void OnGameReady() override { ApplyAtOnce(); }
    void OnDestroy() override { SetEmissionGlobalVariable(false); }

    void ApplyAtOnce();
    void Apply(DateTime date, bool animated);
    StateOfTheDay StateAt(float time) const;

    Ref<SunConfig> _sunConfig;
    /// The sun's shadow strength as its scene sets it: that of the day.
    float _dayShadowStrength = 1;
    StateOfTheDay _stateOfTheDay = StateOfTheDay::None;
};

}  // namespace paxhaven
