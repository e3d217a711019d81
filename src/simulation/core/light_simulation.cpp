#include "simulation/core/light_simulation.h"

#include "engine/core/statics.h"
#include "save/rows/flight_rows.h"

namespace paxhaven {

namespace {

Static<ReactiveProperty<bool>> simulationIsRunning;
Static<std::vector<CurrentFlightStateRow>> currentFlightStates;

}  // namespace

std::vector<CurrentFlightStateRow>& LightSimulation::CurrentFlightStates() {
    return *currentFlightStates;
}

ReactiveProperty<bool>& LightSimulation::SimulationIsRunning() {
    return *simulationIsRunning;
}

}  // namespace paxhaven
