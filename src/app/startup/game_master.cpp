#include "app/startup/game_master.h"

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/first_loading_manager.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/scene_utils.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(GameMaster, _initialAirportId, _useLoadingBuffer, _loadingBuffer, _unloadAirportOnPlanetHub);

void GameMaster::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (IsAlive()) LoadAll().AddTo(this);
}

void GameMaster::OnDestroy() {}

Task<> GameMaster::LoadAll() {
    static_cast<void>(SceneManager::LoadAsync(SceneNames::Dependencies));
    co_await SceneManager::LoadAsync(SceneNames::Loading);
    FirstLoadingManager::Instance()->StartLoading();
    VelkorSceneUtils::SetActiveScene(SceneNames::Loading);
}

ReadOnlyReactiveProperty<Ref<AirportData>> GameMaster::LoadedAirport() const {
    return Airport::Property();
}

Ref<AirportData> GameMaster::InitialAirport() const {
    if (!_initialAirport) _initialAirport = GameData::GetAirport(_initialAirportId);
    return _initialAirport;
}

Ref<AirportData> GameMaster::GetLastPlayedAirport() const {
    return InitialAirport();
}

void GameMaster::SetLoadedAirport(const Ref<AirportData>& airport) {
    Airport::Property().SetValue(airport);
}

}  // namespace paxhaven
