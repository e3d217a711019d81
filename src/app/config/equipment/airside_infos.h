/*
 * Describes the airside equipment: pavements, ramps, administrative buildings, fuel depots,
 * hangars, service buildings and vehicle depots. The equipment types derive from EquipmentInfo,
 * and so inherit its wear, cost, rating and service data along with its final CheckContent.
 * Taxiways also point to a SpeedByWear, which turns wear into a speed factor by way of rankings.
 * ServiceEquipmentInfo replaces the inherited service lookup, and VehicleDepotInfo chooses between
 * its own vehicle list and the common one.
 */
#pragma once

#include "app/config/equipment/equipment_info.h"

namespace paxhaven {

class AoEInfo;
class AsphaltInfo;
class CapacityInfo;
class ContractRefreshInfo;
class ContractsToGenerateInfo;
class ContractsToSignLimitInfo;
class FlowUpgradeInfo;
class HaulTypeCompatibilityInfo;
class MaintenanceAgentCountInfo;
class MaintenanceAgentLevelInfo;
class PlaneHangarHaulTypeUpgradeInfo;
class RoadMarkingsInfo;
class TruckCountUpgradeInfo;
class VehicleInfo;
class WearReductionInfo;

/// What aircraft roll on.
class PavementInfo : public EquipmentInfo {
    REFLECTED(PavementInfo, EquipmentInfo);

public:
    // Without Get, the method would hide the type AsphaltInfo within the class. The same goes for
    // the other Get methods that are named after a type.
    const Ref<AsphaltInfo>& GetAsphaltInfo() const { return _asphaltInfo; }
    const Ref<WearReductionInfo>& GetWearReductionInfo() const { return _wearReductionInfo; }

private:
    Ref<AsphaltInfo> _asphaltInfo;
    Ref<WearReductionInfo> _wearReductionInfo;
};

class EngineRunwayInfo final : public PavementInfo {
    REFLECTED(EngineRunwayInfo, PavementInfo);

public:
    const Ref<HaulTypeCompatibilityInfo>& HaulTypeCompatibility() const { return _haulTypeCompatibility; }

private:
    Ref<HaulTypeCompatibilityInfo> _haulTypeCompatibility;
};

// One row of the table in SpeedByWear: the speed for a ranking, stored in percent.
class SpeedLevel {
    REFLECTED(SpeedLevel);

public:
    Ranking GetRanking() const { return _requirement; }

    // Turns percent into a factor: a _defaultSpeed of 80 gives 0.8. The division keeps its
    // fraction because the field is a float.
    float FloatFactor() const { return _defaultSpeed / 100; }

private:
    Ranking _requirement{};
    // A level whose speed is left at 0 has a factor of 0, unlike a missing level, which counts as
    // 1.
    float _defaultSpeed = 0;
};

/// How a worn taxiway slows aircraft down.
class SpeedByWear final : public ServerUpdatableConfig {
    REFLECTED(SpeedByWear, ServerUpdatableConfig);

public:
    /// A wear outside 0 to 100 counts as the nearest of the two.
    float GetSpeedFactor(float wear) const;

private:
    void CheckContent(ContentCheck& check) const override;

