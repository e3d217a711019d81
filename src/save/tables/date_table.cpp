/*
 * Keeps a row per airport with its game clock, its real clock and its refresh times, and clamps
 * the dates it reads to the calendar. Three dates of the current airport are also cached in
 * members, where 0 stands for unread. AdvanceGameDate and ForceSetGameDate change the row and the
 * cache together, and OnAirportSwitch empties the caches because they belong to the airport being
 * left. UpdateEngineDate checks that the clock may be stamped at all, then hands the engine's date
 * to AdvanceGameDate, which refuses to go back.
 */
#include "save/tables/date_table.h"

#include "app/startup/game_initialization_status.h"
#include "engine/core/errors.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/helpers/time/times.h"
#include "save/gateway/database_utils.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_time_manager.h"

namespace paxhaven {

using enum TypeAffinity;
using namespace DatabaseUtils;

namespace {

constexpr char kTable[] = "date";

/// Every column is a date in Unix seconds. One that a damaged or hand-made save puts past either end of the calendar is
/// read as that end: the game's dates hold no other, and a difference of two read dates cannot overflow.
std::int64_t WithinCalendar(std::int64_t seconds) {
    // The columns hold whole seconds, so the ticks are divided down. The division cuts toward
    // zero, which keeps both ends inside the calendar.
    constexpr std::int64_t kFirst = (DateTime::MinValue() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
    constexpr std::int64_t kLast = (DateTime::MaxValue() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
    return std::clamp(seconds, kFirst, kLast);
}

sql::Update SetInCurrentAirport(const char* column, std::int64_t value) {
    return Database::Update(kTable).Set(column, value).Where(InCurrentAirport());
}

}  // namespace

void DateTable::CreateDateTable() {
    Db().Write(Database::CreateTable(kTable, {
                                                 {"irl_date", Integer, sql::kNotNull},
                                                 {"game_date", Integer, sql::kNotNull},
                                                 {"next_contract_refresh_date", Integer, sql::kNotNull},
                                                 {"last_daily_mission_refresh", Integer},
                                                 {"financial_operations_archiving_month", Integer},
                                                 {"airport_id", Integer, sql::kNotNull},
                                             }));
}

void DateTable::InitDateTable(int airportId, std::int64_t startDate, std::int64_t nextContractRefresh,
                              std::int64_t lastDailyMissionRefresh) {
    // A missing row reads as 0 here instead of throwing as Read does, so any other value means
    // that the airport already has its dates, and they are left alone.
    if (IrlSavedDateForAirport(airportId) != 0) return;
    // MAX over an empty table is null, so `startDate` counts only for the first airport. With
    // airports at 500 and 900, a new one starts at 900 whatever `startDate` says.
    const std::int64_t gameDate =
        WithinCalendar(Db().ReadOne<std::int64_t>("SELECT MAX(game_date) FROM date").value_or(startDate));
    // The values follow the order of the columns. The archiving month starts at 0, so the first
    // folding of the finances reaches back to the airport's earliest operations.
    Db().Write(Database::InsertInto(kTable)
                   .Columns({"irl_date", "game_date", "next_contract_refresh_date", "last_daily_mission_refresh",
                             "financial_operations_archiving_month", "airport_id"})
                   .AddValues({Times::GetCurrentIrlTimestamp(), gameDate, nextContractRefresh, lastDailyMissionRefresh,
                               0, airportId}));
}

std::int64_t DateTable::GameSavedDate() {
    return ReadCached("game_date", _gameSavedDate);
}

std::int64_t DateTable::IrlSavedDate() {
    return ReadCached("irl_date", _irlSavedDate);
}

std::int64_t DateTable::NextContractRefreshDate() {
    return ReadCached("next_contract_refresh_date", _nextContractRefreshDate);
}

std::int64_t DateTable::LastDailyMissionRefreshDate() const {
    return Read("last_daily_mission_refresh", CurrentAirportId());
}

std::int64_t DateTable::FinancialOperationsArchivingMonth() const {
    return Read("financial_operations_archiving_month", CurrentAirportId());
}

std::int64_t DateTable::GameSavedDateForAirport(int airportId) const {
    return Read("game_date", airportId);
}

std::int64_t DateTable::IrlSavedDateForAirport(int airportId) const {
    return WithinCalendar(
        Db().ReadOne<std::int64_t>(Database::Select({"irl_date"}).From(kTable).Where(InAirport(airportId)))
            .value_or(0));
}

int DateTable::GetAirportWithHighestIrlDate() const {
    const auto airportId = Db().ReadOne<int>("SELECT airport_id FROM date ORDER BY irl_date, rowid");
    if (!airportId) throw InvalidOperationError("The save has no airport.");
    return *airportId;
}

void DateTable::UpdateEngineDate() {
    // A save that was created on opening may be stamped before the state is loaded, since it has
    // no earlier session whose elapsed time could be lost.
    if (!GameInitializationStatus::GameStateLoaded().Value() && !Db().CreatedWhenOpened()) {
        Log::Error(
            "Trying to modify game date during save loading!! This critical failure will cancel the simulation as the "
            "Simulation Engine will think that 0 second happened since save loading. Please fix this immediately: no "
            "UPDATE method should be called during the Save Loading process");
        return;
    }
    if (!GameEngine::Instance()) {
        Log::Error("Trying to modify game date before the game engine has been initialized!");
        return;
    }
    AdvanceGameDate(GameDate::Now(), GameEngine::TimeManager().SkippingTime.Value());
}

void DateTable::AdvanceGameDate(std::int64_t gameDate, bool skippingTime) {
    const std::int64_t irlDate = Times::GetCurrentIrlTimestamp();
    // Several calls within one real second and at the same game date cost a single write. If only
    // the real clock has moved on, the row is still written.
    if (gameDate == GameSavedDate() && irlDate == IrlSavedDate()) return;
    // With 1000 saved, a date of 990 leaves both clocks as they were, the real one included. While
    // time is being skipped this is expected, so it passes without a report.
    if (gameDate < GameSavedDate()) {
        if (skippingTime) return;
        DebugUtils::Report<BackToTheFutureCustomException>(fmt::format(
            "Trying to set a game date {} inferior to the current game date {}", gameDate, GameSavedDate()));
        return;
    }
    // One statement sets both clocks, so they cannot drift apart. The caches follow the write, so
    // if it throws they still match the row.
    Db().Write(SetInCurrentAirport("game_date", gameDate).Set("irl_date", irlDate));
    _gameSavedDate = gameDate;
    _irlSavedDate = irlDate;
}

void DateTable::ForceSetGameDate(std::int64_t newDate) {
    // The real clock stays as it is. The cache has to go back too: after a return from 1000 to
    // 600, AdvanceGameDate would otherwise measure 610 against 1000 and refuse it.
    Db().Write(SetInCurrentAirport("game_date", newDate));
    _gameSavedDate = newDate;
}

void DateTable::UpdateDailyMissionRefreshDate(std::int64_t lastRefresh) {
    Request(SetInCurrentAirport("last_daily_mission_refresh", lastRefresh));
}

void DateTable::UpdateContractRefreshDate(std::int64_t nextRefresh, bool isFirstContractGeneration) {
    // The cache is left alone, so NextContractRefreshDate goes on returning the date it read
    // before, unless that was 0, until the airport is switched. The read for all airports queries
    // the table instead.
    Request(SetInCurrentAirport("next_contract_refresh_date", nextRefresh),
            isFirstContractGeneration ? RefreshEngineDate::No : RefreshEngineDate::Yes);
}

void DateTable::SetFinancialOperationsArchivingMonth(std::int64_t monthStart) {
    // Written directly through Db(), as AggregateFinancialOperations calls this inside the
    // transaction that also replaces the folded rows.
    Db().Write(SetInCurrentAirport("financial_operations_archiving_month", monthStart));
}

void DateTable::OnAirportSwitch() {
    // Without this the next airport would be compared with the dates of the one before, and its
    // own earlier game date would be refused.
    _gameSavedDate = _irlSavedDate = _nextContractRefreshDate = 0;
}

std::int64_t DateTable::Read(const char* column, int airportId) const {
    // Reading optionals tells a null column from a missing row: the refresh and archiving columns
    // may be null and then count as 0, while a missing row throws.
    const auto rows =
        Db().Read<std::optional<std::int64_t>>(Database::Select({column}).From(kTable).Where(InAirport(airportId)));
    if (rows.empty()) throw InvalidOperationError(fmt::format("The save has no date for airport {}.", airportId));
    return WithinCalendar(rows.back().value_or(0));
}

std::int64_t DateTable::ReadCached(const char* column, std::int64_t& cache) const {
    // A date that is really stored as 0 is queried again at each call, which gives the same answer
    // at the cost of a read.
    if (cache == 0) cache = Read(column, CurrentAirportId());
    return cache;
}

DateTable::AirportDates DateTable::ReadAll(const char* column) const {
    // The column name goes into the statement as text, so pass only fixed names. IFNULL is needed
    // because the pairs hold plain integers, which have no place for a null.
    AirportDates dates =
        Db().Read<AirportDates::value_type>(fmt::format("SELECT airport_id, IFNULL({}, 0) FROM date", column));
    for (auto& [airportId, date] : dates) date = WithinCalendar(date);
    return dates;
}

}  // namespace paxhaven
