/*
 * Looks up ground vehicles for the engine and picks the one that will serve an aircraft. Depot
 * vehicles come through UsableInDepots, which keeps those with their agents, and service vehicles
 * come through their buildings in GetServiceVehicles. FindVehicle takes such a list as a
 * parameter, narrows it to the vehicles serving nobody and chooses by stock or by order. Every
 * refusal is tagged on the aircraft with its service and reason, and gives back null.
 */
#include "foundation/constants/service_ids.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/equipment/engine_vehicle_depot.h"
#include "simulation/vehicles/engine_luggage_cart.h"
#include "simulation/vehicles/engine_ramp_vehicles.h"
#include "simulation/vehicles/engine_service_trucks.h"

namespace paxhaven {
namespace {

using Vehicles = std::vector<Ptr<EngineVehicle>>;

// Being usable means having the required agents, not being idle: a vehicle at work is listed too.
// The order is that of the depots, then of the vehicles in each.
template <class Kind>
std::vector<Ptr<Kind>> UsableInDepots() {
    std::vector<Ptr<Kind>> usable;
    for (const Ptr<EngineVehicleDepot>& depot : SimulationEngine::Data().EngineVehicleDepots) {
        for (const Ptr<IEngineVehicle>& vehicle : depot->AllVehicles()) {
            if (vehicle.Is<Kind>() && vehicle->HasRequiredAgents()) usable.push_back(vehicle.As<Kind>());
        }
    }
    return usable;
}

// Adds the garbage of this aircraft to what the trucks at work already hold or will bring, and
// compares the sum with the room of all the cleaning buildings together. With 40 here, and a truck
// loaded with 10 serving an aircraft of 60 at a percentage of 0.5, the sum is 40 + 10 + 30 = 80: a
// room of 80 passes, 79 does not. A truck that serves no aircraft adds nothing.
bool HasRoomForGarbage(const IEngineAircraft& aircraft, const Vehicles& vehicles) {
    auto garbage = static_cast<float>(aircraft.GarbageCount());
    for (const Ptr<EngineVehicle>& vehicle : vehicles) {
        const Ptr<EngineCabinCleaningTruck> truck = vehicle.As<EngineCabinCleaningTruck>();
        const Ptr<CommercialEngineAircraft> served = vehicle->CommercialAircraft();
        if (truck && served && truck->ServingAircraft().Value())
            garbage += truck->CurrentLoad() +
                       served->CabinCleaningPercentage.Value() * static_cast<float>(served->GarbageCount());
    }
    float room = 0;
    for (const auto& building : SimulationEngine::Data().EngineCabinCleaningBuildings)
        room += building->AvailableRoom(GameDate::Now());
    return garbage <= room;
}

/// Nothing unless it works for a building that keeps a stock of its own.
std::optional<float> StockOf(const Ptr<EngineVehicle>& vehicle) {
    const Ptr<EngineServiceVehicle> truck = vehicle.As<EngineServiceVehicle>();
    const auto building = truck ? truck->AssociatedServiceEquipment().As<EngineServiceEquipmentWithStock>() : nullptr;
    return building ? std::optional(building->CurrentStock().Value()) : std::nullopt;
}

}  // namespace

std::vector<Ptr<EnginePushbackTruck>> SimulationEngine::GetAllUsablePushbackTrucks() {
    auto trucks = UsableInDepots<EnginePushbackTruck>();
    // The default truck belongs to no depot list here, so it is added last and without the check
    // on agents.
    if (Data().DefaultPushbackTruck) trucks.push_back(Data().DefaultPushbackTruck);
    return trucks;
}

std::vector<Ptr<EngineStairTruck>> SimulationEngine::GetAllUsableStairTrucks() {
    return UsableInDepots<EngineStairTruck>();
}

std::vector<Ptr<EngineLuggageCart>> SimulationEngine::GetAllUsableLuggageCarts() {
    return UsableInDepots<EngineLuggageCart>();
}

std::vector<Ptr<EngineBeltLoader>> SimulationEngine::GetAllUsableBeltLoaders() {
    return UsableInDepots<EngineBeltLoader>();
}

std::vector<Ptr<EngineChristmasCart>> SimulationEngine::GetAllUsableChristmasCarts() {
    return UsableInDepots<EngineChristmasCart>();
}

std::vector<Ptr<EngineServiceVehicle>> SimulationEngine::GetServiceVehicles(VehicleType type) {
    std::vector<Ptr<EngineServiceVehicle>> vehicles;
    for (const Ptr<EngineServiceEquipment>& building : GetEngineBuildablesOfType<EngineServiceEquipment>()) {
        for (const Ptr<IEngineVehicle>& vehicle : building->AssignedVehicles()) {
            // Only the type filters here: a service vehicle without its agents is listed as well.
            if (vehicle->GetVehicleType() == type) vehicles.push_back(vehicle.As<EngineServiceVehicle>());
        }
    }
    return vehicles;
}

// A null truck leaves GetAllUsablePushbackTrucks with the depots' trucks alone.
void SimulationEngine::SetDefaultPushbackTruck(const Ptr<EnginePushbackTruck>& truck) {
    Data().DefaultPushbackTruck = truck;
}

void SimulationEngine::ResetGlobalTrucks() {
    // This list ends with the default pushback truck, so it is reset along with the depots' own.
    for (const auto& truck : GetAllUsablePushbackTrucks()) truck->Reset();
    for (const auto& truck : GetAllUsableStairTrucks()) truck->Reset();
    for (const auto& cart : GetAllUsableLuggageCarts()) cart->Reset();
    for (const auto& loader : GetAllUsableBeltLoaders()) loader->Reset();
    for (const auto& cart : GetAllUsableChristmasCarts()) cart->Reset();
}

// With beginProcess false this only answers which vehicle would serve: nothing is enqueued or
// started, though a refusal still tags the aircraft.
Ptr<EngineVehicle> SimulationEngine::FindVehicle(const Ptr<IEngineAircraft>& aircraft, std::int64_t currentDate,
                                                 const Vehicles& vehicles, std::string_view serviceId,
                                                 bool beginProcess) {
    const auto fail = [&](const char* reason) {
        aircraft->TagVehicleFailure({std::string(serviceId), reason});
        return nullptr;
    };
    const bool cleaning = serviceId == ServiceIds::CabinCleaningServiceId;
    // This test must come first: the code below reads vehicles.front() and dereferences the result
    // of min_element, which an empty list would not allow.
    if (vehicles.empty()) return fail(AircraftPopupStatus::NoEquipment);
    if (cleaning && !HasRoomForGarbage(*aircraft, vehicles)) return fail(AircraftPopupStatus::TooMuchGarbage);

    Vehicles free = vehicles;
    std::erase_if(free, [](const Ptr<EngineVehicle>& vehicle) { return vehicle->ServingAircraft().Value(); });
    Ptr<EngineVehicle> chosen;
    // With every vehicle at work, the one due to be available first is taken, whatever its stock.
    // The aircraft joins its queue below and StartProcess is not called.
    if (free.empty()) {
        chosen = *std::ranges::min_element(vehicles, {},
                                           [](const auto& each) { return each->TheoreticalNextTimeItIsAvailable; });
    } else if (!StockOf(vehicles.front())) {
        chosen = free.front();
    } else if (cleaning || serviceId == ServiceIds::ChristmasServiceElvishId) {
        // These two services go to the smallest stock, the others to the greatest. Among free
        // vehicles whose buildings hold 30, 0 and 50, a cleaning gets the one with 0 and a refill
        // the one with 50. On a tie the first in the list wins.
        chosen = *std::ranges::min_element(free, {}, StockOf);
    } else {
        chosen = *std::ranges::max_element(free, {}, StockOf);
        // The greatest stock has been chosen, so if it is zero no free vehicle has anything to
        // give.
        if (StockOf(chosen) <= 0) return fail(AircraftPopupStatus::NotEnoughToRefill);
    }
    if (!beginProcess) return chosen;
    // The aircraft is enqueued before StartProcess, and only a vehicle that was free is started.
    chosen->EnqueueAircraft(currentDate, aircraft);
    if (!free.empty()) chosen->StartProcess();
    return chosen;
}

}  // namespace paxhaven
