/*
 * Turns the state of the simulation into streams that say whether a pin's problem, or a way out of
 * it, exists. The ListenTo methods are deferred, so they read the engine's data at subscription.
 * Three of them merge pulses from the depots, which carry no data, and at each pulse work out one
 * answer for the airport afresh, so equal answers can follow one another. The one for catering
 * buildings without a vehicle gives a pair for each building instead.
 */
#include "progression/pins/pin_conditions.h"

#include "engine/reactive/reactive_collection.h"
#include "foundation/reactive/collection_streams.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/equipment/engine_vehicle_depot.h"
#include "simulation/vehicles/engine_service_vehicle.h"

namespace paxhaven {
namespace {

/// For each item there now, then for each one added, the stream that it gives.
template <class T, class Select>
auto ForEach(const ReactiveCollection<T>& collection, Select select) {
    using Result = std::invoke_result_t<Select, const T&>;
    // Covers additions, not removals, so a caller that depends on both merges
    // ObserveChangesButAdditions as well. The lambda outlives this call and therefore holds its
    // own copy of `select`.
    return ObserveAddStartingWithCurrentItems(collection).SelectMany([select](const T& item) -> Result {
        return select(item);
    });
}

SimulationEngineData& Engine() {
    return SimulationEngineData::Instance();
}

// Free means without associated service equipment. A vehicle that fails the cast is passed over.
bool HasFreeCateringTruck() {
    for (const Ptr<EngineVehicleDepot>& depot : Engine().EngineVehicleDepots)
        for (const Ptr<IEngineVehicle>& vehicle : depot->VehiclesOf(VehicleType::CateringTruck))
            if (const auto truck = std::dynamic_pointer_cast<EngineServiceVehicle>(vehicle);
                truck && !truck->AssociatedServiceEquipment())
                return true;
    return false;
}

}  // namespace

// The id tells the buildings apart in the merged stream. DistinctUntilChanged works inside, on one
// building at a time, so pairs from other buildings cannot come between: counts of 0, 1, 2 and 0
// give true, false and true.
Observable<std::pair<bool, std::string>> CateringObservableUtils::ListenToCateringBuildingWithoutVehicle() {
    return Observable<std::pair<bool, std::string>>::Defer([] {
        return ForEach(Engine().EngineCateringBuildings, [](const Ptr<EngineCateringBuilding>& building) {
            return building->AssignedVehicles()
                .ObserveCountChanged(true)
                .Select([uid = building->UID()](int count) { return std::pair{count == 0, uid}; })
                .DistinctUntilChanged();
        });
    });
}

Observable<Unit> CateringObservableUtils::ObserveCateringTrucks(const Ptr<EngineVehicleDepot>& vehicleDepot) {
    return ObserveChangesButAdditions(vehicleDepot->AllVehicles())
        .Merge(ForEach(vehicleDepot->AllVehicles(),
                       [](const Ptr<IEngineVehicle>& vehicle) { return ObserveCateringTruckAssignations(vehicle); }));
}

// Both tests are needed, since a service vehicle can be of another type. Other vehicles give an
// empty stream, which adds nothing to a merge.
Observable<Unit> CateringObservableUtils::ObserveCateringTruckAssignations(const Ptr<IEngineVehicle>& cateringTruck) {
    const auto truck = std::dynamic_pointer_cast<EngineServiceVehicle>(cateringTruck);
    if (!truck || truck->GetVehicleType() != VehicleType::CateringTruck) return Observable<Unit>::Empty();
    return truck->HasServiceEquipment().AsUnit();
}

Observable<bool> CateringObservableUtils::ListenToCateringTruckAvailable() {
    return Observable<bool>::Defer([] {
        const auto& depots = Engine().EngineVehicleDepots;
        // This first pulse gives an answer without waiting for a change; with no depots it is
        // false.
        return Observable<Unit>::Return()
            .Merge(ObserveChangesButAdditions(depots))
            .Merge(ForEach(depots, [](const Ptr<EngineVehicleDepot>& depot) { return ObserveCateringTrucks(depot); }))
            .Select([](Unit) { return HasFreeCateringTruck(); });
    });
}

// Follows both sides of the comparison that ListenToVehicleDepotWithParkingSlot makes, as either
// can free or fill a slot.
Observable<Unit> VehicleDepotObservableUtils::ObserveParkingSlotAvailable(const Ptr<EngineVehicleDepot>& vehicleDepot) {
    return vehicleDepot->ParkingSlotsUnlocked().AsUnit().Merge(
        vehicleDepot->AllVehicles().ObserveCountChanged(true).AsUnit());
}

Observable<bool> VehicleDepotObservableUtils::ListenToVehicleDepotWithParkingSlot() {
    return Observable<bool>::Defer([] {
        // Refers to the engine's own collection, which the lambda below goes on reading, so the
        // engine's data has to outlive the subscription.
        const auto& depots = Engine().EngineVehicleDepots;
        return Observable<Unit>::Return()
            .Merge(ObserveChangesButAdditions(depots))
            .Merge(ForEach(depots,
                           [](const Ptr<EngineVehicleDepot>& depot) { return ObserveParkingSlotAvailable(depot); }))
            .Select([&depots](Unit) {
                return std::ranges::any_of(depots, [](const Ptr<EngineVehicleDepot>& depot) {
                    // Vehicles of any type count: 3 in 4 slots leave one free, 4 in 4 leave none.
                    return depot->AllVehicles().Count() < depot->ParkingSlotsUnlocked().Value();
                });
            });
    });
}

Observable<Unit> VehicleDepotObservableUtils::ObserveParkingSlotUnlocked(const Ptr<EngineVehicleDepot>& vehicleDepot) {
    return vehicleDepot->ParkingSlotsUnlocked().AsUnit();
}

Observable<bool> VehicleDepotObservableUtils::ListenToVehicleDepotWithBuyableParkingSlot() {
    return Observable<bool>::Defer([] {
        const auto& depots = Engine().EngineVehicleDepots;
        return Observable<Unit>::Return()
            .Merge(ObserveChangesButAdditions(depots))
            .Merge(
                ForEach(depots, [](const Ptr<EngineVehicleDepot>& depot) { return ObserveParkingSlotUnlocked(depot); }))
            .Select([&depots](Unit) {
                return std::ranges::any_of(depots, [](const Ptr<EngineVehicleDepot>& depot) {
                    // The vehicles do not matter here: 4 slots unlocked of 6 give true even if
                    // they stand empty, and 6 of 6 give false.
                    return depot->ParkingSlotsUnlocked().Value() < depot->DepotInfo().MaximumParkingSlots();
                });
            });
    });
}

}  // namespace paxhaven
