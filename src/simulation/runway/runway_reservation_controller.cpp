/*
 * Follows the game clock and sets the head of the runway queue going once its real start time is
 * reached. Each date change leads to AuthorizeNextRunwayReservation, which takes the first
 * unstarted reservation from RunwayReservationManager and passes it to the landing or the take-off
 * path.
 */
#include "simulation/runway/runway_reservation_controller.h"

#include "airlines/flights/commercial_flight.h"
#include "airport/aircraft/aircraft_generator.h"
#include "foundation/logging/logs.h"
#include "save/tables/flight_tables.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/runway/runway_reservation_manager.h"
#include "simulation/utils/flight_extensions.h"

namespace paxhaven {

REFLECT(RunwayReservationController);

void RunwayReservationController::OnGameReady() {
    GameDate::Current().Date().Subscribe([this] { AuthorizeNextRunwayReservation(); }).AddTo(this);
}

void RunwayReservationController::AuthorizeNextRunwayReservation() {
    const std::int64_t now = GameEngine::GetTime();
    const Ptr<RunwayReservation> next = RunwayReservationManager::Instance().NextReservationToStart().Value();
    // A replay or a skip takes the runway's events over: afterwards the wait begins anew.
    if (LightSimulation::SimulationIsRunning().Value() || GameEngine::TimeManager().SkippingTime.Value()) {
        _awaited.reset();
        return;
    }
    if (!next) return;
    // Remembering the reservation keeps this message to one for each new head of the queue.
    if (_awaited.Lock() != next) {
        _awaited = next;
        Logs::RunwayReservationManager.Write("Waiting for reservation time for: {}", next->ToString());
    }
    if (now < next->RealStartTime || now == _lastAuthorizationTime) return;
    // Recorded before acting, so another call within the same second stops at the test above.
    _lastAuthorizationTime = now;
    Logs::RunwayReservationManager.Write("Authorizing next reservation to start: {}", next->ToString());
    next->Landing ? SpawnOrCancelFlight(*next) : GrantTakeOff(*next);
}

void RunwayReservationController::SpawnOrCancelFlight(const RunwayReservation& reservation) {
    // A flight that is not a CommercialFlight has no delay limit. For the others the limit itself
    // is still in time: due at 1000 with 600 allowed, a landing is brought in at 1600 and
    // cancelled at 1601.
    const Ptr<CommercialFlight> flight = reservation.Flight.As<CommercialFlight>();
    if (!flight ||
        GameEngine::GetTime() <= flight->TheoreticalLandingStartTime + flight->MaxDelayBeforeFlightCancellation()) {
        return AircraftGenerator::CreateAircraftAndStartFinalApproach(reservation.Flight);
    }
    Logs::RunwayReservationManager.Write("Cancelling flight {}", reservation.ToString());
    flight->CancelReason = FlightCancelReason::RunwaySaturated;
    FlightExtensions::CancelAndRemoveAssociatedPassengers(*flight, flight->CancelReason);
    // Saved last, so that the row is made from the flight as the cancellation left it.
    Saved<FlightTable>().UpdateFlights({flight->CreateFlightSave()});
}

void RunwayReservationController::GrantTakeOff(const RunwayReservation& reservation) {
    for (const Ptr<IEngineAircraft>& aircraft : SimulationEngine::EngineAircraftList()) {
        if (aircraft->GetFlight() == reservation.Flight) return aircraft->GoToRunwayForTakeOff(GameEngine::GetTime());
    }
    // No aircraft carries this flight; an unstarted reservation left at the head would hold up all
    // those behind it.
    RunwayReservationManager::Instance().RemoveReservation(*reservation.Flight);
}

}  // namespace paxhaven
