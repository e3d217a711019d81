#pragma once

#include "airport/vehicles/vehicle.h"
#include "app/config/equipment/vehicle_type.h"

namespace paxhaven {

class CommercialAircraftTypeInfo;
class Service;
class SupplyTruckUpgrade;

/// Questions about the vehicles of all the depots, which come in the order of the depots.
namespace VehicleHelpers {

std::vector<Ref<Vehicle>> GetVehicles();
template <class Kind>
std::vector<Ref<Kind>> GetVehiclesOfType() {
    std::vector<Ref<Kind>> found;
    for (const Ref<Vehicle>& vehicle : GetVehicles()) {
        if (const Ref<Kind> wanted = vehicle.As<Kind>()) found.push_back(wanted);
    }
    return found;
}
/// By the id of their VehicleInfo.
std::vector<Ref<Vehicle>> GetVehiclesById(std::string_view id);

/// Those that work for a building, for none, and for none but this one.
int GetAssignedVehicleCount(VehicleType type);
int GetAvailableVehicleCount(VehicleType type);
int GetAssignableVehicleCount(const ServiceEquipment& building);
int GetTotalAssignedVehicleCountForService(const Service& service);
/// Of the depots that stand now: those that they have, and then each new one.
Observable<Ref<ServiceVehicle>> ObserveServiceVehicleAdded();

/// The figures of the present level.
Ref<SupplyTruckUpgrade> GetInspectionCarInfo();
Ref<SupplyTruckUpgrade> GetCabinCleaningTruckInfo();
/// Whether one load is enough for such an aircraft.
bool IsInspectionCarLevelSufficient(const CommercialAircraftTypeInfo& type);
bool IsCabinCleaningTruckLevelSufficient(const CommercialAircraftTypeInfo& type);

}  // namespace VehicleHelpers

}  // namespace paxhaven
