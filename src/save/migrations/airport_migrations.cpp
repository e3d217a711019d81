/*
 * Moves a save that knew a single airport onto tables whose rows name their airport, then repairs
 * what that move and earlier play left behind. NewGamePlusAirportIdMigration does the main work,
 * and the later steps build on its airport table and its airport_id columns. Old rows are filed
 * under airport 0, while NULL marks what belongs to no single airport. The layout functions are
 * shared between migrations, so changing one changes each step that rebuilds with it. Three of the
 * repairs catch their own exceptions and log them; the others let a failure reach the caller.
 */
#include "save/migrations/airport_migrations.h"

#include <charconv>
#include <map>

#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_pass.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "economy/inventory/blueprint.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/log.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/save_table.h"
#include "save/migrations/migration_utils.h"

namespace paxhaven::AirportMigrations {

// NewGamePlusAirportIdMigration gives each of these tables an airport_id. The names are those in
// force when its loop runs: totals is by then the renamed pax table.
const std::vector<std::string> kTablesWithAirportId = {"administrative_building",
                                                       "atc",
                                                       "baggage_carousel",
                                                       "boarding_desk",
                                                       "catering_building",
                                                       "checkin_desk",
                                                       "decoration",
                                                       "fuel_depot",
                                                       "fuel_station",
                                                       "general_aviation_ramp",
                                                       "inspection_building",
                                                       "pax_service",
                                                       "plane_hangar",
                                                       "police_control",
                                                       "ramp",
                                                       "runway",
                                                       "seat_package",
                                                       "security_gate",
                                                       "shop",
                                                       "taxiway",
                                                       "vehicle_depot",
                                                       "worksite",
                                                       "active_mission",
                                                       "airline_unlock_objective",
                                                       "completed_mission",
                                                       "contract",
                                                       "financial_operation",
                                                       "fuel_order",
                                                       "global_upgrade",
                                                       "buildable_inventory",
                                                       "date",
                                                       "totals",
                                                       "workers",
                                                       "temporary_workers",
                                                       "currency",
                                                       "player_airline",
                                                       "satisfaction",
                                                       "christmas_factory",
                                                       "airport_license"};

namespace {

using enum TypeAffinity;
using sql::kNotNull;

/// The id of the airport that an older save's game becomes.
constexpr char kFirstAirport[] = "beauvais_airport";

// The airport stays nullable here, because every currency but the soft one is stored without an
// airport.
sql::CreateTable CurrencyLayout() {
    return Database::CreateTable("currency", {{"id", Text, kNotNull}, {"value", Integer}, {"airport_id", Integer}});
}

// The key pairs the objective with the airport, so the same objective can be active at two
// airports at once.
sql::CreateTable ActiveMissionLayout() {
    return Database::CreateTable("active_mission", {{"objective_id", Text, kNotNull},
                                                    {"start_datetime", Integer, kNotNull},
                                                    {"progress", Real},
                                                    {"reward_collected", Text},
                                                    {"completed", Text},
                                                    {"start_datetime_irl", Integer},
                                                    {"airport_id", Text}})
        .PrimaryKey({"objective_id", "airport_id"});
}

sql::CreateTable CompletedMissionLayout() {
    return Database::CreateTable("completed_mission", {{"objective_id", Text, kNotNull}, {"airport_id", Text}})
        .PrimaryKey({"objective_id", "airport_id"});
}

// The airport and the extra segments come last here, whereas the old table may have gained
// total_flights after both. That is why this table is copied by column name.
sql::CreateTable PlayerAirlineLayout() {
    return Database::CreateTable("player_airline", {{"airline_id", Text, kNotNull},
                                                    {"relationship", Integer},
                                                    {"relationship_all_time_high", Integer},
                                                    {"active", Text},
                                                    {"unlocked", Text},
                                                    {"contract_count", Integer},
                                                    {"successful_contract_count", Integer},
                                                    {"failed_contract_count", Integer},
                                                    {"airline_pass_experience", Integer},
                                                    {"total_pax", Integer},
                                                    {"average_pax_satisfaction", Real},
                                                    {"total_flights", Integer},
                                                    {"favorite_airline", Text},
                                                    {"airport_id", Integer, kNotNull},
                                                    {"extra_segments", Integer}})
        .PrimaryKey({"airline_id", "airport_id"});
}

/// Like DatabaseUtils::RecreateTable, but the rows are copied by the names of the new columns, so that the old
/// table may hold them in any order.
void RecreateTableByName(Database& database, const std::string& table, const sql::CreateTable& definition) {
    // The old table has to give up its name before the new one can be created under it. Every
    // column of the definition must already exist in the old table, and a column that the
    // definition leaves out is lost when the old table is dropped.
    const std::string oldName = table + "_old";
    std::vector<sql::ColumnName> names;
    for (const sql::Column& column : definition.Columns()) names.push_back(column.Name());
    // The same list, in the same order, serves the insert and the select, so each value lands in
    // the column it came from.
    const std::vector<sql::SelectColumnExpression> selected(names.begin(), names.end());
    database.Write(Database::AlterTable(table).RenameTable(oldName));
    database.Write(definition);
    database.Write(Database::InsertInto(table).Columns(names).SelectStatement(sql::Select(selected).From(oldName)));
    database.Write(Database::DropTable(oldName));
}

// The table name and the name inside the definition must be the same, since the callback creates
// whatever the definition names.
void Rebuild(Database& database, const std::string& table, const sql::CreateTable& definition) {
    DatabaseUtils::RecreateTable(database, table, [&] { database.Write(definition); });
}

// Accepts the text only if all of it is one number that fits an int: "12" gives 12, while "12a",
// an empty text and a number too large give nothing.
std::optional<int> ParseRank(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void EraseAll(std::string& text, std::string_view part) {
    // An empty part is found at position 0 forever and erases nothing, so the loop below would not
    // end.
    if (part.empty()) return;
    // Each search starts again from the front, so a part that forms when its neighbours close up
    // is removed too: taking "ab" out of "aabb" leaves nothing.
    for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}

}  // namespace

// Creates the table without rows; BeauvaisFaroUnlockedStateMigration enters airport 0. The unique
// id allows one row per airport.
void NewGamePlusAirportIdMigration::AddAirportTable(Database& database) {
    database.Write(Database::CreateTable(
        "airport", {{"airport_id", Integer, sql::kUnique | kNotNull}, {"initialized", Text, kNotNull}}));
}

// The order of the steps is fixed by names and columns: totals must be gone before pax takes its
// name, values are read before their table is dropped, and the airport columns must exist before
// the tables are rebuilt around them.
void NewGamePlusAirportIdMigration::Execute(Database& database) {
    // NewGamePlusPatch2 later looks for the worksite under this new id.
    database.Write(Database::Update("worksite")
                       .Set("prefab_id", "beauvais_worksite_expansion_b1_exterior")
                       .Where("prefab_id = ?", "worksite_expansion_01_03_exterior"));

    // Both counts stay 0 when the save has no totals table or when that table is empty.
    std::int64_t commercial = 0, generalAviation = 0;
    if (database.ReadOne<std::string>("SELECT name FROM pragma_table_info('totals') LIMIT 1")) {
        const auto flights = database.ReadOne<std::pair<std::int64_t, std::int64_t>>(
            "SELECT flights_commercial, flights_general_aviation FROM totals");
        // A table that never got its row counted no flight: stopping here would refuse the save at every start.
        if (flights) std::tie(commercial, generalAviation) = *flights;
        // Dropping the table frees its name for pax; the two counts live on only in the variables
        // above.
        database.Write(Database::DropTable("totals"));
    }
    database.Write(Database::AlterTable("pax").RenameTable("totals"));
    MigrationUtils::AddColumn(database, "totals", {"flights_commercial", Integer});
    MigrationUtils::AddColumn(database, "totals", {"flights_general_aviation", Integer});
    // Without a condition the update reaches every row that came over from pax.
    database.Write(Database::Update("totals")
                       .Set("flights_commercial", commercial, Integer)
                       .Set("flights_general_aviation", generalAviation, Integer));

    AddAirportTable(database);

    // The slots are the one value of notifications that is carried over, so they are read before
    // the drop. A missing row stops the migration while that table is still there.
    const std::optional<std::string> slots =
        database.ReadOne<std::string>("SELECT unlocked_planning_slots FROM notifications");
    if (!slots) throw std::runtime_error("The planning slots have no row");
    database.Write(Database::DropTable("notifications"));
    database.Write(Database::CreateTable("global_data_airport_specific",
                                         {{"key", Text}, {"value", Text}, {"airport_id", Integer}}));
    // The slots are filed under the id from the content, but the loop below files the old rows
    // under a plain 0. Both mean the same airport, so this airport's DatabaseId has to be 0.
    const Ref<AirportData> first = GameData::GetAirport(kFirstAirport);
    if (!first) throw std::runtime_error(std::string("The content has no airport ") + kFirstAirport);
    database.Write(Database::InsertInto("global_data_airport_specific")
                       .Columns({"key", "value", "airport_id"})
                       .AddValues({"planning_slots", *slots, first->DatabaseId()}));

    for (const std::string& table : kTablesWithAirportId) {
        // SQLite adds a NOT NULL column only with a default that is not NULL. That default also
        // files the existing rows under airport 0.
        DatabaseUtils::AddColumnIfNotExists(database, table, sql::Column("airport_id", Integer, kNotNull).Default(0));
        // A table made by a later creator had the column already, and the old game's rows left it empty.
        database.Write(Database::Update(table).Set("airport_id", 0, Integer).Where("airport_id IS NULL"));
    }

    // The soft currency is the one kept per airport, so its row keeps the 0 that the loop gave it.
    const std::string softCurrency = CurrencyManager::GetInfo(CurrencyType::Dollar)->Id();
    // The loop added the column as NOT NULL, and SQLite cannot lift that from an existing column.
    // The rebuild has to come before the update that writes NULL.
    Rebuild(database, "currency", CurrencyLayout());
    database.Write(Database::Update("currency").Set("airport_id", std::nullopt).Where("id <> ?", softCurrency));

    // SQLite cannot change the primary key of an existing table either, so both mission tables are
    // rebuilt to take the airport into their key.
    Rebuild(database, "active_mission", ActiveMissionLayout());
    Rebuild(database, "completed_mission", CompletedMissionLayout());

    // Both columns must be present before the copy by name, which selects every column of the new
    // layout. total_flights is added only if the save lacks it.
    MigrationUtils::AddColumn(database, "player_airline", sql::Column("extra_segments", Integer, kNotNull).Default(0));
    DatabaseUtils::AddColumnIfNotExists(database, "player_airline", {"total_flights", Integer});
    RecreateTableByName(database, "player_airline", PlayerAirlineLayout());

    // Ids of pass rewards that pay airport tokens. They are gathered for every pass, including
    // those that the experience cap below skips, and their rows are deleted after the loop.
    std::vector<std::string> tokenRewards;
    for (const Ref<AirlinePassConfig>& pass : GameData::Get().AllAirlinePasses) {
        for (const RankedRewardConfigDataContainer& reward : pass->Rewards()) {
            if (reward.GetRewardType() != RewardType::Currency) continue;
            const Ptr<CurrencyReward> currency = reward.GetReward<CurrencyReward>();
            if (!currency || !currency->GetCurrencyInfo() ||
                currency->GetCurrencyInfo()->GetCurrencyType() != CurrencyType::AirportToken)
                continue;
            // For a pass with the id "alpha" and a reward at rank 5 this gives "alpha_RANK_5", the
            // form in which the table stores a collected reward. AddMissingRewardsMigration takes
            // the same form apart again.
            tokenRewards.push_back(pass->Id() + "_RANK_" + std::to_string(reward.Rank()));
        }
        // A pass with a single segment has nothing beyond its first one, so its experience is not
        // capped.
        if (pass->Segments().size() < 2 || !pass->GetAirline()) continue;
        const std::string airline = pass->GetAirline()->Id();
        const auto experience = database.ReadOne<std::int64_t>(
            {"SELECT airline_pass_experience FROM player_airline WHERE airline_id = ? LIMIT 1", airline});
        // Ranks count from 1 and thresholds from 0, so a first segment ending at rank 10 reads
        // threshold 9. If that is 4000, an experience of 5200 drops to 4000, while 3900 stays as
        // it is.
        const int end = pass->Segments()[0].RankEnd - 1;
        // An airline without a row, or a rank end outside the list of thresholds, leaves the
        // experience alone.
        if (!experience || end < 0 || end >= static_cast<int>(pass->LevelThresholds().size())) continue;
        const int threshold = pass->LevelThresholds()[end].value;
        if (threshold < *experience) {
            database.Write(Database::Update("player_airline")
                               .Set("airline_pass_experience", threshold, Integer)
                               .Where("airline_id = ?", airline));
        }
    }
    for (const std::string& reward : tokenRewards)
        database.Write(Database::Delete("airline_pass_reward").Where("reward_id = ?", reward));

    database.Write(Database::DropTable("history"));
    // The token starts at 0 and belongs to no airport, which the rebuilt currency table allows.
    database.Write(Database::InsertInto("currency")
                       .Columns({"id", "value", "airport_id"})
                       .AddValues({CurrencyManager::GetInfo(CurrencyType::AirportToken)->Id(), 0, std::nullopt}));
}

// Enters airport 0 as already initialized and as the last one visited, so that an older game goes
// on there. It needs the table made by AddAirportTable, and the unique id makes a second insert of
// the same airport fail.
void BeauvaisFaroUnlockedStateMigration::Execute(Database& database) {
    database.Write(Database::InsertInto("airport").Columns({"airport_id", "initialized"}).AddValues({0, true}));
    database.Write(Database::Replace("player_statistics")
                       .Columns({"id", "value"})
                       .AddValues({"last_airport_visited", 0})
                       .IgnoreIfValuesAreNullOrEmpty());
}

// Repeats two rebuilds of NewGamePlusAirportIdMigration with the same layouts, which brings saves
// that already went through it to the same keys.
void NewGamePlusPatch1::Execute(Database& database) {
    Rebuild(database, "active_mission", ActiveMissionLayout());
    Rebuild(database, "completed_mission", CompletedMissionLayout());
}

// Deletes contracts whose aircraft model is unknown, and those with a flight on a ramp of another
// haul size. A short-haul contract with one flight on a ramp whose uid contains "ramp_lh" goes
// entirely, with all its flights.
void DeleteContractsOnIncorrectRampsPatch::Execute(Database& database) {
    try {
        // Keyed by the saved name of the model, because that is what the contract rows store.
        std::map<std::string, HaulType, std::less<>> hauls;
        for (const Ref<AircraftModel>& model : GameData::Get().AllAircraftModels)
            hauls.emplace(model->SavedName(), model->GetHaulType());
        std::map<std::string, HaulType, std::less<>> contracts;
        std::vector<std::string> deleted;
        for (const auto& [contract, model] :
             database.Read<std::pair<std::string, std::string>>("SELECT contract_id, aircraft_model FROM contract")) {
            const auto haul = hauls.find(model);
            // The content no longer knows this model, so there is no haul size to compare and the
            // contract goes whatever its ramps are.
            if (haul == hauls.end()) {
                deleted.push_back(contract);
            } else {
                contracts.emplace(contract, haul->second);
            }
        }
        static constexpr std::pair<std::string_view, HaulType> kRampSizes[] = {
            {"ramp_sh", HaulType::ShortHaul}, {"ramp_mh", HaulType::MediumHaul}, {"ramp_lh", HaulType::LongHaul}};
        for (const auto& [contract, ramp] :
             database.Read<std::pair<std::optional<std::string>, std::optional<std::string>>>(
                 "SELECT contract_id, ramp_uid FROM flight")) {
            if (!contract || !ramp) continue;
            // The size is read from the ramp's uid. A uid with none of the three markers says
            // nothing about the size, and its flight is passed over.
            const auto size = std::ranges::find_if(
                kRampSizes, [&](const auto& entry) { return ramp->find(entry.first) != std::string::npos; });
            if (size == std::end(kRampSizes)) continue;
            // A contract of no known haul size is already to be deleted, or has no row to delete.
            const auto haul = contracts.find(*contract);
            if (haul == contracts.end()) continue;
            // One mismatch is enough. The search keeps a contract with several misplaced flights
            // from being listed, and counted in the log, more than once.
            if (haul->second != size->second && std::ranges::find(deleted, *contract) == deleted.end())
                deleted.push_back(*contract);
        }
        if (deleted.empty()) return;
        Log::Info("Contracts to delete from DeleteContractsOnIncorrectRampsPatch: " + std::to_string(deleted.size()));
        // The rows that refer to a contract are removed before the contract itself.
        for (const char* table : {"flight", "player_contract", "contract"}) {
            for (const std::string& contract : deleted)
                database.Write(Database::Delete(table).Where("contract_id = ?", contract));
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("DeleteContractsOnIncorrectRampsPatch exception: ") + error.what());
    }
}

// Walks the collected pass rewards and adds the blueprint, livery or aircraft that the inventory
// lacks. An item already owned is left alone, so its count does not grow.
void AddMissingRewardsMigration::Execute(Database& database) {
    try {
        // Each id granted here joins its list: a reward that two pairs grant is added once.
        auto blueprints = database.Read<std::string>("SELECT id FROM blueprint_inventory");
        auto aircraft = database.Read<std::string>("SELECT id FROM aircraft_inventory");
        auto liveries = database.Read<std::string>("SELECT id FROM aircraft_livery_inventory");
        const auto collected = database.Read<std::pair<std::string, std::string>>(
            "SELECT airline_pass_id, reward_id FROM airline_pass_reward");
        const auto has = [](const std::vector<std::string>& ids, const std::string& id) {
            return std::ranges::find(ids, id) != ids.end();
        };
        for (const auto& [passId, rewardId] : collected) {
            std::string rankText = rewardId;
            // With the pass "alpha", the reward "alpha_RANK_7" shrinks to "_RANK_7" and then to
            // "7". Anything else left in the text makes the parse fail.
            EraseAll(rankText, passId);
            EraseAll(rankText, "_RANK_");
            const std::optional<int> rank = ParseRank(rankText);
            // One unreadable id must not keep the player from the rewards of the others: the repair runs once.
            if (!rank) {
                Log::Error("Migration error: a reward id without a rank: " + rewardId);
                continue;
            }
            const auto passes = GameData::Get().AllAirlinePasses;
            const auto pass = std::ranges::find_if(passes, [&](const auto& p) { return p->Id() == passId; });
            const RankedRewardConfigDataContainer* reward = nullptr;
            if (pass != passes.end()) {
                // The search runs to the end, so the later of two rewards with the same rank is
                // the one used.
                for (const RankedRewardConfigDataContainer& candidate : (*pass)->Rewards())
                    if (candidate.Rank() == *rank) reward = &candidate;
            }
            if (!reward) {
                Log::Error("Airline pass reward not found for migration: " + rewardId);
                continue;
            }
            // Only the kinds with an inventory table can be checked for a missing item. Others,
            // such as currency, fall to the default and are not paid again.
            switch (reward->GetRewardType()) {
                case RewardType::Blueprint: {
                    const Ptr<BlueprintReward> blueprint = reward->GetReward<BlueprintReward>();
                    // A reward whose content is gone is skipped; the break leaves only the switch,
                    // and the next collected reward follows.
                    if (!blueprint || !blueprint->GetBlueprint()) break;
                    const std::string id = blueprint->GetBlueprint()->Id();
                    if (has(blueprints, id)) break;
                    Log::Info("Add missing blueprint " + id);
                    // The blueprint arrives not activated.
                    database.Write(Database::InsertInto("blueprint_inventory")
                                       .Columns({"id", "activated"})
                                       .AddValues({id, "false"}));
                    blueprints.push_back(id);
                    break;
                }
                case RewardType::AircraftLivery: {
                    const Ptr<AircraftLiveryReward> livery = reward->GetReward<AircraftLiveryReward>();
                    if (!livery || !livery->GetLivery()) break;
                    const std::string id = livery->GetLivery()->Id();
                    if (has(liveries, id)) break;
                    Log::Info("Add missing livery " + id);
                    database.Write(
                        Database::InsertInto("aircraft_livery_inventory").Columns({"id", "count"}).AddValues({id, 1}));
                    liveries.push_back(id);
                    break;
                }
                case RewardType::AircraftModel: {
                    const Ptr<AircraftModelReward> model = reward->GetReward<AircraftModelReward>();
                    if (!model || !model->GetLivery()) break;
                    // An aircraft is identified in the inventory by its livery, not by its model;
                    // the model goes into a column of its own.
                    const std::string id = model->GetLivery()->Id();
                    if (has(aircraft, id)) break;
                    Log::Info("Add missing aircraft " + id);
                    const Ref<AircraftModel> aircraftModel = model->GetLivery()->GetAircraftModel();
                    database.Write(Database::InsertInto("aircraft_inventory")
                                       .Columns({"id", "airline_id", "aircraft_model_id"})
                                       .AddValues({id, (*pass)->GetAirline() ? (*pass)->GetAirline()->Id() : "",
                                                   aircraftModel ? aircraftModel->Id() : ""}));
                    aircraft.push_back(id);
                    break;
                }
                default: break;
            }
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("Migration error: ") + error.what());
    }
}

// Clears the Christmas factory for every airport and removes what does not belong in the first
// one. It needs the airport column on ramp.
void NewGamePlusPatch2::Execute(Database& database) {
    database.Write("DELETE FROM christmas_factory");
    database.Write("DELETE FROM ramp WHERE prefab_id = 'faro_ramp_sh' AND airport_id = 0");
    const auto worksites = database.Read<std::string>("SElECT prefab_id FROM worksite");
    const auto has = [&](std::string_view id) { return std::ranges::find(worksites, id) != worksites.end(); };
    // The exterior goes only when its main worksite is missing. With both present nothing is
    // deleted.
    if (has("beauvais_worksite_expansion_b1_exterior") && !has("beauvais_worksite_expansion_b1")) {
        database.Write(Database::Delete("worksite").Where("prefab_id = ?", "beauvais_worksite_expansion_b1_exterior"));
    }
}

// Rows saved before the column existed cannot tell which airport they belong to, so the table is
// emptied once the column is there. If adding it throws, the rows stay.
void AddAirportColumnToRewards::Execute(Database& database) {
    try {
        MigrationUtils::AddColumn(database, "reward", {"airport_id", Integer});
        database.Write(Database::Delete("reward"));
    } catch (const std::exception& error) {
        Log::Error(std::string("Adding airport id column failed: ") + error.what());
    }
}

// Settles which inventories are shared and which are kept per airport. Aircraft, blueprints,
// liveries and skins are keyed by id alone; buildables and vehicles by id and airport.
void NewGamePlusPatch2StashFix::Execute(Database& database) {
    const auto shared = [](const char* table, std::initializer_list<sql::Column> columns) {
        auto definition = Database::CreateTable(table, {{"id", Text, kNotNull}});
        for (const sql::Column& column : columns) definition.AddColumn(column);
        return definition.PrimaryKey({"id"});
    };
    // SQLite accepts NULL in a key like this one, so a row without an airport can still be stored.
    const auto byAirport = [](const char* table) {
        return Database::CreateTable(table, {{"id", Text, kNotNull}, {"count", Integer}, {"airport_id", Integer}})
            .PrimaryKey({"id", "airport_id"});
    };
    Rebuild(database, "aircraft_inventory",
            shared("aircraft_inventory", {{"airline_id", Text}, {"aircraft_model_id", Text}}));
    Rebuild(database, "blueprint_inventory", shared("blueprint_inventory", {{"activated", Text}}));
    Rebuild(database, "buildable_inventory", byAirport("buildable_inventory"));
    // The vehicle inventory is not in kTablesWithAirportId, so it may reach this point without the
    // column. Rows that get it here hold NULL until NewGamePlusPatch2VehicleInventoryByAirport
    // hands them out.
    DatabaseUtils::AddColumnIfNotExists(database, "vehicle_inventory", {"airport_id", Integer});
    Rebuild(database, "vehicle_inventory", byAirport("vehicle_inventory"));
    Rebuild(database, "aircraft_livery_inventory", shared("aircraft_livery_inventory", {{"count", Integer}}));
    Rebuild(database, "buildable_skin_inventory", shared("buildable_skin_inventory", {}));
}

// Gives every airport the full count of each unowned vehicle. With a count of 3 and airports 0 and
// 1, where airport 0 already has 2, airport 0 ends with 5 and airport 1 with a new row of 3.
void NewGamePlusPatch2VehicleInventoryByAirport::Execute(Database& database) {
    // Only the vehicles that no airport owns yet are shared out; a row that already has an airport stays as it is.
    const auto vehicles = database.Read<std::pair<std::string, std::int64_t>>(
        "SElECT id, count FROM vehicle_inventory WHERE airport_id IS NULL");
    // This table has to be filled beforehand, because the unowned rows are deleted at the end
    // whether or not an airport received them.
    const auto airports = database.Read<int>("SELECT airport_id FROM airport");
    for (const auto& [id, count] : vehicles) {
        for (const int airportId : airports) {
            // The update runs first and reports how many rows it changed; 0 means that the airport
            // has no row for this vehicle yet, and the insert makes one.
            const int added =
                database.Write({"UPDATE vehicle_inventory SET count = count + ? WHERE id = ? AND airport_id = ?", count,
                                id, airportId});
            if (added > 0) continue;
            database.Write(Database::InsertInto("vehicle_inventory")
                               .Columns({"id", "count", "airport_id"})
                               .AddValues({id, count, airportId}));
        }
    }
    // Once the unowned rows are gone, another run finds nothing to hand out and the counts are not
    // raised twice.
    database.Write("DELETE FROM vehicle_inventory WHERE airport_id IS NULL");
}

// Removes the Faro ramp from airport 0 both where it is placed and where it is stored, whereas
// NewGamePlusPatch2 removes only the placed ones. Other airports keep theirs.
void NewGamePlusPatch2DeleteFaroRampsOnBeauvais::Execute(Database& database) {
    database.Write("DELETE FROM ramp WHERE prefab_id = 'faro_ramp_sh' AND airport_id = 0");
    database.Write("DELETE FROM buildable_inventory WHERE id = 'faro_ramp_sh' AND airport_id = 0");
}

}  // namespace paxhaven::AirportMigrations
