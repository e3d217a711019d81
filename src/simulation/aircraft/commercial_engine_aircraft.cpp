/*
 * Adds to the general engine aircraft what a commercial flight needs: progress of its services,
 * payments, penalties and passenger statistics. The flight supplies the plan and the aircraft
 * holds the actual times, which AircraftFlowDelay compares. At the end of the climb,
 * InGameClimbEndOperations runs the base operations, then ProcessFlightPerformance, which scores
 * the Report and raises the player's counts, and last the analytics event that reads those counts.
 * A cancelled flight goes through CancelFlight, which applies a penalty but adds no passenger
 * statistics.
 */
#include "simulation/aircraft/commercial_engine_aircraft.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/flights/flight_payments.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/flight_penalty_computer.h"
#include "airlines/scoring/flight_report.h"
#include "airport/buildables/airside/ramp.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/finance_utils.h"
#include "engine/core/log.h"
#include "foundation/events/messenger_events.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/player/player_data.h"
#include "save/player.h"
#include "save/tables/flight_performance_queries.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/aircraft/aircraft_flow_delay.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

namespace {

// Sends the player's running totals, not the figures of one flight. The score is rounded to two
// decimals: 2 boarded of 3 expected gives 0.67.
void SendTakeOffAnalytics() {
    const PlayerData& player = Player::Data();
    const std::int64_t boarded = player.BoardedPaxCount().Value();
    const double score = static_cast<double>(boarded) / static_cast<double>(player.TheoreticalBoardedPaxCount());
    VelkorAnalytics::LogEvent("pax_satisfaction", false, true,
                              {{"pax_score", RoundHalfToEven(score * 100) / 100},
                               {"pax_welcomed", player.TotalPaxCount().Value()},
                               {"pax_boarded", boarded},
                               {"airport_id", Airport::Current()->Id()}});
}

}  // namespace

// BoardingStartTime begins as the planned time, so the boarding delay reads 0 until a real start
// replaces it. The pushback is requested ahead of the planned taxi-out: with a taxi-out at 1000
// and a lead of 60, at 940.
CommercialEngineAircraft::CommercialEngineAircraft(const Ptr<CommercialFlight>& flight)
    : IEngineAircraft(flight, EngineGenericRamp::Find(flight->RampUID())),
      BoardingStartTime(flight->TheoreticalBoardingTime),
      PushbackRequestTime(flight->TheoreticalTaxiwayOutStartTime - FlowInfo().PushbackRequestBeforeTaxiwayOut()) {}

// The cast is unchecked. It holds because the constructor takes nothing but a CommercialFlight.
Ptr<CommercialFlight> CommercialEngineAircraft::Flight() const {
    return std::static_pointer_cast<CommercialFlight>(GetFlight());
}

const AircraftModel& CommercialEngineAircraft::GetAircraftModel() const {
    return *Flight()->GetAircraftModel();
}

Ptr<EngineRamp> CommercialEngineAircraft::Ramp() const {
    return GetEngineRamp().As<EngineRamp>();
}

const CommercialAircraftTypeInfo& CommercialEngineAircraft::TypeInfo() const {
    return *GetAircraftModel().AircraftType();
}

std::int64_t CommercialEngineAircraft::InspectionDuration() const {
    return TypeInfo().ServiceDuration();
}

std::int64_t CommercialEngineAircraft::GetCurrentDelay() const {
    return AircraftFlowDelay::GetCurrentDelay(*this);
}

std::optional<std::int64_t> CommercialEngineAircraft::MaxDelayBeforeFlightCancellation() const {
    return Flight()->MaxDelayBeforeFlightCancellation();
}

// Runs from the real start of disembarkation to the planned boarding. With a start at 100,
// boarding planned for 500 and the time at 200, it is the share of 100 in 400, a quarter.
float CommercialEngineAircraft::ParkingServicePercentage() const {
    // A start time of 0 means that disembarkation has not begun.
    if (DisembarkationStartTime == 0) return 0;
    const std::int64_t now = GameEngine::GetTime(), boarding = Flight()->TheoreticalBoardingTime;
    // The service is timed to the planned boarding, so one that began after it is already due.
    if (now >= boarding) return 1;
    // The return above leaves only times before the planned boarding, so the span stays above zero
    // for a start that is not in the future.
    return ShareOf(now - DisembarkationStartTime, boarding - DisembarkationStartTime);
}

float CommercialEngineAircraft::PushbackPercentage() const {
    return ShareOf(GameEngine::GetTime() - TaxiwayOutStartTime,
                   std::max<std::int64_t>(GetCurrentDelay(), 0) + PushbackStartTime - TaxiwayOutStartTime);
}

// Drops the trucks, the belt loader and the passengers of the turnaround after the base has reset
// its own state. The times set by the constructor are not touched here.
void CommercialEngineAircraft::Reset() {
    IEngineAircraft::Reset();
    CateringPercentage.SetValue(0);
    _waitingForStairTruckDisposable.Dispose();
    _stairTruck = {};
    _pushbackTruck = {};
    BeltLoader = {};
    _disembarkingPassengerFlow = {};
    _passengersToBoard.clear();
    _disposables.Clear();
}

