/*
 * Prices a run of automatic planning and writes its flights into the ramps. The price comes from
 * the airline tokens that the placed contracts would earn as perfect bonuses, scaled by a
 * configured ratio. A result copies the flights at construction and picks out those of the shown
 * day in display order. ApplyToPlanning then hands the flights over ramp by ramp, so it has to run
 * before Dispose empties the copy.
 */
#include "planning/autoplanning/auto_planning_result.h"

#include <cmath>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/flights/ramp_planning.h"
#include "airlines/generation/contract_generation_config.h"
#include "airport/buildables/airside/ramp.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/settings/planning_settings.h"
#include "economy/rewards/contract_bonus_reward_settings.h"
#include "economy/wallet/currency_info.h"
#include "foundation/logging/logs.h"
#include "planning/screen/holders/planning_holders.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

namespace {

// Missing bonus settings give a sum of 0, which the pricing turns into a price of 1. A contract
// without an aircraft model, airline or reward adds nothing.
int GetPerfectRewards(const std::vector<ContractModel>& contracts) {
    const ContractBonusRewardSettings* settings =
        ContractManager::Instance() ? ContractManager::Settings().BonusRewards().Get() : nullptr;
    int sum = 0;
    if (settings == nullptr) return sum;
    for (const ContractModel& contract : contracts) {
        if (!contract.AircraftModel || !contract.Airline) continue;
        const auto rewards =
            settings->GetRewards(contract.AircraftModel->GetHaulType(), contract.ContractType, *contract.Airline, 0);
        if (!rewards) continue;
        for (const Ptr<CurrencyReward>& reward : rewards->Currencies()) {
            const Ref<CurrencyInfo>& currency = reward->GetCurrencyInfo();
            if (currency && currency->Type() == CurrencyType::AirlineToken) {
                sum += static_cast<int>(reward->Amount());
                // Stops at the first airline token reward, so further ones of the same contract
                // aren't added.
                break;
            }
        }
    }
    return sum;
}

}  // namespace

// A sum of 11 at a ratio of 0.5 gives 5.5 and so 6; a sum of 0 gives 1, so a run has a price even
// without bonuses.
int AutoPlanningPricingCalculator::PriceOfPerfectRewards(int perfectRewards, float perfectContractRatio) {
    // In single precision, as the price was always reckoned: 15 × 0.8 gives 12, not the 13 of a double product.
    const float product = static_cast<float>(perfectRewards) * perfectContractRatio;
    // Tested before rounding, since neither infinity nor NaN has an integer value to convert to.
    if (std::isinf(product) || std::isnan(product)) return 1;
    return std::max(1, CeilToInt(product));
}

int AutoPlanningPricingCalculator::GetPrice(const std::vector<ContractModel>& placedContracts,
                                            const AutoPlanningConfig& config) {
    return PriceOfPerfectRewards(GetPerfectRewards(placedContracts), config.PerfectContractRatio());
}

// The contract holder is kept by pointer and must outlive the calls to ApplyToPlanning. The ramp
// holder is used here for sorting and isn't kept.
AutoPlanningResult::AutoPlanningResult(const FlightsByRampUid& flightsByRamp, const TimelineModel& timeline,
                                       IContractModelHolder& contracts, const IRampModelHolder& ramps)
    : _contractModelHolder(&contracts) {
    const DateTime day = timeline.CurrentDay.Value;
    for (const auto& [uid, flights] : flightsByRamp) {
        _flightsPlacedByRamp[uid] = flights;
        for (const FlightModel& flight : flights) {
            if (flight.IsLandingAndTakingOffWithinSameDay(day)) _flightsOfTheDay.push_back(flight);
        }
    }
    // Ramp ids decide first and landing times second: ramp 1 at 15:00 comes before ramp 2 at
    // 09:00. Flights equal in both keep their order.
    std::ranges::stable_sort(_flightsOfTheDay, [&](const FlightModel& a, const FlightModel& b) {
        const int rampA = ramps.GetRampID(a.RampUid), rampB = ramps.GetRampID(b.RampUid);
        return rampA != rampB ? rampA < rampB : a.LandingTime < b.LandingTime;
    });
}

void AutoPlanningResult::ApplyToPlanning() {
    for (const auto& [uid, flights] : _flightsPlacedByRamp) ApplyToRamp(uid, flights);
}

// A ramp that can't be found is logged and left out, and the other ramps are still written.
void AutoPlanningResult::ApplyToRamp(const std::string& rampUid, const std::vector<FlightModel>& flights) {
    const Ref<Ramp> ramp = Ramp::Find(rampUid);
    if (!ramp) {
        Logs::AutoPlanning.Error().Write("No ramp found with Uid: {}", rampUid);
        return;
    }
    std::vector<Ptr<CommercialFlight>> written;
    for (const FlightModel& flight : flights) {
        const Ptr<ContractInfo> contract =
            _contractModelHolder->RetrieveContractInfoFromContractModel(flight.ContractId);
        // The preview's id, unless a flight that was moved away from this time still holds it.
        written.push_back(Make<CommercialFlight>(rampUid, contract, flight.LandingTime.ToUnixSeconds(), flight.Id));
    }
    // The ramp's flights are collected first and reach its planning in one call.
    ramp->Twin().Planning.AddNewFlightsToPlanning(written);
}

// Applying after this writes nothing, as no ramps are left to walk.
void AutoPlanningResult::Dispose() {
    _flightsPlacedByRamp = {};
    _flightsOfTheDay.clear();
}

}  // namespace paxhaven
