/*
 * Takes the default pushback truck from the airport's scene once that is loaded, marks its engine
 * twin and hands the twin to the simulation engine. The lists of trucks are built anew at each
 * call, with that truck first when there is one. The mark makes it usable without the agents that
 * the other trucks require.
 */
#include "simulation/core/game_engine_global_vehicle_manager.h"

#include "airport/vehicles/vehicle_kinds.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/scene_controllers.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/utils/vehicle_helpers.h"
#include "simulation/vehicles/engine_ramp_vehicles.h"

namespace paxhaven {

REFLECT(GameEngineGlobalVehicleManager);

void GameEngineGlobalVehicleManager::OnCreate() {
    GameInitializationStatus::AirportSceneLoaded()
        .WhereTrue()
        .Subscribe([this] { RegisterDefaultPushbackTruck(); })
        .AddTo(this);
}

void GameEngineGlobalVehicleManager::RegisterDefaultPushbackTruck() {
    // Without a scene controller no default is registered, and the lists hold just the other
    // trucks.
    if (!AirportSceneController::Instance()) return;
    _defaultPushbackTruck = AirportSceneController::Instance()->DefaultPushbackTruck();
    const Ptr<EnginePushbackTruck> twin = _defaultPushbackTruck->GetEnginePushbackTruck();
    // Set before the twin is handed over, so the simulation engine receives it already marked.
    twin->IsDefaultPushback = true;
    SimulationEngine::SetDefaultPushbackTruck(twin);
}

std::vector<Ref<PushbackTruck>> GameEngineGlobalVehicleManager::PushbackTrucks() const {
    auto trucks = VehicleHelpers::GetVehiclesOfType<PushbackTruck>();
    if (_defaultPushbackTruck) trucks.insert(trucks.begin(), _defaultPushbackTruck);
    return trucks;
}

std::vector<Ptr<EnginePushbackTruck>> GameEngineGlobalVehicleManager::GetAllUsablePushbackTrucks() const {
    std::vector<Ptr<EnginePushbackTruck>> usable;
    for (const Ref<PushbackTruck>& truck : PushbackTrucks()) {
        const Ptr<EnginePushbackTruck> twin = truck->GetEnginePushbackTruck();
        if (twin->IsDefaultPushback || twin->HasRequiredAgents()) usable.push_back(twin);
    }
    return usable;
}

}  // namespace paxhaven
