/*
 * Stores the progress of objectives that unlock airlines and of contract objectives. The two
 * progress tables share three columns, so SetProgress builds the update for both and its caller
 * adds what tells the rows apart: airline and airport for one, contract for the other. Airline
 * rows carry their airport, whereas contract rows have none and are narrowed through
 * OfContractsIn.
 */
#include "save/tables/objective_tables.h"

#include <set>

#include "save/tables/statements.h"

namespace paxhaven {

using namespace statements;

namespace {

constexpr char kAirlineObjective[] = "airline_unlock_objective";
constexpr char kContractObjective[] = "player_contract_objective";

// No key is set, so the same objective_id can stand in several rows, for instance for two airlines
// or two airports.
sql::CreateTable CreateObjectiveTable(const char* table) {
    return Database::CreateTable(table, {{"objective_id", kText, kNotNull}, {"completed", kText}, {"progress", kReal}});
}

// Matching by objective_id alone could hit rows of several airlines or contracts, so both callers
// add a further condition.
sql::Update SetProgress(const char* table, const ObjectiveRow& objective) {
    return Database::Update(table)
        .Set("progress", objective.Progress)
        .Set("completed", objective.Completed)
        .Where("objective_id = ?", objective.ObjectiveId);
}

sql::Select SelectAirlineObjectives() {
    return SelectRows<AirlineObjectiveRow>(kAirlineObjective);
}

}  // namespace

void ObjectiveTables::CreateAirlineUnlockObjectiveTable() {
    Db().Write(CreateObjectiveTable(kAirlineObjective).AddColumns({{"airline_id", kText}, {"airport_id", kText}}));
}

void ObjectiveTables::CreatePlayerContractObjectiveTable() {
    Db().Write(CreateObjectiveTable(kContractObjective).AddColumn({"contract_id", kText}));
}

void ObjectiveTables::CreateContractObjectiveInfoTable() {
    Db().Write(Database::CreateTable("contract_objective",
                                     {{"objective_id", kText, kNotNull}, {"contract_id", kText}, {"goal", kReal}}));
}

// Taken by value so that the current airport can be written into the copy; an AirportId set by the
// caller is ignored. With no unique key, Replace finds nothing to overwrite and adds a row.
void ObjectiveTables::AddAirlineUnlockObjective(AirlineObjectiveRow objective) {
    objective.AirportId = CurrentAirportId();
    Db().Write(Database::Replace(kAirlineObjective).Entity(objective));
}

// Adds what is missing and leaves saved rows with their progress. If (A, 1) is saved and the list
// has (A, 1) and (A, 2), just (A, 2) is added. The saved pairs are read once before the loop, so
// the list should name each pair once.
void ObjectiveTables::UpdateSavedAirlineUnlockObjectives(const std::vector<AirlineObjectiveRow>& objectives) {
    std::set<std::pair<std::string, std::string>> saved;
    for (const AirlineObjectiveRow& row : RequestAirlineUnlockObjectivesFromSaveForAirport(CurrentAirportId())) {
        saved.emplace(row.AirlineId, row.ObjectiveId);
    }
    for (const AirlineObjectiveRow& objective : objectives) {
        if (!saved.contains({objective.AirlineId, objective.ObjectiveId})) AddAirlineUnlockObjective(objective);
    }
}

// The row is sought in the current airport, whatever AirportId the objective holds.
void ObjectiveTables::UpdateAirlineObjectiveProgress(const AirlineObjectiveRow& objective) {
    Request(
        SetProgress(kAirlineObjective, objective).And("airline_id = ?", objective.AirlineId).And(InCurrentAirport()),
        OnceGameIsReady());
}

std::vector<AirlineObjectiveRow> ObjectiveTables::RequestAllAirlineUnlockObjectivesFromSave() {
    return Db().Read<AirlineObjectiveRow>(SelectAirlineObjectives());
}

std::vector<AirlineObjectiveRow> ObjectiveTables::RequestAirlineUnlockObjectivesFromSaveForAirport(int airportId) {
    return Db().Read<AirlineObjectiveRow>(SelectAirlineObjectives().Where(InAirport(airportId)));
}

std::vector<AirlineObjectiveRow> ObjectiveTables::RequestAirlineUnlockObjectivesFromSave(const std::string& airlineId) {
    return Db().Read<AirlineObjectiveRow>(
        SelectAirlineObjectives().Where(InCurrentAirport()).And("airline_id = ?", airlineId));
}

std::optional<AirlineObjectiveRow> ObjectiveTables::RequestAirlineUnlockObjectiveFromSaveForAirport(
    const std::string& objectiveId, int airportId) {
    return Db().ReadOne<AirlineObjectiveRow>(
        SelectAirlineObjectives().Where(InAirport(airportId)).And("objective_id = ?", objectiveId));
}

void ObjectiveTables::UpdateContractObjectiveProgress(const ContractObjectiveRow& objective) {
    Request(SetProgress(kContractObjective, objective).And("contract_id = ?", objective.ContractId));
}

// The table has no airport column, so the airport is reached through the contracts.
std::vector<ContractObjectiveRow> ObjectiveTables::RequestPlayerContractObjectivesFromSave() {
    return Db().Read<ContractObjectiveRow>(
        OfContractsIn(CurrentAirportId(), kContractObjective, SelectRows<ContractObjectiveRow>(kContractObjective)));
}

}  // namespace paxhaven
