/*
 * Manages a depot's vehicles and maintenance agents, and works out what they cost each day. The
 * vehicles determine how many agents are needed; that number, set against the agents assigned,
 * gives both the wages and the repair costs. DailyCostFinancialOperations gathers the results and
 * splits the repairs among the vehicle types.
 */
#include "simulation/equipment/engine_vehicle_depot.h"

#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/vehicles/engine_vehicle_interface.h"

namespace paxhaven {

REFLECT(EngineVehicleDepot);

void EngineVehicleDepot::CreateUpgrades() {
    _agentLevel =
        AddUpgrade<EngineVehicleDepotMaintenanceAgentLevelUpgrade>(DepotInfo().GetMaintenanceAgentLevelInfo());
    _agentCount =
        AddUpgrade<EngineVehicleDepotMaintenanceAgentCountUpgrade>(DepotInfo().GetMaintenanceAgentCountInfo());
}

std::vector<Ptr<IEngineVehicle>> EngineVehicleDepot::VehiclesOf(VehicleType type) const {
    std::vector<Ptr<IEngineVehicle>> vehicles = _allVehicles.ToList();
    std::erase_if(vehicles, [type](const Ptr<IEngineVehicle>& vehicle) { return vehicle->GetVehicleType() != type; });
    return vehicles;
}

void EngineVehicleDepot::AddVehicle(const Ptr<IEngineVehicle>& vehicle) {
    _allVehicles.Add(vehicle);
    vehicle->OnAddToDepot();
}

// Taken by value, so the vehicle still exists for its callback after the collection has let go of
// it.
void EngineVehicleDepot::RemoveVehicle(Ptr<IEngineVehicle> vehicle) {
    _allVehicles.Remove(vehicle);
    vehicle->OnRemoveFromDepot();
}

void EngineVehicleDepot::SetParkingSlotsUnlocked(int slots) {
    _parkingSlotsUnlocked.SetValue(slots);
    Saved<BuildableTables>().UpdateParkingSlotsUnlockedCount(UID(), slots);
}

int EngineVehicleDepot::GetNeededAgents() const {
    int agents = 0;
    for (const Ptr<IEngineVehicle>& vehicle : _allVehicles) agents += vehicle->RequiredAgentsCount();
    return agents;
}

// Agents with work and idle ones have separate rates. With 5 assigned and 3 needed, 3 are paid as
// needed and 2 at the basic cost; with 2 assigned and 3 needed, only 2 are paid.
int EngineVehicleDepot::GetAgentsDailyCost() const {
    if (Closed.Value()) return 0;
    const int assigned = MaintenanceAgentsAssigned.Value();
    const int needed = std::min(assigned, GetNeededAgents());
    return needed * DepotInfo().DailyCostForNeededAgent() + (assigned - needed) * DepotInfo().CostPerAgent();
}

int EngineVehicleDepot::RepairDailyCost() const {
    return RepairDailyCostFor(GetNeededAgents(), MaintenanceAgentsAssigned.Value());
}

// The rise in repair cost if vehicles needing that many more agents came, supposing that as many
// agents are assigned with them as the upgrade allows. With 4 assigned, a maximum of 5 and 2 more
// required, it reckons with 5.
int EngineVehicleDepot::AddedRepairDailyCost(int requiredAgents) const {
    const int assigned = std::min(MaintenanceAgentsAssigned.Value() + requiredAgents, _agentCount->GetMaxAgentCount());
    return RepairDailyCostFor(GetNeededAgents() + requiredAgents, assigned) - RepairDailyCost();
}

int EngineVehicleDepot::RepairDailyCostFor(int neededAgents, int assignedAgents) const {
    const auto needed = static_cast<float>(neededAgents);
    // Without this, the divisions below would be by zero.
    if (needed == 0) return 0;
    const auto wage = static_cast<float>(DepotInfo().CostPerAgent());
    const float optimum = DepotInfo().OptimalAdditionalAgentPercentage();
    const float extra = std::max(0.0F, static_cast<float>(assignedAgents) - needed);
    // Agents beyond the need lower the cost, and missing ones do not raise it. With none extra the
    // relief is 0 and the cost is 4 * wage * needed: a wage of 100 and 2 needed give 800. One
    // extra agent at an optimum of 0.5 brings that to about 117. The optimum must be above 0 and
    // at most 1 for the division and the root to work.
    const float relief =
        extra * (1 - optimum / 2 + std::sqrt(1 - optimum)) / (2 * wage * optimum * optimum * needed * needed);
    const int cost = RoundToInt(1 / (1 / (4 * wage * needed) + relief));
    return cost - ToInt(_agentLevel->GetMaintenanceAgentRepairCostDiminishingFactor() * static_cast<float>(cost));
}

std::vector<FinancialOperation> EngineVehicleDepot::DailyCostFinancialOperations(std::int64_t time) const {
    using Category = FinancialOperationCategory;
    constexpr std::pair<VehicleType, Category> kCategories[] = {
        {VehicleType::FuelTruck, Category::FuelService},
        {VehicleType::CateringTruck, Category::CateringService},
        {VehicleType::InspectionCar, Category::InspectionService},
        {VehicleType::StairTruck, Category::StairTruck},
        {VehicleType::PushBackTruck, Category::Pushback},
        {VehicleType::LuggageCart, Category::LuggageService},
        {VehicleType::BeltLoader, Category::LuggageService},
        {VehicleType::ChristmasCart, Category::ChristmasService},
        {VehicleType::CabinCleaningTruck, Category::CabinCleaningService},
    };
    std::vector operations = {DailyOperation(EngineEquipment::DailyCost(), Category::BuildableDailyCost, time),
                              DailyOperation(GetAgentsDailyCost(), Category::Maintenance, time)};
    const int repairs = RepairDailyCost();
    for (const auto& [type, category] : kCategories) {
        const int count = static_cast<int>(VehiclesOf(type).size());
        // Multiplying before the integer division keeps the share: 100 for 1 vehicle of 3 gives
        // 33, where 1 / 3 first would give 0. A count above 0 also means that the total is not 0.
        if (count > 0) operations.push_back(DailyOperation(repairs * count / _allVehicles.Count(), category, time));
    }
    return operations;
}

}  // namespace paxhaven
