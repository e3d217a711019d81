/*
 * Builds and sends the SQL for the player's airlines and the collected airline pass rewards. An
 * airline has one row per airport, so an update starts from ChangeEverywhere, which covers all of
 * the airline's rows, and is narrowed to one airport where the value belongs to that airport. Pass
 * experience and extra segments belong to the airline as a whole and are written to every copy.
 * Changes go through Request; tables are created and rows are read directly through Db().
 */
#include "save/tables/airline_tables.h"

#include "save/tables/objective_tables.h"
#include "save/tables/statements.h"

namespace paxhaven {

using namespace statements;

namespace {

constexpr char kAirline[] = "player_airline";
constexpr char kPassReward[] = "airline_pass_reward";

sql::Where OfAirline(const std::string& airlineId) {
    return sql::Where("airline_id = ?", airlineId);
}

// Has no condition on the airport. A caller that means a single one must add it, as ChangeHere and
// UnlockAirlineForAirport do.
sql::Update ChangeEverywhere(const std::string& airlineId) {
    return Database::Update(kAirline).Where(OfAirline(airlineId));
}

// Only the id is taken from the given row. The row that changes is the one in the current airport,
// whichever airport the given one was read for.
sql::Update ChangeHere(const PlayerAirlineRow& airline) {
    return ChangeEverywhere(airline.AirlineId).And(InCurrentAirport());
}

sql::Select SelectAirlines() {
    return SelectRows<PlayerAirlineRow>(kAirline);
}

// MAX over no rows is NULL and not a number, so readers of this select fall back to 0.
sql::Select Highest(const char* column, const std::string& airlineId) {
    return Database::Select({sql::FunctionExpression::Max(column)}).From(kAirline).Where(OfAirline(airlineId));
}

}  // namespace

void AirlineTables::CreatePlayerAirlineTable() {
    auto table = Database::CreateTable(kAirline, {{"airline_id", kText, kNotNull},
                                                  {"relationship", kInteger},
                                                  {"relationship_all_time_high", kInteger},
                                                  {"active", kText},
                                                  {"unlocked", kText},
                                                  {"contract_count", kInteger},
                                                  {"successful_contract_count", kInteger},
                                                  {"failed_contract_count", kInteger},
                                                  {"airline_pass_experience", kInteger},
                                                  {"total_pax", kInteger},
                                                  {"average_pax_satisfaction", kReal},
                                                  {"total_flights", kInteger},
                                                  {"favorite_airline", kText},
                                                  {"airport_id", kInteger, kNotNull},
                                                  {"extra_segments", kInteger}});
    // The pair is the key: an airline can have a row in each airport, but not two in one. The
    // inserts below build on this. A repeated pair makes the plain insert fail, is skipped with
    // OrIgnore and overwrites the saved row with OrReplace.
    Db().Write(table.PrimaryKey({"airline_id", "airport_id"}));
}

void AirlineTables::CreateAirlinePassRewardTable() {
    // The table has no key, so a pass can have many rows, one for each reward that
    // UpdateAirlinePassReward adds.
    Db().Write(Database::CreateTable(
        kPassReward, {{"airline_pass_id", kText, kNotNull}, {"reward_id", kText}, {"reward_type", kText}}));
}

void AirlineTables::AddAirlines(const std::vector<PlayerAirlineRow>& airlines,
                                const std::vector<AirlineObjectiveRow>& unlockObjectives) {
    // This goes first because it throws for an airline that is already saved; the objectives are
    // then left as they were.
    Request(InsertRows(kAirline, airlines));
    _save.Table<ObjectiveTables>().UpdateSavedAirlineUnlockObjectives(unlockObjectives);
}

void AirlineTables::AddNewAirlinesInDatabase(const std::vector<PlayerAirlineRow>& airlines) {
    // A row counts as saved when both airline and airport match. With an airline saved in airport
    // 1, passing its rows for airports 1 and 2 adds only the second, and the first keeps its saved
    // values.
    Request(InsertRows(kAirline, airlines).OrIgnore(), RefreshEngineDate::No);
}

void AirlineTables::UpdateAirlines(const std::vector<PlayerAirlineRow>& airlines) {
    // Replaces whole rows, so each one must be completely filled in and not just in the fields
    // that changed. A row that is not saved yet is added.
    Request(InsertRows(kAirline, airlines).OrReplace());
}

void AirlineTables::UpdateAirlineAfterContractCompletion(const PlayerAirlineRow& airline) {
    Request(ChangeHere(airline)
                .Set("relationship", airline.Relationship)
                .Set("relationship_all_time_high", airline.RelationshipAllTimeHigh)
                .Set("successful_contract_count", airline.SuccessfulContractCount)
                .Set("failed_contract_count", airline.FailedContractCount));
}

void AirlineTables::UpdateAirlinePaxAndFlightInfo(const PlayerAirlineRow& airline) {
    // The average and the totals go into one statement, so a save can't hold a new average beside
    // old totals.
    Request(ChangeHere(airline)
                .Set("total_pax", airline.TotalPax)
                .Set("average_pax_satisfaction", airline.AveragePaxSatisfaction)
                .Set("total_flights", airline.TotalFlights));
}

void AirlineTables::FavoriteAirline(const PlayerAirlineRow& airline) {
    Request(ChangeHere(airline).Set("favorite_airline", airline.Favorite));
}

void AirlineTables::UpdateAirlineActive(const PlayerAirlineRow& airline, RefreshEngineDate refresh) {
    Request(ChangeHere(airline).Set("active", airline.Active), refresh);
}

void AirlineTables::AddContractToAirline(const PlayerAirlineRow& airline) {
    Request(ChangeHere(airline).Set("contract_count", airline.ContractCount));
}

void AirlineTables::UnlockAirlineForAirport(const PlayerAirlineRow& airline, int airportId) {
    // Writes the flag as the given row has it, so the caller sets Unlocked before the call. The
    // airport is passed in because it need not be the current one.
    Request(ChangeEverywhere(airline.AirlineId).And(InAirport(airportId)).Set("unlocked", airline.Unlocked));
}

void AirlineTables::UpdateAirlinePassExperience(const PlayerAirlineRow& airline) {
    Request(ChangeEverywhere(airline.AirlineId).Set("airline_pass_experience", airline.PassExperience));
}

void AirlineTables::UpdateAirlinePassExperience(const std::string& airlineId, std::int64_t experience) {
    Request(ChangeEverywhere(airlineId).Set("airline_pass_experience", experience), RefreshEngineDate::No);
}

void AirlineTables::UpdateAirlinePassExtraSegments(const PlayerAirlineRow& airline) {
    Request(ChangeEverywhere(airline.AirlineId).Set("extra_segments", airline.ExtraSegments));
}

std::vector<PlayerAirlineRow> AirlineTables::RequestAirlines(std::optional<int> airportId) {
    return Db().Read<PlayerAirlineRow>(SelectAirlines().Where(InCurrentOrSpecificAirport(airportId)));
}

std::vector<PlayerAirlineRow> AirlineTables::RequestAirlinesForAllAirports() {
    return Db().Read<PlayerAirlineRow>(SelectAirlines());
}

std::vector<PlayerAirlineRow> AirlineTables::RequestAirlineForAllAirports(const std::string& airlineId) {
    return Db().Read<PlayerAirlineRow>(SelectAirlines().Where(OfAirline(airlineId)));
}

std::optional<PlayerAirlineRow> AirlineTables::RequestAirlineForAirport(const std::string& airlineId, int airportId) {
    return Db().ReadOne<PlayerAirlineRow>(SelectAirlines().Where(OfAirline(airlineId)).And(InAirport(airportId)));
}

std::int64_t AirlineTables::GetAirlinePassExperience(const std::string& airlineId) {
    // The copies can differ when a row for another airport is added later with a lower value: 500,
    // 500 and 0 still give 500.
    return Db().ReadOne<std::int64_t>(Highest("airline_pass_experience", airlineId)).value_or(0);
}

// The query returns an airline's id once for each airport where it is unlocked, so counting the
// repeats gives the number of airports. Extra segments are the same in each copy and are therefore
// added from the current airport's rows alone: 3 unlocks and 2 extra segments make 5, where adding
// up every copy would make 9.
std::map<std::string, int> AirlineTables::CountAirlineUnlocks(bool withExtraSegments) {
    std::map<std::string, int> counts;
    const auto unlocked = Database::Select({"airline_id"}).From(kAirline).Where(IsTrue("unlocked"));
    for (const std::string& airlineId : Db().Read<std::string>(unlocked)) ++counts[airlineId];
    if (!withExtraSegments) return counts;
    for (const PlayerAirlineRow& airline : RequestAirlines()) {
        // Without the check, operator[] would create an entry for an airline that is unlocked
        // nowhere.
        if (counts.contains(airline.AirlineId)) counts[airline.AirlineId] += airline.ExtraSegments;
    }
    return counts;
}

int AirlineTables::CountSignedContractsForAirline(const std::string& airlineId) {
    // The highest count and not the sum: 4 contracts in one airport and 7 in another give 7.
    return Db().ReadOne<int>(Highest("contract_count", airlineId)).value_or(0);
}

int AirlineTables::CountTotalFlightsForAirport(int airportId) {
    auto sum = Database::Select({sql::FunctionExpression::Sum("total_flights")}).From(kAirline);
    // SUM is NULL for an airport without airlines, which becomes 0 here.
    return Db().ReadOne<int>(sum.Where(InAirport(airportId))).value_or(0);
}

void AirlineTables::UpdateAirlinePassReward(const AirlinePassRewardRow& collected) {
    Request(Database::InsertInto(kPassReward).Entity(collected));
}

std::vector<AirlinePassRewardRow> AirlineTables::FetchAirlinePassCollectedRewards(const std::string& passId) {
    return Db().Read<AirlinePassRewardRow>(
        SelectRows<AirlinePassRewardRow>(kPassReward).Where("airline_pass_id = ?", passId));
}

}  // namespace paxhaven
