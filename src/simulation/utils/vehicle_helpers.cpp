/*
 * Lists and counts the vehicles of the depots, streams service vehicles as they turn up, and tells
 * whether the present truck level copes with an aircraft type. The counts start from GetVehicles,
 * which walks the depots and builds a new list at each call, so a result is a snapshot that later
 * purchases do not change. The level checks ask GlobalUpgradeManager instead and own no vehicles:
 * a level without figures counts as insufficient.
 */
#include "simulation/utils/vehicle_helpers.h"

#include "airport/buildables/services/service_equipment.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/aircraft/service.h"
#include "app/config/equipment/upgrade_info.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/config/equipment/vehicle_upgrade.h"
#include "engine/core/log.h"
#include "engine/reactive/combine.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/upgrades/global_upgrade_manager.h"

namespace paxhaven::VehicleHelpers {
namespace {

// `counts` is asked only about vehicles of the wanted type, since the type is compared first. The
// temporary list may go at the end of the statement, because count_if returns a number and no
// iterator into it.
int CountServiceVehicles(VehicleType type, auto counts) {
    return static_cast<int>(
        std::ranges::count_if(GetVehiclesOfType<ServiceVehicle>(), [&](const Ref<ServiceVehicle>& vehicle) {
            return vehicle->Info().GetVehicleType() == type && counts(*vehicle);
        }));
}

/// Empty without a level of that kind, or when its level in force has no figures of that kind's truck.
template <class Figures>
Ref<Figures> FiguresOf(VehicleType type) {
    const Ptr<EngineVehicleLevel> level = GlobalUpgradeManager::TryFindEngineVehicleUpgrade(type);
    if (!level) return nullptr;
    return level->GetVehicleUpgradeInfo().GetVehicleUpgrade().As<Figures>();
}

}  // namespace

std::vector<Ref<Vehicle>> GetVehicles() {
    std::vector<Ref<Vehicle>> vehicles;
    for (const Ref<VehicleDepot>& depot : GameEngine::BuildableManager().All<VehicleDepot>()) {
        for (const Ref<IVehicle>& vehicle : depot->AllTrucks()) vehicles.push_back(vehicle.As<Vehicle>());
    }
    return vehicles;
}

std::vector<Ref<Vehicle>> GetVehiclesById(std::string_view id) {
    std::vector<Ref<Vehicle>> vehicles = GetVehicles();
    // Erasing in place leaves the matches in the order of their depots.
    std::erase_if(vehicles, [id](const Ref<Vehicle>& vehicle) { return vehicle->Info().Id() != id; });
    return vehicles;
}

int GetAssignedVehicleCount(VehicleType type) {
    return CountServiceVehicles(type, [](const ServiceVehicle& vehicle) { return vehicle.Assigned(); });
}

// The complement of GetAssignedVehicleCount over the same vehicles: of five of a type with two
// assigned, this gives 3.
int GetAvailableVehicleCount(VehicleType type) {
    return CountServiceVehicles(type, [](const ServiceVehicle& vehicle) { return !vehicle.Assigned(); });
}

// The building's own trade decides which type is looked for, so vehicles of another trade never
// count.
int GetAssignableVehicleCount(const ServiceEquipment& building) {
    return CountServiceVehicles(building.GetTrade().Vehicle,
                                [&](const ServiceVehicle& vehicle) { return vehicle.AssignableTo(building); });
}

int GetTotalAssignedVehicleCountForService(const Service& service) {
    return static_cast<int>(std::ranges::count_if(GetVehicles(), [&](const Ref<Vehicle>& vehicle) {
        // Matches by the service of the building that the vehicle works for, not by vehicle type,
        // and looks at vehicles of all kinds. The first test skips those without a building.
        return vehicle->GetServiceEquipment() && vehicle->GetServiceEquipment()->GetTrade().ServiceId == service.Id();
    }));
}

Observable<Ref<ServiceVehicle>> ObserveServiceVehicleAdded() {
    std::vector<Observable<Ref<ServiceVehicle>>> streams;
    // The present vehicles are collected at the call, not at the subscription, so a result that is
    // kept for later still begins with this set.
    for (const Ref<ServiceVehicle>& vehicle : GetVehiclesOfType<ServiceVehicle>())
        streams.push_back(Observable<Ref<ServiceVehicle>>::Return(vehicle));
    for (const Ref<VehicleDepot>& depot : GameEngine::BuildableManager().All<VehicleDepot>()) {
        streams.push_back(depot->AllTrucks().ObserveAdd().Select(
            [](const CollectionItemEvent<Ref<IVehicle>>& added) { return added.Value.As<ServiceVehicle>(); }));
    }
    // A truck that is no service vehicle comes out of As empty, and is dropped here before a
    // subscriber could dereference it.
    return Merge(streams).Where([](const Ref<ServiceVehicle>& vehicle) { return static_cast<bool>(vehicle); });
}

// The figures are returned as the base type, which has the Capacity that the checks below compare.
Ref<SupplyTruckUpgrade> GetInspectionCarInfo() {
    return FiguresOf<InspectionCarUpgrade>(VehicleType::InspectionCar);
}

Ref<SupplyTruckUpgrade> GetCabinCleaningTruckInfo() {
    return FiguresOf<CabinCleaningTruckUpgrade>(VehicleType::CabinCleaningTruck);
}

bool IsInspectionCarLevelSufficient(const CommercialAircraftTypeInfo& type) {
    const Ref<SupplyTruckUpgrade> car = GetInspectionCarInfo();
    // An exact fit is enough: a capacity of 40 serves an amount of 40 but not 41. Without figures
    // the answer is false.
    return car && car->Capacity() >= type.InspectionDataAmount();
}

bool IsCabinCleaningTruckLevelSufficient(const CommercialAircraftTypeInfo& type) {
    const Ref<SupplyTruckUpgrade> truck = GetCabinCleaningTruckInfo();
    // Written at each call, before the result is known. Without a truck the capacity is left blank
    // in the text, so the null test is needed here as well as in the return.
    Log::Info(fmt::format(
        "[CabinCleaningByHallTypeDisplay] IsCabinCleaningTruckLevelSufficient:: aircraft type :{}, {} >= {}!",
        ToString(type.GetHaulType()), truck ? std::to_string(truck->Capacity()) : "", type.RequiredGarbageAmount()));
    return truck && truck->Capacity() >= type.RequiredGarbageAmount();
}

}  // namespace paxhaven::VehicleHelpers
