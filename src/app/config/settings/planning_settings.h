#pragma once

#include "app/config/server_updatable_config.h"
#include "economy/wallet/currency_type.h"
#include "ui/shell/screen_config.h"

namespace paxhaven {

class ARampRule;
class CommercialAircraftTypeInfoList;
class ContractSortRule;
class CurrencyInfo;

/// How many contracts can wait in the planning.
class PlanningSlotsConfig final : public ServerUpdatableConfig {
    REFLECTED(PlanningSlotsConfig, ServerUpdatableConfig);

public:
    int StartingPlanningSlotsCount() const { return _startingPlanningSlotsCount; }
    const std::vector<int>& AdditionalPlanningSlotsCosts() const { return _additionalPlanningSlotsCosts; }

    int TotalContractSlotsCount() const {
        return _startingPlanningSlotsCount + static_cast<int>(_additionalPlanningSlotsCosts.size());
    }
    const Ref<CurrencyInfo>& GetCurrency() const { return _currency; }

private:
    int _startingPlanningSlotsCount = 0;
    std::vector<int> _additionalPlanningSlotsCosts;
    Ref<CurrencyInfo> _currency;
};

class LevelConfiguration {
    REFLECTED(LevelConfiguration);

public:
    int AmountOfFlightsThreshold() const { return _amountOfFlightsThreshold; }

private:
    int _amountOfFlightsThreshold = 0;
};

/// By rising threshold.
class RunwaySaturationLevelConfiguration {
    REFLECTED(RunwaySaturationLevelConfiguration);

public:
    const std::vector<LevelConfiguration>& Levels() const { return _levels; }
    bool HasReachedFirstThreshold(int flights) const;
    /// The highest level whose threshold `flights` reaches; 0, with a warning, under the first one.
    int GetSeverityLevel(int flights) const;

private:
    std::vector<LevelConfiguration> _levels;
};

class UIPlanningInfo final : public WindowConfig {
    REFLECTED(UIPlanningInfo, WindowConfig);

public:
    int HoursInPlanningDay() const { return _hoursInDay; }
    /// Into how many steps an hour is cut for dropping flights.
    int AdditionalStepsPerHour() const { return _additionalStepsPerHour; }
    /// A flight that lands within this many steps can no longer be moved.
    int FlightManipulationDelayInSteps() const { return flightManipulationDelayInSteps; }
    float HoverDurationDaySwitch() const { return _hoverDurationDaySwitch; }
    int MaxRampsBeforeAutoScroll() const { return _maxRampsBeforeAutoScroll; }
    int MaxAllRampsSizeBeforeAutoScroll() const { return _maxAllRampsSizeBeforeAutoScroll; }
    float AutoScrollSpeed() const { return _autoScrollSpeed; }
    bool AllowFlightDayOverlapping() const { return _allowFlightDayOverlapping; }
    /// Seconds, on top of the time that the passengers come ahead of their flight.
    int ExtraTimeDenyingFlightPlacementBeforeLanding() const { return _extraTimeDenyingFlightPlacementBeforeLanding; }

    const RunwaySaturationLevelConfiguration& RunwaySaturationSeverityLevels() const {
        return _runwaySaturationSeverityLevels;
    }
    int StepSizeInMinutes() const { return _additionalStepsPerHour == 0 ? 0 : 60 / _additionalStepsPerHour; }

private:
    int _hoursInDay = 0;
    int _additionalStepsPerHour = 0;
    int flightManipulationDelayInSteps = 0;
    float _hoverDurationDaySwitch = 0;
    int _maxRampsBeforeAutoScroll = 0;
    int _maxAllRampsSizeBeforeAutoScroll = 0;
    float _autoScrollSpeed = 0;
    bool _allowFlightDayOverlapping = false;
    int _extraTimeDenyingFlightPlacementBeforeLanding = 60;
    RunwaySaturationLevelConfiguration _runwaySaturationSeverityLevels;
};

/// The part of the auto-planning's settings that remote configuration can set. What it does not name is zero.
struct AutoPlanningRemoteData {
    REFLECTED(AutoPlanningRemoteData);

    int SafeTimeBufferInMinute = 0;
    float PerfectContractRatio = 0;
    paxhaven::CurrencyType CurrencyType{};
    int MinimumFlightOffsetInMinute = 0, MaximumFlightOffsetInMinute = 0;
    int MinimumRampOffsetInMinute = 0, MaximumRampOffsetInMinute = 0;
    int MinimumConcurrentFlightsInInterval = 0, MaximumConcurrentFlightsInInterval = 0;

    bool operator==(const AutoPlanningRemoteData&) const = default;
};

class AutoPlanningConfig final : public Asset {
    REFLECTED(AutoPlanningConfig, Asset);

public:
    int SafeTimeBufferInMinute() const { return _safeTimeBufferInMinute; }
    /// The price, as a share of what the placed contracts would pay if flown perfectly.
    float PerfectContractRatio() const { return _perfectContractRatio; }
    CurrencyType GetCurrencyType() const { return _currencyType; }
    int MinimumFlightOffsetInMinute() const { return _minimumFlightOffsetInMinute; }
    int MaximumFlightOffsetInMinute() const { return _maximumFlightOffsetInMinute; }
    int MinimumConcurrentFlightsInInterval() const { return _minimumConcurrentFlightsInInterval; }
    int MaximumConcurrentFlightsInInterval() const { return _maximumConcurrentFlightsInInterval; }
    int MinimumRampOffsetInMinute() const { return _minimumRampOffsetInMinute; }
    int MaximumRampOffsetInMinute() const { return _maximumRampOffsetInMinute; }
    bool IsRegularFirst() const { return _isRegularFirst; }

    int StepSizeInMinutes() const { return _planningInfo->StepSizeInMinutes(); }
    void ApplyRemoteConfig(const AutoPlanningRemoteData& data);

    /// Whether auto-planning may open on a day, and which ramps are out of it when it does.
    const std::vector<Ref<ARampRule>>& OpeningRules() const { return _openingRules; }
    /// The states of the ramps that the player selects.
    const std::vector<Ref<ARampRule>>& RampRules() const { return _rampRules; }
    const std::vector<Ref<ContractSortRule>>& ContractSortRules() const { return _contractSortRules; }
    const Ref<CommercialAircraftTypeInfoList>& AircraftTypes() const { return _aircraftTypes; }

private:
    int _safeTimeBufferInMinute = 6;
    float _perfectContractRatio = 0.8F;
    CurrencyType _currencyType = CurrencyType::AirlineToken;
    int _minimumFlightOffsetInMinute = 10;
    int _maximumFlightOffsetInMinute = 60;
    int _minimumConcurrentFlightsInInterval = 1;
    int _maximumConcurrentFlightsInInterval = 30;
    int _minimumRampOffsetInMinute = 10;
    int _maximumRampOffsetInMinute = 30;
    bool _isRegularFirst = true;
    Ref<UIPlanningInfo> _planningInfo;
    std::vector<Ref<ARampRule>> _openingRules, _rampRules;
    std::vector<Ref<ContractSortRule>> _contractSortRules;
    Ref<CommercialAircraftTypeInfoList> _aircraftTypes;
};

}  // namespace paxhaven
