/*
 * Adds the tables and columns that later features need, and fills them with starting values or
 * with data moved from older tables. The order within a migration matters: a table or column is
 * made before the rows that use it, and an old table is dropped only after its rows are copied.
 * Failure is handled in different ways: some migrations log it and return, others let the
 * exception reach the caller. The migrations for multiple liveries, recurring rewards and
 * consumables also call on live game objects, so they need more than the database.
 */
#include "save/migrations/later_migrations.h"
#include "save/migrations/migration_utils.h"

#include <iostream>
#include <map>

#include "airlines/liveries/livery_directory.h"
#include "economy/recurring/recurring_reward.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "save/gateway/database_user_save.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/save_table.h"
#include "save/migrations/table_migrations.h"
#include "save/tables/airport_tables.h"
#include "save/tables/shop_history_table.h"

namespace paxhaven::LaterMigrations {

namespace {

using enum TypeAffinity;
using sql::kNotNull;
using sql::kPrimaryKey;

}  // namespace

void CreateAirportLicenseTableMigration::Execute(Database& database) {
    // Both steps share one callable, so if creating the table throws, the first row is not
    // attempted.
    MigrationUtils::LogFailure("Table AirportLicense creation: ", [&] {
        Saved<AirportTables>().CreateAirportLicenseTable();
        database.Write(Database::InsertInto("airport_license").Columns({"airport_id", "license"}).AddValues({0, 0}));
    });
}

// Creates the table and its one row of counters, all at zero. There is no IfNotExists, so the
// table must not exist yet.
void CreateSkipTimeTableMigration::Execute(Database& database) {
    database.Write(Database::CreateTable("skip_time", {{"counter", Integer, kNotNull},
                                                       {"counter_ad", Integer, kNotNull},
                                                       {"counter_paid", Integer, kNotNull},
                                                       {"irl_reset_date", Integer, kNotNull}}));
    database.Write(Database::InsertInto("skip_time")
                       .Columns({"counter", "counter_ad", "counter_paid", "irl_reset_date"})
                       .AddValues({0, 0, 0, 0}));
}

// Brings an older skip_time table up to the layout that CreateSkipTimeTableMigration makes now. A
// table created by that code already has both columns, and then nothing is changed.
void AddAdsColumnToSkipTimeTableMigration::Execute(Database& database) {
    const bool hasAd = DatabaseUtils::HasColumn(database, "skip_time", "counter_ad");
    const bool hasPaid = DatabaseUtils::HasColumn(database, "skip_time", "counter_paid");
    // The default is required: SQLite refuses to add a NOT NULL column without a non-null default,
    // and the rows already there take this 0. The same holds for counter_paid.
    if (!hasAd)
        MigrationUtils::AddColumn(database, "skip_time", sql::Column("counter_ad", Integer, kNotNull).Default(0));
    if (!hasPaid)
        MigrationUtils::AddColumn(database, "skip_time", sql::Column("counter_paid", Integer, kNotNull).Default(0));
}

// Stores statistics as id and value pairs, so a new statistic needs a row, not a column.
void CreatePlayerStatisticsTableMigration::Execute(Database& database) {
    database.Write(Database::CreateTable("player_statistics",
                                         {{"id", Text, kPrimaryKey | kNotNull | sql::kUnique}, {"value", Numeric}})
                       .IfNotExists());
    // Both connection counters start at 1, and the last connection is set to the moment of
    // migration in UTC seconds. The id is the primary key, so none of these four may be in the
    // table beforehand.
    database.Write(Database::InsertInto("player_statistics")
                       .Columns({"id", "value"})
                       .AddValues({"daily_consecutive_connection", 1})
                       .AddValues({"daily_connection", 1})
                       .AddValues({"last_connection_time", WallClock::UtcNow().ToUnixSeconds()})
                       .AddValues({"last_airport_visited", 1}));
}

// Neither column has a default or a NOT NULL rule, so flights already in the table hold NULL here
// and readers must allow for it.
void ChristmasServiceMigration::AddChristmasServiceCurrentFlightColumns(Database& database) {
    MigrationUtils::AddColumn(database, "current_flight", {"withdrawn_gifts", Real});
    MigrationUtils::AddColumn(database, "current_flight", {"christmas_service_process_start_time", Integer});
}

void ChristmasServiceMigration::AddChristmasServiceFlightPerformanceColumns(Database& database) {
    MigrationUtils::AddColumn(database, "flight_performance", {"gifts_percentage", Real});
    MigrationUtils::AddColumn(database, "flight_performance", {"delivered_gifts", Integer});
    MigrationUtils::AddColumn(database, "flight_performance", {"aircraft_gifts", Integer});
}

// Enters the cart upgrade at level 1 rather than 0, with a zero timestamp.
void ChristmasServiceMigration::AddChristmasServiceGlobalUpgrades(Database& database) {
    database.Write(Database::InsertInto("global_upgrade")
                       .Columns({"upgrade_id", "level", "timestamp"})
                       .AddValues({"christmas_cart_level", 1, 0}));
}

// Starts from the layout shared by equipment tables and appends the two factory columns, so a
// change to that shared layout reaches this table too.
void ChristmasServiceMigration::AddChristmasFactoryTable(Database& database) {
    database.Write(TableMigrations::EquipmentLayout("christmas_factory")
                       .AddColumn({"current_gifts", Real})
                       .AddColumn({"assigned_truck_count", Integer}));
}

// One try covers the four steps: the first to throw stops those after it, and the error is logged
// but not passed on. A failure while adding flight columns thus also leaves out the upgrade and
// the factory table.
void ChristmasServiceMigration::Execute(Database& database) {
    try {
        AddChristmasServiceCurrentFlightColumns(database);
        AddChristmasServiceFlightPerformanceColumns(database);
        AddChristmasServiceGlobalUpgrades(database);
        AddChristmasFactoryTable(database);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[Database] Christmas service database migration failed: {0}", error.what()));
    }
}

void CreateMultipleAircraftLiveryByAirlineDirectoryTableMigration::Execute(Database& database) {
    // There is no key on airline and aircraft model, which lets one such pair have several rows,
    // one for each livery.
    database.Write(
        Database::CreateTable(
            "aircraft_multiple_livery_by_airline_directory",
            {{"airline_id", Text, kNotNull}, {"aircraft_model_id", Text, kNotNull}, {"livery_id", Text, kNotNull}})
            .IfNotExists());
    // Comes after the write, so the table exists by the time the manager starts.
    MultipleLiveryManager::Instance().Initialize();
}

// The two columns are added differently: livery_id without a check, so flight must not have it
// yet, and random_mode only where it is missing.
void AddLiveryToFlightAndRandomToDirectoryTableMigration::Execute(Database& database) {
    MigrationUtils::AddColumn(database, "flight", {"livery_id", Text});
    DatabaseUtils::AddColumnIfNotExists(database, "aircraft_livery_by_airline_directory", {"random_mode", Text});
}

// No column is unique, so the same item can appear in many events. The three NOT NULL rules decide
// which old rows can be carried over.
void CreateShopHistoryTable::CreateNewShopHistoryTable(Database& database) {
    database.Write(Database::CreateTable(
                       "shop_history",
                       {{"item_id", Text, kNotNull}, {"event_date", Integer, kNotNull}, {"event_type", Text, kNotNull}})
                       .IfNotExists());
}

// Copies the old events one by one, passing each through StoreEventRow so that ToShopEventData
// does the conversion to the new form.
void CreateShopHistoryTable::FillShopHistoryTableFromOldTable(Database& database) {
    const auto rows =
        database.Read<std::tuple<std::optional<std::string>, std::optional<std::int64_t>, std::optional<std::string>>>(
            "SELECT item_id, event_date, event_type FROM store_history");
    for (const auto& [item, date, type] : rows) {
        // Rows lacking an item, date or type are left behind, since the new table refuses NULL and
        // an empty id or type says nothing.
        if (!item || item->empty() || !date || !type || type->empty()) continue;
        const auto eventType = ParseEnum<StoreEventRow::StoreEventType>(*type);
        // Throwing here ends Execute before DropStoreHistoryTable, so an event type that cannot be
        // parsed does not cost the player the old table.
        if (!eventType) throw std::invalid_argument("An unknown shop event: " + *type);
        StoreEventRow old;
        old.ItemId = *item;
        old.EventDate = *date;
        old.EventType = *eventType;
        const ShopEventRow event = old.ToShopEventData();
        database.Write(Database::InsertInto("shop_history")
                           .Columns({"item_id", "event_date", "event_type"})
                           .AddValues({event.Id, event.Date, event.Type}));
    }
}

void CreateShopHistoryTable::DropStoreHistoryTable(Database& database) {
    database.Write(Database::DropTable("store_history"));
}

// The order protects the data: the new table must exist before the copy, and the old one is
// dropped only when the copy has finished without an exception.
void CreateShopHistoryTable::Execute(Database& database) {
    CreateNewShopHistoryTable(database);
    FillShopHistoryTableFromOldTable(database);
    DropStoreHistoryTable(database);
}

void AddAirportColumnToShopHistory::Execute(Database& database) {
    MigrationUtils::LogFailure("Adding airport id column failed: ", [&] {
        MigrationUtils::AddColumn(database, "shop_history", {"airport_id", Integer});
        // Has no Where, so events recorded before the column existed all get airport 0 instead of
        // NULL.
        database.Write(Database::Update("shop_history").Set("airport_id", 0, Integer));
    });
}

// Creates both reward tables, but only the first can receive a row here.
void CreateRecurringRewardTableMigration::Execute(Database& database) {
    database.Write(Database::CreateTable("recurring_reward", {{"id", Text, kPrimaryKey | kNotNull},
                                                              {"claimed_rewards", Integer, kNotNull},
                                                              {"total_rewards", Integer, kNotNull},
                                                              {"reward_index", Integer, kNotNull},
                                                              {"last_claimed_timestamp", Numeric}}));
    const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance();
    // The manager may be absent or have no auto-planning reward; then the table is created but
    // stays empty.
    if (manager && manager->AutoPlanningRecurringReward()) {
        database.Write(
            Database::InsertInto("recurring_reward")
                .Columns({"id", "claimed_rewards", "total_rewards", "reward_index", "last_claimed_timestamp"})
                .AddValues({manager->AutoPlanningRecurringReward()->Id(), 0, 0, 0, 0}));
    }
    // Created whether or not a reward was entered above. Here the claim time is NOT NULL, unlike
    // in recurring_reward, so a row needs a value for it from the start.
    database.Write(
        Database::CreateTable("shop_recurring_reward_global", {{"id", Text, kPrimaryKey | kNotNull},
                                                               {"streak", Integer, kNotNull},
                                                               {"last_claimed_timestamp", Numeric, kNotNull}}));
}

// Leaves the table empty. The column name order is also an SQL keyword, so handwritten queries on
// this table have to quote it.
void CreateSkipTimeShopTableMigration::Execute(Database& database) {
    database.Write(Database::CreateTable("skip_time_shop", {{"id", Text, kPrimaryKey | kNotNull},
                                                            {"duration", Integer, kNotNull},
                                                            {"remaining", Integer, kNotNull},
                                                            {"order", Integer, kNotNull}}));
}

// The id alone is the primary key, so a consumable has one row in all, not one for each airport;
// airport_id may be NULL.
void CreateConsumableTableMigration::Execute(Database& database) {
    database.Write(Database::CreateTable(
                       "consumable",
                       {{"id", Text, kPrimaryKey | kNotNull}, {"amount", Integer, kNotNull}, {"airport_id", Integer}})
                       .IfNotExists());
    // Must follow the create, as the consumables being moved need the table to be there.
    OpenedSave().MigrateConsumablesForInitializedAirports();
}

void CreateArchivesTableMigration::AddFinancialOperationArchivingColumns(Database& database) {
    // Leaves early if the column exists, so a month already stored is not set back to 0 by the
    // update below.
    if (DatabaseUtils::HasColumn(database, "date", "financial_operations_archiving_month")) return;
    MigrationUtils::AddColumn(database, "date", {"financial_operations_archiving_month", Integer});
    database.Write(Database::Update("date").Set("financial_operations_archiving_month", 0, Integer));
}

// Fills in nothing, so airlines already in the save have NULL flights until something writes a
// total.
void CreateArchivesTableMigration::AddTotalFlightColumn(Database& database) {
    DatabaseUtils::AddColumnIfNotExists(database, "player_airline", {"total_flights", Integer});
}

// Returns one rowid for each airline and airport pair, in ascending order. Rowids 1 (A, X), 2 (A,
// Y) and 5 (A, X) give 2 and 5. Missing values count as equal in the map, so rows with the same
// airline and no airport fall together.
std::vector<std::int64_t> CreateArchivesTableMigration::FetchPlayerAirlines(Database& database) {
    // Keyed by airline and airport, as the table is, so that the rows of an airline in several airports all stay.
    std::map<std::pair<std::optional<std::string>, std::optional<std::string>>, std::int64_t> rows;
    // ORDER BY rowid together with insert_or_assign makes the highest rowid win for a repeated
    // pair.
    for (const auto& [airline, airport, rowid] :
         database.Read<std::tuple<std::optional<std::string>, std::optional<std::string>, std::int64_t>>(
             "SELECT airline_id, airport_id, rowid FROM player_airline ORDER BY rowid"))
        rows.insert_or_assign({airline, airport}, rowid);
    std::vector<std::int64_t> kept;
    for (const auto& [key, rowid] : rows) kept.push_back(rowid);
    // The map is ordered by airline and airport, so the rowids come out of it unsorted.
    std::ranges::sort(kept);
    return kept;
}

// Adds the columns first, because the SELECT * further down copies rows in the table's final
// layout. A failure is printed and thrown again, so the rows are not rewritten on a half-changed
// table.
void CreateArchivesTableMigration::Execute(Database& database) {
    try {
        AddFinancialOperationArchivingColumns(database);
        AddTotalFlightColumn(database);
    } catch (const std::exception& error) {
        std::cout << error.what() << '\n';
        throw;
    }
    const std::vector<std::int64_t> rows = FetchPlayerAirlines(database);
    // With no airlines there is nothing to copy, and the IN list would be empty.
    if (rows.empty()) return;
    // Writes the chosen rows back into their own table, where OR REPLACE lets a row take the place
    // of the one with its key instead of failing. The rowids are integers, so they go into the
    // text unquoted: 2 and 5 give IN (2, 5). Replaced rows can get new rowids, so the list should
    // not be used after this.
    database.Write("INSERT OR REPLACE INTO player_airline SELECT * FROM player_airline WHERE rowid IN (" +
                   fmt::format("{}", fmt::join(rows, ", ")) + ")");
}

}  // namespace paxhaven::LaterMigrations
