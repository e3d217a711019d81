/*
 * Keeps a depot's vehicles, their parking spots and their maintenance agents in step with the
 * engine twin and the save tables. Bought and loaded vehicles share one path: CreateTruck builds
 * the vehicle and gives it a spot, then Park enters it in the twin and in _allTrucks. Around that,
 * AddNewTruck raises the agent count and saves, while SpawnTruck restores agents and building from
 * a row. RemoveSingleVehicle undoes the path, and RemoveAllTrucks repeats it for the whole depot
 * with a payment for each vehicle.
 */
#include "airport/buildables/services/vehicle_depot.h"

#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/services/service_equipment.h"
#include "airport/vehicles/vehicle_interface.h"
#include "app/config/airport_data.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/startup/airport.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/statics.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/vehicle_tables.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_vehicle_depot.h"
#include "simulation/vehicles/engine_vehicle_interface.h"
#include "ui/shell/assets/game_asset_cache.h"

namespace paxhaven {
namespace {

Static<Subject<Ref<VehicleInfo>>> vehiclePurchased;

}  // namespace

REFLECT(VehicleDepot, parkingSpots, defaultParkingSpot);

Subject<Ref<VehicleInfo>>& VehicleDepot::OnVehiclePurchased() {
    return *vehiclePurchased;
}

std::vector<Ref<IVehicle>> VehicleDepot::TrucksOf(VehicleType type) const {
    // Works on a copy, so callers may loop over the result while the depot changes. The order of
    // arrival is kept.
    std::vector<Ref<IVehicle>> trucks = _allTrucks.ToList();
    std::erase_if(trucks, [=](const Ref<IVehicle>& truck) { return truck->Info().GetVehicleType() != type; });
    return trucks;
}

int VehicleDepot::ParkingSlotCount() const {
    return Twin().ParkingSlotsUnlocked().Value();
}

int VehicleDepot::MaxParkingSlotCount() const {
    return Twin().DepotInfo().MaximumParkingSlots();
}

void VehicleDepot::UnlockParkingSlot() {
    Twin().SetParkingSlotsUnlocked(ParkingSlotCount() + 1);
}

int VehicleDepot::GetNextAvailableIndex(VehicleType type) const {
    const std::vector<Ref<IVehicle>> trucks = TrucksOf(type);
    // Finds the lowest number from 1 that no vehicle of this kind in this depot uses. With 1, 2
    // and 4 taken it returns 3, and with none taken 1, so gaps left by sold vehicles are filled
    // again.
    int index = 1;
    while (std::ranges::any_of(trucks, [&](const Ref<IVehicle>& truck) { return truck->VehicleIndex() == index; }))
        ++index;
    return index;
}

Ref<Transform> VehicleDepot::GetFirstEmptyParkingSpot() const {
    const auto empty = std::ranges::find_if(parkingSpots, [this](const Ref<Transform>& spot) {
        return std::ranges::none_of(_spotsTaken, [&](const auto& taken) { return taken.second == spot; });
    });
    // The default spot is handed out whenever no other is free, so several vehicles may share it.
    return empty == parkingSpots.end() ? defaultParkingSpot : *empty;
}

Ref<IVehicle> VehicleDepot::CreateTruck(VehicleType type, std::int64_t creationTime, const std::string& id) {
    const auto& catalog = Twin().DepotInfo().GetVehicleCatalog();
    const auto info =
        std::ranges::find_if(catalog, [=](const Ref<VehicleInfo>& each) { return each->GetVehicleType() == type; });
    // Leaves before anything is instantiated. Both callers test for the null.
    if (info == catalog.end()) return nullptr;
    const Ref<IVehicle> vehicle = GameAssetCache::InstantiateTruck((*info)->Template(), this)->GetComponent<IVehicle>();
    vehicle->SetVehicleDepot(*this);
    const Ref<Transform> spot = GetFirstEmptyParkingSpot();
    // Recorded at once, because GetFirstEmptyParkingSpot looks only here; without it the next
    // vehicle would get the same spot.
    _spotsTaken[vehicle] = spot;
    vehicle->InitializeVehicle(spot, creationTime, id);
    return vehicle;
}

void VehicleDepot::Park(const Ref<IVehicle>& vehicle) {
    // The twin comes first, so whoever observes _allTrucks finds it already up to date.
    Twin().AddVehicle(vehicle->GetEngineVehicle());
    _allTrucks.Add(vehicle);
}

Ref<IVehicle> VehicleDepot::AddNewTruck(VehicleType type) {
    // A new vehicle is created with an empty id, a loaded one with the id from its row.
    const Ref<IVehicle> vehicle = CreateTruck(type, GameEngine::GetTime(), {});
    if (!vehicle) return nullptr;
    const int required = vehicle->Info().RequiredAgentsCount();
    // Capped at what the upgrade allows: with 4 assigned, 2 required and a maximum of 5, the count
    // becomes 5.
    UpdateMaintenanceAgentsAssigned(std::min(Twin().MaintenanceAgentsAssigned.Value() + required,
                                             Twin().MaintenanceAgentCountUpgrade()->GetMaxAgentCount()));
    // Given directly, because the vehicle is not parked yet and the sharing loop in
    // UpdateMaintenanceAgentsAssigned goes over _allTrucks only.
    vehicle->AssignAgents(required);
    Park(vehicle);
    // The row is added before SaveAssignedMaintenanceAgents updates the agents of every parked
    // vehicle, this one included.
    Saved<VehicleTable>().AddVehicle(vehicle->Save());
    SaveAssignedMaintenanceAgents();
    // The vehicle is already parked, so pushback_amount includes it. That figure covers this depot
    // alone, while the ramps are counted through the buildable manager.
    if (type == VehicleType::PushBackTruck) {
        VelkorAnalytics::LogEvent("pushback_bought", true, false,
                                  {{"pushback_amount", static_cast<int>(TrucksOf(type).size())},
                                   {"ramp_amount", GameEngine::BuildableManager().All<Ramp>().Count()},
                                   {"pushback_assigned_amount", 0},
                                   {"airport_id", Airport::Current()->Id()}});
    }
    return vehicle;
}

void VehicleDepot::SpawnTruck(const VehicleRow& row) {
    const Ref<IVehicle> vehicle = CreateTruck(row.GetVehicleType(), row.CreationTime, row.VehicleId);
    // A row whose kind the depot does not offer is passed over, and loading goes on with the next.
    if (!vehicle) return;
    vehicle->AssignAgents(row.AssignedAgents);
    // A building takes its vehicles when it is bought, so it may still be under construction.
    for (const Ref<Buildable>& owned : GameEngine::BuildableManager().GetOwnedBuildables()) {
        const Ref<ServiceEquipment> building = owned.As<ServiceEquipment>();
        // The kind is compared as well as the id, because AddVehicle throws on a mismatch and
        // would break off the loading.
        if (building && building->UID() == row.AssignedServiceEquipment &&
            building->GetTrade().Vehicle == row.GetVehicleType())
            vehicle->SetServiceEquipment(building);
    }
    Park(vehicle);
}

// Taken by value: a caller may pass an element of the very list that is changed here, and the copy
// outlives its removal.
void VehicleDepot::RemoveSingleVehicle(Ref<IVehicle> vehicle) {
    Twin().RemoveVehicle(vehicle->GetEngineVehicle());
    // Kept from going below zero: with 1 agent assigned and 2 required by the vehicle, the count
    // becomes 0.
    UpdateMaintenanceAgentsAssigned(
        std::max(Twin().MaintenanceAgentsAssigned.Value() - vehicle->Info().RequiredAgentsCount(), 0));
    _spotsTaken.erase(vehicle);
    _allTrucks.Remove(vehicle);
    // Runs after the removal, so it writes only the vehicles that stay. The row of the removed one
    // is not deleted here.
    SaveAssignedMaintenanceAgents();
}

void VehicleDepot::RemoveAllTrucks() {
    // Loops over a copy, since RemoveSingleVehicle takes each vehicle out of _allTrucks.
    for (const Ref<IVehicle>& vehicle : _allTrucks.ToList()) {
        // Released first, so that the building's count and its save do not keep a vehicle that is
        // gone.
        if (vehicle->GetServiceEquipment()) vehicle->SetServiceEquipment(nullptr);
        const VehicleInfo& info = vehicle->Info();
        CurrencyManager::Earn({FinancialOperationId::VehicleSale, CurrencyType::Dollar, info.SellingPrice(),
                               info.GetFinancialOperationCategory(), true});
        RemoveSingleVehicle(vehicle);
    }
    Saved<VehicleTable>().RemoveVehiclesFromSave(UID());
}

void VehicleDepot::UpdateMaintenanceAgentsAssigned(int count) {
    const int required = Twin().GetNeededAgents();
    // Read before the new value is set, because the test below compares old and new.
    const int before = Twin().MaintenanceAgentsAssigned.Value();
    Twin().MaintenanceAgentsAssigned.SetValue(count);
    // Goes on only when this change lifts the count from below the need to at least the need. With
    // 6 needed, 4 to 6 shares agents out, while 4 to 5 and 6 to 7 do not.
    if (count < required || before >= required) return;
    int remaining = count - before;
    // Each vehicle is offered what the ones before it left over, in the order of arrival.
    for (const Ref<IVehicle>& vehicle : _allTrucks) remaining -= vehicle->AssignAgents(remaining);
}

void VehicleDepot::SaveAssignedMaintenanceAgents() const {
    Saved<BuildableTables>().UpdateMaintenanceAgentCount(UID(), Twin().MaintenanceAgentsAssigned.Value());
    for (const Ref<IVehicle>& vehicle : _allTrucks) Saved<VehicleTable>().UpdateVehicleAgents(vehicle->Save());
}

void VehicleDepot::SendParkingStatusAnalytics() const {
    VelkorAnalytics::LogEvent("parking_status", true, false,
                              {{"agent_maintenance_amount", Twin().MaintenanceAgentsAssigned.Value()},
                               {"vehicle_amount", _allTrucks.Count()},
                               {"slot_parking_amount", ParkingSlotCount()},
                               {"daily_cost", Twin().DailyCost()}});
}

void VehicleDepot::SetAllVehiclesVisible(bool visible) {
    for (const Ref<IVehicle>& vehicle : _allTrucks) vehicle->SetVisible(visible);
}

void VehicleDepot::Initialize() {
    Equipment::Initialize();
    Twin().SetParkingSlotsUnlocked(Twin().DepotInfo().InitialParkingSlots());
}

void VehicleDepot::RestoreInfoFromSave(const BuildableRow& saved) {
    Equipment::RestoreInfoFromSave(saved);
    // The cast is unchecked, so the caller must pass a depot's row.
    const auto& row = static_cast<const VehicleDepotRow&>(saved);
    Twin().SetParkingSlotsUnlocked(row.ParkingSlotsUnlocked);
    // Set directly rather than through UpdateMaintenanceAgentsAssigned, because each vehicle's row
    // carries its own agents and SpawnTruck hands them out.
    Twin().MaintenanceAgentsAssigned.SetValue(row.MaintenanceAgentsAssigned);
    for (const VehicleRow& vehicle : Saved<VehicleTable>().FetchVehiclesFromSave(UID())) SpawnTruck(vehicle);
}

void VehicleDepot::SetEngineEquipmentPositionAndRotation() {
    Equipment::SetEngineEquipmentPositionAndRotation();
    for (const Ref<IVehicle>& vehicle : _allTrucks) vehicle->UpdatePositionIfNeeded();
}

bool VehicleDepot::CanStash() {
    // A single parked vehicle is enough to refuse, whether it is working or idle.
    return IsUsed() ? Refuse("Menus/PopupInfos/VehicleDepot/StashWarning") : Equipment::CanStash();
}

bool VehicleDepot::CanClose() {
    return IsUsed() ? Refuse("Menus/PopupInfos/VehicleDepot/TrucksCloseWarning") : Equipment::CanClose();
}

void VehicleDepot::Sell() {
    Equipment::Sell();
    // The vehicles are sold along with the depot, so none is left without one.
    RemoveAllTrucks();
}

void VehicleDepot::FillOwnColumns(VehicleDepotRow& row) const {
    // The same two columns that RestoreInfoFromSave reads back.
    row.ParkingSlotsUnlocked = ParkingSlotCount();
    row.MaintenanceAgentsAssigned = Twin().MaintenanceAgentsAssigned.Value();
}

}  // namespace paxhaven
