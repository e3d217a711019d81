#pragma once

#include "engine/core/ordered_map.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/timeline/timeline_model.h"

namespace paxhaven {

class AutoPlanningConfig;
class IContractModelHolder;
class IRampModelHolder;

/// The more perfect-completion bonus the placed contracts promise, the more a run costs.
namespace AutoPlanningPricingCalculator {

/// The airline tokens of each contract's perfect bonus, times the configured share, rounded up; at least 1.
int GetPrice(const std::vector<ContractModel>& placedContracts, const AutoPlanningConfig& config);
/// The same from the sum of the bonuses.
int PriceOfPerfectRewards(int perfectRewards, float perfectContractRatio);

}  // namespace AutoPlanningPricingCalculator

using FlightsByRampUid = OrderedMap<std::string, std::vector<FlightModel>>;

/// A paid run: writes its flights into the ramps' planning, and keeps those of the shown day for the planning's
/// animation, ramp by ramp.
class AutoPlanningResult {
public:
    AutoPlanningResult(const FlightsByRampUid& flightsByRamp, const TimelineModel& timeline,
                       IContractModelHolder& contracts, const IRampModelHolder& ramps);

    void ApplyToPlanning();
    void Dispose();

    const FlightsByRampUid& FlightsPlacedByRamp() const { return _flightsPlacedByRamp; }
    const std::vector<FlightModel>& FlightsOfTheDay() const { return _flightsOfTheDay; }

private:
    void ApplyToRamp(const std::string& rampUid, const std::vector<FlightModel>& flights);

    FlightsByRampUid _flightsPlacedByRamp;
    std::vector<FlightModel> _flightsOfTheDay;
    IContractModelHolder* _contractModelHolder;
};

}  // namespace paxhaven
