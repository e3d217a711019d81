#pragma once

#include "app/config/equipment/airside_infos.h"
#include "app/config/equipment/vehicle_type.h"
#include "simulation/equipment/engine_equipment.h"

namespace paxhaven {

/// Where every vehicle parks. Agents beyond those that the vehicles need make their repairs cheaper.
class EngineVehicleDepot final : public EngineEquipment {
    REFLECTED(EngineVehicleDepot, EngineEquipment);

public:
    const VehicleDepotInfo& DepotInfo() const { return InfoAs<VehicleDepotInfo>(); }
    const auto& MaintenanceAgentLevelUpgrade() const { return _agentLevel; }
    const auto& MaintenanceAgentCountUpgrade() const { return _agentCount; }

    const ReactiveCollection<Ptr<IEngineVehicle>>& AllVehicles() const { return _allVehicles; }
    std::vector<Ptr<IEngineVehicle>> VehiclesOf(VehicleType type) const;
    void AddVehicle(const Ptr<IEngineVehicle>& vehicle);
    void RemoveVehicle(Ptr<IEngineVehicle> vehicle);

    ReadOnlyReactiveProperty<int> ParkingSlotsUnlocked() const { return _parkingSlotsUnlocked; }
    /// Also writes the save.
    void SetParkingSlotsUnlocked(int slots);
    int GetNeededAgents() const;

    /// Nothing while it is closed.
    int GetAgentsDailyCost() const;
    int DailyCost() const override { return EngineEquipment::DailyCost() + GetAgentsDailyCost(); }
    int RepairDailyCost() const override;
    /// What one more vehicle that needs this many agents would add to the repairs of a day, with the agents that
    /// its purchase assigns along with it.
    int AddedRepairDailyCost(int requiredAgents) const;
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::VehicleDepotCosts; }
    /// The building, the agents, and the repairs shared out among the services that the vehicles work for.
    std::vector<FinancialOperation> DailyCostFinancialOperations(std::int64_t time) const override;

    ReactiveProperty<int> MaintenanceAgentsAssigned;

private:
    void CreateUpgrades() override;
    int RepairDailyCostFor(int neededAgents, int assignedAgents) const;

    ReactiveCollection<Ptr<IEngineVehicle>> _allVehicles;
    ReactiveProperty<int> _parkingSlotsUnlocked;
    Ptr<EngineVehicleDepotMaintenanceAgentLevelUpgrade> _agentLevel;
    Ptr<EngineVehicleDepotMaintenanceAgentCountUpgrade> _agentCount;
};

}  // namespace paxhaven
