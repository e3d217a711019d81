/*
 * Handles what sets the check-in desk apart from the other desks: its path test starts at the
 * airport's entrance instead of security, and it sends bags from the action point where the
 * passenger stands.
 */
#include "simulation/equipment/engine_desks.h"

#include "airport/passengers/luggage_manager.h"
#include "engine/navigation/nav_mesh.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_buildings.h"

namespace paxhaven {

REFLECT(EngineDesk);
REFLECT(EngineCheckInDesk, _luggageEntryPoints, _luggageExitPoints);
REFLECT(EngineSecurityGate);
REFLECT(EnginePoliceControl);
REFLECT(EngineBoardingDesk);

void EngineCheckInDesk::UpdateAccessibility() {
    const auto& entries = SimulationEngineData::Instance().EngineEntries;
    const auto entrance = std::ranges::find_if(entries, &EngineEntry::IsEntryPoint);
    // Without an entrance the desk is not accessible. The comparison with `end` has to come first,
    // as it guards the dereference after it.
    SetAccessible(
        entrance != entries.end() &&
        NavMesh::CalculatePath((*entrance)->Position(), FirstWaitingPointPosition()->Position()).IsComplete());
}

void EngineCheckInDesk::AddLuggage(const ActionPoint& actionPoint) const {
    // The index comes from the address, so the argument must be an element of this desk's own
    // ActionPoints and not a copy. The third element gives 2, which picks the third entry and exit
    // point.
    const auto index = static_cast<std::size_t>(&actionPoint - ActionPoints().data());
    LuggageManager::Instance()->CreateCheckInLuggage(Position(), _luggageEntryPoints.at(index)->Position(),
                                                     _luggageExitPoints.at(index)->Position());
}

void EngineCheckInDesk::CheckContent(ContentCheck& check) const {
    // The configuration is tested for first because GetEquipmentInfo dereferences it.
    const bool takesLuggage = HasEngineBuildableInfo() && !GetEquipmentInfo().CannotUseWithLuggage();
    check.Require(
        !takesLuggage || std::min(_luggageEntryPoints.size(), _luggageExitPoints.size()) >= ActionPoints().size(),
        "each action point needs its two luggage points");
}

}  // namespace paxhaven
