/*
 * Gives access to the player's data, statistics, inventory and segments, and fills the data and
 * inventory for a new game or from a save. Initialize and Restore are the two ways in, and both
 * treat the data before the inventory.
 */
#include "save/player.h"

#include "app/config/airlines/airline_relationship_info.h"
#include "app/config/settings/game_engine_info.h"
#include "app/config/settings/planning_settings.h"
#include "economy/inventory/player_inventory.h"
#include "engine/assets/assets.h"
#include "engine/reflect/reflect.h"
#include "foundation/player/player_data.h"
#include "foundation/player/player_statistics.h"
#include "progression/missions/mission_manager.h"
#include "save/tables/inventory_table.h"
#include "services/backend/player_segments.h"

namespace paxhaven {

REFLECT(Player, _missionSettings, _relationshipInfo, _airportWorthInfo, _planningSlotsConfig);

namespace {
Static<PlayerData> data;
}

PlayerData& Player::Data() {
    return *data;
}

// Goes through the Player instance, unlike Data, so it needs a created Player.
Ref<PlayerStatistics> Player::Statistics() {
    return Instance()->GetComponent<PlayerStatistics>();
}

PlayerInventory& Player::Inventory() {
    return PlayerInventory::Get();
}

Ref<PlayerSegments> Player::Segments() {
    return Assets::Load<PlayerSegments>("services/PlayerSegments");
}

void Player::OnCreate() {
    BehaviourSingleton::OnCreate();
    // A Player that is not the registered instance stops here, so it neither drops the shared data
    // nor replaces the mission settings.
    if (Instance().Get() != this) return;
    data.Drop();
    MissionManager::Settings() = _missionSettings;
}

void Player::Initialize() {
    Data().Initialize();
    Inventory().Clear();
}

// The data comes from the argument but the inventory from Saved, so both must lead to the same
// save.
void Player::Restore(DatabaseUserSave& userSave) {
    Data().Restore(userSave);
    RestoreInventory();
}

void Player::RestoreInventory() {
    const InventoryTable& table = Saved<InventoryTable>();
    PlayerInventory& inventory = Inventory();
    // Buildables and vehicles have their own fetch methods; for the other four, the template
    // argument selects the kind of item. A collection that is not listed here is not restored.
    inventory.Buildables->Restore(table.FetchBuildableInventoryContent());
    inventory.Blueprints->Restore(table.FetchInventoryContent<BlueprintItemSave>());
    inventory.BuildableSkins->Restore(table.FetchInventoryContent<BuildableSkinItemSave>());
    inventory.Aircraft->Restore(table.FetchInventoryContent<AircraftItemSave>());
    inventory.AircraftLiveries->Restore(table.FetchInventoryContent<AircraftLiveryItemSave>());
    inventory.Vehicles->Restore(table.FetchVehicleInventoryContent());
}

}  // namespace paxhaven
