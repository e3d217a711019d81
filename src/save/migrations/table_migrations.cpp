/*
 * Creates the tables that later features need and rebuilds tables whose columns have to change
 * type or disappear. Most migrations here write fixed SQL definitions to the database they are
 * given, while some ask a table class reached through Saved to create its own table. SQLite
 * changes a table's columns only in narrow ways, so a rebuild makes a table with the wanted
 * definition, copies the rows by column name and drops the old table. No method opens a
 * transaction: they rely on the migration run for that, and for the foreign key and rename
 * settings.
 */
#include "save/migrations/table_migrations.h"

#include "airlines/liveries/livery_directory.h"
#include "engine/core/log.h"
#include "save/gateway/database_user_save.h"
#include "save/gateway/save_table.h"
#include "save/migrations/migration_utils.h"
#include "save/tables/airline_tables.h"
#include "save/tables/airport_tables.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/funnel_tables.h"
#include "save/tables/inventory_table.h"
#include "save/tables/shop_history_table.h"
#include "save/tables/vehicle_tables.h"

namespace paxhaven::TableMigrations {

namespace {

using enum TypeAffinity;
using sql::kNotNull;
using sql::kPrimaryKey;
using sql::kUnique;
// NOT NULL is stated beside the primary key because SQLite otherwise accepts NULL in a text
// primary key.
constexpr unsigned kKey = kPrimaryKey | kNotNull | kUnique;

/// The flight's columns once its destination was no longer stored.
sql::CreateTable FlightWithoutDestination(const sql::TableName& name) {
    // Serves two migrations: one builds it under a temporary name, the other builds it as flight
    // with two more columns. Both copy rows by these names, so each of the ten columns must
    // already exist in the flight table, and a column that is not listed is lost with its values.
    return Database::CreateTable(name, {{"flight_id", Text, kKey},
                                        {"contract_id", Text},
                                        {"ramp_uid", Text},
                                        {"start_datetime", Integer},
                                        {"real_start_time", Integer},
                                        {"real_end_time", Integer},
                                        {"cancelled", Text},
                                        {"runway_wear", Real},
                                        {"taxiway_wear", Real},
                                        {"ramp_wear", Real}});
}

}  // namespace

// Builds the statement without running it; the caller passes it to Write. Of the 22 columns,
// buildable_uid, prefab_id and stashed refuse NULL, so an insert has to supply those three. The
// rest may stay NULL, such as skin_id.
sql::CreateTable EquipmentLayout(std::string_view table) {
    return Database::CreateTable(std::string(table), {{"buildable_uid", Text, kKey},
                                                      {"prefab_id", Text, kNotNull},
                                                      {"skin_id", Text},
                                                      {"position_x", Real},
                                                      {"position_y", Real},
                                                      {"position_z", Real},
                                                      {"rotation_x", Real},
                                                      {"rotation_y", Real},
                                                      {"rotation_z", Real},
                                                      {"construction_irl_start_time", Integer},
                                                      {"construction_irl_end_time", Integer},
                                                      {"activation_game_date", Integer},
                                                      {"default_buildable", Text},
                                                      {"builder_status", Text},
                                                      {"stashed", Text, kNotNull},
                                                      {"stashed_date", Integer},
                                                      {"equipment_index", Integer},
                                                      {"wear_percentage", Real},
                                                      {"wear_resistance", Integer},
                                                      {"closed", Text},
                                                      {"closed_date", Integer},
                                                      {"performance_ranking", Text}});
}

// Takes its definition from BuildableTables and not from EquipmentLayout, so a change to that
// function also changes the table that an old save receives here.
void CreateWorksiteTableMigration::Execute(Database& database) {
    database.Write(BuildableTables::CreateEquipmentTableWithoutIndex("worksite"));
}

// The given database is left unused. The table is created through Saved, so Saved must lead to the
// save being migrated, or the work falls outside the transaction that the run has opened. The
// other migrations here that leave their parameter unnamed depend on the same condition.
void CreateTemporaryWorkersTableMigration::Execute(Database&) {
    Saved<WorkerTables>().CreateTemporaryWorkersTable();
}

void CreateAirlinePassRewardTableMigration::Execute(Database& database) {
    // Has no key, so one airline pass can own many reward rows, and the table does not refuse an
    // identical row.
    database.Write(Database::CreateTable(
        "airline_pass_reward", {{"airline_pass_id", Text, kNotNull}, {"reward_id", Text}, {"reward_type", Text}}));
    // The column may be NULL. SQLite refuses to add a NOT NULL column that has no default value to
    // an existing table.
    MigrationUtils::AddColumn(database, "player_airline", {"airline_pass_experience", Integer});
}

void CreateStoreHistoryTableMigration::Execute(Database&) {
    Saved<ShopHistoryTable>().CreateStoreHistoryTable();
}

void CreateBuildableSkinInventoryTableMigration::Execute(Database&) {
    Saved<InventoryTable>().CreateBuildableSkinInventoryTable();
}

// Extends three existing tables and creates two new ones. Totals per airline go to player_airline,
// figures per flight to flight_performance, and figures per flight and service to a table of their
// own.
void PaxSatisfactionMigration::Execute(Database& database) {
    MigrationUtils::AddColumn(database, "player_airline", {"total_pax", Integer});
    MigrationUtils::AddColumn(database, "player_airline", {"average_pax_satisfaction", Real});
    // One call per name, because a SQLite ALTER TABLE statement adds a single column.
    for (const char* name : {"pax_satisfaction_total", "pax_satisfaction_density", "pax_satisfaction_pathfinding",
                             "pax_satisfaction_speed"})
        MigrationUtils::AddColumn(database, "flight_performance", {name, Real});
    // The flight and the service tag are required, but the average may be NULL. The pair is not a
    // key, so it is up to the writer to avoid a second row for the same flight and service.
    database.Write(Database::CreateTable(
        "flight_performance_service_satisfaction",
        {{"flight_id", Text, kNotNull}, {"service_tag", Text, kNotNull}, {"average_pax_satisfaction", Real}}));
    database.Write(BuildableTables::CreateEquipmentTable("pax_service"));
    MigrationUtils::AddColumn(database, "flight_performance_objective_completion",
                              {"objective_progression_json", Text});
}

// The three tables declare neither a key nor a reference to flight. Repeated rows are accepted,
// and deleting a flight does not delete its rows here. All columns are NOT NULL, so a row has to
// be complete when it is inserted.
void PaxOverviewMigration::Execute(Database& database) {
    database.Write(Database::CreateTable("flight_performance_pax_thought", {{"flight_id", Text, kNotNull},
                                                                            {"thought_target", Text, kNotNull},
                                                                            {"thought_area", Text, kNotNull},
                                                                            {"thought_satisfaction", Text, kNotNull},
                                                                            {"thought_count", Integer, kNotNull}}));
    database.Write(Database::CreateTable(
        "flight_performance_pax_spending",
        {{"flight_id", Text, kNotNull}, {"service_tag", Text, kNotNull}, {"service_amount", Integer, kNotNull}}));
    database.Write(Database::CreateTable(
        "flight_performance_pax_needs",
        {{"flight_id", Text, kNotNull}, {"service_tag", Text, kNotNull}, {"service_score", Real, kNotNull}}));
}

void CreateLiveEventTableMigration::Execute(Database& database) {
    MigrationUtils::LogFailure("Failed to create LiveEvent table: ", [&] {
        // The key allows one row per id. The active column may be NULL, so a reader has to be
        // ready for a missing state.
        database.Write(Database::CreateTable("live_event", {{"id", Text, kKey}, {"active", Text}}));
    });
}

void CreateAircraftInventoryTableMigration::Execute(Database&) {
    Saved<InventoryTable>().CreateAircraftInventoryTable();
    Saved<InventoryTable>().CreateAircraftInventoryTable();
}

// Gets the whole equipment layout at once, including the wear, stash and closing columns.
void CreatePlaneHangarTableMigration::Execute(Database& database) {
    MigrationUtils::LogFailure("Table PlaneHangar creation: ",
                               [&] { database.Write(EquipmentLayout("plane_hangar")); });
}

// One achievement can have several rows, one per objective. With the key below, ("a", 10) and
// ("a", 50) can stand side by side, while a second ("a", 10) is refused.
void CreateAchievementTableMigration::Execute(Database& database) {
    auto table = Database::CreateTable("achievements", {{"id", Text, kNotNull},
                                                        {"objective", Integer, kNotNull},
                                                        {"progress", Integer, kNotNull},
                                                        {"collected", Text, kNotNull},
                                                        {"completion_date", Text}});
    database.Write(table.PrimaryKey({"id", "objective"}));
}

void CreateStoreAdsTableMigration::Execute(Database& database) {
    // Numeric affinity turns text that looks like a number into one: '1' is stored as 1, while
    // 'abc' stays text.
    database.Write(Database::CreateTable("store_ads", {{"id", Text, kKey}, {"value", Numeric}}).IfNotExists());
    // Gives the table its first row, with the value 0. Since id is the key, there can be no second
    // row for this entry.
    database.Write(
        Database::InsertInto("store_ads").Columns({"id", "value"}).AddValues({"unclaimed_luggage_ad_collected", 0}));
}

void CreateVehicleInventoryTableMigration::Execute(Database&) {
    Saved<InventoryTable>().CreateVehicleInventoryTable();
}

// IF NOT EXISTS leaves a table that is already there untouched, even if its columns differ from
// the ones listed here.
void CreateAircraftLiveryTablesMigration::Execute(Database& database) {
    database.Write(
        Database::CreateTable("aircraft_livery_inventory", {{"id", Text, kKey}, {"count", Integer, kNotNull}})
            .IfNotExists());
    // The key is the airline together with the aircraft model, so a pair has one livery at most.
    // ("x", "m1") and ("x", "m2") may name different liveries, but a second ("x", "m1") is
    // refused.
    database.Write(Database::CreateTable("aircraft_livery_by_airline_directory", {{"airline_id", Text, kNotNull},
                                                                                  {"aircraft_model_id", Text, kNotNull},
                                                                                  {"livery_id", Text, kNotNull},
                                                                                  {"random_mode", Text, kNotNull}})
                       .IfNotExists()
                       .PrimaryKey({"airline_id", "aircraft_model_id"}));
    // Progress is kept per objective and livery, so the same objective id can advance separately
    // for two liveries.
    database.Write(Database::CreateTable("livery_objective", {{"id", Text, kNotNull},
                                                              {"livery_id", Text, kNotNull},
                                                              {"progress", Integer, kNotNull},
                                                              {"collected_count", Integer, kNotNull},
                                                              {"skipped_count", Integer, kNotNull},
                                                              {"collected", Text, kNotNull}})
                       .IfNotExists()
                       .PrimaryKey({"id", "livery_id"}));
    // Stands last so that the three tables exist when the manager is initialized.
    LiveryManager::Instance().Initialize();
}

// The key is set on the table and not on the column. It makes id unique by itself, so the column
// needs no unique flag.
void CreateLicenceTableMigration::Execute(Database& database) {
    database.Write(Database::CreateTable("licence_screen", {{"id", Text, kNotNull}, {"state", Text, kNotNull}})
                       .PrimaryKey({"id"}));
}

// Runs second among the classes of NewGamePlus, so it meets the save after
// NewGamePlusAirportIdMigration has changed it.
void CreateDurevAdUzudiTableMigration::Execute(Database&) {
    Saved<DurevAdUzudiTable>().CreateAndInitDurevAdUzudiTable();
}

void CreateAirlineEventTableMigration::Execute(Database& database) {
    MigrationUtils::LogFailure("Failed to create AirlineEvent table: ", [&] {
        database.Write(Database::CreateTable("airline_event", {{"id", Text, kKey}, {"active", Text}}));
    });
}

// With a single column, the presence of a row is all that the table can tell. The key refuses a
// second row for the same instance_id.
void CreateShopGrantTableMigration::Execute(Database& database) {
    database.Write(Database::CreateTable("shop_grant", {{"instance_id", Text, kKey}}));
}

// SQLite cannot change the declared type of a column in place, so the old column is renamed, a
// text column takes its name and the values are copied over.
void PlayerContractHiddenTableTypeFixMigration::Execute(Database& database) {
    // Reads the declared type from the table definition, not from stored values. The upper call
    // makes "integer" and "INTEGER" compare equal.
    const auto type = database.ReadOne<std::string>(
        "SELECT upper(type) FROM pragma_table_info('player_contract') WHERE name = 'hidden'");
    // A column that is already text leaves here with nothing written, so its values are not copied
    // a second time.
    if (type != "INTEGER") return;
    // Has to come before the new column is added, because a table cannot hold two columns called
    // hidden.
    database.Write(Database::AlterTable("player_contract").RenameColumn("hidden", "hidden_old"));
    MigrationUtils::AddColumn(database, "player_contract", {"hidden", Text});
    // Covers all rows, as there is no WHERE. Text affinity converts on storing: the integer 1
    // becomes '1', and NULL stays NULL. The hidden_old column remains in the table.
    database.Write("UPDATE player_contract SET hidden = hidden_old");
}

void DeleteDestinationColumnsFromFlightTableMigration::Execute(Database& database) {
    // The same rebuild as a drop of columns, but inside the migration's transaction: the runner has switched foreign
    // keys off for the whole run.
    const sql::CreateTable kept = FlightWithoutDestination("flight_without_destination");
    std::vector<sql::ColumnName> names;
    // The names come from the new definition and feed both the insert and the select, so the two
    // lists cannot drift apart.
    for (const sql::Column& column : kept.Columns()) names.push_back(column.Name());
    const std::vector<sql::SelectColumnExpression> selected(names.begin(), names.end());
    database.Write(kept);
    database.Write(Database::InsertInto("flight_without_destination")
                       .Columns(names)
                       .SelectStatement(sql::Select(selected).From("flight")));
    // The name flight must be free before the new table can take it, and the rows must be copied
    // before the old table goes. SQLite drops the indexes and triggers of a table along with it.
    database.Write(Database::DropTable("flight"));
    database.Write(Database::AlterTable("flight_without_destination").RenameTable("flight"));
}

void RemoveWrongForeignKeysMigration::Execute(Database& database) {
    database.DisableForeignKeys();
    // Moves the old table aside first, because the definition already bears the final name. For
    // delay: rename it to delay_old, create delay, copy contract_id and delay, then drop
    // delay_old. The two arguments must name the same table, since rows are inserted into the
    // first and the second is what gets created. Each defined column must exist in the old table;
    // a column left out of the definition is lost.
    const auto rebuild = [&](const std::string& table, const sql::CreateTable& definition) {
        database.Write(Database::AlterTable(table).RenameTable(table + "_old"));
        database.Write(definition);
        // By name: a table that gained its columns in another order keeps each value in its own column.
        std::vector<sql::ColumnName> names;
        for (const sql::Column& column : definition.Columns()) names.push_back(column.Name());
        const std::vector<sql::SelectColumnExpression> selected(names.begin(), names.end());
        database.Write(
            Database::InsertInto(table).Columns(names).SelectStatement(sql::Select(selected).From(table + "_old")));
        // Comes after the copy, because delay_old and its like hold the only rows until then.
        database.Write(Database::DropTable(table + "_old"));
    };
    // The definitions in this method carry no REFERENCES clause, which is how the foreign keys
    // disappear: the rows are kept and the constraints are not copied.
    rebuild("delay", Database::CreateTable("delay", {{"contract_id", Text}, {"delay", Integer}}));
    rebuild("wear_value",
            Database::CreateTable(
                "wear_value",
                {{"contract_id", Text}, {"flight_id", Text}, {"equipment_type", Text}, {"wear_value", Integer}}));
    rebuild("contract_prerequisite",
            Database::CreateTable("contract_prerequisite",
                                  {{"contract_id", Text}, {"prerequisite_id", Text}, {"prerequisite_value", Integer}}));
    rebuild("contract_service",
            Database::CreateTable("contract_service", {{"contract_id", Text}, {"service_id", Text}}));
    // Here AddColumn extends the statement being built and alters no table. The ten base columns
    // and these two make twelve, and the copy reads all twelve, so landing_air_path and livery_id
    // must already be in flight.
    rebuild("flight",
            FlightWithoutDestination("flight").AddColumn({"landing_air_path", Text}).AddColumn({"livery_id", Text}));
    database.EnableForeignKeys();
}

}  // namespace paxhaven::TableMigrations
