/*
 * Turns a vehicle level into an analytics event. The level is matched against a table of four
 * kinds, and the matching row supplies the event's name, the prefixes of its parameters and the
 * count of service buildings. Vehicles, ramps and signed contracts are counted when the event is
 * built, so it describes the airport at that moment.
 */
#include "simulation/upgrades/vehicle_level_analytics.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airport/buildables/buildable_extensions.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "simulation/utils/vehicle_helpers.h"

namespace paxhaven {
namespace {

struct Reported {
    VehicleType Type;
    // Service is both the id that contracts are searched by and a prefix of parameter names, so
    // changing it alters the counts as well as the names.
    std::string Service, Event;
    /// How the names of the parameters call the vehicle.
    std::string Vehicle;
    int Buildings;
};

/// No haul means any.
int SignedContracts(std::string_view serviceId, std::optional<HaulType> haul) {
    int count = 0;
    // Goes through the generated contracts and keeps those whose id is also among the signed ones,
    // so a signed contract missing from the generated list is not counted.
    for (const auto& [id, contract] : ContractManager::Instance()->GeneratedContracts) {
        count += PlayerContractManager::Instance().SignedContracts().ContainsKey(id) &&
                 contract->HasService(serviceId) && (!haul || contract->IsOfHaulType(*haul));
    }
    return count;
}

void LogRise(const Reported& kind, int level) {
    using enum HaulType;
    // The two prefixes can differ: cabin cleaning sends cabin_cleaning_car_amount beside
    // cabin_cleaning_building_amount.
    AnalyticsParameters parameters = {{kind.Vehicle + "_amount", VehicleHelpers::GetAssignedVehicleCount(kind.Type)},
                                      {kind.Service + "_building_amount", kind.Buildings},
                                      {kind.Vehicle + "_level", level}};
    // Fuel splits the ramps by haul and gives one total of contracts; the other kinds give one
    // total of ramps and split the contracts by haul.
    if (kind.Type == VehicleType::FuelTruck) {
        parameters.insert(parameters.end(), {{"SH_ramp_amount", BuildableHelpers::GetRampCount(ShortHaul)},
                                             {"MH_ramp_amount", BuildableHelpers::GetRampCount(MediumHaul)},
                                             {"LH_amount_ramp", BuildableHelpers::GetRampCount(LongHaul)},
                                             {"fuel_contract_signed", SignedContracts(kind.Service, {})}});
    } else {
        parameters.insert(parameters.end(),
                          {{"ramp_amount", SimulationEngineData::Instance().EngineRamps.Count()},
                           {kind.Service + "_SH_contract_signed", SignedContracts(kind.Service, ShortHaul)},
                           {kind.Service + "_MH_contract_signed", SignedContracts(kind.Service, MediumHaul)},
                           {kind.Service + "_LH_contract_signed", SignedContracts(kind.Service, LongHaul)}});
    }
    // An airport must be loaded, as its id is read without a check.
    parameters.push_back({"airport_id", Airport::Current()->Id()});
    VelkorAnalytics::LogEvent(kind.Event, true, false, std::move(parameters));
}

}  // namespace

void LogVehicleLevelRise(const EngineVehicleLevel& level) {
    const SimulationEngineData& data = SimulationEngineData::Instance();
    // Built anew on each call, so that the building counts are current.
    const Reported kinds[] = {
        {VehicleType::FuelTruck, "fuel", "fuel_truck_upgrade", "fuel_truck", data.EngineFuelStations.Count()},
        {VehicleType::CateringTruck, "catering", "catering_truck_upgrade", "catering_truck",
         data.EngineCateringBuildings.Count()},
        {VehicleType::InspectionCar, "inspection", "inspection_car_upgrade", "inspection_car",
         data.EngineInspectionBuildings.Count()},
        {VehicleType::CabinCleaningTruck, "cabin_cleaning", "cabin_cleaning_truck_upgrade", "cabin_cleaning_car",
         data.EngineCabinCleaningBuildings.Count()},
    };
    for (const Reported& kind : kinds) {
        // The level does not say which kind it belongs to, so it is recognised by being the very
        // object the manager holds; a copy would match nothing. A level of another kind ends the
        // loop with no event. The lookup throws if one of the four kinds has no levels. The level
        // is read as it stands, so the rise must already have been made.
        if (&GlobalUpgradeManager::FindEngineVehicleUpgrade(kind.Type) == &level) LogRise(kind, level.Level());
    }
}

}  // namespace paxhaven