    // Each ranking in _rankingsByWear needs an entry here. The order matters only between entries
    // with the same ranking, where the first is used.
    std::vector<SpeedLevel> _speedLevels;
    // Intervals have to share their bounds, such as 0 to 40 and 40 to 100. With 0 to 40 and 41 to
    // 100, a wear of 40.5 would belong to neither.
    std::vector<RankingInterval> _rankingsByWear;
};

class TaxiwayInfo final : public PavementInfo {
    REFLECTED(TaxiwayInfo, PavementInfo);

public:
    const Ref<RoadMarkingsInfo>& GetRoadMarkingsInfo() const { return _roadMarkingsInfo; }
    const Ref<SpeedByWear>& GetSpeedByWear() const { return _speedByWear; }

private:
    Ref<RoadMarkingsInfo> _roadMarkingsInfo;
    Ref<SpeedByWear> _speedByWear;
};

// Adds no data to PavementInfo, but gives RampInfo and GeneralAviationRampInfo a common type by
// which code can accept either.
class GenericRampInfo : public PavementInfo {
    REFLECTED(GenericRampInfo, PavementInfo);
};

class RampInfo final : public GenericRampInfo {
    REFLECTED(RampInfo, GenericRampInfo);

public:
    HaulType GetHaulType() const { return _haulType; }

private:
    HaulType _haulType{};
};

// Told apart by its type alone, as it has no haul type or other field of its own.
class GeneralAviationRampInfo final : public GenericRampInfo {
    REFLECTED(GeneralAviationRampInfo, GenericRampInfo);
};

class AdministrativeBuildingInfo final : public EquipmentInfo {
    REFLECTED(AdministrativeBuildingInfo, EquipmentInfo);

public:
    const Ref<ContractsToGenerateInfo>& GetContractsToGenerateInfo() const { return _contractsToGenerateInfo; }
    const Ref<ContractRefreshInfo>& GetContractRefreshInfo() const { return _contractRefreshInfo; }
    const Ref<ContractsToSignLimitInfo>& ContractsToSignInfo() const { return _contractsToSignInfo; }

private:
    Ref<ContractsToGenerateInfo> _contractsToGenerateInfo;
    Ref<ContractRefreshInfo> _contractRefreshInfo;
    Ref<ContractsToSignLimitInfo> _contractsToSignInfo;
};

class EngineFuelDepotInfo final : public EquipmentInfo {
    REFLECTED(EngineFuelDepotInfo, EquipmentInfo);

public:
    const Ref<AoEInfo>& GetAoEInfo() const { return _aoEInfo; }
    const Ref<CapacityInfo>& GetCapacityInfo() const { return _capacityInfo; }

private:
    Ref<AoEInfo> _aoEInfo;
    Ref<CapacityInfo> _capacityInfo;
};

class PlaneHangarInfo final : public EquipmentInfo {
    REFLECTED(PlaneHangarInfo, EquipmentInfo);

public:
    const Ref<PlaneHangarHaulTypeUpgradeInfo>& HaulTypeUpgrade() const { return _haulTypeUpgrade; }

private:
    Ref<PlaneHangarHaulTypeUpgradeInfo> _haulTypeUpgrade;
};

/// A building whose vehicles serve aircraft.
class ServiceEquipmentInfo final : public EquipmentInfo {
    REFLECTED(ServiceEquipmentInfo, EquipmentInfo);

public:
    // Answers from this class's own field, so the _relatedService of the base is not read for
    // these buildings.
    const Ref<Service>& GetService() const override { return _service; }
    const Ref<FlowUpgradeInfo>& Flow() const { return _flow; }
    /// The most vehicles of a building that has no levels of them.
    int MaxVehicles() const { return _maxVehicles; }
    /// Empty for a building whose number of vehicles is fixed.
    const Ref<TruckCountUpgradeInfo>& TruckCount() const { return _truckCount; }
    /// For each vehicle and day.
    int VehicleMaintenanceCost() const { return _vehicleMaintenanceCost; }
    bool VehiclesNeedToGoThroughWaitingPoint() const { return _vehiclesNeedToGoThroughWaitingPoint; }

    // Fixed to true, so EquipmentInfo::CheckContent demands a service whatever _isRelatedToService
    // holds.
    bool IsRelatedToService() const override { return true; }

private:
    Ref<Service> _service;
    // Marked OPTIONAL in REFLECT like _truckCount, so test either of them before use.
    Ref<FlowUpgradeInfo> _flow;
    int _maxVehicles = 0;
    Ref<TruckCountUpgradeInfo> _truckCount;
    int _vehicleMaintenanceCost = 0;
    bool _vehiclesNeedToGoThroughWaitingPoint = false;
};

class VehicleDepotInfo final : public EquipmentInfo {
    REFLECTED(VehicleDepotInfo, EquipmentInfo);

public:
    int InitialParkingSlots() const { return initialParkingSlots; }
    int MaximumParkingSlots() const { return maximumParkingSlots; }
    // Multiplying this by an int number of slots is done in 64 bits: 1000 slots at 3000000 make
    // 3000000000, which a 32-bit int cannot hold.
    std::int64_t AdditionalParkingSlotPrice() const { return additionalParkingSlotPrice; }
    /// The daily cost of each agent that the depot needs, and of each one beyond.
    int DailyCostForNeededAgent() const { return _dailyCostForNeededAgent; }
    int CostPerAgent() const { return _costPerAgent; }
    float OptimalAdditionalAgentPercentage() const { return _optimalAdditionalAgentPercentage; }

    const std::vector<Ref<VehicleInfo>>& GetVehicleCatalog() const;
    const Ref<MaintenanceAgentLevelInfo>& GetMaintenanceAgentLevelInfo() const { return maintenanceAgentLevelInfo; }
    const Ref<MaintenanceAgentCountInfo>& GetMaintenanceAgentCountInfo() const { return _maintenanceAgentCountInfo; }

private:
    // Four fields of this class have no leading underscore, and REFLECT lists them in that
    // spelling, so a rename has to change both places.
    Ref<MaintenanceAgentLevelInfo> maintenanceAgentLevelInfo;
    Ref<MaintenanceAgentCountInfo> _maintenanceAgentCountInfo;
    int initialParkingSlots = 0;
    int maximumParkingSlots = 0;
    std::int64_t additionalParkingSlotPrice = 0;
    int _dailyCostForNeededAgent = 0;
    int _costPerAgent = 0;
    float _optimalAdditionalAgentPercentage = 0;
    bool _useCustomCatalog = false;
    // Ignored unless _useCustomCatalog is set, even when it has entries.
    std::vector<Ref<VehicleInfo>> _vehicleCatalog;
};

}  // namespace paxhaven
