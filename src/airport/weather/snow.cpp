/*
 * Turns the calendar into a snow amount from 0 to 1, hands it to the shaders and lets snow fall at
 * random during the season. SnowManager has to set its flag before RandomSnowfalls becomes ready,
 * since that flag is read once and starts out false.
 */
#include "airport/weather/snow.h"

#include "app/startup/game_ready_behaviour.h"
#include "engine/core/random.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/contexts.h"
#include "engine/reflect/reflect.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/shader_values.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(DayMonthDate, Day, Month);
REFLECT(SnowInfo, _snowStartDate, _snowMaxDate, _snowEndDate, _minSnowfallsDuration, _maxSnowfallsDuration);
REFLECT(SnowManager, OPTIONAL(_snowConfig));

void DayMonthDate::CheckContent(ContentCheck& check) const {
    // 2001 is not a leap year, so 29 February is refused and In() works for every year.
    constexpr int kCommonYear = 2001;
    // The month is tested first, so DaysInMonth is not asked about a month outside 1 to 12.
    check.Require(Month >= 1 && Month <= 12 && Day >= 1 && Day <= DateTime::DaysInMonth(kCommonYear, Month),
                  "not a day that every year has");
}

float SnowInfo::AmountAt(DateTime today) const {
    return WeatherMethods::ComputeSnowValue(_snowStartDate, _snowMaxDate, _snowEndDate, today);
}

float WeatherMethods::ComputeSnowValue(DayMonthDate start, DayMonthDate peak, DayMonthDate end, DateTime today) {
    const bool peaksNextYear = peak.Month < start.Month;
    const bool endsNextYear = peaksNextYear || end.Month < start.Month;
    // A season that crosses New Year belongs to the year it started in. With a start on 1
    // December, a peak on 10 January and an end on 1 March, a day in February 2024 gives 2023, so
    // the season runs from 1 December 2023 to 1 March 2024.
    const int year = endsNextYear && today.Month() < start.Month ? today.Year() - 1 : today.Year();
    const DateTime first = start.In(year);
    if (today < first || today > end.In(year + endsNextYear)) return 0;
    const DateTime deepest = peak.In(year + peaksNextYear);
    // Returning here also keeps a peak on the start day from dividing by zero below. In the season
    // above, 21 December is 20 of 40 days in and gives 0.5.
    if (today >= deepest) return 1;
    return static_cast<float>((today - first).TotalDays() / (deepest - first).TotalDays());
}

void SnowManager::SetupSnowAmount() {
    const float amount = _snowConfig ? _snowConfig->AmountAt(WallClock::UtcNow()) : 0;
    _snowingEnable = amount != 0;
    SetSnowGlobalVariable(amount);
}

void SnowManager::SetSnowGlobalVariable(float amount) {
    ShaderValues::Global().SetFloat("_SnowAmount", amount);
}

/// In the snowy season, lets the particles of its object fall now and then. They show only outside.
class RandomSnowfalls final : public GameReadyBehaviour {
    REFLECTED(RandomSnowfalls, GameReadyBehaviour);

    void OnGameReady() override {
        if (!SnowManager::Instance()->SnowingEnable()) return;
        _snowing.SetValue(_random.Value() > 0.5F);
        // Flips the value just drawn, which leaves the odds even, and starts the first timer.
        Alternate();
        const auto show = [flakes = GetComponent<ParticleSystem>()](bool snowing, bool exterior) {
            flakes->SetVisible(exterior);
            // A rate of 0 stops new flakes while those in the air finish falling; going inside
            // hides them at once.
            flakes->Settings().rateMultiplier = snowing && exterior ? 1 : 0;
        };
        CombineLatest(_snowing, UIManager::Instance()->IsExteriorView()).Subscribe(show).AddTo(this);
    }

    void Alternate() {
        _snowing.SetValue(!_snowing.Value());
        const float seconds = _random.Range(_snowConfig->MinSnowfallsDuration(), _snowConfig->MaxSnowfallsDuration());
        // Each call books the next one through the timer, so snowfalls and dry spells follow each
        // other until the object is destroyed.
        _nextChange = Timer(TimeSpan::FromSeconds(seconds)).Subscribe([this] { Alternate(); });
    }

    // The timer is not tied to the object by AddTo, so without this it would call Alternate on a
    // destroyed one.
    void OnDestroy() override { _nextChange.Dispose(); }

    Ref<SnowInfo> _snowConfig;
    ReactiveProperty<bool> _snowing;
    RandomGenerator _random;
    Subscription _nextChange;
};
REFLECT(RandomSnowfalls, _snowConfig);

}  // namespace paxhaven
