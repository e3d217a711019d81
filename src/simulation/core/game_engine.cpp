/*
 * Ties the running game together: it keeps the game speed, takes in remote settings, and gives
 * access to the managers that sit beside it as components. The static accessors go through the one
 * instance, so they need it to exist, while the speed is kept outside it. Remote settings replace
 * the built-in ones only when they can be used.
 */
#include "simulation/core/game_engine.h"

#include "airport/aircraft/aircraft.h"
#include "app/config/settings/game_engine_info.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/outside_json.h"
#include "engine/core/time.h"
#include "engine/reactive/subject.h"
#include "liveops/skip_time/skip_time_manager.h"
#include "platform/remote/remote_config_service.h"
#include "services/remote/remote_config_manager.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/core/airport_entry_point.h"
#include "simulation/core/game_engine_actions_manager.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/game_engine_global_vehicle_manager.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/core/simulation_engine_info.h"
#include "simulation/passengers/pax_density_manager.h"

namespace paxhaven {

namespace {

struct GameSpeed {
    int value = 0;
    Subject<int> changed;
};

// Apart from the instance, so the speed can be read and observed without one.
Static<GameSpeed> gameSpeed;

/// A new asset with the key's values, and zero for what it does not name. Empty when the key is absent or unusable.
template <class Settings>
Ref<Settings> RemoteSettings(const RuntimeConfig& config, const std::string& key, std::string_view refusal) {
    // An absent key is no error: nothing is logged, and the caller keeps the settings it has.
    if (!config.HasKey(key)) return nullptr;
    const std::string json = config.GetJson(key, "{}");
    // An object that names nothing would zero every value, however it is spaced.
    const Json parsed = ParseOutsideJson(json);
    const Ref<Settings> settings = Assets::Create<Settings>(key);
    try {
        FromJson(json, *settings);
        // Both "{}" and "{ }" parse to an empty object and are refused. One named value is enough
        // to be accepted.
        if (!(parsed.is_object() && parsed.empty())) return settings;
    } catch (const std::runtime_error&) {
        // Refused like an empty one.
    }
    Log::Error(refusal);
    return nullptr;
}

}  // namespace

REFLECT(GameEngine, gameEngineConfig, simulationEngineConfig);

void GameEngine::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The base decides whether this object stays. One that does not must neither subscribe nor
    // reset the speed.
    if (!IsAlive()) return;
    RemoteConfigManager::ObserveRemoteConfigRetrieved()
        .Subscribe([this](const Ptr<RuntimeConfig>& config) { OnFetchCompleted(*config); })
        .AddTo(this);
    // Reads the configuration through Instance(), so it has to follow the base's OnCreate.
    UpdateGameSpeed(DefaultSpeed());
}

void GameEngine::OnFetchCompleted(const RuntimeConfig& config) {
    const auto skips =
        RemoteSettings<SkipTimeInfo>(config, SkipTimeRemoteConfigKey, "Incorrect skip time remote config!");
    if (skips) SkipTimeManager::Instance()->UpdateSkipTimeConfig(skips);
    // Set after the update, so whoever waits for it finds the new settings. It is also set when
    // the settings were absent or refused, or the wait would never end.
    RemoteConfigManager::SkipTimeConfigFetched().SetValue(true);
    const auto rescue = RemoteSettings<SavingIndebtedPlayersInfo>(config, SavingIndebtedPlayersConfigKey,
                                                                  "Incorrect saving indebted players remote config!");
    if (rescue) gameEngineConfig->UpdateSavingIndebtedPlayersConfig(rescue);
    RemoteConfigManager::SavingIndebtedPlayersConfigFetched().SetValue(true);
}

int GameEngine::Speed() {
    return gameSpeed->value;
}

int GameEngine::DefaultSpeed() {
    return GameEngineConfig().GameSpeed();
}

// The value is stored before it is announced, so a subscriber that asks Speed() gets the new one.
// Setting the same speed again is announced too.
void GameEngine::UpdateGameSpeed(int speed) {
    gameSpeed->value = speed;
    gameSpeed->changed.OnNext(speed);
}

Observable<int> GameEngine::GameSpeedChanged() {
    return gameSpeed->changed;
}

// A frame of 0.02 seconds at speed 3 counts as 0.06 seconds of game time. At speed 0 the game
// stands still.
float GameEngine::DeltaTime() {
    return Time::DeltaTime() * static_cast<float>(Speed());
}

GameEngineInfo& GameEngine::GameEngineConfig() {
    return *Instance()->gameEngineConfig;
}

const SimulationEngineInfo& GameEngine::SimulationEngineConfig() {
    return *Instance()->simulationEngineConfig;
}

GameEngineTimeManager& GameEngine::TimeManager() {
    return *Instance()->GetComponent<GameEngineTimeManager>();
}

GameEngineActionsManager& GameEngine::ActionsManager() {
    return *Instance()->GetComponent<GameEngineActionsManager>();
}

GameEngineGlobalVehicleManager& GameEngine::GlobalVehicleManager() {
    return *Instance()->GetComponent<GameEngineGlobalVehicleManager>();
}

GameEngineBuildableManager& GameEngine::BuildableManager() {
    return *Instance()->GetComponent<GameEngineBuildableManager>();
}

PaxDensityManager& GameEngine::PAXDensityManager() {
    return *Instance()->GetComponent<PaxDensityManager>();
}

void GameEngine::ResetAircraftList() {
    // Goes through a copy, as removing an aircraft may change the list itself.
    for (const Ref<Aircraft>& aircraft : AircraftList.ToList()) aircraft->RemoveFromSimulation();
}

Ref<Aircraft> GameEngine::GetAircraftFromRamp(const EngineGenericRamp& ramp) const {
    for (const Ref<Aircraft>& aircraft : AircraftList) {
        // Compares addresses, so it has to be the very same ramp, not an equal one. With no such
        // aircraft the result is empty.
        if (aircraft->EngineAircraft()->GetEngineRamp().get() == &ramp) return aircraft;
    }
    return nullptr;
}

void GameEngine::RegisterAirportEntryPoint(AirportEntryPoint& entryPoint) {
    airportEntryPoints.emplace_back(&entryPoint);
    // Each call makes a new twin, so a marker must register only once.
    SimulationEngineData::Instance().EngineEntries.Add(entryPoint.GetEngineObject());
}

}  // namespace paxhaven
