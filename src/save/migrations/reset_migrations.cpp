/*
 * Takes back progress in airline passes and seasonal events, and sets up the daily-reward tables.
 * ResetPasses serves the migrations that only touch passes. The event migrations first call
 * DeleteEventProgress, which removes the airlines' rows altogether, and then check the game data
 * and insert fresh rows, so the delete has to come before the insert. Many run inside
 * MigrationUtils::LogFailure, which turns an exception into a log entry. The calendar migrations
 * work partly through the Saved tables and not through the Database they are given.
 */
#include "save/migrations/reset_migrations.h"

#include "app/content/game_data.h"
#include "engine/core/log.h"
#include "foundation/logging/logs.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/save_table.h"
#include "save/migrations/migration_utils.h"
#include "save/rows/airline_rows.h"
#include "save/tables/daily_reward_table.h"

namespace paxhaven::ResetMigrations {

namespace {

using enum TypeAffinity;

/// A condition that holds for any of the values, each bound.
sql::Where AnyOf(std::string_view column, std::initializer_list<std::string_view> values) {
    // Builds one comparison per value, joined with OR, so two values give two comparisons and one
    // OR. Pass at least one value, since an empty list leaves the condition empty.
    std::string pattern;
    for (const std::string_view value : values) {
        if (!pattern.empty()) pattern += " OR ";
        pattern += sql::ColumnName::EscapeName(column) + " = " + sql::BindValues("?", {value});
    }
    return sql::Where(pattern);
}

/// Lowers the pass experience of an airline that has some, and forgets the collected rewards of its passes.
void ResetPasses(Database& database, std::initializer_list<std::pair<std::string_view, int>> experiences,
                 std::initializer_list<std::string_view> passes) {
    // The experience is set to the given figure, not reduced by it: with 1500, a row at 4000 ends
    // at 1500. A row at 0 stays at 0, so an airline without experience gains none from the reset.
    for (const auto& [airline, experience] : experiences) {
        database.Write(Database::Update("player_airline")
                           .Set("airline_pass_experience", experience, Integer)
                           .Where("airline_id = ? AND airline_pass_experience > 0", airline));
    }
    // This runs even when no experiences are given, so a caller can clear the collected rewards
    // and leave the experience alone.
    database.Write(Database::Delete("airline_pass_reward").Where(AnyOf("airline_pass_id", passes)));
}

// Describes what belongs to one event. Airlines and passes are lists of ids that AnyOf turns into
// conditions, while blueprints and missions are complete SQL conditions used as they stand.
struct EventReset {
    std::initializer_list<std::string_view> airlines;
    std::initializer_list<std::string_view> passes;
    std::string_view blueprints;
    std::string_view missions;
};

// The mission pattern has a percent sign on both sides, so the event's name may stand anywhere in
// the id; the blueprint pattern has to match from the start.
constexpr EventReset kRederavede{{"rederavede"},
                                 {"airline_pass_rederavede"},
                                 "id LIKE 'blueprint_rederavede%'",
                                 "objective_id LIKE '%event_rederavede%'"};
constexpr EventReset kChristmas{{"santa_airline", "elvish_airline"},
                                {"airline_pass_santa", "airline_pass_elvish"},
                                "id LIKE 'santa_%' OR id LIKE 'elvish_%'",
                                "objective_id LIKE '%mission_christmas%'"};

/// What the player earned in the event, forgotten.
void DeleteEventProgress(Database& database, const EventReset& event, bool resetObjectives) {
    // Each delete is a write of its own, so an exception in one keeps the later ones from running.
    database.Write(Database::Delete("airline_pass_reward").Where(AnyOf("airline_pass_id", event.passes)));
    database.Write(Database::Delete("blueprint_inventory").Where(event.blueprints));
    // The whole row goes, including relationship and contract counts, so the caller has to insert
    // a new one if the airline is to remain in the save.
    database.Write(Database::Delete("player_airline").Where(AnyOf("airline_id", event.airlines)));
    database.Write(Database::Delete("completed_mission").Where(event.missions));
    database.Write(Database::Delete("active_mission").Where(event.missions));
    // With resetObjectives the objective rows stay and start again from 0; without it they are
    // removed, and nothing here puts them back.
    if (resetObjectives) {
        database.Write(Database::Update("airline_unlock_objective")
                           .Set("progress", 0, Integer)
                           .Set("completed", "false")
                           .Where(AnyOf("airline_id", event.airlines)));
    } else {
        database.Write(Database::Delete("airline_unlock_objective").Where(AnyOf("airline_id", event.airlines)));
    }
}

/// The fresh row of an airline as older saves held it, before airports had ids.
sql::InsertInto FreshAirlineRows(std::initializer_list<std::string_view> airlines) {
    // OrIgnore skips an airline whose row would break a uniqueness rule, so an existing row is not
    // overwritten.
    auto insert =
        Database::InsertInto("player_airline")
            .OrIgnore()
            .Columns({"airline_id", "relationship", "relationship_all_time_high", "active", "unlocked",
                      "contract_count", "successful_contract_count", "failed_contract_count", "airline_pass_experience",
                      "total_pax", "average_pax_satisfaction", "favorite_airline"});
    // The values follow the column list above by position: the name, then zeros for the figures
    // and false for the flags. A new column needs its value at the same place.
    for (const std::string_view airline : airlines)
        insert.AddValues({airline, 0, 0, false, false, 0, 0, 0, 0, 0, 0, false});
    return insert;
}

/// A fresh row of each airline in each airport.
void RestoreAirlinesInEveryAirport(Database& database, std::initializer_list<std::string_view> airlines) {
    // Inserts one row per pair of airport and airline, so three airports and two airlines give
    // six. If the airport table is empty, nothing is inserted.
    for (const int airportId : database.Read<int>("SELECT airport_id FROM airport")) {
        for (const std::string_view airline : airlines) {
            database.Write(Database::InsertInto("player_airline")
                               .OrIgnore()
                               .Entity(PlayerAirlineRow::CreateForMigration(std::string(airline), airportId)));
        }
    }
}

}  // namespace

void ResetProsperityAndOdysseiaMigration::Execute(Database& database) {
    // Any experience above 0 becomes 1500 for the first airline and 600 for the second, and the
    // rewards of both passes can be collected anew.
    ResetPasses(database, {{"prosperity_lines", 1500}, {"air_odysseia", 600}},
                {"airline_pass_air_odysseia", "airline_pass_prosperity_lines"});
}

void ResetGluckOutbackFastTravelJurassicPaxAirlinePassesMigration::Execute(Database& database) {
    ResetPasses(
        database, {},
        {"airline_pass_jurassic_pax", "airline_pass_outback", "airline_pass_gluck", "airline_pass_fast_travel"});
}

void ResetWorldwideMigration::Execute(Database& database) {
    ResetPasses(database, {{"world_wide", 300}}, {"airline_pass_world_wilde"});
}

void ResetRyokoMigration::Execute(Database& database) {
    MigrationUtils::LogFailure("Ryoko Reset failed: ",
                               [&] { ResetPasses(database, {{"ryoko_airlines", 100}}, {"airline_pass_ryoko"}); });
}

void ResetOrientMigration::Execute(Database& database) {
    MigrationUtils::LogFailure("", [&] { ResetPasses(database, {{"orient", 600}}, {"airline_pass_orient"}); });
}

void ResetZadezarMigration::Execute(Database& database) {
    MigrationUtils::LogFailure("Zadezar Reset failed: ",
                               [&] { ResetPasses(database, {{"zadezar", 600}}, {"airline_pass_zadezar"}); });
}

void CreateDailyRewardsTableMigration::Execute(Database&) {
    Saved<DailyRewardTable>().CreateAndInitDailyRewardsTable();
}

void CreateChristmasCalendarTableMigration::Execute(Database& database) {
    Saved<ChristmasCalendarTable>().CreateChristmasCalendarTable();
    // SQLite accepts a new NOT NULL column only with a default that is not NULL, and existing rows
    // take that default. The table daily_rewards must already exist.
    DatabaseUtils::AddColumnIfNotExists(database, "daily_rewards",
                                        sql::Column("christmas_calendar_setup", Integer, sql::kNotNull).Default(-1));
}

void CreateDailyRewardsAdsTableMigration::Execute(Database&) {
    Saved<DailyRewardAdsTable>().CreateDailyRewardAdsMonthlyTable();
    Saved<DailyRewardAdsTable>().CreateDailyRewardAdsEventTable();
}

void ResetChristmasRewardsMigration::Execute(Database& database) {
    MigrationUtils::LogFailure("Christmas rewards Reset failed: ", [&] {
        // There is no condition, so every row returns to -1, the same value that the column has by
        // default.
        database.Write(Database::Update("daily_rewards").Set("christmas_calendar_setup", -1, Integer));
    });
}

void ResetChristmasRewardsMigration2024::Execute(Database& database) {
    // Runs the earlier reset again, so a change to that one changes this one as well.
    ResetChristmasRewardsMigration().Execute(database);
}

void EventCalendarMigration::Execute(Database& database) {
    // Both steps check for what is already there, so a save that has the table or the column
    // passes through without an error.
    database.Write(Database::CreateTable("daily_reward_ads_event", {{"day", Integer, sql::kNotNull}}).IfNotExists());
    DatabaseUtils::AddColumnIfNotExists(database, "daily_rewards",
                                        sql::Column("event_rewards_obtained", Integer, sql::kNotNull).Default(0));
}

void ResetChristmas2025::Execute(Database& database) {
    MigrationUtils::LogFailure("Christmas rewards 2025 Reset failed: ", [&] {
        // Passing false deletes the unlock objectives of the two airlines, unlike in
        // ResetChristmas, which sets them back to 0.
        DeleteEventProgress(database, kChristmas, false);
        // Both airlines must be in the game data. If one is absent, the return leaves just the
        // lambda, and neither the airline rows nor the calendar values below are written.
        if (!GameData::GetAirline("santa_airline") || !GameData::GetAirline("elvish_airline")) {
            Logs::SaveMigration.Error().Write("Failed to find airline");
            return;
        }
        RestoreAirlinesInEveryAirport(database, {"santa_airline", "elvish_airline"});
        // These two writes have no condition: the calendar and the obtained event rewards restart
        // in every row, and the delete after them empties the whole table.
        database.Write(Database::Update("daily_rewards")
                           .Set("christmas_calendar_setup", -1, Integer)
                           .Set("event_rewards_obtained", 0, Integer));
        database.Write(Database::Delete("daily_reward_ads_event"));
    });
}

void ResetRederavede::Execute(Database& database) {
    MigrationUtils::LogFailure("Rederavede Reset failed: ", [&] {
        DeleteEventProgress(database, kRederavede, true);
        if (!GameData::GetAirline("rederavede")) {
            Logs::SaveMigration.Error().Write("Failed to find airline");
            return;
        }
        // The insert names no airport, unlike the rows that ResetRederavede2025 makes for each
        // airport.
        database.Write(FreshAirlineRows({"rederavede"}));
    });
}

void ResetChristmas::Execute(Database& database) {
    MigrationUtils::LogFailure("Christmas Reset failed: ", [&] {
        DeleteEventProgress(database, kChristmas, true);
        // A missing airline throws here, where the other event resets log and return. LogFailure
        // catches it and logs the airline's name after its own text, and no fresh row is inserted
        // for either airline.
        for (const char* airline : {"santa_airline", "elvish_airline"})
            if (!GameData::GetAirline(airline)) throw std::runtime_error(std::string("No airline ") + airline);
        database.Write(FreshAirlineRows({"santa_airline", "elvish_airline"}));
    });
}

void ResetRederavede2025::Execute(Database& database) {
    MigrationUtils::LogFailure("Rederavede Reset failed: ", [&] {
        DeleteEventProgress(database, kRederavede, true);
        if (!GameData::GetAirline("rederavede")) {
            Logs::SaveMigration.Error().Write("Failed to find airline");
            return;
        }
        // Runs after the old rows are deleted; otherwise OrIgnore could keep an old row with its
        // progress in place of the fresh one.
        RestoreAirlinesInEveryAirport(database, {"rederavede"});
    });
}

}  // namespace paxhaven::ResetMigrations
