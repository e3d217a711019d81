/*
 * Turns the end of a commercial flight, flown or cancelled, into a saved performance row and
 * points on its contract, and breaks the contract once the flights left can't make up its
 * shortfall. Both entry points follow one order: count the flight on the contract, fill in the
 * objectives, publish the row, then score it. Scoring rebuilds a ContractOutlook from the
 * contract's running totals, so those must be up to date first. While a catch-up simulation has a
 * pending result, some of the bookkeeping goes into that result instead of the save.
 */
#include "airlines/scoring/flight_penalty_computer.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/performance_utils.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/objectives/contract_objective_data.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/flight_report.h"
#include "app/config/airlines/airline.h"
#include "economy/wallet/currency_manager.h"
#include "engine/locale/translations.h"
#include "foundation/events/messenger_events.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/logging/color_log.h"
#include "save/tables/airline_tables.h"
#include "save/tables/contract_tables.h"
#include "save/tables/flight_performance_tables.h"
#include "services/analytics/events/airport_events.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(FlightPenaltyComputer, _config);

namespace {

// Runs the process at once, so the callers' lambdas can capture by reference. Any exception stops
// here and is reported with the flight's id and whether a simulation was running. Steps that ran
// before the failure keep their effect.
void Reporting(const CommercialFlight& flight, bool isCancelled, const Action& process) {
    try {
        process();
    } catch (...) {
        DebugUtils::Report<CouldNotSaveFlightPerformanceException>(
            fmt::format("Could not save flight performance {}, is cancelled: {}, finished during simulation: {}",
                        flight.FlightId(), isCancelled ? "True" : "False",
                        LightSimulation::SimulationIsRunning().Value() ? "True" : "False"),
            std::current_exception());
    }
}

// Called for flown flights only: a cancelled one adds neither passengers nor a flight to the
// airline's totals.
void CountFlightForAirline(const CommercialFlight& flight, const FlightPerformanceRow& flightSave) {
    const auto airline = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*flight.GetAirline());
    airline->UpdatePaxInformation(2 * flight.GetAircraftModel()->Pax(), flightSave);
    airline->AddFlightToCount();
    // With a pending simulation result the airline is only noted there by its id, and the early
    // return skips the write to the save.
    if (SimulationResult* result = LightSimulation::PendingResult()) {
        result->PlayerAirlinesToUpdate.insert(airline->AirlineId());
        return;
    }
    Saved<AirlineTables>().UpdateAirlinePaxAndFlightInfo(airline->Save());
}

// Subscribers receive the row before it is scored, so its completion status and break details are
// not set yet when they run.
void Publish(const Ptr<FlightPerformanceRow>& flightSave) {
    Saved<FlightPerformanceTables>().AddFlightPerformance(flightSave);
    PlayerContractManager::Instance().OnNewFlightPerformance.OnNext(flightSave);
}

/// Those of its contract that land after it, each with the planning that holds it.
std::vector<std::pair<RampPlanning*, Ptr<CommercialFlight>>> RemainingFlights(const CommercialFlight& flight) {
    // The flights are gathered first and removed later by the caller, because taking one off a
    // planning while looping over that planning's flights would disturb the loop. The strict
    // comparison leaves out the flight itself and any other that is due to land at the same
    // moment.
    std::vector<std::pair<RampPlanning*, Ptr<CommercialFlight>>> remaining;
    for (const Ptr<EngineRamp>& ramp : SimulationEngineData::Instance().EngineRamps) {
        for (const Ptr<CommercialFlight>& other : ramp->Planning.Flights()) {
            if (other->GetContractInfo() == flight.GetContractInfo() &&
                other->TheoreticalLandingStartTime > flight.TheoreticalLandingStartTime)
                remaining.emplace_back(&ramp->Planning, other);
        }
    }
    return remaining;
}