// The penalty is processed before the relationship is updated, the same order as in
// ProcessFlightPerformance.
void CommercialEngineAircraft::CancelFlight(FlightCancelReason reason) {
    IEngineAircraft::CancelFlight(reason);
    FlightPenaltyComputer::Instance()->ProcessPenaltyForCancelledFlight(*Flight(), reason);
    PlayerAirlineManager::Instance()->UpdateRelationshipIfNeeded(*Flight());
}

// The flight is counted before the base operations run. The analytics come last, so that their
// totals include the passengers that ProcessFlightPerformance has just added.
void CommercialEngineAircraft::InGameClimbEndOperations(std::int64_t time, bool notify) {
    Player::Data().IncreaseCommercialFlightsCount(1);
    IEngineAircraft::InGameClimbEndOperations(time, notify);
    ProcessFlightPerformance();
    SendTakeOffAnalytics();
}

// Booked under a category that follows the haul type, unlike the passenger charges, which go under
// Default.
void CommercialEngineAircraft::EarnTakeOffMoney(std::int64_t time, bool notify) {
    CurrencyManager::Earn({FinancialOperationId::AircraftCharges, CurrencyManager::GetInfo(CurrencyType::Dollar),
                           Flight()->GetTakeOffPayment(),
                           FinancialOperationUtils::HaulTypeToFinancialCategory(GetHaulType()), time, notify});
}

void CommercialEngineAircraft::EarnFlightPaxMoney(std::int64_t date, bool notify) const {
    // The claim comes before the payment: when it is refused, nothing is earned.
    if (!FlightPayments::Claim(*GetFlight(), "passengers")) return;
    CurrencyManager::Earn({FinancialOperationId::PaxCharges, CurrencyManager::GetInfo(CurrencyType::Dollar),
                           Flight()->GetPaxChargesPayment(), FinancialOperationCategory::Default, date, notify});
}

// Takes the service percentages as they stand at the call, so it must be read before Reset, which
// sets the catering back to 0. A ramp that is not found leaves its name empty.
FlightReport CommercialEngineAircraft::Report() const {
    const auto ramp = paxhaven::Ramp::Find(GetFlight()->RampUID());
    FlightReport report{.RampName = ramp ? ramp->RampName() : "",
                        .Fuel = RefuelPercentage.Value(),
                        .Catering = CateringPercentage.Value(),
                        .Inspection = InspectionPercentage.Value(),
                        .LuggageUnload = LuggageUnloadPercentage.Value(),
                        .LuggageLoad = LuggageLoadPercentage.Value(),
                        .Gifts = GiftsPercentage.Value(),
                        .CabinCleaning = CabinCleaningPercentage.Value()};
    report.AddPassengers(*Flight());
    return report;
}

void CommercialEngineAircraft::ProcessFlightPerformance() {
    const CommercialFlight& flight = *Flight();
    // The steps share one try block, so a failure skips those after it: if the penalty throws, the
    // relationship, the statistics and the broadcasts are all left out.
    try {
        FlightPenaltyComputer::Instance()->ProcessPenalty(flight, Report());
        PlayerAirlineManager::Instance()->UpdateRelationshipIfNeeded(flight);
        IncreasePaxStats();
        const std::string contractId = flight.GetContractId();
        // Sends the seconds between the real and the planned end of take-off: 1090 against 1000
        // gives 90, and an early one is negative.
        Messenger::Broadcast(MessengerEvents::TakeOffDelayUpdated, contractId,
                             flight.RealTakeOffEndTime - flight.TheoreticalTakeOffEndTime);
        // While the light simulation runs, neither the average wear query nor its broadcast is
        // made.
        if (!LightSimulation::SimulationIsRunning().Value()) {
            Messenger::Broadcast(
                MessengerEvents::ContractWearChanged, contractId,
                Saved<FlightPerformanceQueries>().GetAverageWearForFlightPerformanceByContractId(contractId));
        }
        _disembarkingPassengerFlow = {};
    } catch (const std::exception& error) {
        // The error is reported with the original exception and logged, but not thrown again, so
        // the caller still goes on to send its analytics.
        DebugUtils::Report<FlightPerformanceException>(
            "[FlightPerformanceException] An error occured while processing flight performance for flight ID " +
                flight.FlightId(),
            std::current_exception());
        Log::Error(error.what());
    }
}

// With 180 seats and 150 boarded, the departure count rises by 180, the total by 360 and the
// boarded count by 150. Only the last reflects empty seats.
void CommercialEngineAircraft::IncreasePaxStats() const {
    PlayerData& player = Player::Data();
    const std::int64_t seats = GetAircraftModel().Pax();
    player.IncreaseOnDepartureTotalPaxCount(seats);
    // Those who came, and those who left.
    player.IncreaseTotalPaxCount(2 * seats);
    player.IncreaseTotalBoardedPaxCount(Flight()->BoardedPassengersCount.Value());
}

}  // namespace paxhaven
