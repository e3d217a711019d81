#pragma once

#include "engine/reactive/observable.h"

namespace paxhaven {

class EngineCateringTruck;
class EngineVehicleDepot;
class VehicleDepot;

/// What the catering pins watch. Every call gives a fresh stream.
struct CateringObservableUtils {
    /// For each catering building, whether it has no truck, with its id; again at each change of its own.
    static Observable<std::pair<bool, std::string>> ListenToCateringBuildingWithoutVehicle();
    /// Whether some depot has a catering truck that serves no building.
    static Observable<bool> ListenToCateringTruckAvailable();
    static Observable<Unit> ObserveCateringTrucks(const Ref<EngineVehicleDepot>& vehicleDepot);
    static Observable<Unit> ObserveCateringTruckAssignations(const Ptr<EngineCateringTruck>& cateringTruck);
};

struct VehicleDepotObservableUtils {
    /// Whether some depot has fewer vehicles than open places.
    static Observable<bool> ListenToVehicleDepotWithParkingSlot();
    static Observable<Unit> ObserveParkingSlotAvailable(const Ref<VehicleDepot>& vehicleDepot);
    /// Whether some depot can still open a place.
    static Observable<bool> ListenToVehicleDepotWithBuyableParkingSlot();
    static Observable<Unit> ObserveParkingSlotUnlocked(const Ref<VehicleDepot>& vehicleDepot);
};

}  // namespace paxhaven
