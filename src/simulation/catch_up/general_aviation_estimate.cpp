/*
 * Replaces individual light aircraft flights over a time span with a formula. Apply turns the
 * earnings of one flight and the number of ramps into pay per day, derives a whole number of
 * flights from it, then records landings and wear and books the money in daily portions. The money
 * follows the formula's total and not the rounded number of flights.
 */
#include "simulation/catch_up/general_aviation_estimate.h"

#include "app/config/aircraft/aircraft_model.h"
#include "economy/wallet/currency_manager.h"
#include "foundation/events/messenger_events.h"
#include "foundation/helpers/collections/lists.h"
#include "foundation/helpers/time/times.h"
#include "foundation/logging/logs.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine_info.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven::GeneralAviationEstimate {
namespace {

void SimulateLandings(const std::vector<Ptr<EngineGeneralAviationRamp>>& ramps, int flights) {
    const auto& models = AircraftConfigData::GetGeneralAviationInfo()->GeneralAviationAircraftModels();
    std::vector<Ref<WearType>> all;
    std::vector<std::vector<Ref<WearType>>> byRamp(ramps.size());
    for (int flight = 0; flight < flights; ++flight) {
        IAircraftModel& model = *Lists::Random(models).GetAircraftModel();
        all.push_back(model.GetWearType());
        // Flights go round the ramps in turn, so 5 flights on 2 ramps give 3 and 2. There must be
        // at least one ramp, which Apply ensures.
        byRamp[flight % ramps.size()].push_back(model.GetWearType());
        Messenger::Broadcast(MessengerEvents::FlightLanded, model);
    }
    // They come, and they leave.
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass wears the runway and the taxiway with the full list, while a ramp is worn once
        // per flight.
        EngineRunway::First()->IncreaseWearIfNeeded(all, false);
        EngineTaxiway::First()->IncreaseWearIfNeeded(all, false);
    }
    for (std::size_t ramp = 0; ramp < ramps.size(); ++ramp) ramps[ramp]->IncreaseWearIfNeeded(byRamp[ramp], false);
}

}  // namespace

int GeneralAviationAverageParkingDurationInSeconds(const GeneralAviationInfo& info) {
    const auto& models = info.GeneralAviationAircraftModels();
    int sum = 0;
    for (const auto& entry : models)
        sum += (entry.GetAircraftModel()->ParkingMinDuration() + entry.GetAircraftModel()->ParkingMaxDuration()) / 2;
    // The average is in whole seconds, and an empty list of models gives 0 instead of a division
    // by zero.
    return models.empty() ? 0 : sum / static_cast<int>(models.size());
}

int GeneralAviationFlightTotalEarnings() {
    const GeneralAviationInfo& info = *AircraftConfigData::GetGeneralAviationInfo();
    const float hours = static_cast<float>(GeneralAviationAverageParkingDurationInSeconds(info)) / 3600;
    // An average stay of 5400 seconds at a fee of 100, with 50 per take-off, gives 1.5 * 100 + 50
    // = 200.
    return ToInt(hours * static_cast<float>(info.ParkingFee()) + static_cast<float>(info.PaymentPerTakeOff()));
}

double CalculateGeneralAviationDailyEarnings(std::size_t ramps, int totalEarnings) {
    const SimulationEngineInfo& config = GameEngine::SimulationEngineConfig();
    const double weight = std::pow(static_cast<double>(ramps), config.LightGASimulationCoefficient3);
    // With a negative second and a positive third coefficient, the result is 0 without ramps and
    // rises towards the first coefficient times the pay of one flight.
    return (1 - std::exp(weight * config.LightGASimulationCoefficient2)) *
           (config.LightGASimulationCoefficient1 * static_cast<float>(totalEarnings));
}

void Apply(const std::vector<Ptr<EngineGeneralAviationRamp>>& ramps, std::int64_t from, std::int64_t to) {
    constexpr std::int64_t kDay = Times::OneDayInSeconds;
    if (ramps.empty() || from >= to) return;
    const int perFlight = GeneralAviationFlightTotalEarnings();
    const double perDay = CalculateGeneralAviationDailyEarnings(ramps.size(), perFlight);
    double remaining = perDay / kDay * static_cast<double>(to - from);
    // 2.5 days at 1000 a day make 2500, which is 10 flights of 250. A flight that pays nothing
    // would divide by zero, so it counts as none.
    const int flights = perFlight == 0 ? 0 : ToInt(remaining / perFlight);
    // A span too short for one flight books nothing at all, not even its share of the money.
    if (flights < 1) return;

    LightSimulation::Result()->GAFlightFlightsLandingCount += flights;
    LightSimulation::Result()->EstimatedGeneralAviationFlights += flights;
    SimulateLandings(ramps, flights);
    // Each portion is dated at the start of its day: 2500 at 1000 a day is booked as 1000, 1000
    // and 500. A part day still takes off a full day's pay, so the rest ends at -500.
    for (std::int64_t date = from; date < to; date += kDay, remaining -= perDay) {
        CurrencyManager::Earn({FinancialOperationId::GeneralAviation, CurrencyManager::GetInfo(CurrencyType::Dollar),
                               ToInt(std::min(remaining, perDay)), FinancialOperationCategory::Default, date, false});
    }
    if (remaining > 0) {
        Logs::Simulation.Error().Write(
            "Remaining GA earnings should be negative at this point! This is probably a computation error");
    }
}

}  // namespace paxhaven::GeneralAviationEstimate