/// It is taken even if the player has less.
int ChargeBreakPenalty(const PlayerContractRow& contract) {
    const ContractInfo& info = *contract.Info;
    // The factor scales the signing payment only; the take-off payments count in full, over all
    // the contract's flights and not just those left. With a factor of 0.5, 10000 at signing and
    // 20 flights at 200 each, the penalty is 5000 + 4000 = 9000.
    const int penalty = RoundToInt(PerformanceUtils::GetCurrentPenaltyFactor(contract) *
                                       static_cast<float>(info.PaymentAtContractSigning()) +
                                   static_cast<float>(info.PaymentPerTakeOff() * info.GetTotalFlightCount()));
    FinancialOperation operation(FinancialOperationId::ContractBreak, CurrencyType::Dollar, penalty,
                                 FinancialOperationCategory::Default, false);
    CurrencyManager::Pay(operation, {}, false);
    MicroMessageUI::Instance()->DisplayMessage(Translations::Translate("FinancialOperations/ContractBreak"), operation,
                                               "SP_Icon_Contract_Broken", true);
    return penalty;
}

}  // namespace

int ContractOutlook::Barometer() const {
    return ContractScoreComputer::GetFlightBarometer(FlightScoresSum, NumberOfFlights, PenaltyScore);
}

bool ContractOutlook::IsBreak() const {
    // The shortfall must be strictly greater than the best possible gain. At a barometer of -30
    // with 2 flights left, a delta of 14 gives 28 and breaks the contract, while 15 gives 30 and
    // still allows a return to zero. With no flight left, any negative barometer is a break.
    return Barometer() < 0 && NumberOfFlightsLeft * DeltaBonusScore < -Barometer();
}

bool ContractOutlook::IsLastChance() const {
    // True when the best possible gain exceeds the shortfall by one point at most: at -30 with 2
    // flights left, a delta of 15 qualifies (29 <= 30) and 16 does not (31). It also holds for a
    // contract past saving with flights left, so a caller that tells the two apart must test
    // IsBreak first.
    return NumberOfFlightsLeft >= 1 && Barometer() < 0 && NumberOfFlightsLeft * DeltaBonusScore - 1 <= -Barometer();
}

bool ContractOutlook::IsCritical() const {
    return NumberOfFlightsLeft >= 2 && Barometer() >= 1 && Barometer() == NumberOfFlightsLeft * DeltaBonusScore - 2;
}

FlightCompletionStatus ContractOutlook::Status(const FlightPenaltyInfo& thresholds) const {
    // Tested before the sign of the barometer, since a critical contract still has a positive one
    // and would otherwise count as Perfect.
    if (IsLastChance() || IsCritical()) return FlightCompletionStatus::Danger;
    if (Barometer() >= 0) return FlightCompletionStatus::Perfect;
    // From here on the barometer is negative. The average is a whole number, cut off by the
    // integer division: 205 points over 3 flights give 68, which against a penalty score of 80 is
    // a ratio of 0.85.
    const int average = NumberOfFlights == 0 ? 0 : FlightScoresSum / NumberOfFlights;
    const double ratio = static_cast<double>(average) / PenaltyScore;
    // The first threshold that matches wins, so these tests rely on the limits rising from danger
    // to warning to the last two. A ratio above them all gives Perfect even though the barometer
    // is below zero.
    if (ratio <= thresholds.DangerValue()) return FlightCompletionStatus::Danger;
    if (ratio <= thresholds.WarningValue()) return FlightCompletionStatus::Warning;
    if (ratio <= thresholds.UnsatisfyingValue() || ratio < thresholds.NeedsToBeImprovedValue())
        return FlightCompletionStatus::Good;
    return FlightCompletionStatus::Perfect;
}

