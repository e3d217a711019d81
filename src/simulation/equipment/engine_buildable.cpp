/*
 * Decides whether a building is accessible by looking for a complete walking path from security to
 * it.
 */
#include "simulation/equipment/engine_buildable.h"

#include "engine/navigation/nav_mesh.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_desks.h"

namespace paxhaven {

REFLECT(EngineBuildable, _engineBuildableInfo);

void EngineBuildable::UpdateAccessibilityFromSecurity(Vector3 place) {
    const auto& gates = SimulationEngineData::Instance().EngineSecurityGates;
    // Without a gate there is no starting point, so the building counts as accessible. Otherwise
    // the first gate in the list speaks for all.
    if (gates.IsEmpty()) return SetAccessible(true);
    const Vector3 start =
        gates[0]->ExitPoints().empty() ? gates[0]->Position() : gates[0]->ExitPoints().front().Position();
    SetAccessible(NavMesh::CalculatePath(start, place).IsComplete());
}

}  // namespace paxhaven
