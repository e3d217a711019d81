#pragma once

#include "airport/passengers/passenger_generator.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_equipment_with_queue.h"
#include "simulation/passengers/engine_passenger.h"

namespace paxhaven {

/// Puts a departing passenger into the game: one at the gates has just left security and walks to `ticket.Position`;
/// any other goes to check in.
inline void AddDepartingPassenger(const EnginePassenger::Ticket& ticket, bool isAtGates) {
    const auto passenger = PassengerGenerator::CreateEnginePassenger(ticket);
    if (isAtGates) {
        // It is on the last step out of security.
        passenger->LeaveEverything();
        passenger->SecurityGate.Equipment = passenger->CheckIn.Equipment;
        passenger->SecurityGate.Status = EquipmentProcessStatus::GoingToExitPoint;
        passenger->ChangeDestination(ticket.Position, false);
    } else {
        passenger->GoToCheckInDesk();
    }
    SimulationEngine::AddPassenger(passenger);
}

}  // namespace paxhaven
