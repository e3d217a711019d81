// The half of the GameEngineBuildableManager that creates buildings.

#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/terminal_infos.h"
#include "app/content/game_data.h"
#include "engine/core/log.h"
#include "foundation/device/anr_manager.h"
#include "foundation/logging/logs.h"
#include "save/gateway/database_user_save.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/shell/assets/game_asset_cache.h"

namespace paxhaven {

namespace {

using Placed = GameEngineBuildableManager::Placed;

template <class Row>
std::vector<Row> FetchStanding(BuildableTables& tables) {
    if constexpr (std::derived_from<Row, EquipmentRow>) {
        return tables.FetchEquipments<Row>(false);
    } else {
        return tables.FetchBuildables<Row>(false);
    }
}

}  // namespace

template <class... Rows>
void GameEngineBuildableManager::LoadBuildableTypesFromSave(DatabaseUserSave& save) {
    const auto load = [this](const auto& rows) {
        for (const BuildableRow& row : rows) LoadBuildableFromSave(row);
        ANRManager::CheckAndWaitIfNeeded().Detach();
    };
    (load(FetchStanding<Rows>(save.Table<BuildableTables>())), ...);
}

void GameEngineBuildableManager::LoadBuildablesFromSave(DatabaseUserSave& save) {
    // A building looks for those it depends on as it is restored: a boarding desk for its ramp, say.
    LoadBuildableTypesFromSave<ATCRow, ShopRow, TaxiwayRow, RunwayRow, FuelDepotRow, DecorationRow, FuelStationRow,
                               SeatPackageRow, CheckInDeskRow, SecurityGateRow, PoliceControlRow, CateringBuildingRow,
                               InspectionBuildingRow, ChristmasFactoryRow, CabinCleaningBuildingRow,
                               AdministrativeBuildingRow, RampRow, GeneralAviationRampRow, BoardingDeskRow,
                               VehicleDepotRow, WorksiteRow, PAXServiceRow, PlaneHangarRow, BaggageCarouselRow>(save);
}

void GameEngineBuildableManager::LoadBuildableFromSave(const BuildableRow& row) {
    if (!GameAssetCache::GetBuildableConfiguration(row.TemplateId)) {
        Log::Error("Tried to load a building that is not in the building types: " + row.TemplateId);
        return;
    }
    const Placed buildable =
        AddBuildableToGame(row.TemplateId, row.GetPosition(), row.GetRotation(), row.BuilderStatus.Value());
    buildable->RestoreInfoFromSave(row);
    if (buildable->IsActive()) {
        buildable->AddToGameEngine();
    } else {
        AddInactiveBuildable(buildable);
    }
}

void GameEngineBuildableManager::AddDefaultBuildablesToGame(int airportId) {
    AddAirportList(airportId, false);
}

void GameEngineBuildableManager::AddFunnelBuildablesToGame(int airportId) {
    AddAirportList(airportId, true);
}

void GameEngineBuildableManager::AddAirportList(int airportId, bool isFunnel) {
    const std::string_view name = isFunnel ? "funnel" : "default";
    const Ref<AirportData> airport = GameData::GetAirport(airportId);
    if (!airport) {
        Logs::Airport.Error().Write("Could not add {} buildables to invalid airport ({})!", name, airportId);
        return;
    }
    const Ref<DefaultBuildableList> list = isFunnel ? airport->FunnelBuildables() : airport->DefaultBuildables();
    if (!list || list->Items().empty()) {
        Logs::Airport.Error().Write("Airport {} has no {} buildables defined!", airportId, name);
        return;
    }
    for (const DefaultBuildable& entry : list->Items()) {
        AddWorkingBuildable(entry.Configuration()->Id(), entry.DefaultPosition(), entry.DefaultRotation(), true);
        // TODO(buildables): UpdateHygieneAdd(false) for a SeatPackage, a Shop or a PAXService.
        // TODO(buildables): put one of the funnel on the builder grid of its side.
    }
    // TODO(buildables): LinkToNewRamp the list's last BoardingDesk to its last Ramp, if it has both, then MoveInSave.
}

Placed GameEngineBuildableManager::SpawnBuildable(const BuildableToSpawn& entry) {
    return SpawnBuildable(entry.BuildableInfo()->Id(), entry.Position(), entry.Rotation());
}

Placed GameEngineBuildableManager::SpawnBuildable(const std::string& buildableId, Vector3 position,
                                                  Vector3 eulerAngles) {
    const Placed buildable = AddWorkingBuildable(buildableId, position, eulerAngles, false);
    // TODO(buildables): put it on the builder grid of its side; a Worksite then adds its construction obstacles.
    return buildable;
}

Placed GameEngineBuildableManager::AddWorkingBuildable(const std::string& buildableId, Vector3 position,
                                                       Vector3 eulerAngles, bool isDefault) {
    const Placed buildable = AddBuildableToGame(buildableId, position, FromEuler(eulerAngles), BuilderStatus::Active);
    buildable->SetAsDefaultBuildable(isDefault);
    // TODO(buildables): apply the default skin of the current airport.
    buildable->SetActivationDate(GameDate::Now());
    buildable->Initialize();
    // TODO(buildables): InitIndex, for an equipment.
    buildable->AddToGameEngine();
    buildable->AddToSave();
    return buildable;
}

Placed GameEngineBuildableManager::AddBuildableToGame(const std::string& buildableId, Vector3 position,
                                                      Quaternion rotation, BuilderStatus status) {
    const Ref<SceneObject> object = GameAssetCache::InstantiateBuildable(buildableId);
    const Placed buildable = object->GetComponent<IPlacedBuildable>();
    object->SetParent(_infrastructureHolder);
    Transform& transform = object->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    buildable->InitializeFromSave(status);
    return buildable;
}

}  // namespace paxhaven
