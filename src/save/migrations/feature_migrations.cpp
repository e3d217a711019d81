/*
 * Carries the player's data from older saves into the tables that newer features read: tables are
 * created or widened, then old rows are converted or starting rows are seeded. Each Execute is an
 * entry point that reads the save, combines it in memory with game configuration where needed, and
 * writes through the Database or a Saved table object. Target tables have to exist before rows go
 * into them, and some migrations read what others produced, such as the experience row of the
 * currency table. They may run before a scene is loaded, so the player, the managers and the
 * current airport can be missing and have fallbacks. Some migrations log their errors and return,
 * while others let the exception reach the caller.
 */
#include "save/migrations/feature_migrations.h"
#include "save/migrations/migration_utils.h"

#include <charconv>

#include "airlines/contracts/contract_prerequisite.h"
#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_pass.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "economy/inventory/player_inventory.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "foundation/logging/logs.h"
#include "progression/objectives/airline_objective_data.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/save_table.h"
#include "save/migrations/table_migrations.h"
#include "save/player.h"
#include "save/rows/objective_rows.h"
#include "save/rows/upgrade_rows.h"
#include "save/tables/airline_tables.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/contract_tables.h"
#include "save/tables/currency_table.h"
#include "save/tables/inventory_table.h"
#include "save/tables/progress_table.h"
#include "save/tables/service_order_tables.h"
#include "save/tables/upgrade_tables.h"
#include "save/tables/vehicle_tables.h"
#include "simulation/upgrades/global_upgrade_manager.h"

