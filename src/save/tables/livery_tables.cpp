/*
 * Stores which livery an airline uses on an aircraft model, the liveries to pick from in random
 * mode, and the progress of livery objectives. The first two tables share three columns and the
 * conditions built by OfPair and SameAs, but the assigned table allows one row per pair, while the
 * random table has no key and can hold equal rows. The insert, count and remove methods depend on
 * that difference.
 */
#include "save/tables/livery_tables.h"

#include "save/tables/statements.h"

namespace paxhaven {

using namespace statements;

namespace {

constexpr char kAssigned[] = "aircraft_livery_by_airline_directory";
constexpr char kRandom[] = "aircraft_multiple_livery_by_airline_directory";
constexpr char kObjective[] = "livery_objective";

sql::CreateTable Directory(const char* table) {
    return Database::CreateTable(
        table,
        {{"airline_id", kText, kNotNull}, {"aircraft_model_id", kText, kNotNull}, {"livery_id", kText, kNotNull}});
}

sql::Where OfPair(const std::string& airlineId, const std::string& aircraftId) {
    return sql::Where("airline_id = ? AND aircraft_model_id = ?", airlineId, aircraftId);
}

sql::Where SameAs(const auto& row) {
    return OfPair(row.AirlineId, row.AircraftId).And("livery_id = ?", row.LiveryId);
}

// Deletes one row where a plain DELETE would take all equal ones. If rows with rowid 4, 7 and 9
// match, MIN gives 4 and the other two stay. With no match MIN is NULL, the comparison is not true
// for any row and nothing is deleted.
sql::Query DeleteOldest(const char* table, const sql::Where& condition) {
    return fmt::format("DELETE FROM {0} WHERE rowid = (SELECT MIN(rowid) FROM {0} WHERE {1})", table, condition.Text());
}

}  // namespace

void LiveryTables::CreateAircraftLiveryByAirlineTable() {
    Db().Write(Directory(kAssigned)
                   .AddColumn({"random_mode", kText, kNotNull})
                   .PrimaryKey({"airline_id", "aircraft_model_id"}));
}

void LiveryTables::InitAircraftLiveryByAirlineDatabase(const std::vector<AssignedRow>& rows) {
    Request(InsertRows(kAssigned, rows), RefreshEngineDate::No);
}

// If the pair already has a row, the key conflicts and OrIgnore drops the new one: a pair on
// livery A stays on A when B is inserted. SetAircraftLivery is the way to change it.
void LiveryTables::InsertNewLiveryInDirectory(const AssignedRow& row) {
    Request(Database::InsertInto(kAssigned).OrIgnore().Entity(row), RefreshEngineDate::No);
}

// Changes livery_id alone, so random_mode keeps its value. A pair without a row is not added.
void LiveryTables::SetAircraftLivery(const AssignedRow& row) {
    Request(Database::Update(kAssigned).Set("livery_id", row.LiveryId).Where(OfPair(row.AirlineId, row.AircraftId)));
}

// The aircraft comes before the airline here, the reverse of OfPair. Both are strings, so the
// compiler does not catch a swap.
void LiveryTables::UpdateRandomLivery(bool isRandom, const std::string& aircraftId, const std::string& airlineId) {
    Request(Database::Update(kAssigned).Set("random_mode", isRandom).Where(OfPair(airlineId, aircraftId)));
}

// The livery must match too: if the pair has since been given another one, its row stays.
void LiveryTables::RemoveAircraftLiveryFromDirectory(const AssignedRow& row) {
    Db().Write(DeleteOldest(kAssigned, SameAs(row)));
}

// Gives 0 or 1, since the key allows a single row for the pair.
int LiveryTables::GetCountLiveryAirline(const AssignedRow& row) {
    return *Db().ReadOne<int>(CountRows(kAssigned).Where(SameAs(row)));
}

std::vector<LiveryTables::AssignedRow> LiveryTables::RequestPlayerAircraftLiveryByAirlineFromSave() {
    return Db().Read<AssignedRow>(SelectRows<AssignedRow>(kAssigned));
}

std::optional<std::string> LiveryTables::GetAircraftLiveryByAirline(const std::string& airlineId,
                                                                    const std::string& aircraftId) {
    return Db().ReadOne<std::string>(
        Database::Select({"livery_id"}).From(kAssigned).Where(OfPair(airlineId, aircraftId)).Limit(1));
}

std::vector<std::string> LiveryTables::GetAircraftListPerAirline(const std::string& airlineId) {
    return Db().Read<std::string>(
        Database::Select({"aircraft_model_id"}).From(kAssigned).Where("airline_id = ?", airlineId));
}

void LiveryTables::CreateAircraftMultipleLiveryByAirlineTable() {
    Db().Write(Directory(kRandom));
}

void LiveryTables::InitAircraftMultipleLiveryByAirlineDatabase(const std::vector<RandomRow>& rows) {
    Request(InsertRows(kRandom, rows), RefreshEngineDate::No);
}

// With no key on this table, OrIgnore has no equal row to conflict with, so a repeated livery adds
// another row.
void LiveryTables::AddAircraftLivery(const RandomRow& row) {
    Request(Database::InsertInto(kRandom).OrIgnore().Entity(row), RefreshEngineDate::No);
}

void LiveryTables::RemoveAircraftLiveryFromMultipleDirectory(const RandomRow& row) {
    Db().Write(DeleteOldest(kRandom, SameAs(row)));
}

int LiveryTables::GetCountMultipleLiveryAirline(const RandomRow& row) {
    return *Db().ReadOne<int>(CountRows(kRandom).Where(SameAs(row)));
}

std::vector<LiveryTables::RandomRow> LiveryTables::RequestPlayerAircraftMultipleLiveryByAirlineFromSave() {
    return Db().Read<RandomRow>(SelectRows<RandomRow>(kRandom));
}

// A livery added twice for the pair is returned twice.
std::vector<std::string> LiveryTables::GetAircraftMultipleLiveryByAirline(const std::string& airlineId,
                                                                          const std::string& aircraftId) {
    return Db().Read<std::string>(Database::Select({"livery_id"}).From(kRandom).Where(OfPair(airlineId, aircraftId)));
}

void LiveryTables::CreateLiveryObjectiveTable() {
    auto table = Database::CreateTable(kObjective, {{"id", kText, kNotNull},
                                                    {"livery_id", kText, kNotNull},
                                                    {"progress", kInteger, kNotNull},
                                                    {"collected_count", kInteger, kNotNull},
                                                    {"skipped_count", kInteger, kNotNull},
                                                    {"collected", kText, kNotNull}});
    Db().Write(table.PrimaryKey({"id", "livery_id"}));
}

void LiveryTables::CreateNewLiveryObjective(const std::vector<LiveryObjectiveRow>& objectives) {
    Request(InsertRows(kObjective, objectives).OrIgnore(), RefreshEngineDate::No);
}

// Replaces the whole row, so the record must carry the counts and the collected flag as well as
// the new progress.
void LiveryTables::UpdateLiveryObjective(const LiveryObjectiveRow& objective) {
    RequestOrQueue(Database::Replace(kObjective).Entity(objective));
}

std::vector<LiveryObjectiveRow> LiveryTables::FetchLiveryObjectives() {
    return Db().Read<LiveryObjectiveRow>(SelectRows<LiveryObjectiveRow>(kObjective));
}

}  // namespace paxhaven
