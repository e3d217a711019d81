/*
 * Brings departing passengers into the simulation as their arrival times fall due.
 * CreatePaxDensityProgress registers a flight's flow, Update checks each registered flight against
 * the game time, and SpawnNewPassenger takes one time off the flow and sends one passenger to
 * check-in. A flight leaves the list once as many have come as its aircraft holds.
 */
#include "simulation/passengers/pax_density_manager.h"

#include "airlines/flights/commercial_flight.h"
#include "airport/passengers/passenger_generator.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/reflect/reflect.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_buildings.h"

namespace paxhaven {

REFLECT(PaxDensityManager);

Ptr<PaxDensityProgress> PaxDensityManager::CreatePaxDensityProgress(const Ptr<CommercialFlight>& flight,
                                                                    PassengerFlow flow, int eventPassengerIndex) {
    // The loop walks a copy of the list, since it removes from the original.
    for (const Ptr<PaxDensityProgress>& old : _progresses.ToList()) {
        if (old->Flight->FlightId() == flight->FlightId()) _progresses.Remove(old);
    }
    const auto progress = Make<PaxDensityProgress>(std::move(flow), flight, eventPassengerIndex);
    _progresses.Add(progress);
    return progress;
}

void PaxDensityManager::RemovePaxDensity(const CommercialFlight& flight) {
    for (const Ptr<PaxDensityProgress>& progress : _progresses.ToList()) {
        // This compares the object itself, where CreatePaxDensityProgress compares ids: another
        // object for the same flight removes nothing here.
        if (progress->Flight.get() == &flight) _progresses.Remove(progress);
    }
}

void PaxDensityManager::Update() {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    for (const Ptr<PaxDensityProgress>& progress : _progresses.ToList()) {
        // The count decides, not an empty flow, so a full flight goes at the next update after its
        // last passenger.
        if (progress->PaxAlreadyInTerminal >= progress->Flight->GetAircraftModel()->Pax()) {
            _progresses.Remove(progress);
            // All who are due come in the same update, so a long step of game time delays nobody.
            // The loop relies on SpawnNewPassenger to shorten the flow.
            continue;
        }
        while (progress->PassengerFlow.IsDue(GameEngine::GetTime())) SpawnNewPassenger(*progress);
    }
}

void PaxDensityManager::SpawnNewPassenger(PaxDensityProgress& progress) {
    // First, so that one who cannot be made does not hold up the others.
    progress.PassengerFlow.Values.pop_front();
    // The index is the count before this passenger, so the first gets 0 and an event index of -1
    // matches nobody.
    const int index = progress.PaxAlreadyInTerminal++;

    const Ptr<EnginePassenger> passenger =
        PassengerGenerator::CreateEnginePassenger({.Flight = progress.Flight,
                                                   .SpawnTime = GameEngine::GetTime(),
                                                   .OnDeparture = true,
                                                   .PassengerIndex = index,
                                                   .IsEventPassenger = index == progress.EventPassengerIndex});
    // It appears at the door that it drew, which a replay of it draws too.
    if (const Ptr<EngineEntry>& door = passenger->Entry()) {
        passenger->SetPosition(door->Position());
        passenger->SetLastExactDestination(door->Position());
    }
    passenger->GoToCheckInDesk();
    SimulationEngine::AddPassenger(passenger);
}

}  // namespace paxhaven
