/*
 * Keeps the player's items in six tables of the save and writes changes as they happen. Once
 * RegisterInventoryListeners has subscribed to the inventories, an update goes through
 * UpdateInventoryItem as a whole-row replace, and a deletion goes to one of two delete methods,
 * picked by whether the record has an airport. The tables must exist before a change arrives, and
 * their column names must match those given to REFLECT.
 */
#include "save/tables/inventory_table.h"

#include "app/startup/airport.h"
#include "economy/inventory/player_inventory.h"
#include "save/gateway/database_utils.h"

namespace paxhaven {

using enum TypeAffinity;
using namespace DatabaseUtils;

REFLECT(InventoryItemSave, COLUMN(Id, "id"));
REFLECT(BuildableItemSave, COLUMN(Count, "count"), COLUMN(AirportId, "airport_id"));
REFLECT(BlueprintItemSave, COLUMN(Activated, "activated"));
REFLECT(BuildableSkinItemSave);
REFLECT(AircraftItemSave, COLUMN(AirlineId, "airline_id"), COLUMN(AircraftModelId, "aircraft_model_id"));
REFLECT(AircraftLiveryItemSave, COLUMN(Count, "count"));
REFLECT(VehicleItemSave, COLUMN(Count, "count"), COLUMN(AirportId, "airport_id"));
REFLECT(InventoryItemRow, COLUMN(Id, "id"), COLUMN(Type, "type"), COLUMN(Stack, "stack"),
        COLUMN(Available, "available"));

namespace {

// IfNotExists leaves an existing table untouched, so a column added here does not reach a save
// that already has the table. The key is left to the two helpers below.
sql::CreateTable CreateInventoryTable(const char* name, std::initializer_list<sql::Column> columns) {
    return Database::CreateTable(name, {{"id", Text, sql::kNotNull}}).IfNotExists().AddColumns(columns);
}

sql::CreateTable SharedInventory(const char* name, std::initializer_list<sql::Column> columns = {}) {
    return CreateInventoryTable(name, columns).PrimaryKey({"id"});
}

// The airport is part of the key, so one item can have count 2 in airport 1 and count 5 in airport
// 3, and a replace for airport 3 leaves the 2 alone.
sql::CreateTable InventoryByAirport(const char* name) {
    return CreateInventoryTable(name, {{"count", Integer}, {"airport_id", Integer}}).PrimaryKey({"id", "airport_id"});
}

}  // namespace

void InventoryTable::CreateInventoryTables() {
    CreateBuildableInventoryTable();
    CreateBlueprintInventoryTable();
    CreateBuildableSkinInventoryTable();
    CreateAircraftInventoryTable();
    CreateAircraftLiveryInventoryTable();
    CreateVehicleInventoryTable();
}

void InventoryTable::CreateBuildableInventoryTable() {
    Db().Write(InventoryByAirport(BuildableItemSave::DatabaseTableName));
}

void InventoryTable::CreateBlueprintInventoryTable() {
    Db().Write(SharedInventory(BlueprintItemSave::DatabaseTableName, {{"activated", Text}}));
}

void InventoryTable::CreateBuildableSkinInventoryTable() {
    Db().Write(SharedInventory(BuildableSkinItemSave::DatabaseTableName));
}

void InventoryTable::CreateAircraftInventoryTable() {
    Db().Write(
        SharedInventory(AircraftItemSave::DatabaseTableName, {{"airline_id", Text}, {"aircraft_model_id", Text}}));
}

void InventoryTable::CreateAircraftLiveryInventoryTable() {
    Db().Write(SharedInventory(AircraftLiveryItemSave::DatabaseTableName, {{"count", Integer}}));
}

void InventoryTable::CreateVehicleInventoryTable() {
    Db().Write(InventoryByAirport(VehicleItemSave::DatabaseTableName));
}

// Replace overwrites the row with the same key or adds one if there is none. A Count of 0 is
// stored as 0; the row goes away through a delete.
template <std::derived_from<InventoryItemSave> Record>
void InventoryTable::UpdateInventoryItem(const Record& record) {
    Request(Database::Replace(Record::DatabaseTableName).Entity(record));
}

template <std::derived_from<InventoryItemSave> Record>
std::vector<Record> InventoryTable::FetchInventoryContent() const {
    return Db().Read<Record>(Database::Select().From(Record::DatabaseTableName));
}

// The templates are defined here and not in the header, so other source files can link just to the
// versions instantiated below. A new record type needs a line of its own.
#define INSTANTIATE_FOR(Record)                                       \
    template void InventoryTable::UpdateInventoryItem(const Record&); \
    template std::vector<Record> InventoryTable::FetchInventoryContent() const
INSTANTIATE_FOR(BuildableItemSave);
INSTANTIATE_FOR(BlueprintItemSave);
INSTANTIATE_FOR(BuildableSkinItemSave);
INSTANTIATE_FOR(AircraftItemSave);
INSTANTIATE_FOR(AircraftLiveryItemSave);
INSTANTIATE_FOR(VehicleItemSave);

void InventoryTable::RegisterInventoryListeners(const PlayerInventory& inventory) {
    // The handlers capture this, so the table must live as long as the subscriptions. Registering
    // twice would write each change twice.
    const auto follow = [this]<class Record>(const Inventory<Record>& items) {
        Listeners().Add(items.OnUpdate().Subscribe([this](const Record& item) { UpdateInventoryItem(item); }));
        Listeners().Add(items.OnDelete().Subscribe([this](const std::string& id) {
            // A deletion reports only the id, so the airport has to be the current one. Buildables
            // and vehicles take this branch; deleting those by id alone would clear the item from
            // every airport.
            if constexpr (requires { &Record::AirportId; }) {
                DeleteInventoryItemForCurrentAirport(id, Record::DatabaseTableName);
            } else {
                DeleteInventoryItem(id, Record::DatabaseTableName);
            }
        }));
    };
    follow(*inventory.Buildables);
    follow(*inventory.Blueprints);
    follow(*inventory.BuildableSkins);
    follow(*inventory.Aircraft);
    follow(*inventory.AircraftLiveries);
    follow(*inventory.Vehicles);
}

std::vector<BuildableItemSave> InventoryTable::FetchBuildableInventoryContent() const {
    return Db().Read<BuildableItemSave>(
        Database::Select().From(BuildableItemSave::DatabaseTableName).Where(InCurrentAirport()));
}

std::vector<VehicleItemSave> InventoryTable::FetchVehicleInventoryContent() const {
    return Db().Read<VehicleItemSave>(
        Database::Select().From(VehicleItemSave::DatabaseTableName).Where(InCurrentAirport()));
}

void InventoryTable::DeleteInventoryItem(const std::string& itemId, const char* tableName) {
    Request(Database::Delete(tableName).Where("id = ?", itemId));
}

void InventoryTable::DeleteInventoryItemForCurrentAirport(const std::string& itemId, const char* tableName) {
    // With no airport there is nothing to narrow the delete by, so it is logged and dropped, and
    // the rows stay.
    if (!Airport::Current()) {
        Log::Error("DeleteInventoryItemForCurrentAirport error: no current airport!");
        return;
    }
    Request(Database::Delete(tableName).Where(InCurrentAirport().And("id = ?", itemId)));
}

}  // namespace paxhaven
