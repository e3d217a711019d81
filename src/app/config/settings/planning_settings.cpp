/*
 * Registers the planning settings with reflection and holds the few methods too long for the
 * header. Runway saturation is read in two steps: callers first ask whether the flight count
 * reaches the lowest threshold, and only then ask for the severity level. Auto-planning starts
 * from its authored or default values, which a remote data object can then overwrite.
 */
#include "app/config/settings/planning_settings.h"

#include "app/config/aircraft/aircraft_type_info.h"
#include "economy/wallet/currency_info.h"
#include "foundation/logging/logs.h"
#include "planning/autoplanning/engine_placer_complete.h"
#include "planning/autoplanning/ramp_rules.h"

namespace paxhaven {

REFLECT(PlanningSlotsConfig, _startingPlanningSlotsCount, _additionalPlanningSlotsCosts, _currency);
REFLECT(LevelConfiguration, _amountOfFlightsThreshold);
REFLECT(RunwaySaturationLevelConfiguration, _levels);
REFLECT(UIPlanningInfo, _hoursInDay, _additionalStepsPerHour, flightManipulationDelayInSteps, _hoverDurationDaySwitch,
        _maxRampsBeforeAutoScroll, _maxAllRampsSizeBeforeAutoScroll, _autoScrollSpeed, _allowFlightDayOverlapping,
        _extraTimeDenyingFlightPlacementBeforeLanding, _runwaySaturationSeverityLevels);
REFLECT(AutoPlanningConfig, _safeTimeBufferInMinute, _perfectContractRatio, _currencyType, _minimumFlightOffsetInMinute,
        _maximumFlightOffsetInMinute, _minimumConcurrentFlightsInInterval, _maximumConcurrentFlightsInInterval,
        _minimumRampOffsetInMinute, _maximumRampOffsetInMinute, _isRegularFirst, _planningInfo, _openingRules,
        _rampRules, _contractSortRules, _aircraftTypes);

// These names carry no underscore, unlike the matching fields of AutoPlanningConfig, so
// ApplyRemoteConfig has to pair the two sets by hand.
REFLECT(AutoPlanningRemoteData, SafeTimeBufferInMinute, PerfectContractRatio, CurrencyType, MinimumFlightOffsetInMinute,
        MaximumFlightOffsetInMinute, MinimumRampOffsetInMinute, MaximumRampOffsetInMinute,
        MinimumConcurrentFlightsInInterval, MaximumConcurrentFlightsInInterval);

// With no levels configured this is false for any flight count, and the empty test must come first
// because front() on an empty vector is undefined.
bool RunwaySaturationLevelConfiguration::HasReachedFirstThreshold(int flights) const {
    return !_levels.empty() && flights >= _levels.front().AmountOfFlightsThreshold();
}

// Level 0 is both the first real level and the fallback, so the result alone cannot tell them
// apart.
int RunwaySaturationLevelConfiguration::GetSeverityLevel(int flights) const {
    // Searching from the top makes the first match the highest level, which relies on thresholds
    // in rising order. With thresholds 5, 10 and 20, 12 flights fail 20, pass 10 and give level 1.
    // The cast comes before the subtraction so that an empty list starts at -1 and skips the loop.
    for (int level = static_cast<int>(_levels.size()) - 1; level >= 0; --level) {
        if (_levels[level].AmountOfFlightsThreshold() <= flights) return level;
    }
    Logs::Planning.Warning().Write(
        "The severity level is under the first threshold, use HasReachedFirstThreshold to exclude this case before "
        "calling this function");
    return 0;
}

// Values are copied as they stand, zeros included, with no merging: a data object left at its
// defaults turns the 6 minute buffer into 0. The rules, sort order, aircraft types and planning
// info keep their configured values.
void AutoPlanningConfig::ApplyRemoteConfig(const AutoPlanningRemoteData& data) {
    _safeTimeBufferInMinute = data.SafeTimeBufferInMinute;
    _perfectContractRatio = data.PerfectContractRatio;
    _currencyType = data.CurrencyType;
    _minimumFlightOffsetInMinute = data.MinimumFlightOffsetInMinute;
    _maximumFlightOffsetInMinute = data.MaximumFlightOffsetInMinute;
    _minimumRampOffsetInMinute = data.MinimumRampOffsetInMinute;
    _maximumRampOffsetInMinute = data.MaximumRampOffsetInMinute;
    _minimumConcurrentFlightsInInterval = data.MinimumConcurrentFlightsInInterval;
    _maximumConcurrentFlightsInInterval = data.MaximumConcurrentFlightsInInterval;
}

}  // namespace paxhaven
