/*
 * Answers lookups of game content by id, type or airport. Most of them search the lists of one
 * shared GameData, while buildable configurations come from GameAssetCache. The airline lists of
 * an airport are ids held by GameDataInitializer, turned into assets here. A lookup that finds
 * nothing gives null or an empty list, and some also log an error, so callers have to check the
 * result.
 */
#include "app/content/game_data.h"

#include "airlines/liveries/buildable_skin.h"
#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_pass.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/content/game_data_initializer.h"
#include "app/startup/airport.h"
#include "economy/inventory/blueprint.h"
#include "foundation/logging/logs.h"
#include "progression/missions/mission.h"
#include "progression/tutorial/funnel_config.h"
#include "ui/shell/assets/game_asset_cache.h"

namespace paxhaven {

namespace {

// The one instance behind Get. The static lookups read its lists, so they find nothing until those
// are filled.
Static<GameData> gameData;

// Turns an airport's ids into airlines, in the order of the list. An airport without an entry is
// logged as an error, while one with an empty list is not. The kind serves just to name the list
// in that message.
GameData::Airlines AirlinesOf(const AirportAirlines::IdsByAirport& lists, const std::string& airportId,
                              std::string_view kind) {
    const auto ids = lists.find(airportId);
    if (ids == lists.end()) {
        Logs::Airport.Error().Write("Airport id {} not found in {} airline remote config!", airportId, kind);
        return {};
    }
    GameData::Airlines airlines;
    for (const std::string& id : ids->second) {
        // An id that the content has no airline for is left out, so the result can be shorter than
        // the list and holds no null.
        if (const Ref<Airline> airline = GameData::GetAirline(id)) airlines.push_back(airline);
    }
    return airlines;
}

GameData::Buildables EquipmentsOf(bool interior) {
    // A copy of the list, so erasing from it leaves the source whole. The configurations
    // themselves are shared.
    GameData::Buildables buildables = GameData::AllBuildableConfigurations();
    std::erase_if(buildables, [=](const auto& each) { return each->IsInterior() != interior; });
    return buildables;
}

}  // namespace

GameData& GameData::Get() {
    return *gameData;
}

Ref<AirportData> GameData::GetAirport(std::string_view id) {
    return FindById(Get().AvailableAirports, id);
}

Ref<AirportData> GameData::GetAirport(int databaseId) {
    return FindByDatabaseId(Get().AvailableAirports, databaseId);
}

Ref<FTUEFunnelInfo> GameData::GetFunnel(std::string_view id) {
    return FindById(Get().AllFunnels, id);
}

Ref<MissionData> GameData::GetMission(std::string_view id) {
    return FindById(Get().AllMissions, id);
}

// Builds a new list in the order of AllMissions, empty when no mission has the type.
std::vector<Ref<MissionData>> GameData::GetMissionsOfType(MissionType type) {
    std::vector<Ref<MissionData>> missions;
    for (const Ref<MissionData>& mission : Get().AllMissions)
        if (mission->Type() == type) missions.push_back(mission);
    return missions;
}

Ref<Airline> GameData::GetAirline(std::string_view id) {
    return FindById(Get().AllAirlines, id);
}

// Searched by the id of the pass's airline rather than an id of its own, so FindById does not fit.
// It relies on each pass having its airline set. The first match wins, and an airline without a
// pass gives null.
Ref<AirlinePassConfig> GameData::GetAirlinePass(std::string_view airlineId) {
    for (const Ref<AirlinePassConfig>& pass : Get().AllAirlinePasses) {
        if (pass->GetAirline()->Id() == airlineId) return pass;
    }
    return nullptr;
}

Ref<AircraftModel> GameData::GetAircraft(std::string_view id) {
    return FindById(Get().AllAircraftModels, id);
}

Ref<Livery> GameData::GetAircraftLivery(std::string_view id) {
    return FindById(Get().AllAircraftLiveries, id);
}

// Searches just the model's own default liveries, not AllAircraftLiveries. Null can mean an
// unknown aircraft or a known one without a default for this airline, and the log tells the two
// apart.
Ref<Livery> GameData::GetDefaultAircraftLivery(std::string_view aircraftId, std::string_view airlineId) {
    const Ref<AircraftModel> model = GetAircraft(aircraftId);
    if (!model) {
        Logs::Livery.Error().Write("There is no aircraft with id {} when trying to set default livery!", aircraftId);
        return nullptr;
    }
    for (const Ref<Livery>& livery : model->DefaultLiveries()) {
        if (livery->AirlineId() == airlineId) return livery;
    }
    Logs::Livery.Error().Write("No default livery found for airline ID {} for {}", airlineId, aircraftId);
    return nullptr;
}

Ref<Blueprint> GameData::GetBlueprint(std::string_view id) {
    return FindById(Get().AllBlueprints, id);
}

Ref<VehicleInfo> GameData::GetVehicleInfo(std::string_view id) {
    return FindById(Get().AllVehicles, id);
}

Ref<VehicleInfo> GameData::GetVehicleInfoFromTemplate(std::string_view templateName) {
    // Matches the template's name, not the vehicle's id, by projecting each entry through
    // TemplateName. If several vehicles share a template, the first one is returned.
    const auto found = std::ranges::find(Get().AllVehicles, templateName, &VehicleInfo::TemplateName);
    return found == Get().AllVehicles.end() ? nullptr : *found;
}

Ref<BuildableConfiguration> GameData::GetBuildableConfiguration(const std::string& id) {
    return GameAssetCache::GetBuildableConfiguration(id);
}

GameData::Buildables GameData::AllBuildableConfigurations() {
    return GameAssetCache::GetBuildableConfigurations();
}

GameData::Buildables GameData::InsideEquipments() {
    return EquipmentsOf(true);
}

GameData::Buildables GameData::OutsideEquipments() {
    return EquipmentsOf(false);
}

GameData::Airlines GameData::GetPlayableAirlinesByAirport(const std::string& airportId) {
    // Reads the public list, so airlines added after the configuration came in are included.
    return AirlinesOf(GameDataInitializer::Instance()->PlayableAirlineIdsByAirport, airportId, "playable");
}

GameData::Airlines GameData::GetUnlockableAirlinesByAirport(const std::string& airportId) {
    return AirlinesOf(GameDataInitializer::Instance()->UnlockableAirlineIdsByAirport, airportId, "unlockable");
}

GameData::Airlines GameData::GetHighlightedAirlinesByAirport(const std::string& airportId) {
    return AirlinesOf(GameDataInitializer::Instance()->HighlightedAirlineIds, airportId, "highlighted");
}

GameData::Airlines GameData::GetPlayableAirlines() {
    // Needs a current airport, because its id is read without a check. Use the variant with an
    // airport id before one is set.
    return GetPlayableAirlinesByAirport(Airport::Current()->Id());
}

GameData::Airlines GameData::GetUnlockableAirlines() {
    return GetUnlockableAirlinesByAirport(Airport::Current()->Id());
}

Ref<BuildableSkin> GameData::GetBuildableSkin(std::string_view id) {
    return FindById(Get().AllBuildableSkins, id);
}

}  // namespace paxhaven
