/*
 * Adds, moves and removes the flights of one ramp, and carries each change on to the simulation's
 * flight list, the engine's actions, the runway reservations and the save table. Loaded flights
 * enter the lists first and are scheduled by a separate call. New ones are listed, scheduled and
 * saved in one go. A move is a removal followed by an addition of the same flight object, with its
 * times changed in between.
 */
#include "airlines/flights/ramp_planning.h"

#include "airlines/flights/commercial_flight.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "app/config/airlines/airline.h"
#include "engine/core/log.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/logging/logs.h"
#include "save/tables/flight_tables.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_actions_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/runway/runway_reservation_manager.h"
#include "simulation/utils/flight_extensions.h"

namespace paxhaven {

namespace {

/// An aircraft whose flight leaves the planning has nothing left to do here, and no vehicle serves it any more: it
/// leaves the airport at once, as a catch-up or the next load leaves it out, and gives back its ramp and the runway.
void SendAircraftAway(const CommercialFlight& flight) {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    for (const Ptr<IEngineAircraft>& aircraft : SimulationEngine::EngineAircraftList().ToList()) {
        if (aircraft->GetFlight().get() != &flight) continue;
        const AircraftStatus status = aircraft->Status().Value();
        // Relies on the order of AircraftStatus: the ramp is freed for the states from Parking to
        // Pushback. In the others its flag is left alone.
        if (status >= AircraftStatus::Parking && status <= AircraftStatus::Pushback)
            aircraft->GetEngineRamp()->SetIsCurrentlyUsed(false);
        RunwayReservationManager::Instance().Withdraw(flight);
        SimulationEngine::RemoveAircraft(aircraft);
    }
}

}  // namespace

Ptr<CommercialFlight> RampPlanning::Find(const std::string& flightId) const {
    const auto found = std::ranges::find(_flights, flightId, &CommercialFlight::FlightId);
    return found == _flights.end() ? nullptr : *found;
}

bool RampPlanning::HoldsContract(const std::string& contractId) const {
    return std::ranges::count(_flights, contractId, &CommercialFlight::GetContractId) > 0;
}

// Neither schedules the flights nor writes them back, since their rows come from the save.
void RampPlanning::Restore(const std::vector<FlightRow>& rows) {
    for (const FlightRow& row : rows) Append(Make<CommercialFlight>(row));
}

// Both lists share the same flight object. RemoveFlightFromPlanning takes it out of both again.
void RampPlanning::Append(const Ptr<CommercialFlight>& flight) {
    _flights.Add(flight);
    SimulationEngineData::Instance().FlightList.Add(flight);
}

void RampPlanning::AddFlightActionsToGameEngine() const {
    for (const Ptr<CommercialFlight>& flight : _flights) {
        // A flight whose approach starts at this very moment is still scheduled; one that started
        // a second ago is not.
        if (flight->TheoreticalFinalApproachStartTime >= GameEngine::GetTime()) AddFlightActions(flight);
    }
}

void RampPlanning::AddNewFlightsToPlanning(const std::vector<Ptr<CommercialFlight>>& newFlights) {
    std::vector<FlightRow> rows;
    for (const Ptr<CommercialFlight>& flight : newFlights) {
        // The livery has to be set before CreateFlightSave below, which copies its id into the
        // row.
        const FleetPair pair{flight->GetAirline()->Id(), flight->GetAircraftModel()->Id()};
        if (const auto livery = PlayerLiveryManager::Instance().SetLiveryByAirlineAndAircraft(pair))
            flight->LiveryId = livery->Id();
        flight->IsCancelled = false;
        Append(flight);
        AddFlightActions(flight);
        rows.push_back(flight->CreateFlightSave());
    }
    // One write for the whole batch, after the loop.
    Saved<FlightTable>().AddFlights(rows);
}

// The removal comes first, so that the actions and the reservation made for the old time are gone
// before the times change. The id still holds the first landing time afterwards, so it must not be
// read as the present one. An unknown id is logged and changes nothing.
void RampPlanning::UpdatePlanningFlight(const std::string& flightId, std::int64_t newStartTime) {
    const Ptr<CommercialFlight> flight = Find(flightId);
    if (!flight) return Log::Error("Couldn't Find Flight with ID " + flightId + " in the Ramp's Flights List !");
    RemoveFlightFromPlanning(flight);
    flight->UpdateStartTime(newStartTime);
    AddNewFlightsToPlanning({flight});
    Logs::Planning.Write("Updated planning flight for {}", flightId);
}

// Takes the pointer by value: the flight is still used after it has left both lists, and a
// reference to the list's own element would not survive that. A flight that this ramp does not
// hold is reported and nothing is changed.
void RampPlanning::RemoveFlightFromPlanning(Ptr<CommercialFlight> flight) {
    if (!_flights.Contains(flight)) {
        return DebugUtils::Report<DuplicateFlightException>(
            "RemoveFlightFromPlanning but flight not found in ramp! Flight " + flight->FlightId());
    }
    FlightExtensions::CancelAndRemoveAssociatedPassengers(*flight);
    SendAircraftAway(*flight);
    SimulationEngineData::Instance().FlightList.Remove(flight);
    _flights.Remove(flight);
    DeleteFlightActions(*flight);
    // While a simulation result is pending, the deletion is noted in that result and the table is
    // left as it is.
    if (SimulationResult* result = LightSimulation::PendingResult())
        result->FlightsToDelete.push_back(flight);
    else
        Saved<FlightTable>().RemoveFlight(flight->FlightId());
    Logs::Planning.Write("Removed flight {} from Planning ! Remaining count : {}", flight->FlightId(),
                         _flights.Count());
}

void RampPlanning::RemoveContractFromPlanning(const std::string& contractId) {
    // A copy, because each removal changes _flights during the walk. It goes from the newest
    // flight to the oldest.
    const std::vector<Ptr<CommercialFlight>> flights = _flights.ToList();
    for (auto flight = flights.rbegin(); flight != flights.rend(); ++flight) {
        if ((*flight)->GetContractId() == contractId) RemoveFlightFromPlanning(*flight);
    }
}

void RampPlanning::AddFlightActions(const Ptr<CommercialFlight>& flight) {
    GameEngine::ActionsManager().AddStartPassengersArrivalAction(flight);
    RunwayReservationManager::Instance().ReserveLanding(flight);
}

void RampPlanning::DeleteFlightActions(const CommercialFlight& flight) {
    RunwayReservationManager::Instance().CancelLanding(flight);
    GameEngine::ActionsManager().RemoveActions(ActionType::TriggerPaxAircraftLanding, flight.FlightId());
}

}  // namespace paxhaven
