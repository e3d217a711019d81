#pragma once

#include "airport/buildables/buildable_kind.h"
#include "airport/buildables/equipment.h"
#include "app/config/equipment/vehicle_type.h"
#include "engine/reactive/reactive_collection.h"

namespace paxhaven {

class EngineVehicleDepot;
class IVehicle;
class VehicleInfo;
struct VehicleDepotRow;
struct VehicleRow;

/// Owns and parks the ground vehicles, and shares its maintenance agents out among them.
class VehicleDepot final : public BuildableKind<EngineVehicleDepot, VehicleDepotRow, Equipment> {
    REFLECTED(VehicleDepot, Equipment);

public:
    /// The purchase screen publishes it.
    static Subject<Ref<VehicleInfo>>& OnVehiclePurchased();

    /// In the order of their arrival.
    const ReactiveCollection<Ref<IVehicle>>& AllTrucks() const { return _allTrucks; }
    std::vector<Ref<IVehicle>> TrucksOf(VehicleType type) const;
    int ParkingSlotCount() const;
    int MaxParkingSlotCount() const;
    void UnlockParkingSlot();

    bool CanAddNewTruck() const { return ParkingSlotCount() > _allTrucks.Count(); }
    /// Its place and its price are the caller's business. Empty for a kind that the depot does not offer.
    Ref<IVehicle> AddNewTruck(VehicleType type);
    /// The vehicle calls it when it is sold.
    void RemoveSingleVehicle(Ref<IVehicle> vehicle);
    int GetNextAvailableIndex(VehicleType type) const;
    Ref<Transform> GetFirstEmptyParkingSpot() const;

    /// Agents go to the vehicles once there are enough for all of them. Follow it with the save.
    void UpdateMaintenanceAgentsAssigned(int count);
    void SaveAssignedMaintenanceAgents() const;
    void SendParkingStatusAnalytics() const;

    bool IsUsed() const override { return !_allTrucks.IsEmpty(); }
    void Initialize() override;
    void RestoreInfoFromSave(const BuildableRow& row) override;
    void SetEngineEquipmentPositionAndRotation() override;
    bool CanStash() override;

private:
    bool CanClose() override;
    void Sell() override;
    void OnLifted() override { SetAllVehiclesVisible(false); }
    void OnLanded() override { SetAllVehiclesVisible(true); }
    void FillOwnColumns(VehicleDepotRow& row) const override;
    Ref<IVehicle> CreateTruck(VehicleType type, std::int64_t creationTime, const std::string& id);
    void SpawnTruck(const VehicleRow& row);
    void Park(const Ref<IVehicle>& vehicle);
    void RemoveAllTrucks();
    void SetAllVehiclesVisible(bool visible);

    std::vector<Ref<Transform>> parkingSpots;
    /// For those that find every spot taken.
    Ref<Transform> defaultParkingSpot;
    ReactiveCollection<Ref<IVehicle>> _allTrucks;
    std::unordered_map<Ref<IVehicle>, Ref<Transform>> _spotsTaken;
};

}  // namespace paxhaven