namespace paxhaven::FeatureMigrations {

namespace {

using enum TypeAffinity;

// The flag is stored as text, and SQL compares text case-sensitively here, hence both spellings;
// NULL stands for rows older than the column. The OR chain has no brackets of its own, so it works
// as a whole WHERE clause but would need brackets before being joined to another condition with
// AND.
constexpr char kNotStashed[] = "stashed is NULL OR stashed = 'False' OR stashed = 'false'";

// Accepts a text only when all of it is one integer that fits 64 bits: "12" gives 12 and "-5"
// gives -5, while "", " 12", "+3", "12.5" and "12abc" give nothing. Callers decide whether nothing
// means skipping the value or stopping the migration.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// The old inventory's rows of one kind, as (id, value) into the kind's own table; nothing when it has none.
template <class Value>
void DispatchItems(Database& database, const std::vector<InventoryItemRow>& rows, std::string_view type,
                   const char* table, const char* column, Value InventoryItemRow::* value) {
    // A Replace rather than an insert, so an id that conflicts with a row already in the table
    // takes the new value instead of failing.
    auto insert = Database::Replace(table).Columns({"id", column});
    bool any = false;
    for (const InventoryItemRow& row : rows) {
        if (row.Type != type) continue;
        // The member pointer picks which field of the old row becomes the value, which lets one
        // function serve both counts and flags.
        insert.AddValues({row.Id, row.*value});
        any = true;
    }
    // With no matching row the statement would have no values to write, so it is not sent.
    if (any) database.Write(insert);
}

}  // namespace

// Turns a wide table with one column per currency into one row per currency: a column x holding 50
// becomes the row ('x', 50). Both layouts use the table name currency, so the old table is renamed
// first to free it, and it stays readable until its contents are copied.
void CurrencyTableMigration::Execute(Database& database) {
    database.Write(Database::AlterTable("currency").RenameTable("currency_old"));
    Saved<CurrencyTable>().CreateCurrencyTable();

    // Only the currencies that the old table has a column for: those that came later have no amount to carry over.
    std::vector<std::string> names;
    for (const auto& [id, currency] : CurrencyManager::Currencies())
        if (DatabaseUtils::HasColumn(database, "currency_old", id)) names.push_back(id);
    // Without a matching column there is nothing to select, and a SELECT needs at least one
    // expression. The experience is still handled below in that case.
    if (!names.empty()) {
        std::vector<sql::SelectColumnExpression> columns;
        for (const std::string& name : names) columns.emplace_back(sql::ColumnName(name));
        std::vector<CurrencyRow> rows;
        for (const auto& row : database.Read<std::vector<std::string>>(sql::Select(columns).From("currency_old"))) {
            for (std::size_t column = 0; column < row.size() && column < names.size(); ++column) {
                // The values are read as text and parsed here, so one unreadable amount drops that
                // currency alone and the others are still carried over.
                const std::optional<std::int64_t> amount = ParseInteger(row[column]);
                if (!amount) continue;
                std::string id = names[column];
                // The column is selected under the name as configured, but the new table stores
                // the id without double quotes.
                std::erase(id, '"');
                rows.push_back({.Id = id, .Value = *amount});
            }
            Saved<CurrencyTable>().SavePlayerCurrencies(rows);
        }
    }
    // A table without its row has no experience to carry over either: stopping here would refuse the save for good.
    if (database.ReadOne<std::int64_t>("SELECT count(*) FROM currency_old").value_or(0) == 0) {
        database.Write(Database::DropTable("currency_old"));
        return;
    }
    const std::string experience =
        database.ReadOne<std::string>("SELECT experience FROM currency_old").value_or(std::string());
    // Experience is stricter than the currencies: a text that is not an integer throws. The throw
    // comes before the DROP below, so at that point currency_old has not been removed by this
    // code.
    const std::optional<std::int64_t> amount = ParseInteger(experience);
    if (!amount) throw std::invalid_argument("The old experience is not a number: '" + experience + "'");
    // Experience becomes an ordinary row with the id 'experience', which is where
    // LevelBalancingMigration later looks it up.
    database.Write(Database::Replace("currency").Columns({"id", "value"}).AddValues({"experience", *amount}));
    database.Write(Database::DropTable("currency_old"));
}

// Creates the depot, the inspection building and the vehicle table, then widens the tables that
// are already in the save. An exception from any step goes to the caller and leaves the later
// steps undone.
void VehicleDepotAndInspectionMigration::Execute(Database& database) {
    database.Write(BuildableTables::Definition("vehicle_depot"));
    database.Write(
        TableMigrations::EquipmentLayout("inspection_building").AddColumn({"assigned_truck_count", Integer}));
    MigrationUtils::AddColumn(database, "flight_performance", {"inspection_percentage", Real});
    MigrationUtils::AddColumn(database, "flight_performance", {"delivered_inspection", Integer});
    Saved<VehicleTable>().CreateVehicleTable();
    // The list names tables that this method expects to find in the save; the depot and the
    // inspection building created above are not among them. The ramp entry supplies the index that
    // AddRampIdColumnMigration copies.
    for (const char* table : {"checkin_desk", "security_gate", "police_control", "boarding_desk",
                              "general_aviation_ramp", "taxiway", "runway", "shop", "fuel_station", "fuel_depot",
                              "catering_building", "atc", "administrative_building", "ramp", "worksite"})
        MigrationUtils::AddColumn(database, table, {"equipment_index", Integer});
    // The table is created whether or not a manager exists. Without one it gets no starting rows
    // from this migration.
    Saved<UpgradeTables>().CreateGlobalUpgradeTable();
    // The save holds one game, which becomes the first airport's when saves keep several; no airport is loaded yet.
    if (const Ref<GlobalUpgradeManager>& manager = GlobalUpgradeManager::Instance()) {
        Saved<UpgradeTables>().AddGlobalUpgrades(manager->StartingRows(0));
    }
}

// Splits the single inventory table into one table per kind of item. The three new tables are
// created before the old one is read, so they exist even when that read fails or finds no rows.
void InventoryToSeparateTablesMigration::Execute(Database& database) {
    InventoryTable& inventory = Saved<InventoryTable>();
    inventory.CreateBuildableInventoryTable();
    inventory.CreateBlueprintInventoryTable();
    inventory.CreateVehicleInventoryTable();
    std::vector<InventoryItemRow> rows;
    try {
        // If the old table cannot be read, the error is logged and the method returns, leaving the
        // new tables as they were just created.
        rows = database.Read<InventoryItemRow>(Database::Select<InventoryItemRow>().From("inventory"));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return;
    }
    if (rows.empty()) return;
    // Each call scans the whole list and takes the rows of its own type, so the order of the three
    // does not matter. A row of another type is copied nowhere, and the old inventory table is
    // left in place.
    DispatchBuildableInventoryItems(database, rows);
    DispatchBlueprintInventoryItems(database, rows);
    DispatchVehicleInventoryItems(database, rows);
    // Before the first scene there is no player: the loading restores the inventories then.
    if (Player::Instance()) Player::Instance()->RestoreInventory();
}

void InventoryToSeparateTablesMigration::DispatchBuildableInventoryItems(Database& database,
                                                                         const std::vector<InventoryItemRow>& rows) {
    DispatchItems(database, rows, "Buildable", "buildable_inventory", "count", &InventoryItemRow::Stack);
}

void InventoryToSeparateTablesMigration::DispatchBlueprintInventoryItems(Database& database,
                                                                         const std::vector<InventoryItemRow>& rows) {
    // Blueprints carry Available into activated, whereas buildables and vehicles carry Stack into
    // count.
    DispatchItems(database, rows, "Blueprint", "blueprint_inventory", "activated", &InventoryItemRow::Available);
}

void InventoryToSeparateTablesMigration::DispatchVehicleInventoryItems(Database& database,
                                                                       const std::vector<InventoryItemRow>& rows) {
    DispatchItems(database, rows, "Vehicle", "vehicle_inventory", "count", &InventoryItemRow::Stack);
}

// Does two independent things: it gives a stair truck to a save that has a depot in place, then
// adds the own_stair_trucks prerequisite to contracts whose aircraft needs such a truck. The
// second part runs even when no truck was given.
void StairTruckMigration::Execute(Database& database) {
    const std::optional<std::string> depot = database.ReadOne<std::string>(
        Database::Select({"buildable_uid"}).From("vehicle_depot").Where(kNotStashed).Limit(1));
    // The vehicle row has to name the depot it belongs to, so a save with no depot, or only
    // stashed ones, gets no truck.
    if (depot) {
        // The date as the save held it then, one game and no airport; the save's reader asks for an airport.
        const std::int64_t saved =
            database.ReadOne<std::optional<std::int64_t>>("SELECT game_date FROM date ORDER BY rowid DESC LIMIT 1")
                .value_or(std::nullopt)
                .value_or(0);
        // The statement names no columns, so its six values are matched by position: the vehicle
        // table must have exactly six columns in this order when the migration runs. The date
        // falls back to 0 both when the date table is empty and when its last row holds NULL.
        database.Write(
            {"INSERT INTO vehicle VALUES (?, ?, ?, ?, NULL, 2)", "free_stair_truck", "StairTruck", saved, *depot});
    }
    // The save's contracts and airlines are read in the columns that they had then, before the airports.
    struct Contract {
        std::string Id, Airline;
    };
    std::vector<Contract> kept;
    for (const auto& [id, airline, model] : database.Read<std::tuple<std::string, std::string, std::string>>(
             "SELECT contract_id, airline_id, aircraft_model FROM contract")) {
        // A contract whose aircraft model the game data no longer knows is passed over instead of
        // stopping the migration.
        const Ref<AircraftModel> aircraft = GameData::GetAircraft(model);
        if (aircraft && aircraft->NeedsStairTruck()) kept.push_back({id, airline});
    }
    // Returning here avoids an insert without values, and also means that relationships are read
    // only when a contract needs them.
    if (kept.empty()) return;
    const auto relationships = database.Read<std::pair<std::string, std::optional<int>>>(
        "SELECT airline_id, relationship FROM player_airline ORDER BY rowid");
    // Rows are gathered here and written once after the loop. If any contract lacks its airline,
    // parameter or player airline, the throw comes before that write and no prerequisite is
    // stored, although the truck may already have been.
    auto insert =
        Database::InsertInto("contract_prerequisite").Columns({"contract_id", "prerequisite_id", "prerequisite_value"});
    for (const Contract& contract : kept) {
        const Ref<Airline> airline = GameData::GetAirline(contract.Airline);
        if (!airline) throw std::runtime_error("No airline " + contract.Airline + " for " + contract.Id);
        const auto& parameters = airline->ContractPrerequisiteParameters();
        // An airline's parameters cover several prerequisites, and an entry may have none set, so
        // the pointer is tested before its id is compared.
        const auto parameter = std::ranges::find_if(parameters, [](const AirlineContractPrerequisiteParameters& p) {
            return p.GetContractPrerequisite() && p.GetContractPrerequisite()->Id() == "own_stair_trucks";
        });
        if (parameter == parameters.end())
            throw std::runtime_error("The airline " + contract.Airline + " has no own_stair_trucks parameter");
        const auto row =
            std::ranges::find(relationships, contract.Airline, &std::pair<std::string, std::optional<int>>::first);
        // The search returns the first match in rowid order, so with repeated airlines the
        // earliest row counts. A missing airline stops the migration, whereas a NULL relationship
        // is taken as 0 below.
        if (row == relationships.end()) throw std::runtime_error("No player airline " + contract.Airline);
        // The number of trucks asked for depends on the relationship: an airline with a stored
        // value of 40 gets GetVariable(40), and one with NULL gets GetVariable(0).
        insert.AddValues({contract.Id, "own_stair_trucks", parameter->GetVariable(row->second.value_or(0))});
    }
    database.Write(insert);
}

void AddRunwayAsphaltUpgradeRowMigration::Execute(Database& database) {
    // A save without a runway in place has nothing to upgrade, and must still start.
    const auto runway = database.ReadOne<std::pair<std::string, std::int64_t>>(
        Database::Select({"buildable_uid", "activation_game_date"}).From("runway").Where(kNotStashed).Limit(1));
    if (!runway) return;
    EquipmentUpgradeRow row;
    // Gives the first runway found its starting upgrade row at level 0, dated with the runway's
    // own activation date and not with the time of the migration.
    row.UpgradeId = "runway_asphalt_info";
    row.BuildableUid = runway->first;
    row.Level = 0;
    row.Timestamp = runway->second;
    Saved<UpgradeTables>().AddEquipmentUpgrades({row});
}

// The progress table has to be created first, because the step after it only updates row 1 and
// would change nothing if that row were absent.
void LevelBalancingMigration::Execute(Database& database) {
    Saved<PlayerProgressTable>().CreatePlayerProgressTable();
    UpdatePlayerLevelTable(database);
}

void LevelBalancingMigration::UpdatePlayerLevelTable(Database& database) {
    // Settings are tried in order: the old curve kept for migrations, then the live manager's,
    // then the asset itself. The old curve comes first because the same experience can mean a
    // different level under newer settings.
    Ref<PlayerLevelSettings> settings = GetOldSettings();
    if (!settings && PlayerLevelManager::Instance()) settings = PlayerLevelManager::Instance()->Settings();
    // Before the first scene, the settings that the manager is given.
    if (!settings) settings = Assets::Load<PlayerLevelSettings>("economy/PlayerLevelSettings");
    const std::int64_t experience = GetOldPlayerExperience(database);
    // The level is derived from the experience and the ratio from both, so the three values
    // written below agree with each other under one set of settings.
    const int level = settings->GetLevelFromXP(experience);
    const float ratio = settings->GetLevelProgressRatio(level, experience);
    database.Write(Database::Update("player_progress")
                       .Set("current_xp", experience, Integer)
                       .Set("current_lvl", level, Integer)
                       .Set("current_lvl_progress_ratio", ratio, Real)
                       .Where("rowid = 1"));
}

Ref<PlayerLevelSettings> LevelBalancingMigration::GetOldSettings() {
    // Find may come back empty, which the caller answers with its own fallbacks.
    return Assets::Find<PlayerLevelSettings>("Migrations/PlayerLevelSettings_v1.00.1000");
}

std::int64_t LevelBalancingMigration::GetOldPlayerExperience(Database& database) {
    // Reads the one-row-per-currency layout, so CurrencyTableMigration must have run before. A
    // save without an experience row starts from 0.
    return database.ReadOne<std::int64_t>("SELECT value FROM currency WHERE id = 'experience' LIMIT 1").value_or(0);
}

// Puts the liveries of already collected pass rewards into the aircraft inventory. Every pass and
// aircraft reward in the configuration is compared with the collected rows of the save, and the
// resulting items are written together at the end.
void ForceCollectAirlinePassLiveriesMigration::Execute(Database& database) {
    std::vector<AircraftItemSave> items;
    for (const Ref<AirlinePassConfig>& pass : GameData::Get().AllAirlinePasses) {
        const auto collected = Saved<AirlineTables>().FetchAirlinePassCollectedRewards(pass->Id());
        for (const RankedRewardConfigDataContainer& reward : pass->Rewards()) {
            if (reward.GetRewardType() != RewardType::AircraftModel) continue;
            const bool wasCollected = std::ranges::any_of(collected, [&](const AirlinePassRewardRow& row) {
                // The rank is the part after the last underscore, or the whole id when there is
                // none: "some_pass_12" gives 12 and "7" gives 7. An id such as "some_pass" has no
                // number there and throws, which happens before anything is written.
                const std::size_t underscore = row.RewardId.rfind('_');
                const std::string_view rank = underscore == std::string::npos
                                                  ? row.RewardId
                                                  : std::string_view(row.RewardId).substr(underscore + 1);
                const std::optional<std::int64_t> number = ParseInteger(rank);
                if (!number) throw std::invalid_argument("A collected reward without a rank: " + row.RewardId);
                return *number == reward.Rank();
            });
            if (!wasCollected) continue;
            const Ptr<AircraftModelReward> aircraft = reward.GetReward<AircraftModelReward>();
            // Without a livery there is nothing to put in the inventory, so such a reward is
            // passed over even though it was collected.
            if (!aircraft || !aircraft->GetLivery()) continue;
            const Ref<Livery>& livery = aircraft->GetLivery();
            AircraftItemSave item;
            item.Id = livery->Id();
            item.AirlineId = livery->AirlineId();
            // A livery with no aircraft model is still added, with an empty model id.
            item.AircraftModelId = livery->GetAircraftModel() ? livery->GetAircraftModel()->Id() : std::string();
            items.push_back(item);
        }
    }
    // Replace lets a livery that conflicts with one already in the inventory overwrite it instead
    // of failing the whole write.
    if (!items.empty()) database.Write(Database::Replace("aircraft_inventory").Entities(items));
}

// Marks the rewards of completed contracts that ended Poor or VeryPoor as collected, then gives
// contracts in Breakdown an end date taken from their flights. The completed flag is text, so both
// spellings of true are matched.
void CollectPreviousBadContractsMigration::Execute(Database& database) {
    database.Write(
        Database::Update("player_contract")
            .Set("reward_collected", true)
            .Where("(completed = 'true' OR completed = 'True') AND completion_status IN ('Poor','VeryPoor')"));
    const auto contracts = database.Read<std::string>(
        Database::Select({"contract_id"}).From("player_contract").Where("state = 'Breakdown'"));
    for (const std::string& contract : contracts) {
        // The id comes from the file: it is bound, never spliced into the statement.
        const std::optional<std::int64_t> end =
            database
                .ReadOne<std::optional<std::int64_t>>(
                    {"SELECT MAX(start_datetime) FROM flight WHERE contract_id = ?", contract})
                .value_or(std::nullopt);
        // A contract that broke down before its first flight keeps the end date that it has.
        if (!end) continue;
        database.Write(
            Database::Update("player_contract").Set("end_datetime", *end, Integer).Where("contract_id = ?", contract));
    }
}

// The three steps share one try block, so a failure in one skips those after it; the error is
// logged and does not reach the caller. What earlier steps wrote is not undone here.
void LuggageServiceMigration::Execute(Database& database) {
    try {
        AddLuggageServiceFlightPerformanceColumns(database);
        AddBaggageCarouselTable(database);
        AddLuggageServiceGlobalUpgrades(database);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[Database] Luggage service database migration failed: {0}", error.what()));
    }
}

void LuggageServiceMigration::AddLuggageServiceFlightPerformanceColumns(Database& database) {
    MigrationUtils::AddColumn(database, "flight_performance", {"luggage_unload_percentage", Real});
    MigrationUtils::AddColumn(database, "flight_performance", {"luggage_load_percentage", Real});
    MigrationUtils::AddColumn(database, "flight_performance", {"delivered_luggage_unload", Integer});
    MigrationUtils::AddColumn(database, "flight_performance", {"delivered_luggage_load", Integer});
    MigrationUtils::AddColumn(database, "flight_performance", {"aircraft_luggages", Integer});
}

void LuggageServiceMigration::AddBaggageCarouselTable(Database& database) {
    database.Write(TableMigrations::EquipmentLayout("baggage_carousel"));
}

void LuggageServiceMigration::AddLuggageServiceGlobalUpgrades(Database& database) {
    // Both upgrades start at level 1 with timestamp 0, so they carry no real purchase time.
    AddGlobalUpgrades({{.UpgradeId = "luggage_cart_level", .Level = 1, .Timestamp = 0},
                       {.UpgradeId = "belt_loader_level", .Level = 1, .Timestamp = 0}},
                      database);
}

void LuggageServiceMigration::AddGlobalUpgrades(const std::vector<UpgradeRow>& rows, Database& database) {
    // The columns are named explicitly, and without an airport, so this works on a global_upgrade
    // table that has no airport_id. CabinCleaningMigration has its own version for the table that
    // does.
    auto insert = Database::InsertInto("global_upgrade").Columns({"upgrade_id", "level", "timestamp"});
    for (const UpgradeRow& row : rows) insert.AddValues({row.UpgradeId, row.Level, row.Timestamp});
    database.Write(insert);
}

// Compares the unlock conditions in the configuration with those in the save and inserts the
// missing ones for one airport. An exception is logged and the migration ends without passing it
// on.
void UnlockConditionExistingAirline::Execute(Database& database) {
    try {
        const std::vector<std::string> present = database.Read<std::string>(
            "SELECT objective_id FROM airline_unlock_objective WHERE objective_id IS NOT NULL");
        // Before the save is open the start-up airport answers for the current one, so the airport that the
        // conversion has just recorded as the last one played is taken instead: the old game goes on there.
        const std::optional<int> visited =
            database.ReadOne<int>("SELECT value FROM player_statistics WHERE id = 'last_airport_visited'");
        // The fallback to Airport::Current applies only when the statistic has no row. A recorded
        // id that the game data does not know gives null, which throws below and so skips the
        // insertion.
        const Ref<AirportData> current = visited ? GameData::GetAirport(*visited) : Airport::Current();
        if (!current) throw std::runtime_error("No current airport");
        const std::vector<AirlineObjectiveRow> rows = GetMissingUnlockConditions(present, current->DatabaseId());
        if (!rows.empty()) database.Write(Database::InsertInto("airline_unlock_objective").Entities(rows));
    } catch (const std::exception& error) {
        Logs::SaveMigration.Error().Write(std::string("Skipped Unlock conditions creation with exception: ") +
                                          error.what());
    }
}

std::vector<AirlineObjectiveRow> UnlockConditionExistingAirline::GetMissingUnlockConditions(
    const std::vector<std::string>& present, int airportId) {
    std::vector<AirlineObjectiveRow> rows;
    for (const Ref<Airline>& airline : GameData::Get().AllAirlines) {
        for (const Ref<AirlineObjectiveData>& condition : airline->UnlockConditionsFirstAirport()) {
            // Presence is judged by objective id alone, without regard to airline or airport: a
            // condition already stored for another airport is not added again.
            if (!condition || UnlockConditionExist(condition->Id(), present)) continue;
            AirlineObjectiveRow row;
            row.ObjectiveId = condition->Id();
            row.AirlineId = airline->Id();
            // The rows of one run all get the same airport, the one chosen in Execute.
            row.AirportId = airportId;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

bool UnlockConditionExistingAirline::UnlockConditionExist(const std::string& objectiveId,
                                                          const std::vector<std::string>& present) {
    return std::ranges::find(present, objectiveId) != present.end();
}

// Adds the building, its orders and its truck upgrade for a save that already keeps several
// airports apart. It needs the airport table and the airport_id column of global_upgrade, so it
// has to come after the conversion that introduces them.
void CabinCleaningMigration::Execute(Database& database) {
    database.Write(TableMigrations::EquipmentLayout("cabin_cleaning_building")
                       .AddColumn({"current_garbage", Real})
                       .AddColumn({"assigned_truck_count", Integer})
                       .AddColumn({"airport_id", Integer}));
    database.Write(Database::CreateTable("garbage_clean_order", {{"delivery_time", Integer},
                                                                 {"garbage_clean_quantity", Integer},
                                                                 {"time_reduction", Integer},
                                                                 {"airport_id", Text}}));
    // The ids are read into a list before the loop starts writing. Each airport gets one order and
    // one upgrade at level 1: airports 0 and 2 give two orders and two upgrade rows, while an
    // empty airport table gives none.
    for (const int airportId : database.Read<int>("SELECT airport_id FROM airport")) {
        Saved<ServiceOrderTables>().AddGarbageCleanOrder(airportId);
        GlobalUpgradeRow row;
        row.UpgradeId = "cabin_cleaning_building_truck_level";
        row.Level = 1;
        row.Timestamp = 0;
        row.AirportId = airportId;
        AddGlobalUpgrades({row}, database);
    }
    // These columns do not depend on the airports and are added even when the loop had nothing to
    // do. There is no catch here, so a failure reaches the caller.
    MigrationUtils::AddColumn(database, "flight_performance", {"cabin_cleaning_percentage", Real});
    MigrationUtils::AddColumn(database, "flight_performance", {"delivered_cabin_cleaning", Integer});
    MigrationUtils::AddColumn(database, "flight_performance", {"aircraft_garbage", Integer});
    MigrationUtils::AddColumn(database, "current_flight", {"garbage_given", Real});
}

void CabinCleaningMigration::AddGlobalUpgrades(const std::vector<GlobalUpgradeRow>& rows, Database& database) {
    // Includes airport_id, unlike the luggage version, so that the same upgrade id can be stored
    // once per airport.
    auto insert = Database::InsertInto("global_upgrade").Columns({"upgrade_id", "level", "timestamp", "airport_id"});
    for (const GlobalUpgradeRow& row : rows) insert.AddValues({row.UpgradeId, row.Level, row.Timestamp, row.AirportId});
    database.Write(insert);
}

}  // namespace paxhaven::FeatureMigrations
