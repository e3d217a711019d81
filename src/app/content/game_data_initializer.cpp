#include "app/content/game_data_initializer.h"

#include "app/config/airlines/airline.h"
#include "app/config/content_lists.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/config/settings/game_engine_info.h"
#include "app/config/settings/planning_settings.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"

namespace paxhaven {

REFLECT(GameDataInitializer, _allAirlines, _allAircraftModels, _allServices, _allFeatureIds, _allDestinations,
        _generalAviationDestinations, _allPaxServices, _durevAdUzudi, _vehicles, _availableFunnelIds, _remoteAirlines,
        _remoteAirports, _autoPlanningConfig);
REFLECT(GlobalConfigManager, _airportWorthInfo, _defaultGlobalSatisfaction);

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
    // TODO(economy): the blueprints.
    // TODO(ui): the funnels.
    GameInitializationStatus::ConfigurationLoaded().SetValue(true);
}

}  // namespace paxhaven