void FlightPenaltyComputer::ProcessPenalty(const CommercialFlight& flight, const FlightReport& report) {
    // A flight already marked as cancelled takes the other path, with a saturated runway as its
    // reason, so that it isn't counted as completed.
    if (flight.IsCancelled) return ProcessPenaltyForCancelledFlight(flight, FlightCancelReason::RunwaySaturated);
    Reporting(flight, false, [&] {
        const Ptr<PlayerContractRow> contract =
            PlayerContractManager::Instance().GetContractSaveById(flight.GetContractId());
        const Ptr<FlightPerformanceRow> flightSave = FlightPerformanceRow::OfFlownFlight(flight, report);
        // Must precede CalculatePenaltyStatus, because the outlook derives the number of flights
        // left from this counter.
        ++contract->CompletedFlightsCount;
        for (const auto& objective : contract->Info->Objectives()) {
            flightSave->UpdateObjectiveCompletion(objective->Id(), objective->GetCompletionForFlight(flight),
                                                  objective->GetRawCompletionValue(flight));
        }
        CountFlightForAirline(flight, *flightSave);
        Publish(flightSave);
        CalculatePenaltyStatus(flight, *flightSave, contract);
    });
}

void FlightPenaltyComputer::ProcessPenaltyForCancelledFlight(const CommercialFlight& flight,
                                                             FlightCancelReason reason) {
    Reporting(flight, true, [&] {
        const Ptr<PlayerContractRow> contract =
            PlayerContractManager::Instance().GetContractSaveById(flight.GetContractId());
        const Ptr<FlightPerformanceRow> flightSave = FlightPerformanceRow::OfCancelledFlight(flight, reason);
        ++contract->CancelledFlightsCount;
        // The objectives are recorded with a completion of 0, while the raw value is still kept.
        for (const auto& objective : contract->Info->Objectives())
            flightSave->UpdateObjectiveCompletion(objective->Id(), 0, objective->GetRawCompletionValue(flight));
        Publish(flightSave);
        CalculatePenaltyStatus(flight, *flightSave, contract);
        VelkorAnalytics::LogEvent(FlightCancelledEvent(HaulTypeExtensions::ToShortId(flight.GetHaulType()), reason));
    });
}

void FlightPenaltyComputer::CalculatePenaltyStatus(const CommercialFlight& flight, FlightPerformanceRow& flightSave,
                                                   const Ptr<PlayerContractRow>& contract) {
    // Added before the outlook is taken, so that the verdict includes this flight. A cancelled
    // flight adds its points too, but no delay.
    contract->FlightScoreSum += GetFlightPoints(flightSave);
    if (!flightSave.IsCancelled()) contract->AddDelay(flightSave.GetTotalDelay());

    const ContractOutlook outlook = GetOutlook(*contract);
    // A contract already marked as cancelled is not broken a second time, so its penalty is not
    // charged again; a flown flight then just gets an ordinary status.
    if (outlook.IsBreak() && !contract->Cancelled) {
        BreakContract(flight, flightSave, contract);
    } else if (flightSave.IsCancelled()) {
        ColorLog::LogRed("Flight cancelled!");
    } else {
        flightSave.SetCompletionStatus(outlook.Status(Config()));
    }
    // Comes last, so that the contract is written with the new score and whatever a break changed
    // on it.
    if (!contract->LeaveToCatchUp()) Saved<ContractTables>().UpdateContractAfterFlight(*contract);
}

void FlightPenaltyComputer::BreakContract(const CommercialFlight& flight, FlightPerformanceRow& flightSave,
                                          const Ptr<PlayerContractRow>& contract) {
    if (SimulationResult* result = LightSimulation::PendingResult()) ++result->ContractsBroken;
    // Taken before anything is removed: the same count serves the event, the airline's judgement
    // and the flight's row.
    const auto remaining = RemainingFlights(flight);
    const int count = static_cast<int>(remaining.size());
    UIManager::Instance()->EnableBrokenContractIcon(true);
    // Sent while the remaining flights are still on their plannings.
    _brokenContract.OnNext({contract->ContractId, count});
    for (const auto& [planning, other] : remaining) planning->RemoveFlightFromPlanning(other);

    // A real take-off time of 0 means that there is none to use, as for a flight that never left;
    // the planned landing then dates the end of the contract.
    const std::int64_t endDate =
        flight.RealTakeOffEndTime != 0 ? flight.RealTakeOffEndTime : flight.TheoreticalLandingStartTime;
    PlayerAirlineManager::Instance()->UpdateRelationshipByContract(*contract->Info, endDate, true, count);
    PlayerContractManager::Instance().AddCancelledContract(contract);
    Messenger::Broadcast(MessengerEvents::ContractBreak, contract->ContractId);

    const int penalty = ChargeBreakPenalty(*contract);
    // A cancelled flight that breaks its contract has its own status, so that the row keeps both
    // facts.
    flightSave.SetCompletionStatus(flightSave.IsCancelled() ? FlightCompletionStatus::CancelledAndBreak
                                                            : FlightCompletionStatus::Break);
    flightSave.SetContractBreakInfo(penalty, count);
    contract->LogBreakdown();
}

