#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/core/date_time.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

/// A day that every year has.
struct DayMonthDate {
    REFLECTED(DayMonthDate);

    DateTime In(int year) const { return DateTime::Utc(year, Month, Day); }
    void CheckContent(ContentCheck& check) const;

    int Day = 1, Month = 1;
};

class SnowInfo final : public ServerUpdatableConfig {
    REFLECTED(SnowInfo, ServerUpdatableConfig);

public:
    float AmountAt(DateTime today) const;
    /// In seconds, for a snowfall as for the dry spell after it.
    float MinSnowfallsDuration() const { return _minSnowfallsDuration; }
    float MaxSnowfallsDuration() const { return _maxSnowfallsDuration; }

private:
    DayMonthDate _snowStartDate, _snowMaxDate, _snowEndDate;
    float _minSnowfallsDuration = 60, _maxSnowfallsDuration = 180;
};

namespace WeatherMethods {

/// Grows from 0 at the start to 1 at the peak, and stays there until the midnight that begins the end day.
float ComputeSnowValue(DayMonthDate start, DayMonthDate peak, DayMonthDate end, DateTime today);

}  // namespace WeatherMethods

/// Covers the airport with as much snow as the device's date calls for, once, if its climate has a snowy season.
class SnowManager final : public BehaviourSingleton<SnowManager> {
    REFLECTED(SnowManager, BehaviourSingleton);

public:
    bool SnowingEnable() const { return _snowingEnable; }
    void SetupSnowAmount();
    static void SetSnowGlobalVariable(float amount);

private:
    void OnStart() override { SetupSnowAmount(); }
    void OnDisable() override { SetSnowGlobalVariable(0); }

    /// None where the climate brings no snow.
    Ref<SnowInfo> _snowConfig;
    bool _snowingEnable = false;
};

}  // namespace paxhaven
