#pragma once

#include "engine/core/ptr.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

class EngineVehicleDepot;
class IEngineVehicle;

/// What the catering pins watch. Every call gives a fresh stream.
struct CateringObservableUtils {
    /// For each catering building, whether it has no truck, with its id; again at each change of its own.
    static Observable<std::pair<bool, std::string>> ListenToCateringBuildingWithoutVehicle();
    /// Whether some depot has a catering truck that serves no building.
    static Observable<bool> ListenToCateringTruckAvailable();
    /// Each change of the depot's vehicles but an addition, and each change of its catering trucks' buildings.
    static Observable<Unit> ObserveCateringTrucks(const Ptr<EngineVehicleDepot>& vehicleDepot);
    /// The truck's building, now and at each change. A building's list of trucks changes before the truck learns
    /// of it, so that list cannot tell when a truck is free.
    static Observable<Unit> ObserveCateringTruckAssignations(const Ptr<IEngineVehicle>& cateringTruck);
};

struct VehicleDepotObservableUtils {
    /// Whether some depot has fewer vehicles than open places.
    static Observable<bool> ListenToVehicleDepotWithParkingSlot();
    static Observable<Unit> ObserveParkingSlotAvailable(const Ptr<EngineVehicleDepot>& vehicleDepot);
    /// Whether some depot can still open a place.
    static Observable<bool> ListenToVehicleDepotWithBuyableParkingSlot();
    static Observable<Unit> ObserveParkingSlotUnlocked(const Ptr<EngineVehicleDepot>& vehicleDepot);
};

}  // namespace paxhaven
