/*
 * Checks the steps that bring an older save to the present layout. A fixture of SQL or a whole old
 * database becomes the player's save, one migration or the full chain runs on it, and queries read
 * back the tables, the record of the step and the errors logged. A table of cases covers single
 * migrations; the tests after it add game content in memory, make migrations fail or kill them
 * midway, and take old files through the chain. The save path is shared, so a test that opens
 * several files closes and deletes each before the next.
 */
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <map>
#include <ranges>
#include <set>

#include "airlines/liveries/livery.h"
#include "airlines/liveries/livery_directory.h"
#include "airlines/partnerships/airline_pass.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/content_lists.h"
#include "app/content/game_data.h"
#include "app/content/language_methods.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/currency_settings.h"
#include "engine/io/preferences.h"
#include "progression/missions/mission.h"
#include "progression/tutorial/funnel_config.h"
#include "save/gateway_test.h"
#include "save/migrations/save_migration_manager.h"
#include "save/tables/upgrades_done_table.h"
#include "ui/shell/assets/game_asset_cache.h"

namespace paxhaven {
namespace {

using enum MigrationId;

/// The text of a fixture of tests/save/migrations/fixtures.
std::string FixtureText(std::string_view name) {
    // The directory comes from a macro of the build. A name without a file throws, so a misspelt
    // fixture fails its test instead of giving an empty database that some queries might accept.
    std::ifstream file(std::string(PAXHAVEN_SAVE_FIXTURES) + "/" + std::string(name) + ".sql");
    if (!file) throw std::runtime_error("No fixture " + std::string(name));
    // Comments are for the reader: a statement splitter need not know them.
    std::string text, line;
    // getline drops the line end, which is put back so that words on two lines do not run
    // together. Only lines that begin with the two dashes are left out; a comment further along a
    // line stays in the text.
    while (std::getline(file, line))
        if (!line.starts_with("--")) text += line + "\n";
    return text;
}

class SaveMigrations : public GatewayTest {
protected:
    SaveMigrations() {
        // Done in the constructor, so the currencies are set up before any test opens a fixture
        // and runs a migration on it.
        CurrencyManager::Initialize(Assets::Load<CurrencySettings>("economy/currencies/CurrencySettings"));
    }

    /// Opens, as the player's save, a file that holds the fixture's tables and rows.
    static void OpenFixture(std::string_view name) {
        {
            // The inner scope closes this connection before the save is opened on the same path.
            // The fixture goes in as plain SQL and so keeps its old layout. No file may be there
            // beforehand, or its tables would meet those of the fixture; tests that call this
            // twice disconnect and remove the file in between.
            Database file(UserSaveManager::GetSavePath());
            file.Write(FixtureText(name));
        }
        UserSaveManager::OpenUserSave();
        // Migrate writes its record into this table and Recorded reads it, so a fixture that does
        // not bring the table gets an empty one.
        if (!Saved<UpgradesDoneTable>().UpgradesDoneTableExists()) Saved<UpgradesDoneTable>().CreateUpgradesDoneTable();
    }

    /// Runs one migration as a start does: with its record, in its transaction.
    static void Migrate(MigrationId id) {
        // Claims every migration but this one as done, so the ordinary runner finds just the one
        // to perform. The claim is only an argument: the file itself records nothing but what
        // really ran, which is what lets Recorded tell whether this step was written down.
        std::vector<MigrationId> done = SaveMigrationManager::AllMigrations();
        std::erase(done, id);
        SaveMigrationManager::PerformMissingMigrations(OpenedSave(), done);
    }

    // Reads the record from the file anew at each call, so it also shows that a migration which
    // was rolled back left no record behind.
    static bool Recorded(MigrationId id) {
        const auto done = Saved<UpgradesDoneTable>().GetDatabaseUpgradesDone().Migrations;
        return std::ranges::find(done, id) != done.end();
    }

    /// Every table's definition and rows, in a stable order.
    static Texts Contents() {
        Texts contents;
        // SQLite's own tables are left out, as they are not part of the layout under test. Tables
        // are sorted by name and rows by their first column, so two calls compare equal when the
        // file holds the same, whatever order a rebuilt table has in the schema.
        for (const std::string& table : Db().Read<std::string>(
                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name")) {
            // The definition goes in as well as the rows: a table rebuilt with the same rows but
            // other columns or keys would otherwise pass as unchanged.
            contents.push_back(
                Db().ReadOne<std::string>({"SELECT sql FROM sqlite_master WHERE name = ?", table}).value());
            // The name is quoted, as it is put into the text of the query, and each row is
            // prefixed with its table so that a failed comparison says where it differs.
            for (std::string& row : Rows(fmt::format("SELECT * FROM \"{}\" ORDER BY 1", table)))
                contents.push_back(table + ": " + row);
        }
        return contents;
    }

    // Makes an asset in memory under the given name and fills its fields from the JSON, so that a
    // test needs no content file for it. The caller puts the result into the lists of GameData
    // that the migration under test reads.
    template <class T>
    Ref<T> AssetFrom(std::string_view name, std::string_view json) {
        const Ref<T> asset = Assets::Create<T>(std::string(name));
        FromJson(json, *asset);
        return asset;
    }
};

/// A migration, the fixture that holds the layout before it, and what a query reads afterwards.
struct Case {
    // Also names the test in the output. Names within a suite must differ, so a migration can have
    // one case here; a second situation of the same migration gets a test of its own below.
    MigrationId Id;
    // Mostly the name of the migration, but two migrations may share a fixture: ResetChristmas2024
    // runs on that of ResetChristmas.
    std::string_view Fixture;
    std::string Query;
    // One text for each row, in the order of the query, with the columns joined by a bar. A null
    // shows as nothing between the bars, as in "ramp_sh_2|", unless the query replaces it with
    // ifnull.
    std::vector<std::string> Expected;
    /// A text that one of the errors logged must hold, for a migration that logs its failure and goes on.
    std::string_view Error = {};

