#include "app/content/game_data_initializer.h"

#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/content_lists.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/config/settings/game_engine_info.h"
#include "app/config/settings/planning_settings.h"
#include "app/content/game_data.h"
#include "app/content/remote_assets_initializer.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/loading_step.h"
#include "economy/inventory/blueprint.h"

namespace paxhaven {

REFLECT(GameDataInitializer, _allAirlines, _allAircraftModels, _allServices, _allFeatureIds, _allDestinations,
        _generalAviationDestinations, _allPaxServices, _allBlueprints, _durevAdUzudi, _vehicles, _availableFunnelIds,
        _remoteAirlines, _remoteAirports, _autoPlanningConfig);
REFLECT(GlobalConfigManager, _airportWorthInfo, _defaultGlobalSatisfaction);

Task<> GameDataInitializer::Initialize() {
    // TODO(analytics): send "content_loading_start" and, at the end, "content_loading_end".
    LoadConfiguration();
    co_await ToLoadingStep(RemoteAssetsInitializer::Instance()->ObserveInitialized(),
                           LoadingStep::LoadingRemoteContent);
    // TODO(services): wait for a valid version, and download the remote content in place of this line.
    GameData::Get().AvailableAirports = Assets::LoadAllOfType<AirportData>();
    // TODO(ui): preload the sprite sheets; load the buildables, the achievements and the licences.
    FilterAvailableAirlines();
    GameInitializationStatus::ContentLoaded().SetValue(true);
    // TODO(airport): append the skins of every buildable configuration to AllBuildableSkins.
}

void GameDataInitializer::LoadConfiguration() const {
    GameData& data = GameData::Get();
    data.AllAirlines.Clear();
    for (const Ref<Airline>& airline : _allAirlines->Airlines()) data.AllAirlines.Add(airline);
    data.AllServices = _allServices->Services();
    data.AllFeatureIds = _allFeatureIds->FeatureIds();
    data.AllAircraftModels = _allAircraftModels->AircraftModels();
    data.AllPaxServices = _allPaxServices->PaxServices();
    data.AllFunnelIds = _availableFunnelIds->Items();
    data.AllAchievements.clear();
    data.AllVehicles = _vehicles->Items();
    data.DurevAdUzudi = _durevAdUzudi->GetDurevAdUzudiConfig();
    data.AllDestinationTablesByHaulType = _allDestinations->Table();
    data.GenericAviationFlightDestination = _generalAviationDestinations->GeneralAviationDestinations();
    // TODO(airlines): the passes, objectives and prerequisites.
    // TODO(missions): the missions.
    data.AllBlueprints = _allBlueprints->Blueprints();
    // TODO(ui): the funnels.
    GameInitializationStatus::ConfigurationLoaded().SetValue(true);
}

}  // namespace paxhaven
