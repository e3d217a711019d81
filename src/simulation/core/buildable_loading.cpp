// The half of the GameEngineBuildableManager that creates buildings.

#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/terminal/desks.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/terminal_infos.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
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

// The row type picks the query at compile time: rows derived from EquipmentRow are fetched as
// equipment, the others as plain buildables.
template <class Row>
std::vector<Row> FetchStanding(BuildableTables& tables) {
    if constexpr (std::derived_from<Row, EquipmentRow>) {
        return tables.FetchEquipments<Row>(false);
    } else {
        return tables.FetchBuildables<Row>(false);
    }
}

}  // namespace

// The fold runs from left to right, and each type is fetched and loaded in full before the next is
// fetched. The order of the template arguments is therefore the order of loading.
template <class... Rows>
void GameEngineBuildableManager::LoadBuildableTypesFromSave(DatabaseUserSave& save) {
    const auto load = [this]<class Row>(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            // Worksites come with the airport's layout, never from the player: one that a later layout no longer has
            // is simply not there any more. Its row stays, as an older game left it.
            if constexpr (std::same_as<Row, WorksiteRow>) {
                if (!GameAssetCache::HasBuildableConfiguration(row.TemplateId)) {
                    Log::Info("The airport's layout no longer has the worksite " + row.TemplateId);
                    continue;
                }
            }
            LoadBuildableFromSave(row);
        }
        ANRManager::CheckAndWaitIfNeeded().Detach();
    };
    (load(FetchStanding<Rows>(save.Table<BuildableTables>())), ...);
}

// A new row type has to be listed here to be loaded at all, and after the types its buildings look
// for.
void GameEngineBuildableManager::LoadBuildablesFromSave(DatabaseUserSave& save) {
    // A building looks for those it depends on as it is restored: a boarding desk for its ramp, say.
    LoadBuildableTypesFromSave<ATCRow, ShopRow, TaxiwayRow, RunwayRow, FuelDepotRow, DecorationRow, FuelStationRow,
                               SeatPackageRow, CheckInDeskRow, SecurityGateRow, PoliceControlRow, CateringBuildingRow,
                               InspectionBuildingRow, ChristmasFactoryRow, CabinCleaningBuildingRow,
                               AdministrativeBuildingRow, RampRow, GeneralAviationRampRow, BoardingDeskRow,
                               VehicleDepotRow, WorksiteRow, PAXServiceRow, PlaneHangarRow, BaggageCarouselRow>(save);
}

void GameEngineBuildableManager::LoadBuildableFromSave(const BuildableRow& row) {
    // A row of an unknown type is logged and passed over, so the rest of the save still loads.
    if (!GameData::GetBuildableConfiguration(row.TemplateId)) {
        Log::Error("Tried to load a building that is not in the building types: " + row.TemplateId);
        return;
    }
    // The saved status is passed on, so a building that was not yet active comes back as such.
    const Ref<Buildable> buildable =
        AddBuildableToGame(row.TemplateId, row.GetPosition(), row.GetRotation(), row.BuilderStatus.Value());
    // Comes before the grid and the check below, so both work with the restored building.
    buildable->RestoreInfoFromSave(row);
    buildable->AddToBuilderGrid();
    // Active or not, the building is on the builder grid by now and holds its place. Only an
    // active one joins the game engine.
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

// An unknown airport or an empty list is logged, and nothing is added.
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
    // With several desks or ramps in the list, the last of each is the one linked.
    Ref<BoardingDesk> desk;
    Ref<Ramp> ramp;
    for (const DefaultBuildable& entry : list->Items()) {
        const Ref<Buildable> added =
            AddWorkingBuildable(entry.Configuration()->Id(), entry.DefaultPosition(), entry.DefaultRotation(), true);
        if (added.Is<BoardingDesk>()) desk = added.As<BoardingDesk>();
        if (added.Is<Ramp>()) ramp = added.As<Ramp>();
    }
    // Waits until all are added, so the list may name the desk and the ramp in either order.
    if (desk && ramp) desk->LinkToNewRamp(ramp);
}

Ref<Buildable> GameEngineBuildableManager::SpawnBuildable(const BuildableToSpawn& entry) {
    return SpawnBuildable(entry.BuildableInfo()->Id(), entry.Position(), entry.Rotation());
}

// Goes the same way as the airport's own buildings, but is not marked as a default one.
Ref<Buildable> GameEngineBuildableManager::SpawnBuildable(const std::string& buildableId, Vector3 position,
                                                          Vector3 eulerAngles) {
    return AddWorkingBuildable(buildableId, position, eulerAngles, false);
}

// For a building that is new to the game. Unlike one from the save, it starts active, is dated to
// the current game time and gets a save entry of its own.
Ref<Buildable> GameEngineBuildableManager::AddWorkingBuildable(const std::string& buildableId, Vector3 position,
                                                               Vector3 eulerAngles, bool isDefault) {
    const Ref<Buildable> buildable =
        AddBuildableToGame(buildableId, position, FromEuler(eulerAngles), BuilderStatus::Active);
    buildable->SetAsDefaultBuildable(isDefault);
    buildable->SetActivationDate(GameDate::Now());
    buildable->Initialize();
    // Its view may show a stock, which needs the upgrades.
    buildable->SetSkinAndApply(nullptr, false);
    buildable->AddToBuilderGrid();
    buildable->AddToGameEngine();
    buildable->UpdateHygieneAdd(GameInitializationStatus::GameReady().Value());
    // Comes after the default mark, the activation date and the skin are set, so the building is
    // complete when it is saved.
    buildable->AddToSave();
    // One that comes once the game runs has not shown its status yet.
    buildable->SetBuilderStatus(BuilderStatus::Active, false);
    return buildable;
}

// Shared by loaded and new buildings: it only creates the object and places it. The grid, the
// engine and the save are left to the caller.
Ref<Buildable> GameEngineBuildableManager::AddBuildableToGame(const std::string& buildableId, Vector3 position,
                                                              Quaternion rotation, BuilderStatus status) {
    // The id has to be one that can be instantiated, since the result is used unchecked.
    // LoadBuildableFromSave looks the type up first for that reason.
    const Ref<SceneObject> object = GameAssetCache::InstantiateBuildable(buildableId);
    const Ref<Buildable> buildable = object->GetComponent<Buildable>();
    object->SetParent(_infrastructureHolder);
    Transform& transform = object->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    // Runs for new buildings too, despite its name, with Active as their status.
    buildable->InitializeFromSave(status);
    return buildable;
}

}  // namespace paxhaven
