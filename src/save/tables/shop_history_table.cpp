/*
 * Records shop events as an append-only list and reads them back whole. Rows of the earlier shop
 * have their own type, which ToShopEventData converts to the current one.
 */
#include "save/tables/shop_history_table.h"

#include "save/gateway/database_utils.h"

namespace paxhaven {

using enum TypeAffinity;

REFLECT(ShopEventRow, COLUMN(Id, "item_id"), COLUMN(Date, "event_date"), COLUMN(Type, "event_type"),
        COLUMN(AirportId, "airport_id"));
REFLECT(StoreEventRow, COLUMN(ItemId, "item_id"), COLUMN(EventDate, "event_date"), COLUMN(EventType, "event_type"),
        COLUMN(AirportId, "airport_id"));

namespace {

constexpr char kTable[] = "shop_history";

// Holds the columns that both history tables share; the airport column is added by
// CreateShopHistoryTable alone.
sql::CreateTable CreateEventTable(const char* name) {
    return Database::CreateTable(name, {{"item_id", Text, sql::kNotNull},
                                        {"event_date", Integer, sql::kNotNull},
                                        {"event_type", Text, sql::kNotNull}});
}

}  // namespace

// Maps the types by name, since ShopEventType also has None and its numbers need not agree. The
// throw is reached only by a value outside the two enumerators.
ShopEventRow StoreEventRow::ToShopEventData() const {
    switch (EventType) {
        case StoreEventType::Purchase: return {ItemId, EventDate, ShopEventType::Purchase, AirportId};
        case StoreEventType::FirstView: return {ItemId, EventDate, ShopEventType::FirstView, AirportId};
    }
    throw std::out_of_range("EventType is out of range: " + ToString(EventType));
}

void ShopHistoryTable::CreateShopHistoryTable() {
    // An existing table is left as it is, rows and columns included, so this can be called again.
    Db().Write(CreateEventTable(kTable).IfNotExists().AddColumn({"airport_id", Integer, sql::kNotNull}));
}

void ShopHistoryTable::AddShopEventItem(const ShopEventRow& row) {
    Request(Database::InsertInto(kTable).Entity(row), RefreshEngineDate::No);
}

std::vector<ShopEventRow> ShopHistoryTable::FetchShopHistoryFromSave() const {
    return Db().Read<ShopEventRow>(Database::Select().From(kTable));
}

// Lacks IfNotExists, so it suits only a save that does not have this table yet.
void ShopHistoryTable::CreateStoreHistoryTable() {
    Db().Write(CreateEventTable("store_history"));
}

}  // namespace paxhaven
