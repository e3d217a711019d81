#pragma once

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/generation/contract_generation.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/services/service_equipment.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/buildables/terminal/desks.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/assets/assets.h"
#include "save/rows/contract_rows.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/utils/vehicle_helpers.h"

/// Sets the running game's airport to work, for free.
namespace paxhaven::PlannedAirport {

/// A short-haul ramp with its boarding desk, at that place along the terminal.
inline void AddGate(float x) {
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    const auto ramp = buildables.SpawnBuildable("ramp_short_haul", {x, -5, -24}, {}).As<Ramp>();
    buildables.SpawnBuildable(Ramp::BoardingDeskSimpleId, {x + 10, 0, 5}, {}).As<BoardingDesk>()->LinkToNewRamp(ramp);
}

/// The buildings, the stocks and one vehicle of each service.
inline void AddServices() {
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    const auto spawn = [&](const char* id, float x, float z) {
        return buildables.SpawnBuildable(id, {x, -5, z}, {0, 180, 0});
    };
    const auto depot = spawn("vehicle_depot_large", 160, -20).As<VehicleDepot>();
    const auto park = [&](VehicleType type) {
        if (!depot->CanAddNewTruck()) depot->UnlockParkingSlot();
        return depot->AddNewTruck(type);
    };
    spawn("fuel_depot", 196, 16);
    float x = 174;
    for (const char* id : {"fuel_station", "catering_building", "inspection_building", "cabin_cleaning_building"}) {
        const auto building = spawn(id, std::exchange(x, x - 24), 16).As<ServiceEquipment>();
        park(building->GetTrade().Vehicle)->SetServiceEquipment(building);
    }
    for (const VehicleType type : {VehicleType::StairTruck, VehicleType::LuggageCart, VehicleType::BeltLoader})
        park(type);
    for (const auto& tank : SimulationEngine::Data().EngineFuelDepots) tank->CurrentFuel().Fill(GameDate::Now());
    for (const auto& kitchen : SimulationEngine::Data().EngineCateringBuildings)
        kitchen->CurrentStock().Fill(GameDate::Now());
}

/// Who flies a planned charter: an airline of the airport and a model of its fleet.
struct Fleet {
    std::string Airline = "coralwing", Model = "tessaro_30";
};

/// Signs a charter with those services, every one by default, and plans it back to back. Each take-off pays 1,000, and
/// each passenger 10. The objectives are ids of the game's, each with its target.
inline void Plan(EngineRamp& ramp, int flights, std::int64_t landing,
                 const std::vector<std::pair<std::string, float>>& objectives = {},
                 const std::vector<std::string>& services = {"fuel", "catering", "luggage", "inspection",
                                                             "cabin_cleaning"},
                 const Fleet& fleet = {}) {
    ContractInfoRow terms{.ContractId = fmt::format("planned{}", SimulationEngine::FlightList().Count()),
                          .AirlineId = fleet.Airline,
                          .ContractType = ContractType::Charter,
                          .AircraftModelName = Assets::Load<AircraftModel>(fleet.Model)->Name(),
                          .SlotTime = SlotTime::AM,
                          .FlightCount = flights,
                          .PaymentPerTakeOff = 1000,
                          .PaymentPerPax = 10};
    for (const std::string& service : services) terms.NecessaryServices.push_back({terms.ContractId, service});
    for (const auto& [id, goal] : objectives) terms.Objectives.push_back({id, terms.ContractId, goal});
    const auto contract = ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(terms));
    PlayerContractManager::Instance().AddSignedContract(*contract);
    while (flights-- > 0) {
        const auto flight = Make<CommercialFlight>(ramp.UID(), contract, landing);
        ramp.Planning.AddNewFlightsToPlanning({flight});
        landing = flight->TheoreticalTakeOffEndTime;
    }
}

}  // namespace paxhaven::PlannedAirport