    // GoogleTest calls this to show a parameter. Without it a failure would print the bytes of the
    // struct.
    friend void PrintTo(const Case& test, std::ostream* out) { *out << ToString(test.Id); }
};

// Joins the helpers of the fixture with the parameter, so that the body below runs once for each
// case with a save of its own.
class EachMigration : public SaveMigrations, public testing::WithParamInterface<Case> {};

// The layout, the record and the log are checked together, because a migration can fail quietly:
// some catch their error, log it and are still recorded as done. The record alone would not show
// that.
TEST_P(EachMigration, LeavesTheSaveInItsNewLayoutAndRecordsItself) {
    const Case& test = GetParam();
    OpenFixture(test.Fixture);
    Migrate(test.Id);
    EXPECT_EQ(Rows(test.Query), test.Expected) << ToString(test.Id);
    EXPECT_TRUE(Recorded(test.Id));
    // Taken once into a variable, as both branches below read the same list.
    const std::vector<std::string> errors = TakeErrors();
    // A case without an expected error wants an empty log, so a migration that starts to swallow a
    // failure is noticed even when its query still gives the right rows.
    if (test.Error.empty()) {
        EXPECT_EQ(errors, Texts{});
    } else {
        // One entry that holds the text is enough. Other errors may stand beside it, and the
        // message may go on after the expected part, for instance with the words of SQLite.
        EXPECT_TRUE(std::ranges::any_of(errors, [&](const std::string& error) {
            return error.find(test.Error) != std::string::npos;
        })) << fmt::format("{}", fmt::join(errors, "\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, EachMigration,
    testing::Values(
        Case{AirportLicenseTable, "AirportLicenseTable", "SELECT airport_id, license FROM airport_license", {"0|0"}},
        Case{VehicleDepotAndInspection,
             "VehicleDepotAndInspection",
             "SELECT count(*) FROM sqlite_master m, pragma_table_info(m.name) p WHERE p.name = 'equipment_index' UNION "
             "ALL SELECT group_concat(name) FROM pragma_table_info('flight_performance') UNION ALL SELECT "
             "group_concat(name) FROM (SELECT name FROM sqlite_master WHERE name IN ('vehicle_depot', "
             "'inspection_building', 'vehicle', 'global_upgrade') ORDER BY name)",
             {"17", "flight_id,fuel_percentage,inspection_percentage,delivered_inspection",
              "global_upgrade,inspection_building,vehicle,vehicle_depot"}},
        // The save's date has no airport yet; a depot in place gets the truck, and no contract needs one.
        Case{StairTrucks,
             "StairTrucks",
             "SELECT vehicle_id || '|' || vehicle_type || '|' || creation_time || '|' || associated_vehicle_depot || "
             "'|' || ifnull(assigned_service_equipment, '-') || '|' || assigned_agents FROM vehicle UNION ALL SELECT "
             "count(*) FROM contract_prerequisite",
             {"free_stair_truck|StairTruck|1767229200|depot_1|-|2", "0"}},
        Case{AddLiveryFeature,
             "AddLiveryFeature",
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%livery%' ORDER BY name",
             {"aircraft_livery_by_airline_directory", "aircraft_livery_inventory", "livery_objective"}},
        Case{RandomLivery,
             "RandomLivery",
             "SELECT group_concat(name) FROM pragma_table_info('flight') UNION ALL SELECT group_concat(name) FROM "
             "pragma_table_info('aircraft_livery_by_airline_directory') UNION ALL SELECT livery_id FROM "
             "aircraft_livery_by_airline_directory UNION ALL SELECT count(*) FROM "
             "pragma_table_info('aircraft_multiple_livery_by_airline_directory')",
             {"flight_id,contract_id,livery_id", "airline_id,aircraft_model_id,livery_id,random_mode", "orient_m1",
              "3"}},
        // Their work went elsewhere: each only records itself.
        Case{InventoryTable,
             "InventoryTable",
             "SELECT airline_id FROM player_airline UNION ALL SELECT count(*) FROM sqlite_master",
             {"orient", "3"}},
        Case{AddUnlockConditionInExistingAirline,
             "AddUnlockConditionInExistingAirline",
             "SELECT airline_id FROM player_airline UNION ALL SELECT count(*) FROM sqlite_master",
             {"orient", "3"}},
        Case{ShopUncollectedGains,
             "ShopUncollectedGains",
             "SELECT group_concat(name) FROM pragma_table_info('shop')",
             {"buildable_uid,daily_customers,uncollected_ingame_sales"}},
        Case{AircraftUnlock,
             "AircraftUnlock",
             "SELECT group_concat(name) FROM pragma_table_info('contract')",
             {"contract_id,show_tooltip,is_new_model"}},
        Case{FavoriteAirline,
             "FavoriteAirline",
             "SELECT group_concat(name) FROM pragma_table_info('player_airline')",
             {"airline_id,total_pax,favorite_airline"}},
        Case{FuelOrderAds,
             "FuelOrderAds",
             "SELECT group_concat(name) FROM pragma_table_info('fuel_order')",
             {"delivery_time,fuel_quantity,time_reduction"}},
        Case{AddFinancialOperationCategoryColumn,
             "AddFinancialOperationCategoryColumn",
             "SELECT group_concat(name) FROM pragma_table_info('financial_operation')",
             {"operation_id,category"},
             "Adding financial operation category column failed: "},
        Case{AddCancelReason,
             "AddCancelReason",
             "SELECT group_concat(name) FROM pragma_table_info('flight_performance')",
             {"flight_id,cancel_reason"}},
        Case{AddObtainedTimeToActiveMissionTable,
             "AddObtainedTimeToActiveMissionTable",
             "SELECT group_concat(name) FROM pragma_table_info('active_mission')",
             {"objective_id,completed,start_datetime_irl"}},
        Case{AirlinePass,
             "AirlinePass",
             "SELECT group_concat(name) FROM pragma_table_info('player_airline') UNION ALL SELECT group_concat(name) "
             "FROM pragma_table_info('airline_pass_reward')",
             {"airline_id,airline_pass_experience", "airline_pass_id,reward_id,reward_type"}},
        Case{PaxOverview,
             "PaxOverview",
             "SELECT name FROM sqlite_master WHERE name LIKE 'flight_performance_pax%' ORDER BY name",
             {"flight_performance_pax_needs", "flight_performance_pax_spending", "flight_performance_pax_thought"}},
        Case{AddLiveEventTable,
             "AddLiveEventTable",
             "SELECT * FROM live_event",
             {"winter|True"},
             "Failed to create LiveEvent table: "},
        Case{AchievementTable,
             "AchievementTable",
             "SELECT group_concat(name || pk) FROM pragma_table_info('achievements')",
             {"id1,objective2,progress0,collected0,completion_date0"}},
        Case{PlayerStoreAds, "PlayerStoreAds", "SELECT * FROM store_ads", {"unclaimed_luggage_ad_collected|0"}},
        Case{AddLicenceTable,
             "AddLicenceTable",
             "SELECT group_concat(name || pk) FROM pragma_table_info('licence_screen')",
             {"id1,state0"}},
        Case{SkipTime, "SkipTime", "SELECT * FROM skip_time", {"0|0|0|0"}},
        Case{PlayerStatistics,
             "PlayerStatistics",
             "SELECT id, value FROM player_statistics WHERE id <> 'last_connection_time'",
             {"daily_consecutive_connection|1", "daily_connection|1", "last_airport_visited|1"}},
        Case{ChristmasService,
             "ChristmasService",
             "SELECT group_concat(name) FROM pragma_table_info('current_flight') UNION ALL SELECT group_concat(name) "
             "FROM pragma_table_info('flight_performance') UNION ALL SELECT upgrade_id || level || timestamp || "
             "ifnull(airport_id, '-') FROM global_upgrade UNION ALL SELECT count(*) FROM "
             "pragma_table_info('christmas_factory')",
             {"flight_id,withdrawn_gifts,christmas_service_process_start_time",
              "flight_id,gifts_percentage,delivered_gifts,aircraft_gifts", "christmas_cart_level10-", "24"}},
        Case{ShopV2HistoryAirportColumn,
             "ShopV2HistoryAirportColumn",
             "SELECT item_id, airport_id FROM shop_history",
             {"pack_1|0", "pack_2|0"}},
        Case{SkipTimeShop,
             "SkipTimeShop",
             "SELECT group_concat(name) FROM pragma_table_info('skip_time_shop')",
             {"id,duration,remaining,order"}},
        Case{AddShopGrantTable,
             "AddShopGrantTable",
             "SELECT group_concat(name || pk) FROM pragma_table_info('shop_grant')",
             {"instance_id1"}},
        Case{AddAirlineEventTable,
             "AddAirlineEventTable",
             "SELECT group_concat(name) FROM pragma_table_info('airline_event')",
             {"id,active"}},
        Case{AddAirportColumnToRewards,
             "AddAirportColumnToRewards",
             "SELECT count(*) FROM reward UNION ALL SELECT group_concat(name) FROM pragma_table_info('reward')",
             {"0", "collection_id,reward_collected,type,amount,currency_id,airport_id"}},
        Case{
            NewGamePlusPatch1,
            "NewGamePlusPatch1",
            "SELECT group_concat(name || pk) FROM pragma_table_info('active_mission') UNION ALL SELECT objective_id || "
            "airport_id FROM active_mission UNION ALL SELECT count(*) FROM completed_mission",
            {"objective_id1,start_datetime0,progress0,reward_collected0,completed0,start_datetime_irl0,airport_id2",
             "m10", "2"}},
        Case{NewGamePlusPatch2,
             "NewGamePlusPatch2",
             "SELECT count(*) FROM christmas_factory UNION ALL SELECT group_concat(buildable_uid) FROM ramp UNION ALL "
             "SELECT group_concat(buildable_uid) FROM worksite",
             {"0", "r1,r2", "w2"}},
        // A reward of a pass that the content lacks is logged, and the repair goes on.
        Case{NewGamePlusPatch2DeleteFaroRampsOnBeauvaisAndAddMissingRewards,
             "NewGamePlusPatch2DeleteFaroRampsOnBeauvaisAndAddMissingRewards",
             "SELECT group_concat(buildable_uid) FROM ramp UNION ALL SELECT id || count || airport_id FROM "
             "buildable_inventory",
             {"r1", "faro_ramp_sh21"},
             "Airline pass reward not found for migration: airline_pass_gone_RANK_5"},
        Case{CabinCleaning,
             "CabinCleaning",
             "SELECT upgrade_id || level || timestamp || airport_id FROM global_upgrade UNION ALL SELECT count(*) FROM "
             "garbage_clean_order UNION ALL SELECT group_concat(name) FROM pragma_table_info('current_flight')",
             {"cabin_cleaning_building_truck_level100", "cabin_cleaning_building_truck_level101", "2",
              "flight_id,garbage_given"}},
        Case{RemoveChristmasFactoryFromInventory,
             "RemoveChristmasFactoryFromInventory",
             "SELECT id || count || airport_id FROM buildable_inventory",
             {"plant20"}},
        Case{ResetChristmas2025,
             "ResetChristmas2025",
             "SELECT group_concat(reward_id) FROM airline_pass_reward UNION ALL SELECT group_concat(id) FROM "
             "blueprint_inventory UNION ALL SELECT group_concat(airline_id) FROM player_airline UNION ALL SELECT "
             "count(*) FROM completed_mission UNION ALL SELECT count(*) FROM airline_unlock_objective UNION ALL SELECT "
             "christmas_calendar_setup || event_rewards_obtained FROM daily_rewards",
             {"airline_pass_orient_RANK_1", "kiosk", "orient", "0", "0", "32"},
             "Failed to find airline"},
        // An amount that is not a number is left out; the airport token, which came later, has no column.
        Case{MigrateCurrencyTable,
             "MigrateCurrencyTable",
             "SELECT * FROM (SELECT id || ':' || value FROM currency ORDER BY id) UNION ALL SELECT count(*) FROM "
             "sqlite_master WHERE name = 'currency_old'",
             {"construct_token:1", "dollar:5000", "event_token:0", "experience:1200", "hard_currency:30", "0"}},
        Case{InventorySystemUpdate,
             "InventorySystemUpdate",
             "SELECT id || count || ifnull(airport_id, '-') FROM buildable_inventory UNION ALL SELECT id || activated "
             "FROM blueprint_inventory UNION ALL SELECT id || count FROM vehicle_inventory UNION ALL SELECT count(*) "
             "FROM inventory",
             {"plant2-", "blueprint_kioskFalse", "stair_truck1", "4"}},
        Case{
            BuildableIds,
            "BuildableIds",
            "SELECT group_concat(equipment_expansion_id) FROM equipment_expansion UNION ALL SELECT prefab_id FROM shop "
            "UNION ALL SELECT group_concat(objective_id) FROM active_mission",
            {"taxiway_expansion_rapid_exit,taxiway_expansion_rapid_exit_2", "shop_8x12_star_duck",
             "daily_31_commercial_flights_landed"}},
        Case{WorksitesReworkBeauvais,
             "WorksitesReworkBeauvais",
             "SELECT group_concat(prefab_id) FROM worksite",
             {"beauvais_worksite_f1,beauvais_worksite_f1_exterior,worksite_99"}},
        Case{DervansMistake2,
             "DervansMistake2",
             "SELECT group_concat(upgrade_id) FROM equipment_upgrade",
             {"ramp_shasphalt_info,ramp_mhasphalt_info,wrong"}},
        Case{TerminalExpansionMoveBuildables,
             "TerminalExpansionMoveBuildables",
             "SELECT buildable_uid || '|' || prefab_id || '|' || position_x FROM worksite ORDER BY buildable_uid",
             {"terminal_expansion_01_5b789759-abcc-439c-b2fe-8b48c4ca411f|terminal_expansion_01|381.0",
              "w5|worksite_05|74.0", "w7|worksite_07|288.0"}},
        Case{
            ProsperityAndOdysseiaAirlinePasses,
            "ProsperityAndOdysseiaAirlinePasses",
            "SELECT group_concat(airline_pass_experience) FROM player_airline UNION ALL SELECT group_concat(reward_id) "
            "FROM airline_pass_reward",
            {"1500,600,0", "c"}},
        Case{DailyRewardAds,
             "DailyRewardAds",
             "SELECT name FROM sqlite_master WHERE name LIKE 'daily_reward_ads%' ORDER BY name",
             {"daily_reward_ads", "daily_reward_ads_event"}},
        Case{ResetChristmasRewards,
             "ResetChristmasRewards",
             "SELECT christmas_calendar_setup FROM daily_rewards",
             {"-1"}},
        Case{NewMandatoryFunnelPostFTUEV2,
             "NewMandatoryFunnelPostFTUEV2",
             "SELECT funnel_id || completed FROM funnel",
             {"funnel_introTrue", "v2_funnel_tutorial_01_build_sh_ramptrue"}},
        Case{Worksites,
             "Worksites",
             "SELECT count(*) FROM pragma_table_info('worksite') UNION ALL SELECT count(*) FROM "
             "pragma_table_info('worksite') WHERE name = 'equipment_index'",
             {"21", "0"}},
        Case{TemporaryWorkers,
             "TemporaryWorkers",
             "SELECT group_concat(name) FROM pragma_table_info('temporary_workers')",
             {"temporary_worker_type,temporary_worker_expiration_date,airport_id"}},
        Case{StoreHistory,
             "StoreHistory",
             "SELECT group_concat(name) FROM pragma_table_info('store_history')",
             {"item_id,event_date,event_type"}},
        Case{AddBuildableSkinInventory,
             "AddBuildableSkinInventory",
             "SELECT id FROM buildable_skin_inventory",
             {"skin_totem_kiwi"}},
        Case{AircraftInventory, "AircraftInventory", "SELECT * FROM aircraft_inventory", {"a1|orient|m1"}},
        Case{AddVehicleInventory, "AddVehicleInventory", "SELECT * FROM vehicle_inventory", {"stair_truck|2|0"}},
        Case{
            DervansMistake,
            "DervansMistake",
            "SELECT buildable_uid, upgrade_id FROM equipment_upgrade",
            {"fast_travel_fast_food_stand_1|shop_speed_info_fast_travel_fast_food_stand", "shop_1|shop_speed_info_06"}},
        Case{MigratePoliceControlSAS,
             "MigratePoliceControlSAS",
             "SELECT buildable_uid, upgrade_id FROM equipment_upgrade",
             {"police_control_sas_1|sas_control_speed_info", "police_control_1|police_speed_info"}},
        Case{
            ResetRyoko,
            "ResetRyoko",
            "SELECT group_concat(airline_pass_experience) FROM player_airline UNION ALL SELECT group_concat(reward_id) "
            "FROM airline_pass_reward",
            {"100,0,50", "o"}},
        Case{ResetZadezar,
             "ResetZadezar",
             "SELECT airline_pass_experience FROM player_airline UNION ALL SELECT count(*) FROM airline_pass_reward",
             {"600", "0"}},
        Case{WorldwideAirlinePass,
             "WorldwideAirlinePass",
             "SELECT airline_pass_experience FROM player_airline UNION ALL SELECT group_concat(reward_id) FROM "
             "airline_pass_reward",
             {"300", "x"}},
        Case{ResetAirlinePassesGluckOutbackFastTravelJurassicPax,
             "ResetAirlinePassesGluckOutbackFastTravelJurassicPax",
             "SELECT airline_pass_experience FROM player_airline UNION ALL SELECT group_concat(reward_id) FROM "
             "airline_pass_reward",
             {"900", "k"}},
        Case{ResetChristmasRewards2024,
             "ResetChristmasRewards2024",
             "SELECT christmas_calendar_setup FROM daily_rewards",
             {"-1"}},
        Case{KiwiTotemSkinId, "KiwiTotemSkinId", "SELECT id FROM buildable_skin_inventory", {"skin_totem_kiwi"}},
        Case{SkipFunnelFeature,
             "SkipFunnelFeature",
             "SELECT group_concat(name) FROM pragma_table_info('skipped_funnels')",
             {"skipped_funnel_id"},
             "Skipped Funnels Table creation: "},
        Case{FixWearResistanceUpgradeBis,
             "FixWearResistanceUpgradeBis",
             "SELECT buildable_uid, upgrade_id, level, timestamp FROM equipment_upgrade",
             {"ga1|general_aviation_ramp_wear_reduction_info|1|5"}},
        Case{LuggageService,
             "LuggageService",
             "SELECT count(*) FROM pragma_table_info('flight_performance') UNION ALL SELECT upgrade_id || level || "
             "timestamp || ifnull(airport_id, '-') FROM global_upgrade UNION ALL SELECT count(*) FROM "
             "pragma_table_info('baggage_carousel')",
             {"6", "luggage_cart_level10-", "belt_loader_level10-", "22"}},
        Case{AddConsumableTable,
             "AddConsumableTable",
             "SELECT group_concat(name || pk) FROM pragma_table_info('consumable')",
             {"id1,amount0,airport_id0"}},
        Case{ResetRederavede,
             "ResetRederavede",
             "SELECT group_concat(airline_id) FROM player_airline UNION ALL SELECT count(*) FROM airline_pass_reward "
             "UNION "
             "ALL SELECT count(*) FROM blueprint_inventory UNION ALL SELECT count(*) FROM completed_mission UNION ALL "
             "SELECT completed || progress FROM airline_unlock_objective",
             {"orient", "0", "0", "0", "false0.0"},
             "Failed to find airline"},
        Case{AddRecurringRewardTable,
             "AddRecurringRewardTable",
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%recurring_reward%' ORDER BY name",
             {"recurring_reward", "shop_recurring_reward_global"}},
        Case{NewGamePlusAddMissingRewards,
             "NewGamePlusAddMissingRewards",
             "SELECT count(*) FROM blueprint_inventory",
             {"0"},
             "Migration error: "},
        Case{
            AddBuildableSkinColumn,
            "AddBuildableSkinColumn",
            "SELECT group_concat(name) FROM pragma_table_info('seat_package') UNION ALL SELECT group_concat(name) FROM "
            "pragma_table_info('decoration')",
            {"buildable_uid,skin_id", "buildable_uid,skin_id"},
            "Failed to add skin column: duplicate column name"},
        Case{
            BuildablStashedStatus,
            "BuildablStashedStatus",
            "SELECT group_concat(name) FROM pragma_table_info('seat_package') UNION ALL SELECT group_concat(name) FROM "
            "pragma_table_info('decoration')",
            {"buildable_uid,stashed,stashed_date", "buildable_uid,stashed,stashed_date"},
            "Failed to add stashed column: duplicate column name"},
        Case{
            PaxSatisfaction,
            "PaxSatisfaction",
            "SELECT group_concat(name) FROM pragma_table_info('player_airline') UNION ALL SELECT count(*) FROM "
            "pragma_table_info('flight_performance') UNION ALL SELECT group_concat(name) FROM "
            "pragma_table_info('flight_performance_objective_completion') UNION ALL SELECT count(*) FROM sqlite_master "
            "WHERE name IN ('pax_service', 'flight_performance_service_satisfaction')",
            {"airline_id,total_pax,average_pax_satisfaction", "5", "flight_id,objective_progression_json", "2"}},
        Case{DailyRewards, "DailyRewards", "SELECT * FROM daily_rewards", {"0|0|0|0|-1|0"}},
        Case{LevelBalancing, "LevelBalancing", "SELECT current_xp, current_lvl FROM player_progress", {"0|1"}},
        Case{PlaneHangar, "PlaneHangar", "SELECT count(*) FROM pragma_table_info('plane_hangar')", {"22"}},
        Case{ResetChristmas,
             "ResetChristmas",
             "SELECT group_concat(airline_id) FROM player_airline UNION ALL SELECT group_concat(id) FROM "
             "blueprint_inventory UNION ALL SELECT count(*) FROM active_mission",
             {"orient", "kiosk", "0"},
             "Christmas Reset failed: No airline santa_airline"},
        // The events of the later year run the same resets on the same tables.
        Case{ResetChristmas2024,
             "ResetChristmas",
             "SELECT group_concat(airline_id) FROM player_airline",
             {"orient"},
             "Christmas Reset failed: "},
        Case{ResetRederavede2024,
             "ResetRederavede",
             "SELECT group_concat(airline_id) FROM player_airline",
             {"orient"},
             "Failed to find airline"},
        Case{FunnelV2,
             "FunnelV2",
             "SELECT count(*) FROM funnel UNION ALL SELECT count(*) FROM completed_mission",
             {"5", "4"}},
        // An existing column is left as it is.
        Case{FlightWear,
             "FlightWear",
             "SELECT group_concat(name) FROM pragma_table_info('flight')",
             {"flight_id,ramp_wear,runway_wear,taxiway_wear"}},
        Case{AddRampID, "AddRampID", "SELECT buildable_uid, ramp_id FROM ramp", {"ramp_sh_1|3", "ramp_sh_2|"}},
        Case{LandingAirPath, "LandingAirPath", "SELECT DISTINCT landing_air_path FROM flight", {"landing_path0"}},
        Case{PlayerContractTableHiddenType,
             "PlayerContractTableHiddenType",
             "SELECT contract_id, hidden, hidden_old, typeof(hidden) FROM player_contract",
             {"c1|1|1|text", "c2|0|0|text"}},
        Case{DeleteDestinationColumns,
             "DeleteDestinationColumns",
             "SELECT group_concat(name) FROM pragma_table_info('flight') UNION ALL SELECT group_concat(flight_id || "
             "contract_id || real_end_time || ramp_wear) FROM flight",
             {"flight_id,contract_id,ramp_uid,start_datetime,real_start_time,real_end_time,cancelled,runway_wear,"
              "taxiway_wear,ramp_wear",
              "f1c11200.3"}},
        Case{RemoveForeignKeys,
             "RemoveForeignKeys",
             "SELECT count(*) FROM pragma_foreign_key_list('delay') UNION ALL SELECT count(*) FROM "
             "pragma_foreign_key_list('flight') UNION ALL SELECT count(*) FROM sqlite_master WHERE name LIKE '%_old' "
             "UNION ALL SELECT wear_value || delay FROM wear_value, delay UNION ALL SELECT livery_id FROM flight",
             {"0", "0", "0", "35", "l1"}},
        // The one runway is in the inventory: there is nothing to upgrade, and the start goes on.
        Case{RunwayAsphalt, "RunwayAsphalt", "SELECT count(*) FROM equipment_upgrade", {"0"}},
        // A contract id from the file is a value of the statement, never a part of it.
        Case{CollectPreviousContracts,
             "CollectPreviousContracts",
             "SELECT contract_id, end_datetime, reward_collected FROM player_contract ORDER BY rowid",
             {"c1|300|True", "c2' OR '1'='1|200|False", "c3|9|False", "c4|11|False"}},
        // Each equipment without a number gets the smallest one free, and no two of a kind share one.
        Case{FixDefaultBuildableIndexes,
             "FixDefaultBuildableIndexes",
             "SELECT buildable_uid || equipment_index FROM ramp WHERE buildable_uid = 'r' UNION ALL SELECT "
             "group_concat(equipment_index) FROM checkin_desk WHERE buildable_uid IN ('ca', 'cb') UNION ALL SELECT "
             "group_concat(equipment_index) FROM (SELECT equipment_index FROM runway UNION ALL SELECT equipment_index "
             "FROM taxiway)",
             {"r3", "4,5", "1,2,1"}},
        Case{FixBuildablesOutsideGrid,
             "FixBuildablesOutsideGrid",
             "SELECT group_concat(buildable_uid) FROM shop WHERE stashed = 'True' UNION ALL SELECT id || count FROM "
             "buildable_inventory ORDER BY 1",
             {"out,stashed,far", "shop_01_my_coffee3", "shop_09_super_duty_free1"}},
        Case{MigrateSeatPackages,
             "MigrateSeatPackages",
             "SELECT buildable_uid, prefab_id, skin_id, stashed FROM seat_package",
             {"a|seat_package|skin_seat_package_blue|False", "b|seat_package_long|skin_seat_package_long_vintage|True",
              "c|fountain6x6||False"}},
        Case{ResetOrient,
             "ResetOrient",
             "SELECT group_concat(airline_pass_experience) FROM player_airline UNION ALL SELECT airline_pass_id FROM "
             "airline_pass_reward",
             {"600,0,600,50", "airline_pass_ryoko"}},
        Case{ChristmasCalendar,
             "ChristmasCalendar",
             "SELECT christmas_calendar_setup FROM daily_rewards UNION ALL SELECT count(*) FROM christmas_calendar",
             {"-1", "0"}},
        Case{EventCalendar,
             "EventCalendar",
             "SELECT group_concat(name) FROM pragma_table_info('daily_rewards') UNION ALL SELECT "
             "event_rewards_obtained FROM daily_rewards",
             {"welcome_rewards_obtained,event_rewards_obtained", "4"}},
        // Without a runway only the runway's upgrade is left out.
        Case{AddWearResistanceUpgrade,
             "AddWearResistanceUpgrade",
             "SELECT buildable_uid, upgrade_id, level, timestamp FROM equipment_upgrade",
             {"t|taxiway_wear_reduction_info|1|20", "sh|ramp_shwear_reduction_info|1|30",
              "mh|ramp_mhwear_reduction_info|1|33", "ga|general_aviation_ramp_wear_reduction_info|1|40"}},
        Case{FixWearResistanceUpgrade,
             "FixWearResistanceUpgrade",
             "SELECT buildable_uid, upgrade_id FROM equipment_upgrade",
             {"sh1|ramp_shwear_reduction_info", "mh|ramp_mhwear_reduction_info",
              "ga|general_aviation_ramp_wear_reduction_info"}},
        // A save without the airline has no totem to give, and starts.
        Case{WorldwideTotemFix, "WorldwideTotemFix", "SELECT count(*) FROM buildable_skin_inventory", {"0"}},
        Case{DeleteDuplicateDecorations,
             "DeleteDuplicateDecorations",
             "SELECT buildable_uid, stashed, stashed_date FROM decoration",
             {"a|False|", "b|true|0", "c|False|", "d|False|"}},
        // The floors of an airport that already keeps some are added to them.
        Case{FixDanceFloor,
             "FixDanceFloor",
             "SELECT count(*) FROM seat_package WHERE prefab_id = 'dance_floor' UNION ALL SELECT id || count || "
             "airport_id FROM buildable_inventory ORDER BY 1",
             {"0", "dance_floor11", "dance_floor50", "plant11"}},
        Case{FashionsFix,
             "FashionsFix",
             "SELECT buildable_uid, upgrade_id FROM equipment_upgrade",
             {"shop_06_1|shop_speed_info_06_fashions", "shop_07_1|shop_speed_info_07"}},
        Case{SkipTimeAds, "SkipTimeAds", "SELECT * FROM skip_time", {"2|1|99|0"}},
        Case{
            ShopV2,
            "ShopV2",
            "SELECT item_id || event_date || event_type FROM shop_history UNION ALL SELECT count(*) FROM sqlite_master "
            "WHERE name = 'store_history'",
            {"pack_110Purchase", "pack_220FirstView", "pack_130FirstView", "0"}},
        // A vehicle that an airport owns already is not copied again; the shared ones reach every airport.
        Case{NewGamePlusPatch2VehicleInventoryByAirport,
             "NewGamePlusPatch2VehicleInventoryByAirport",
             "SELECT id, count, airport_id FROM vehicle_inventory ORDER BY id, airport_id",
             {"it's|1|0", "it's|1|1", "stair_truck|4|0", "stair_truck|3|1", "v|2|0", "v|2|1"}},
        // The rows of one airline in two airports are all kept.
        Case{SavesCleaning,
             "SavesCleaning",
             "SELECT * FROM (SELECT airline_id || '|' || relationship || '|' || total_flights || '|' || "
             "favorite_airline || '|' || airport_id FROM player_airline ORDER BY airline_id, airport_id) UNION ALL "
             "SELECT group_concat(financial_operations_archiving_month) FROM date",
             {"orient|10|3|True|0", "orient|20|4|False|1", "zadezar|5|0|False|1", "7"}},
        Case{NewGamePlusPatch2StashFix,
             "NewGamePlusPatch2StashFix",
             "SELECT group_concat(name || pk) FROM pragma_table_info('aircraft_inventory') UNION ALL SELECT "
             "group_concat(name || pk) FROM pragma_table_info('vehicle_inventory') UNION ALL SELECT id || count || "
             "ifnull(airport_id, '-') FROM vehicle_inventory",
             {"id1,airline_id0,aircraft_model_id0", "id1,count0,airport_id2", "stair_truck2-"}}),
    [](const testing::TestParamInfo<Case>& info) { return ToString(info.param.Id); });

// An old currency table without its row has no amount to carry over, and no experience to read: the table is
// converted empty, for the save to load, where stopping on the missing experience would refuse it at every start.
TEST_F(SaveMigrations, AnOldCurrencyTableWithoutItsRowConvertsEmpty) {
    OpenFixture("MigrateCurrencyTable");
    // Leaves the old layout in place with nothing in it, which is different from a save without
    // the table.
    Db().Write("DELETE FROM currency");
    Migrate(MigrateCurrencyTable);
    EXPECT_TRUE(Recorded(MigrateCurrencyTable));
    // The first count shows that no currency was made up, the second that the renamed old table
    // did not stay behind.
    EXPECT_EQ(Rows("SELECT count(*) FROM currency UNION ALL SELECT count(*) FROM sqlite_master WHERE name = "
                   "'currency_old'"),
              (Texts{"0", "0"}));
}

// A flight table whose last columns came in the other order keeps each value in its own column when rebuilt.
TEST_F(SaveMigrations, TheFlightRebuildCopiesByColumnName) {
    OpenFixture("RemoveForeignKeys");
    // The table of the fixture gives way to one whose ramp_wear stands after the other two wear
    // columns; the rest of the fixture stays, as the migration rebuilds other tables too.
    Db().Write("DROP TABLE flight");
    Db().Write(
        "CREATE TABLE flight (flight_id TEXT PRIMARY KEY NOT NULL, contract_id TEXT, ramp_uid TEXT, start_datetime "
        "INTEGER, real_start_time INTEGER, real_end_time INTEGER, cancelled TEXT, runway_wear REAL, taxiway_wear REAL, "
        "ramp_wear REAL, livery_id TEXT, landing_air_path TEXT)");
    // No two values are alike, so a value that landed in a neighbouring column could not pass for
    // the right one.
    Db().Write(
        "INSERT INTO flight VALUES ('f1', 'c1', 'ramp_sh_1', 100, 110, 120, 'False', 0.1, 0.2, 0.3, 'l1', "
        "'landing_path0')");
    Migrate(RemoveForeignKeys);
    // Read by name after the rebuild. A copy by position would put a value into whichever column
    // has the same place in the new table.
    EXPECT_EQ(Rows("SELECT livery_id || '|' || landing_air_path || '|' || ramp_uid FROM flight"),
              (Texts{"l1|landing_path0|ramp_sh_1"}));
}

// A new language lets the game take the device's language again, whatever the player had chosen.
TEST_F(SaveMigrations, EachNewLanguageTakesTheDevicesLanguageAgain) {
    // The three migrations share one fixture, since what they change is a preference and not a
    // table.
    for (const MigrationId id : {ArabicLanguageAdded, KoreanItalianIndonesianAdded, MalayAdded}) {
        // Set again in each round. Otherwise the first migration would leave the language reset,
        // and the later two would pass without doing anything.
        Preferences::SetString(LanguageMethods::LanguagePlayerPref, "Italian");
        OpenFixture("MalayAdded");
        Migrate(id);
        EXPECT_EQ(Preferences::GetString(LanguageMethods::LanguagePlayerPref), LanguageMethods::English)
            << ToString(id);
        EXPECT_TRUE(Recorded(id)) << ToString(id);
        // The file has to be closed and gone before the next round, as OpenFixture makes its
        // tables in a file that must not have them yet.
        UserSaveManager::Disconnect();
        std::filesystem::remove(UserSaveManager::GetSavePath());
    }
}

// A player who went far in the first tutorial has it recorded as done, and the action funnels of the second one too:
// each once, those done already left as they are, the information funnels never.
TEST_F(SaveMigrations, AnExperiencedPlayerHasBothTutorialsRecordedAsDone) {
    WriteContent("Migrations/Tutorial_1.03.0700.asset.yaml", R"(
{type: FunnelMigrations::FTUEGroup, _funnelIds: [old_intro, funnel_intro], _mainMissionIds: [old_main, ""],
 _secondaryMissionIds: [old_side, done_side]})");
    // The two types matter here: the Action funnels may be recorded as done, the Information one
    // must not be, although an airport lists it.
    for (const auto& [id, type] : {std::pair{"act_shared", "Action"},
                                   {"act_faro", "Action"},
                                   {"act_done", "Action"},
                                   {"info_faro", "Information"}}) {
        // The name of the asset and its _id are the same, so it is found by either. The doubled
        // braces are fmt's way to write a single one.
        GameData::Get().AllFunnels.push_back(
            AssetFrom<FTUEFunnelInfo>(id, fmt::format(R"({{"_id": "{}", "FunnelType": "{}"}})", id, type)));
    }
    // Each entry tries a rule: act_faro is plain, info_faro has the wrong type, act_shared is
    // listed by the second airport too, and gone has no funnel in AllFunnels.
    WriteContent("FaroFunnelIds.asset.yaml",
                 "{type: FunnelIdListVariable, List: [{Id: act_faro}, {Id: info_faro}, {Id: act_shared}, {Id: gone}]}");
    WriteContent("BeauvaisFunnelIds.asset.yaml",
                 "{type: FunnelIdListVariable, List: [{Id: act_shared}, {Id: act_done}]}");
    for (const auto& [airport, funnels] :
         {std::pair{"faro_airport", "FaroFunnelIds"}, {"beauvais_airport", "BeauvaisFunnelIds"}}) {
        // The airport's _funnels is the name of the list written above, which is how the migration
        // gets from an airport to its funnel ids.
        GameData::Get().AvailableAirports.push_back(
            AssetFrom<AirportData>(airport, fmt::format(R"({{"_id": "{}", "_funnels": "{}"}})", airport, funnels)));
    }
    OpenFixture("FunnelV2");
    // One funnel and one mission are already done before the migration runs, to show that neither
    // is recorded a second time.
    Db().Write("INSERT INTO funnel VALUES ('act_done', 'True'); INSERT INTO completed_mission VALUES ('done_side', 0)");
    Migrate(FunnelV2);
    // funnel_intro and act_done were there and keep their places. After them come old_intro from
    // the first tutorial, then act_faro and act_shared from the airports' lists. act_shared comes
    // once for its two listings; info_faro and gone do not come at all.
    EXPECT_EQ(Rows("SELECT funnel_id, completed FROM funnel ORDER BY rowid"),
              (Texts{"funnel_intro|True", "act_done|True", "old_intro|True", "act_faro|True", "act_shared|True"}));
    // done_side was there, old_main and old_side are added, and the empty id in the list of main
    // missions leaves no row.
    EXPECT_EQ(Rows("SELECT objective_id FROM completed_mission ORDER BY rowid"),
              (Texts{"done_side", "old_main", "old_side"}));
    EXPECT_TRUE(Recorded(FunnelV2));
    EXPECT_EQ(TakeErrors(), Texts{});

    // A player still at the third level is offered a new game instead, and nothing is written until the answer.
    UserSaveManager::Disconnect();
    std::filesystem::remove(UserSaveManager::GetSavePath());
    OpenFixture("FunnelV2");
    // The content is the same as in the first half, so the level alone makes the difference.
    Db().Write("UPDATE player_progress SET current_lvl = 3");
    Migrate(FunnelV2);
    // The one funnel is the fixture's own and no mission was added. The step is still recorded, so
    // it does not run again at the next start.
    EXPECT_EQ(Rows("SELECT count(*) FROM funnel UNION ALL SELECT count(*) FROM completed_mission"), (Texts{"1", "0"}));
    EXPECT_TRUE(Recorded(FunnelV2));
}

// The aircraft of the ranks that the player collected reach the hangar; those of the ranks still ahead do not.
TEST_F(SaveMigrations, TheAircraftOfCollectedPassRanksComeToTheInventory) {
    // Three ranks: a currency reward, which puts nothing into the hangar, and two aircraft. The
    // fixture holds what the player has collected of them.
    GameData::Get().AllAirlinePasses.push_back(AssetFrom<AirlinePassConfig>("coralwing_pass_of_the_test", R"({
        "_id": "coralwing_pass", "_airline": "coralwing", "_rewards": [
            {"_rank": 1, "_rewardType": "Currency", "_currencyReward": {"_assetReward": "Dollar", "_amount": 100}},
            {"_rank": 2, "_rewardType": "AircraftModel",
             "_aircraftModelReward": {"_assetReward": "coralwing_tessaro_30", "_amount": 1}},
            {"_rank": 3, "_rewardType": "AircraftModel",
             "_aircraftModelReward": {"_assetReward": "coralwing_tessaro_50", "_amount": 1}}]})"));
    OpenFixture("PlaneHangarForceCollectAirlinePassLiveries");
    Migrate(PlaneHangarForceCollectAirlinePassLiveries);
    // Only the aircraft of rank 2 comes, as id, airline and model. The currency of rank 1 adds no
    // row here, and the aircraft of rank 3 is absent because that rank was not collected.
    EXPECT_EQ(Rows("SELECT * FROM aircraft_inventory"), Texts{"coralwing_tessaro_30|coralwing|tessaro_30"});
    EXPECT_TRUE(Recorded(PlaneHangarForceCollectAirlinePassLiveries));
    EXPECT_EQ(TakeErrors(), Texts{});
}

// A reward granted by one pair is held for the next pair that grants it too, and the pairs after both are still seen.
TEST_F(SaveMigrations, AMissingRewardGrantedTwiceIsAddedOnceAndTheRestStillCome) {
    // Two aircraft at ranks 2 and 3. A collected reward is kept in the save as an id such as
    // coralwing_pass_RANK_2, whose number picks the entry with that _rank.
    GameData::Get().AllAirlinePasses.push_back(AssetFrom<AirlinePassConfig>("coralwing_pass_of_the_test", R"({
        "_id": "coralwing_pass", "_airline": "coralwing", "_rewards": [
            {"_rank": 2, "_rewardType": "AircraftModel",
             "_aircraftModelReward": {"_assetReward": "coralwing_tessaro_30", "_amount": 1}},
            {"_rank": 3, "_rewardType": "AircraftModel",
             "_aircraftModelReward": {"_assetReward": "coralwing_tessaro_50", "_amount": 1}}]})"));
    OpenFixture("NewGamePlusAddMissingRewards");
    // The rows of the fixture would add an error of their own, and this test wants an empty log.
    Db().Write("DELETE FROM airline_pass_reward");
    // Rank 2 stands twice and rank 3 after it. If the repeated grant ended the loop or failed on
    // the inventory's key, the aircraft of rank 3 would not arrive.
    Db().Write(
        "INSERT INTO airline_pass_reward VALUES ('coralwing_pass', 'coralwing_pass_RANK_2', 'AircraftModel'), "
        "('coralwing_pass', 'coralwing_pass_RANK_2', 'AircraftModel'), "
        "('coralwing_pass', 'coralwing_pass_RANK_3', 'AircraftModel')");
    Migrate(NewGamePlusAddMissingRewards);
    EXPECT_EQ(Rows("SELECT id FROM aircraft_inventory ORDER BY id"),
              (Texts{"coralwing_tessaro_30", "coralwing_tessaro_50"}));
    EXPECT_EQ(TakeErrors(), Texts{});
}

// The repair runs once: a reward id that cannot be read is told of, and the rewards after it still come.
TEST_F(SaveMigrations, AnUnreadableRewardIdLeavesTheOthersToCome) {
    GameData::Get().AllAirlinePasses.push_back(AssetFrom<AirlinePassConfig>("coralwing_pass_of_the_test", R"({
        "_id": "coralwing_pass", "_airline": "coralwing", "_rewards": [
            {"_rank": 2, "_rewardType": "AircraftModel",
             "_aircraftModelReward": {"_assetReward": "coralwing_tessaro_30", "_amount": 1}}]})"));
    OpenFixture("NewGamePlusAddMissingRewards");
    // Inserted after the fixture's own row, whose rank is the letter x and cannot be read as a
    // number. The good reward thus comes after the bad one.
    Db().Write("INSERT INTO airline_pass_reward VALUES ('coralwing_pass', 'coralwing_pass_RANK_2', 'AircraftModel')");
    Migrate(NewGamePlusAddMissingRewards);
    EXPECT_EQ(Rows("SELECT id FROM aircraft_inventory"), Texts{"coralwing_tessaro_30"});
    const Texts errors = TakeErrors();
    // Asserted rather than expected, because the next check reads the first entry and an empty
    // list would have none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Migration error: a reward id without a rank: airline_pass_orient_RANK_x"),
              std::string::npos);
}

// Both directories end with each livery once, and with every model that an airline of the content flies.
TEST_F(SaveMigrations, TheLiveryDirectoriesGetTheAirlinesModelsAndLoseTheirDuplicates) {
    // Airline, liveries and models all have to be in GameData: the migration fills the directories
    // from the content, not from what the player owns.
    GameData::Get().AllAirlines.Add(Assets::Load<Airline>("coralwing"));
    for (const char* id : {"coralwing_tessaro_30", "coralwing_tessaro_50", "coralwing_brenna_60"}) {
        const Ref<Livery> livery = Assets::Load<Livery>(id);
        GameData::Get().AllAircraftLiveries.push_back(livery);
        // The model comes from the livery itself, so the two lists belong together: each model
        // that is offered has a livery here.
        GameData::Get().AllAircraftModels.push_back(livery->GetAircraftModel());
    }
    OpenFixture("AddLiveriesIntoDirectory");
    Migrate(AddLiveriesIntoDirectory);
    // The prefixes keep the two directories apart within one list. Each part is sorted in a
    // subquery, because SQL allows only a single ORDER BY for a whole UNION ALL. orient_m1 comes
    // from the fixture and stands once in each directory, like the three of the content.
    EXPECT_EQ(Rows("SELECT * FROM (SELECT 'unique ' || livery_id FROM aircraft_livery_by_airline_directory ORDER BY 1) "
                   "UNION ALL SELECT * FROM (SELECT 'random ' || livery_id FROM "
                   "aircraft_multiple_livery_by_airline_directory ORDER BY 1)"),
              (Texts{"unique coralwing_brenna_60", "unique coralwing_tessaro_30", "unique coralwing_tessaro_50",
                     "unique orient_m1", "random coralwing_brenna_60", "random coralwing_tessaro_30",
                     "random coralwing_tessaro_50", "random orient_m1"}));
    EXPECT_TRUE(Recorded(AddLiveriesIntoDirectory));
}

// A model that lists two default liveries for one airline keeps the first: the second is told of, and neither the
// airline lists nor the save hold it.
TEST_F(SaveMigrations, ASecondDefaultLiveryOfAnAirlinesModelIsToldOfAndLeftOut) {
    const Ref<Livery> first = Assets::Load<Livery>("coralwing_tessaro_30");
    // Has the same model, airline and default type as the first and differs only in its id, so
    // both lay claim to one place in the directory.
    const Ref<Livery> second = AssetFrom<Livery>("coralwing_tessaro_30_again", R"({"_id": "coralwing_tessaro_30_again",
        "_liveryType": "default_livery", "_aircraftModelReference": "tessaro_30", "_airline": "coralwing"})");
    // The order of the list decides: the livery that comes first is kept.
    GameData::Get().AllAircraftLiveries.push_back(first);
    GameData::Get().AllAircraftLiveries.push_back(second);
    GameData::Get().AllAircraftModels.push_back(first->GetAircraftModel());
    Texts lines;
    // Listens to the whole log, as the line about the row that exists already is not among the
    // errors that TakeErrors returns. It is set up before the migration runs, so nothing of it is
    // missed.
    const LogListener listener([&](const LogEntry& entry) { lines.push_back(entry.message); });
    OpenFixture("AddLiveryFeature");
    Migrate(AddLiveryFeature);
    EXPECT_EQ(Rows("SELECT livery_id FROM aircraft_livery_by_airline_directory"), Texts{"coralwing_tessaro_30"});
    // Exactly once: the second livery was tried for the save and turned away there, which is a
    // different message from the error checked below.
    EXPECT_EQ(
        std::ranges::count(lines, "Livery row already exists: tessaro_30 / coralwing / coralwing_tessaro_30_again"), 1);
    EXPECT_EQ(
        TakeErrors(),
        Texts{"[Livery]: Random livery already exists in coralwing_tessaro_30_again in tessaro_30 on coralwing\n"});
    // The lists in memory must agree with the table. If they held the second livery, the running
    // game would offer one that the save does not know.
    EXPECT_TRUE(LiveryManager::Instance().IsAssigned("coralwing_tessaro_30", "coralwing"));
    EXPECT_FALSE(LiveryManager::Instance().IsAssigned("coralwing_tessaro_30_again", "coralwing"));
}

// The repair compares the haul type of each contract's aircraft with the ramp of its flights. The
// content gets one model of either kind, and the fixture also holds a contract whose model is in
// neither.
TEST_F(SaveMigrations, ARampOfTheWrongSizeDeletesItsContractsWhateverTheOtherFlights) {
    const auto model = [&](const char* name, const char* haul) {
        GameData::Get().AllAircraftModels.push_back(
            AssetFrom<AircraftModel>(name, fmt::format(R"({{"_name": "{}", "_haulType": "{}"}})", name, haul)));
    };
    model("test_long", "LongHaul");
    model("test_short", "ShortHaul");
    OpenFixture("NewGamePlusPatch1DeleteContractsWithIncorrectRamp");
    Migrate(NewGamePlusPatch1DeleteContractsWithIncorrectRamp);
    // The contract of the unknown model is deleted; its flight on a short-haul ramp no longer stops the repair.
    EXPECT_EQ(Rows("SELECT contract_id FROM contract"), Texts{"short"});
    // The player's side of a contract goes with the contract, so the two tables end with the same
    // single id.
    EXPECT_EQ(Rows("SELECT contract_id FROM player_contract"), Texts{"short"});
    // Of the flights only those that do not belong to a deleted contract are left. An empty log
    // shows that the unknown model was handled and not merely survived.
    EXPECT_EQ(Rows("SELECT flight_id FROM flight"), (Texts{"f2", "f4"}));
    EXPECT_EQ(TakeErrors(), Texts{});
}

// The same migration runs twice on the same fixture, first without the airline in the content and
// then with it, so what differs in the result is due to the airline alone.
TEST_F(SaveMigrations, AnEventResetStartsTheAirlineAfreshInEveryAirport) {
    OpenFixture("ResetRederavede2025");
    Migrate(ResetRederavede2025);
    // Without the airline in the content, its progress is still forgotten and nothing is restored.
    EXPECT_EQ(Rows("SELECT airline_id FROM player_airline"), Texts{"orient"});
    // One error tells of the airline that was not found. The migration is recorded all the same
    // and will not be tried again later.
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_TRUE(Recorded(ResetRederavede2025));

    // The airline is added only now, after the first half. Nothing else about the content changes.
    GameData::Get().AllAirlines.Add(AssetFrom<Airline>("rederavede", R"({"_id": "rederavede"})"));
    UserSaveManager::Disconnect();
    std::filesystem::remove(UserSaveManager::GetSavePath());
    OpenFixture("ResetRederavede2025");
    Migrate(ResetRederavede2025);
    // One fresh row for each of the airports 0 and 1: no experience, not unlocked, not active. A
    // reset that handled only the current airport would give a single row.
    EXPECT_EQ(Rows("SELECT airline_id, airport_id, airline_pass_experience, unlocked, active FROM player_airline WHERE "
                   "airline_id = 'rederavede' ORDER BY airport_id"),
              (Texts{"rederavede|0|0|false|false", "rederavede|1|0|false|false"}));
    // What belongs to other airlines stays: a reward, a blueprint and a mission are each the only
    // one left in their tables.
    EXPECT_EQ(Rows("SELECT reward_id FROM airline_pass_reward"), Texts{"airline_pass_orient_RANK_1"});
    EXPECT_EQ(Rows("SELECT id FROM blueprint_inventory"), Texts{"blueprint_other"});
    EXPECT_EQ(Rows("SELECT objective_id FROM completed_mission UNION ALL SELECT objective_id FROM active_mission"),
              Texts{"m_other"});
    // o1 goes back to not completed and no progress, while o2 keeps its True and 5. The reset must
    // pick its objectives and not empty the table.
    EXPECT_EQ(Rows("SELECT objective_id, completed, progress FROM airline_unlock_objective"),
              (Texts{"o1|false|0", "o2|True|5"}));
}

// A migration and its record share one transaction, so a failure in a late statement has to take
// back the early ones. Each round spoils the file in its own way, compares the schema before and
// after the failure, and looks for the absent record.
TEST_F(SaveMigrations, AMigrationThatFailsLeavesTheSaveAsItWasColumnDropsIncluded) {
    // The later statements of each fail: a table that exists already, a table that is missing.
    for (const auto& [id, fixture] : {std::pair{DeleteDestinationColumns, "DeleteDestinationColumns"},
                                      {RemoveForeignKeys, "RemoveForeignKeys"},
                                      {DailyCustomers, "DailyCustomers"}}) {
        OpenFixture(fixture);
        // Takes the name that the rebuild wants for its new table.
        if (id == DeleteDestinationColumns) Db().Write("CREATE TABLE flight_without_destination (x)");
        if (id == RemoveForeignKeys) Db().Write("DROP TABLE contract_service");
        // The column that the migration adds is already there, and SQLite rejects a second one of
        // the same name.
        if (id == DailyCustomers) Db().Write("ALTER TABLE shop ADD COLUMN daily_customers INTEGER");
        // All definitions joined into one text, taken after the file was spoilt, so that the
        // comparison sees only what the migration left. at(0) throws if the query gives no row at
        // all.
        const std::string before = Rows("SELECT group_concat(sql, ';') FROM sqlite_master").at(0);
        EXPECT_ANY_THROW(Migrate(id)) << ToString(id);
        EXPECT_EQ(Rows("SELECT group_concat(sql, ';') FROM sqlite_master").at(0), before) << ToString(id);
        EXPECT_FALSE(Recorded(id));
        // This setting belongs to the connection, not to the file, and a rollback does not restore
        // it. A migration that turns the foreign keys off has to turn them on again when it fails
        // as well, or the rest of the session would run without them.
        EXPECT_EQ(Rows("PRAGMA foreign_keys"), Texts{"1"});
        TakeErrors();
        UserSaveManager::Disconnect();
        std::filesystem::remove(UserSaveManager::GetSavePath());
    }
}

// A kill inside a migration, of whichever kind, leaves the file as it was; the next start runs the migration whole.
TEST_F(SaveMigrations, AKillInsideAMigrationOfAnyKindLeavesTheSaveAsItWasForTheNextStart) {
    // The fixtures differ in how the migration would end if left alone: one logs its error and is
    // recorded, the others run through. The kill must undo them all alike.
    for (const auto& [id, fixture] : {
             // Caught, logged and recorded: the content lacks the winter airlines.
             std::pair{ResetChristmas2025, "ResetChristmas2025"},
             // Plain statements, which throw.
             {LandingAirPath, "LandingAirPath"},
             // Column drops and foreign-key steps: tables rebuilt under their own names.
             {DeleteDestinationColumns, "DeleteDestinationColumns"},
             {RemoveForeignKeys, "RemoveForeignKeys"},
         }) {
        SCOPED_TRACE(ToString(id));
        OpenFixture(fixture);
        // Taken through the normal opening, then the save is closed, as the child must open its
        // own connection and not use one inherited across the fork.
        const Texts before = Contents();
        UserSaveManager::Disconnect();
        const pid_t child = fork();
        if (child == 0) {
            RunGuarded([&] {
                UserSaveManager::OpenUserSave();
                // A small cache writes the changed pages into the file before the commit, as a large migration
                // does: only the journal can then put the file back.
                Db().Write("PRAGMA cache_size = 1");
                // Does what Migrate does, but with a step of its own in place of the usual one, so
                // the kill can be put inside the transaction.
                std::vector<MigrationId> done = SaveMigrationManager::AllMigrations();
                std::erase(done, id);
                SaveMigrationManager::PerformMissingMigrations(OpenedSave(), done,
                                                               [](DatabaseUserSave& save, MigrationId id) {
                                                                   // The migration's own work is complete here but its
                                                                   // transaction is not yet committed. SIGKILL cannot
                                                                   // be caught, so no destructor or rollback runs in
                                                                   // the child, just as when the system ends a game.
                                                                   SaveMigrationManager::DoUpgrade(save, id);
                                                                   std::raise(SIGKILL);
                                                               });
            });
            // Reached only if the migration did not get as far as the kill. The child then ends
            // with a normal exit status, which the check on the signal below turns into a failure.
            _exit(1);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        waitpid(child, &status, 0);
        // Makes sure that the child died of the signal. A child that stopped on an error of its
        // own would also leave the file unchanged and prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // Opening is what puts the file back: SQLite finds the journal that the dead process left
        // and rolls the half-written pages back before the first read.
        UserSaveManager::OpenUserSave();
        EXPECT_EQ(Rows("PRAGMA integrity_check"), Texts{"ok"});
        EXPECT_EQ(Contents(), before);
        EXPECT_FALSE(Recorded(id));
        // Runs on the recovered file itself and not on a new fixture, as the next start of the
        // game would.
        Migrate(id);
        EXPECT_TRUE(Recorded(id));
        // The rebuilds use helper tables with such names. None may be left once the migration has
        // gone through.
        EXPECT_EQ(Rows("SELECT count(*) FROM sqlite_master WHERE name LIKE '%_old' OR name LIKE '%without%'"),
                  Texts{"0"});
        TakeErrors();
        UserSaveManager::Disconnect();
        std::filesystem::remove(UserSaveManager::GetSavePath());
    }
}

/// Each table of the file, with the names of its columns in order.
std::map<std::string, std::string> Layout(Database& database) {
    std::map<std::string, std::string> tables;
    for (const auto& [table, columns] : database.Read<std::pair<std::string, std::string>>(
             "SELECT m.name, group_concat(p.name, ',') FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type "
             "= "
             "'table' GROUP BY m.name"))
        tables.emplace(table, columns);
    return tables;
}

// Starts from a whole database of the old game instead of a fixture for a single step. The chain
// then runs from its first migration, and each step meets what the ones before it left.
class OldestSave : public SaveMigrations {
protected:
    OldestSave() {
        // The airport that the old game is filed under.
        WriteContent("FirstAirportId.asset.yaml", "{type: AirportDataId, databaseId: 0}");
        // The airport points to the id written above by name, so databaseId 0 is the number that
        // the conversion gives to the rows of the old game.
        const auto first = AssetFrom<AirportData>(
            "FirstAirport", R"({"_id": "beauvais_airport", "_airportDataIdScript": "FirstAirportId"})");
        // Added last to the list. The test of a game without its first airport relies on that and
        // takes it away with pop_back.
        GameData::Get().AvailableAirports.push_back(first);
        GameData::Get().AllAircraftModels.push_back(
            AssetFrom<AircraftModel>("test_short", R"({"_name": "test_short", "_haulType": "ShortHaul"})"));
        // Copied, as the migrations change the file in place. copy_file without an option throws
        // if the target exists, so no save may be there yet.
        std::filesystem::copy_file(std::string(PAXHAVEN_SAVE_FIXTURES) + "/oldest.db", UserSaveManager::GetSavePath());
    }
};

// Upgrades the oldest file through the whole chain and compares it with a new save in two ways: by
// layout, table by table and column by column, and by the content of the game that was in it.
TEST_F(OldestSave, ComesUpToTodaysLayoutKeepingItsGame) {
    UserSaveManager::UpgradeSaveFile();
    ASSERT_TRUE(GameInitializationStatus::SaveFileLoaded().Value()) << fmt::format("{}", fmt::join(TakeErrors(), "\n"));
    // Compares whole lists, so each migration must be recorded once and in the chain's own order.
    EXPECT_EQ(Saved<UpgradesDoneTable>().GetDatabaseUpgradesDone().Migrations, SaveMigrationManager::AllMigrations());
    // The migrations that log their failure and go on: tables that a later creator made already, and the content's
    // lack of the event airlines.
    for (const std::string& error : TakeErrors()) {
        // The chain does log errors on this file, but only of the kinds named here. An error with
        // other words fails the test and is printed.
        EXPECT_TRUE(error.find("column") != std::string::npos || error.find("no such table") != std::string::npos ||
                    error.find("airline") != std::string::npos)
            << error;
    }

    // Every table of a new file is there, with every column of its own; the old tables that nothing reads stay.
    std::map<std::string, std::string> migrated = Layout(Db());
    // A second save under another name, made by the present code, serves as the measure. The
    // expected layout therefore follows the table classes and needs no list in this test.
    const Ptr<DatabaseUserSave> fresh = UserSaveManager::CreateUserSave("New.db");
    for (const auto& [table, columns] : Layout(fresh->GetDatabase())) {
        // A new file still makes the old shop's history, which the shop's second version moved and dropped.
        if (table == "store_history") continue;
        ASSERT_TRUE(migrated.contains(table)) << table;
        std::vector<std::string> expected, got;
        // The columns are compared as sets of names: those that a migration added stand at the end
        // of an old table, while a new table has them in its own order. set_difference needs both
        // lists sorted.
        for (const auto& part : std::views::split(columns, ',')) expected.emplace_back(part.begin(), part.end());
        for (const auto& part : std::views::split(migrated[table], ',')) got.emplace_back(part.begin(), part.end());
        std::ranges::sort(expected);
        std::ranges::sort(got);
        std::vector<std::string> missing;
        // Gives what the new file has and the migrated one lacks. Columns that only the old file
        // has are not reported, as the old layout may keep more than is needed.
        std::ranges::set_difference(expected, got, std::back_inserter(missing));
        EXPECT_EQ(missing, Texts{}) << table;
    }
    fresh->Dispose();

    // The old game is the first airport's, its favourite flag where it belongs.
    EXPECT_EQ(Rows("SELECT airport_id, initialized FROM airport"), Texts{"0|True"});
    EXPECT_EQ(Rows("SELECT value FROM player_statistics WHERE id = 'last_airport_visited'"), Texts{"0"});
    // The empty place is the null of favorite_airline; the two zeros after it are the airport and
    // the extra segments.
    EXPECT_EQ(Rows("SELECT airline_id, relationship, favorite_airline, airport_id, extra_segments FROM player_airline"),
              (Texts{"orient|40||0|0", "world_wide|0||0|0"}));
    // The dash marks a currency that is shared by all airports. Of the seven only the dollars
    // belong to one, and so carry the 0 of the first airport.
    EXPECT_EQ(Rows("SELECT id, value, ifnull(airport_id, '-') FROM currency ORDER BY id"),
              (Texts{"airline_token|2|-", "airport_token|0|-", "construct_token|1|-", "dollar|5000|0",
                     "event_token|0|-", "experience|60000|-", "hard_currency|30|-"}));
    EXPECT_EQ(Rows("SELECT total_pax, flights_commercial, airport_id FROM totals"), Texts{"120|0|0"});
    EXPECT_EQ(Rows("SELECT key, value, airport_id FROM global_data_airport_specific"), Texts{"planning_slots|3|0"});
    // The flight comes through the rebuilds of its table with its contract and ramp, and has been
    // given a landing path on the way.
    EXPECT_EQ(Rows("SELECT flight_id, contract_id, ramp_uid, landing_air_path FROM flight"),
              Texts{"flight_1|contract_1|ramp_sh_1|landing_path0"});
    EXPECT_EQ(Rows("SELECT id, count, airport_id FROM buildable_inventory ORDER BY id"), Texts{"plant|2|0"});
    EXPECT_EQ(Rows("SELECT objective_id FROM active_mission"), Texts{"main_first_passengers"});
    EXPECT_EQ(Rows("SELECT prefab_id, ifnull(skin_id, '-') FROM seat_package"), (Texts{"seats|-", "seats|-"}));
    EXPECT_EQ(Rows("SELECT buildable_uid, stashed FROM decoration ORDER BY buildable_uid"),
              (Texts{"plant_1|", "plant_2|true", "plant_3|"}));
    // The flight table was rebuilt without foreign keys, and no later step has brought one back.
    EXPECT_EQ(Rows("SELECT count(*) FROM pragma_foreign_key_list('flight')"), Texts{"0"});
}

// An experienced player of the first tutorial has its lessons and missions recorded as done, the one that the game
// had already kept first; and the terminal's old building site that the chain puts back is one that the loading
// restores, not one that it leaves out as gone from the layout.
TEST_F(OldestSave, HasItsFirstTutorialDoneAndItsOldBuildingSiteBack) {
    UserSaveManager::UpgradeSaveFile();
    ASSERT_TRUE(GameInitializationStatus::SaveFileLoaded().Value()) << fmt::format("{}", fmt::join(TakeErrors(), "\n"));
    TakeErrors();
    // Both spellings of true occur in this column, so both are asked for. The order of the rows
    // shows that the funnel which the save already had stays in front of the added ones.
    EXPECT_EQ(Rows("SELECT funnel_id FROM funnel WHERE completed IN ('true', 'True') ORDER BY rowid"),
              (Texts{"funnel_tutorial_00_first_contract", "funnel_tutorial_01_planning_flow_invisible",
                     "funnel_tutorial_01_first_landing", "funnel_tutorial_02_second_ramp",
                     "v2_funnel_tutorial_01_build_sh_ramp"}));
    EXPECT_EQ(
        Rows("SELECT objective_id FROM completed_mission ORDER BY rowid"),
        (Texts{"main_sign_first_contract", "main_plan_first_contract", "main_first_landing", "main_second_ramp"}));
    // Each is a lesson or a mission of the game's content, not a name that nothing plays.
    std::set<std::string> known;
    // Filled from the game's shipped lists and not from what the test made up, so the ids that the
    // migrations write are held against the content that is really played.
    for (const Ref<FTUEFunnelInfo>& funnel : Assets::Load<FunnelListVariable>("AllFunnels")->Items)
        known.insert(funnel->Id());
    for (const Ref<MissionData>& mission : Assets::Load<GameMissions>("GameMissions")->Missions())
        known.insert(mission->Id());
    // The funnels with the prefix v2_ are left out of this check; the others and all completed
    // missions must be known.
    for (const std::string& id : Db().Read<std::string>("SELECT funnel_id FROM funnel WHERE funnel_id NOT LIKE 'v2_%' "
                                                        "UNION ALL SELECT objective_id FROM completed_mission"))
        EXPECT_TRUE(known.contains(id)) << id;

    // Exactly one building site is left, in the place and with the prefab and the state that the
    // chain gave it.
    EXPECT_EQ(Rows("SELECT prefab_id, skin_id, position_x, position_z, builder_status FROM worksite"),
              Texts{"terminal_expansion_01|skin_worksite_6_default|381|107|Active"});
    // The loading runs as a task and needs frames to go on. It must be complete before the cache
    // is asked, hence the assertion in between.
    const Task<> loading = GameAssetCache::LoadBuildables();
    RunFrames(2);
    ASSERT_TRUE(loading.IsCompleted());
    ASSERT_TRUE(GameAssetCache::HasBuildableConfiguration("terminal_expansion_01"));
    const Ref<BuildableConfiguration> site = GameAssetCache::GetBuildableConfiguration("terminal_expansion_01");
    // A configuration can exist while its template does not load, so the template itself is
    // loaded, as putting the site back in the terminal requires it.
    EXPECT_TRUE(site->TemplateReference().Load());
}

// Without the airport the conversion cannot say where the old game belongs, so it has to stop. The
// failure must reach the caller once, name the airport in the log, and leave a file that a later
// start can take up.
TEST_F(OldestSave, WithoutItsFirstAirportStopsAtTheConversionAndKeepsWhatCameBefore) {
    GameData::Get().AvailableAirports.pop_back();
    int failures = 0;
    UserSaveManager::UpgradeSaveFile([&](const std::exception_ptr&) { ++failures; });
    EXPECT_EQ(failures, 1);
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& error) {
        return error.find("no airport beauvais_airport") != std::string::npos;
    }));
    // The loading puts back the file as it was before it; a start that has what it needs goes on from there.
    UserSaveManager::OpenUserSave();
    // The list is empty: the records of the steps that had succeeded before the conversion are
    // gone as well, together with their changes.
    EXPECT_EQ(Saved<UpgradesDoneTable>().GetDatabaseUpgradesDone().Migrations, std::vector<MigrationId>{});
    // These are tables of the old game. All three being there shows that the drops and renames of
    // the chain were taken back too.
    EXPECT_EQ(Rows("SELECT count(*) FROM sqlite_master WHERE name IN ('pax', 'notifications', 'currency')"),
              Texts{"3"});
}

class BeforeAirportsSave : public OldestSave {
protected:
    BeforeAirportsSave() {
        // The base constructor has already put the oldest file at this path, so the copy must be
        // allowed to replace it. The airport and the aircraft model that the base added to the
        // content remain in use.
        std::filesystem::copy_file(std::string(PAXHAVEN_SAVE_FIXTURES) + "/before_airports.db",
                                   UserSaveManager::GetSavePath(), std::filesystem::copy_options::overwrite_existing);
    }
};

// The conversion alone: the flight totals that the save had are kept, the airport tokens that passes gave are taken
// back, and a pass of two segments caps its airline's experience at the end of the first. The airlines' rows keep
// their values in their own columns.
// A totals table that never got its row counts no flight, as a save without the table does, and the save loads.
TEST_F(BeforeAirportsSave, AnEmptyTotalsTableCountsNoFlight) {
    {
        Database file(UserSaveManager::GetSavePath());
        // Only the two flight counters and no row: the conversion finds the table, but reading its
        // first row gives nothing.
        file.Write("CREATE TABLE totals (flights_commercial INTEGER, flights_general_aviation INTEGER)");
    }
    UserSaveManager::OpenUserSave();
    Migrate(NewGamePlus);
    EXPECT_TRUE(Recorded(NewGamePlus));
    TakeErrors();
    // The passengers that the save had are carried over, and both flight counters begin at 0.
    EXPECT_EQ(Rows("SELECT total_pax, flights_commercial, flights_general_aviation FROM totals"), Texts{"120|0|0"});
}

TEST_F(BeforeAirportsSave, TheConversionKeepsTheTotalsAndTakesTheAirportTokensOfThePassesBack) {
    // Each airline is written as content and then loaded by its name, so the passes below can
    // refer to it by the same name.
    for (const char* id : {"orient", "world_wide"}) {
        WriteContent(fmt::format("{}.asset.yaml", id), fmt::format("{{type: Airline, id: {}}}", id));
        GameData::Get().AllAirlines.Add(Assets::Load<Airline>(id));
    }
    // Both passes have the same four levels, at 100 to 400 experience, and the same two rewards:
    // dollars at rank 1 and airport tokens at rank 2. Only the segments differ, so these alone
    // explain why one airline is capped and the other is not.
    const auto pass = [&](const char* id, const char* airline, const char* segments) {
        GameData::Get().AllAirlinePasses.push_back(
            AssetFrom<AirlinePassConfig>(id, fmt::format(R"({{
            "_id": "{}", "_airline": "{}", "_segments": {},
            "_levelThresholds": [{{"level": 1, "value": 100}}, {{"level": 2, "value": 200}}, {{"level": 3, "value": 300}},
                                 {{"level": 4, "value": 400}}],
            "_rewards": [
                {{"_rank": 1, "_rewardType": "Currency", "_currencyReward": {{"_assetReward": "Dollar", "_amount": 9}}}},
                {{"_rank": 2, "_rewardType": "Currency",
                  "_currencyReward": {{"_assetReward": "AirportToken", "_amount": 5}}}}]}})",
                                                         id, airline, segments)));
    };
    // The first segment ends at rank 3, so the experience of orient may not pass the threshold of
    // that level, 300.
    pass("orient_pass", "orient", R"([{"RankStart": 1, "RankEnd": 3}, {"RankStart": 4, "RankEnd": 4}])");
    // A single segment over all ranks leaves nothing to cap.
    pass("world_wide_pass", "world_wide", R"([{"RankStart": 1, "RankEnd": 4}])");
    {
        Database file(UserSaveManager::GetSavePath());
        // Set through a plain connection, before the save is opened. One airline is a favourite
        // and the other is not, both stand above the last threshold of 400, and both have
        // collected the tokens of rank 2.
        file.Write(
            "CREATE TABLE totals (flights_commercial INTEGER, flights_general_aviation INTEGER);"
            "INSERT INTO totals VALUES (7, 2);"
            "UPDATE player_airline SET airline_pass_experience = 450, favorite_airline = 'True' WHERE airline_id = "
            "'orient';"
            "UPDATE player_airline SET airline_pass_experience = 900, favorite_airline = 'False' WHERE airline_id = "
            "'world_wide';"
            "INSERT INTO airline_pass_reward VALUES ('orient_pass', 'orient_pass_RANK_1', 'Currency'),"
            "  ('orient_pass', 'orient_pass_RANK_2', 'Currency'), ('world_wide_pass', 'world_wide_pass_RANK_2', "
            "'Currency');");
    }
    UserSaveManager::OpenUserSave();
    Migrate(NewGamePlus);
    EXPECT_TRUE(Recorded(NewGamePlus));
    TakeErrors();

    EXPECT_EQ(Rows("SELECT total_pax, flights_commercial, flights_general_aviation, airport_id FROM totals"),
              Texts{"120|7|2|0"});
    // orient falls from 450 to 300, the end of its first segment; world_wide keeps its 900. The
    // flags and numbers stand in their own columns, and total_flights is null for both, shown as a
    // dash.
    EXPECT_EQ(Rows("SELECT airline_id, airline_pass_experience, favorite_airline, airport_id, extra_segments, "
                   "ifnull(total_flights, '-') FROM player_airline ORDER BY airline_id"),
              (Texts{"orient|300|True|0|0|-", "world_wide|900|False|0|0|-"}));
    // Both collected rewards of rank 2 gave airport tokens and are forgotten, so they can be
    // collected again. The dollars of rank 1 remain collected.
    EXPECT_EQ(Rows("SELECT reward_id FROM airline_pass_reward"), Texts{"orient_pass_RANK_1"});
    // The balance of the tokens is 0, matching the rewards that were taken back. The dash shows
    // that they are shared and belong to no single airport.
    EXPECT_EQ(Rows("SELECT value, ifnull(airport_id, '-') FROM currency WHERE id = 'airport_token'"), Texts{"0|-"});
    EXPECT_EQ(Rows("SELECT * FROM airport"), Texts{"0|True"});
    // What these old tables held has moved elsewhere or is no longer kept, and the conversion
    // leaves none of them behind.
    EXPECT_EQ(Rows("SELECT count(*) FROM sqlite_master WHERE name IN ('pax', 'notifications', 'history')"), Texts{"0"});
}

