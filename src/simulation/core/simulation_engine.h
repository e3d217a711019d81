#pragma once

#include "app/config/equipment/vehicle_type.h"
#include "engine/core/math.h"
#include "simulation/core/simulation_engine_data.h"

namespace paxhaven {

class EngineBeltLoader;
class EngineChristmasCart;
class EngineLuggageCart;
class EnginePushbackTruck;
class EngineServiceVehicle;
class EngineStairTruck;
class EngineVehicle;
class IEngineAircraft;

/// What is done to all of the airport's equipment at once. Times are game times.
class SimulationEngine {
public:
    static SimulationEngineData& Data() { return SimulationEngineData::Instance(); }

    template <class Kind>
    static std::vector<Ptr<Kind>> GetEngineBuildablesOfType() {
        std::vector<Ptr<Kind>> found;
        for (const Ptr<EngineBuildable>& buildable : Data().EngineBuildables) {
            if (Ptr<Kind> twin = buildable.As<Kind>()) found.push_back(std::move(twin));
        }
        return found;
    }

    static ReactiveCollection<Ptr<IEngineAircraft>>& EngineAircraftList() { return Data().EngineAircraftList; }
    static ReactiveCollection<Ptr<IFlight>>& FlightList() { return Data().FlightList; }
    static void AddAircraft(const Ptr<IEngineAircraft>& aircraft) { EngineAircraftList().Add(aircraft); }
    static void RemoveAircraft(const Ptr<IEngineAircraft>& aircraft) { EngineAircraftList().Remove(aircraft); }
    /// Empty when none of its flights is under way.
    static Ptr<IEngineAircraft> GetContractCurrentAircraft(const std::string& contractId);
    static void ResetFlights();

    static const ReactiveCollection<Ptr<EnginePassenger>>& EnginePassengers() { return Data().EnginePassengers; }
    static void AddPassenger(const Ptr<EnginePassenger>& passenger);
    static void RemovePassenger(const Ptr<EnginePassenger>& passenger);
    /// Removes those of that flight who are still on their way to it, as having missed it.
    static void DestroyDepartingPassengers(const IFlight& flight, std::int64_t time);
    static void ResetPassengers();
    /// The reach is compared with the square of each distance.
    static int PassengersCountAroundPosition(Vector3 position, int reach);
    /// Whoever sits on it or walks to it looks for another.
    static void FreeSeat(const EnginePassengerWaitingPoint& seat);

    /// Takes the money even if the player has none. With `notify`, the totals are shown.
    static void PayEquipmentsDailyCostsAndGetRentEarnings(std::int64_t time, bool notify);
    /// The same for each 23:59 that is after `from` and not after `to`.
    static void PayDailyCostsBetween(std::int64_t from, std::int64_t to, bool notify);
    static void RefillCateringBuildings(std::int64_t lastDate, std::int64_t currentDate);
    static void EmptyCabinCleaningBuildings(std::int64_t lastDate, std::int64_t currentDate);
    static void SaveEquipmentsWear();
    static void ResetEquipments();
    /// Forgets the shop purchases counted by the last catch-up, which a new one must not count again.
    static void StartCatchUp();
    /// Empties the registry, when the airport is left.
    static void Drop();

    static void SaveShopsTotalEarnings();
    /// Makes the trucks, the flights, the equipment and the runway ready for a replay until then.
    static void ResetGame(std::int64_t simulationEndTime);

    // Vehicles: simulation/vehicles/vehicle_search.cpp.

    /// These four list the depots' vehicles that have their agents. The airport's own pushback truck comes last.
    static std::vector<Ptr<EnginePushbackTruck>> GetAllUsablePushbackTrucks();
    static std::vector<Ptr<EngineStairTruck>> GetAllUsableStairTrucks();
    static std::vector<Ptr<EngineLuggageCart>> GetAllUsableLuggageCarts();
    static std::vector<Ptr<EngineBeltLoader>> GetAllUsableBeltLoaders();
    static std::vector<Ptr<EngineChristmasCart>> GetAllUsableChristmasCarts();
    /// Those of that kind that work for a building, building by building.
    static std::vector<Ptr<EngineServiceVehicle>> GetServiceVehicles(VehicleType type);
    static void SetDefaultPushbackTruck(const Ptr<EnginePushbackTruck>& truck);
    /// Resets the usable vehicles of the depots' own lists: tugs, stairs, luggage carts, belt loaders and gift carts.
    static void ResetGlobalTrucks();

    /// A free vehicle, or else the one that is free soonest. With `beginProcess` it takes the aircraft on. When none
    /// can serve an aircraft that wants the service, the aircraft is tagged with the reason.
    template <class Kind>
    static Ptr<Kind> FindVehicleForAircraftService(const Ptr<IEngineAircraft>& aircraft, std::int64_t currentDate,
                                                   bool canUseService, const std::vector<Ptr<Kind>>& allVehicles,
                                                   std::string_view serviceId, bool beginProcess) {
        if (!canUseService) return nullptr;
        return std::static_pointer_cast<Kind>(
            FindVehicle(aircraft, currentDate, {allVehicles.begin(), allVehicles.end()}, serviceId, beginProcess));
    }

private:
    static Ptr<EngineVehicle> FindVehicle(const Ptr<IEngineAircraft>& aircraft, std::int64_t currentDate,
                                          const std::vector<Ptr<EngineVehicle>>& vehicles, std::string_view serviceId,
                                          bool beginProcess);
};

}  // namespace paxhaven