ContractStatus FlightPenaltyComputer::GetFlightStatus(const FlightPerformanceRow& flight,
                                                      const PlayerContractRow& contract) const {
    // The barometer is that of the contract as it stands now, not as it stood when this flight
    // ended; only the points belong to the flight.
    return GetStatus(*contract.GetAirline(), static_cast<float>(GetOutlook(contract).Barometer()),
                     static_cast<float>(GetFlightPoints(flight)), Config().MaxScoreByContract(*contract.Info),
                     PerformanceUtils::GetCurrentSatisfactoryFactor(contract));
}

ContractOutlook FlightPenaltyComputer::GetOutlook(const PlayerContractRow& contract) const {
    // Flown and cancelled flights both use up the contract: with 20 in total, 7 completed and 2
    // cancelled, 11 are left.
    const int flights = contract.CompletedFlightsCount + contract.CancelledFlightsCount;
    return {.FlightScoresSum = contract.FlightScoreSum,
            .NumberOfFlights = flights,
            .NumberOfFlightsLeft = contract.Info->GetTotalFlightCount() - flights,
            .PenaltyScore = GetMinimumPenaltyScore(contract),
            .DeltaBonusScore = GetDeltaBonusScore(contract.PreviousRelationship(), *contract.Info)};
}

int FlightPenaltyComputer::GetSatisfactionScore(int relationship, const ContractInfo& contract) const {
    const auto factor =
        static_cast<float>(AirlineExtensions::CalculateSatisfactionFactor(*contract.GetAirline(), relationship));
    return RoundToInt(factor * static_cast<float>(Config().MaxScoreByContract(contract)));
}

int FlightPenaltyComputer::GetDeltaBonusScore(int relationship, const ContractInfo& contract) const {
    // With a maximum of 100 and a satisfaction factor of 0.7, the airline expects 70, and a
    // perfect flight brings 30 above that.
    return Config().MaxScoreByContract(contract) - GetSatisfactionScore(relationship, contract);
}

float FlightPenaltyComputer::GetPenaltyPoints(const PlayerContractRow& contract) const {
    // The wear adjustment lowers the bar by a share of the comfort score: a factor of 0.6 on 100
    // points, less 0.5 of 10 comfort points, gives 55.
    return PerformanceUtils::GetCurrentPenaltyFactor(contract) *
               static_cast<float>(Config().MaxScoreByContract(*contract.Info)) -
           Config().GetComfortComputerInfo()->WearAdjustment() * static_cast<float>(Config().ComfortScore());
}

int FlightPenaltyComputer::GetFlightPoints(const FlightPerformanceRow& flight) const {
    // Feeds both the contract's running sum and GetFlightStatus, so a change to these four parts
    // affects the status of rows already summed under the old rule.
    return CalculateServiceCompletion(flight, Config().ServiceCompletionScore()) +
           CalculateObjectiveCompletion(flight, Config().ObjectiveCompletionScore()) +
           CalculateTimeliness(flight, *Config().GetTimelinessComputerInfo()) +
           CalculateComfort(flight, Config().ComfortScore());
}

}  // namespace paxhaven
