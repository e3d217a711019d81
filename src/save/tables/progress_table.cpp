/*
 * Stores the player's level, each airport's passenger and flight totals, its satisfaction, and
 * named texts per airport. The level is a single row for the save, while the other tables tell
 * their rows apart by airport_id. Level, totals and satisfaction are changed by plain updates,
 * which create nothing, so the row has to be inserted first by the matching create or init method.
 * The Restore methods push what was read into the live managers.
 */
#include "save/tables/progress_table.h"

#include "airlines/partnerships/player_airline_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/errors.h"
#include "save/gateway/database_utils.h"

namespace paxhaven {

using enum TypeAffinity;
using namespace DatabaseUtils;

// These names have to match the columns that CreatePlayerProgressTable declares and
// UpdatePlayerProgress sets as literals; a rename has to touch all three.
REFLECT(PlayerProgressRow, COLUMN(Experience, "current_xp"), COLUMN(Level, "current_lvl"),
        COLUMN(LevelProgressRation, "current_lvl_progress_ratio"));
REFLECT(TotalsRow, COLUMN(TotalPaxCount, "total_pax"), COLUMN(BoardedPaxCount, "boarded_pax"),
        COLUMN(TheoreticalBoardedPaxCount, "theoretical_boarded_pax"),
        COLUMN(FlightsCommercialCount, "flights_commercial"),
        COLUMN(FlightsGeneralAviationCount, "flights_general_aviation"));

namespace {

constexpr char kProgress[] = "player_progress";
constexpr char kTotals[] = "totals";
constexpr char kSatisfaction[] = "satisfaction";
constexpr char kGlobalData[] = "global_data_airport_specific";

// A text is identified by its key together with the current airport, so two airports can hold
// different values under one key. The column name is quoted because KEY is an SQL keyword.
sql::Where HasKey(const std::string& key) {
    return InCurrentAirport().And("\"key\" = ?", key);
}

}  // namespace

void PlayerProgressTable::CreatePlayerProgressTable() {
    Db().Write(Database::CreateTable(
        kProgress, {{"current_xp", Integer}, {"current_lvl", Integer}, {"current_lvl_progress_ratio", Real}}));
    // The defaults of the struct make the starting row: experience 0, level 1, ratio 0. Being the
    // first row of a new table, it gets rowid 1, which UpdatePlayerProgress relies on.
    Db().Write(Database::InsertInto(kProgress).Entity(PlayerProgressRow()));
}

void PlayerProgressTable::UpdatePlayerProgress(const PlayerProgressRow& row) {
    Request(Database::Update(kProgress)
                .Set("current_lvl", row.Level)
                .Set("current_xp", row.Experience)
                .Set("current_lvl_progress_ratio", row.LevelProgressRation)
                .Where("rowid = 1"));
}

// Needs no condition, since the table holds one row. The inline getters of the header each run
// this query again, so a caller that wants several values does better to fetch the row once.
PlayerProgressRow PlayerProgressTable::FetchPlayerProgress() const {
    const auto row = Db().ReadOne<PlayerProgressRow>(Database::Select().From(kProgress));
    if (!row) throw InvalidOperationError("The save has no player progress.");
    return *row;
}

void PlayerProgressTable::RestorePlayerProgress() const {
    PlayerLevelManager::Instance()->Restore(FetchPlayerProgress());
}

void TotalsTable::CreateTotalsTable() {
    Db().Write(Database::CreateTable(kTotals, {
                                                  {"total_pax", Integer},
                                                  {"boarded_pax", Integer},
                                                  {"theoretical_boarded_pax", Integer},
                                                  {"flights_commercial", Integer},
                                                  {"flights_general_aviation", Integer},
                                                  {"airport_id", Integer, sql::kNotNull},
                                              }));
}

// The early return keeps the counts of an airport that already has a row, so calling this again
// resets nothing.
void TotalsTable::UpdateSavedPax(int airportId) {
    if (FetchTotalsFromSaveForAirport(airportId)) return;
    Db().Write(Database::InsertInto(kTotals)
                   .Columns({"total_pax", "boarded_pax", "theoretical_boarded_pax", "flights_commercial",
                             "flights_general_aviation", "airport_id"})
                   .AddValues({0, 0, 0, 0, 0, airportId}));
}

std::optional<TotalsRow> TotalsTable::FetchTotalsFromSave() const {
    return FetchTotalsFromSaveForAirport(CurrentAirportId());
}

// TotalsRow has no airport field, so the caller must remember which airport it asked for.
std::optional<TotalsRow> TotalsTable::FetchTotalsFromSaveForAirport(int airportId) const {
    return Db().ReadOne<TotalsRow>(Database::Select<TotalsRow>().From(kTotals).Where(InAirport(airportId)));
}

// Stores an absolute count, not an increment: with 120 in the row, a count of 125 leaves 125. It
// reaches the current airport only, and changes nothing while that airport has no row.
void TotalsTable::Set(const char* column, std::int64_t count) {
    Request(Database::Update(kTotals).Set(column, count).Where(InCurrentAirport()));
}

void SatisfactionTable::CreateSatisfactionTable() {
    Db().Write(Database::CreateTable(
        kSatisfaction, {{"global_satisfaction", Real, sql::kNotNull}, {"airport_id", Integer, sql::kNotNull}}));
}

void SatisfactionTable::InitSatisfactionTable(int airportId) {
    if (FetchSatisfaction(airportId)) return;
    Db().Write(
        Database::InsertInto(kSatisfaction).Columns({"global_satisfaction", "airport_id"}).AddValues({0, airportId}));
}

std::optional<float> SatisfactionTable::FetchSatisfaction(int airportId) const {
    return Db().ReadOne<float>(
        Database::Select({"global_satisfaction"}).From(kSatisfaction).Where(InAirport(airportId)));
}

// Hands over the stored value on its scale of 0 to 100, whereas GetGlobalSatisfactionForAirport
// divides it: a stored 80 is passed on here as 80 and returned there as 0.8.
void SatisfactionTable::RestoreSatisfaction() const {
    PlayerAirlineManager::Instance()->RestoreGlobalSatisfaction(
        FetchSatisfaction(DatabaseUtils::CurrentAirportId()).value_or(0));
}

void SatisfactionTable::UpdateSatisfaction(int airportId, float satisfaction) {
    Request(Database::Update(kSatisfaction).Set("global_satisfaction", satisfaction).Where(InAirport(airportId)));
}

void GlobalDataTable::CreateAndInitGlobalDataAirportSpecificTable() {
    Db().Write(Database::CreateTable(kGlobalData, {{"key", Text}, {"value", Text}, {"airport_id", Integer}}));
}

std::optional<std::string> GlobalDataTable::RequestGlobalDataAirportSpecificFromSave(const std::string& key) const {
    return Db().ReadOne<std::string>(Database::Select({"value"}).From(kGlobalData).Where(HasKey(key)));
}

// The table has no unique key, so a replace would not find the earlier row and would add a second
// one. Looking the key up first keeps one row per key and airport.
void GlobalDataTable::UpdateGlobalDataAirportSpecific(const std::string& key, const std::string& value) {
    if (RequestGlobalDataAirportSpecificFromSave(key)) {
        Request(Database::Update(kGlobalData).Set("value", value).Where(HasKey(key)));
    } else {
        Request(Database::InsertInto(kGlobalData)
                    .Columns({"key", "value", "airport_id"})
                    .AddValues({key, value, CurrentAirportId()}));
    }
}

}  // namespace paxhaven
