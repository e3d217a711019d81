#include "simulation/core/light_simulation.h"

#include "engine/core/statics.h"

namespace paxhaven {

namespace {

Static<ReactiveProperty<bool>> simulationIsRunning;

}  // namespace

ReactiveProperty<bool>& LightSimulation::SimulationIsRunning() {
    return *simulationIsRunning;
}

}  // namespace paxhaven
