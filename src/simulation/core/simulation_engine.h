#pragma once

#include "engine/core/math.h"
#include "simulation/core/simulation_engine_data.h"

namespace paxhaven {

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
    static int PassengersCountAroundPosition(Vector3 position, float radius);

    /// Takes the money even if the player has none. With `notify`, the totals are shown.
    static void PayEquipmentsDailyCostsAndGetRentEarnings(std::int64_t time, bool notify);
    static void RefillCateringBuildings(std::int64_t lastDate, std::int64_t currentDate);
    static void EmptyCabinCleaningBuildings(std::int64_t lastDate, std::int64_t currentDate);
    static void SaveEquipmentsWear();
    static void ResetEquipments();
    /// Empties the registry, when the airport is left.
    static void Drop() { SimulationEngineData::Drop(); }

    // TODO(aircraft): a drop also ends the runway reservations.
    // TODO(vehicles): the usable vehicles of each kind, their reset, and FindVehicleForAircraftService.
    // TODO(catch-up): ResetGame and SaveShopsTotalEarnings.
};

}  // namespace paxhaven