// The conversion to several airports: the game goes on as Beauvais's, and the airlines' unlock conditions that it
// lacks come in there, not yet begun, beside the one it had.
TEST_F(BeforeAirportsSave, BecomesTheFirstAirportsGameWithTheUnlockConditionsItLacked) {
    // These two come from the game's own content, with the unlock conditions that the expected
    // rows below name.
    for (const char* id : {"skerry", "zipwing"}) GameData::Get().AllAirlines.Add(Assets::Load<Airline>(id));
    {
        Database file(UserSaveManager::GetSavePath());
        // One condition of zipwing is already met with a progress of 3. The row goes in without an
        // airport, as the table has no such column before the conversion.
        file.Write("INSERT INTO airline_unlock_objective VALUES ('zipwing_level', 'True', 3, 'zipwing')");
    }
    UserSaveManager::UpgradeSaveFile();
    ASSERT_TRUE(GameInitializationStatus::SaveFileLoaded().Value()) << fmt::format("{}", fmt::join(TakeErrors(), "\n"));
    EXPECT_EQ(Saved<UpgradesDoneTable>().GetDatabaseUpgradesDone().Migrations, SaveMigrationManager::AllMigrations());
    TakeErrors();
    // zipwing_level keeps its 3 and True and only gains the airport 0. skerry_level and
    // zipwing_sign are added for the same airport with no progress. An airline that has one
    // condition in the save is thus still searched for the others.
    EXPECT_EQ(
        Rows("SELECT objective_id, airline_id, airport_id, progress, completed FROM airline_unlock_objective "
             "ORDER BY objective_id"),
        (Texts{"skerry_level|skerry|0|0|false", "zipwing_level|zipwing|0|3|True", "zipwing_sign|zipwing|0|0|false"}));
    // The buildings of the old game are all filed under the first airport, and the last query
    // shows that it is also where the player is taken to have been last.
    EXPECT_EQ(Rows("SELECT buildable_uid, airport_id FROM ramp ORDER BY buildable_uid"),
              (Texts{"ramp_sh_1|0", "ramp_sh_2|0"}));
    EXPECT_EQ(Rows("SELECT value FROM player_statistics WHERE id = 'last_airport_visited'"), Texts{"0"});
}

}  // namespace
}  // namespace paxhaven
