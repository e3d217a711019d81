/*
 * Saves generated contracts, the contracts the player has signed and the detail rows of both, all
 * tied together by contract_id. Statements are built by small helpers and then run through Request
 * or straight through Db().Write; the methods that refresh conditionally pass their choice to
 * Request. Reads go the other way: the parent rows come first, then each detail table is read in
 * one query and its rows are handed to their parents by id. Details are limited to the current
 * airport. Signing adds rows beside the generated ones, and later progress changes only a few
 * columns at a time.
 */
#include "save/tables/contract_tables.h"

#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "save/tables/statements.h"

namespace paxhaven {

using namespace statements;

namespace {

constexpr char kContract[] = "contract";
constexpr char kPrerequisite[] = "contract_prerequisite";
// The SQL in ListContractsWithSpecificService spells this table name out, so the two must change
// together.
constexpr char kService[] = "contract_service";
constexpr char kObjective[] = "contract_objective";
constexpr char kPlayerContract[] = "player_contract";
constexpr char kPlayerObjective[] = "player_contract_objective";
constexpr char kDelay[] = "delay";

// Builds an UPDATE narrowed to one contract but with nothing set yet; callers chain their own
// columns and run it. An id with no row changes nothing.
sql::Update Change(const PlayerContractRow& contract) {
    return Database::Update(kPlayerContract).Where("contract_id = ?", contract.ContractId);
}

// The five columns that both ways of ending a contract write. The state is stored as its text, and
// CountOngoingContractsForAirport later filters on that column.
sql::Update Ending(const PlayerContractRow& contract) {
    return Change(contract)
        .Set("relationship", contract.Relationship)
        .Set("relationship_change", contract.RelationshipChange)
        .Set("cancelled_flights_count", contract.CancelledFlightsCount)
        .Set("end_datetime", contract.EndDate)
        .Set("state", contract.State.Value().Text);
}

// Reads one table's rows for contracts of the current airport, in rowid order. The table name
// qualifies rowid, as in "delay.rowid", so the order stays tied to that table even when the
// statement names another one.
template <class Row>
std::vector<Row> ReadForCurrentAirport(Database& database, const char* table) {
    return database.Read<Row>(
        OfContractsIn(CurrentAirportId(), table, SelectRows<Row>(table)).OrderBy(fmt::format("{}.rowid", table)));
}

/// One list of all the contracts, end to end.
template <class Row>
std::vector<Row> Gather(const std::vector<ContractInfoRow>& contracts, std::vector<Row> ContractInfoRow::* list) {
    std::vector<Row> rows;
    for (const ContractInfoRow& contract : contracts) {
        // Each copy is stamped with the id of the contract that holds it, so the ids already in
        // the lists don't matter and the source stays unchanged. Two contracts with 2 and 3
        // services give 5 rows.
        for (const Row& row : contract.*list) rows.emplace_back(row).ContractId = contract.ContractId;
    }
    return rows;
}

// Fills one list of every contract with a single query per table instead of one per contract.
// Contracts outside the current airport find no rows of theirs in the result.
template <class Row>
void ReadDetails(Database& database, const char* table, std::vector<ContractInfoRow>& contracts,
                 std::vector<Row> ContractInfoRow::* list) {
    AttachChildren(contracts, &ContractInfoRow::ContractId, list, ReadForCurrentAirport<Row>(database, table),
                   &Row::ContractId);
}

// NOT IN over an empty list is true for every row, so without the EXISTS test an empty parent
// table would wipe the whole detail table. With parents A and B, a detail row of C goes and one of
// A stays. It also relies on the parents' contract_id being NOT NULL: a single null in that list
// would keep NOT IN from ever being true.
sql::Delete Orphans(const char* table, const char* parent) {
    return Database::Delete(table).Where(
        fmt::format("EXISTS (SELECT 1 FROM {0}) AND contract_id NOT IN (SELECT contract_id FROM {0})", parent));
}

}  // namespace

// The primary key allows one row per contract, and it is what lets UpdateContracts replace a row
// instead of adding a second one.
void ContractTables::CreatePlayerContractTable() {
    Db().Write(Database::CreateTable(kPlayerContract, {{"contract_id", kText, kPrimaryKey | kNotNull},
                                                       {"completed", kText},
                                                       {"cancelled", kText},
                                                       {"flight_score_sum", kInteger},
                                                       {"relationship", kInteger},
                                                       {"relationship_change", kInteger},
                                                       {"completed_flights_count", kInteger},
                                                       {"cancelled_flights_count", kInteger},
                                                       {"hidden", kText},
                                                       {"end_datetime", kInteger},
                                                       {"completion_status", kText},
                                                       {"reward_collected", kText},
                                                       {"state", kText}}));
}

// The columns from difficulty onwards may be null, the others may not. airport_id is text although
// the methods take an int: SQLite applies the column's text affinity to an integer bound against
// it, so 3 matches '3'.
void ContractTables::CreateContractInfoTable() {
    Db().Write(Database::CreateTable(kContract, {{"contract_id", kText, kPrimaryKey | kNotNull},
                                                 {"game_id", kText, kNotNull},
                                                 {"airline_id", kText, kNotNull},
                                                 {"contract_type", kText, kNotNull},
                                                 {"aircraft_model", kText, kNotNull},
                                                 {"slot_time", kText, kNotNull},
                                                 {"flight_count", kInteger, kNotNull},
                                                 {"duration", kInteger, kNotNull},
                                                 {"payment_per_takeoff", kInteger, kNotNull},
                                                 {"payment_per_pax", kInteger, kNotNull},
                                                 {"payment_signing", kInteger, kNotNull},
                                                 {"difficulty", kInteger},
                                                 {"is_new_model", kText},
                                                 {"show_tooltip", kText},
                                                 {"airport_id", kText}}));
}

// There is no key, so a contract can have several delays, one row for each.
void ContractTables::CreateContractDelaysTable() {
    Db().Write(Database::CreateTable(kDelay, {{"contract_id", kText}, {"delay", kInteger}}));
}

void ContractTables::CreateContractPrerequisitesTable() {
    Db().Write(Database::CreateTable(
        kPrerequisite, {{"contract_id", kText}, {"prerequisite_id", kText}, {"prerequisite_value", kInteger}}));
}

void ContractTables::CreateContractServicesTable() {
    Db().Write(Database::CreateTable(kService, {{"contract_id", kText}, {"service_id", kText}}));
}

// Only the contract rows go through Request, so the refresh choice is applied once for the whole
// batch. The three lists follow as plain writes, flattened by Gather.
void ContractTables::AddGeneratedContractsToSave(const std::vector<ContractInfoRow>& contracts,
                                                 RefreshEngineDate refresh) {
    try {
        Request(InsertRows(kContract, contracts), refresh);
        Db().Write(InsertRows(kPrerequisite, Gather(contracts, &ContractInfoRow::ContractPrerequisites)));
        Db().Write(InsertRows(kService, Gather(contracts, &ContractInfoRow::NecessaryServices)));
        Db().Write(InsertRows(kObjective, Gather(contracts, &ContractInfoRow::Objectives)));
    } catch (const std::exception&) {
        // The failure is reported with the database error as its cause, then the same error is
        // thrown on, so the caller still learns that the save failed.
        DebugUtils::Report<ContractNotFoundException>("Failed to save contract to database!", std::current_exception());
        throw;
    }
}

// Clears the generated row and its three kinds of details. The player's rows, with their
// objectives and delays, are left alone.
void ContractTables::RemoveAvailableContracts(const std::vector<std::string>& contractIds) {
    for (const char* table : {kContract, kService, kObjective, kPrerequisite}) {
        Request(Database::Delete(table).Where("contract_id IN ?", SqlValue::List(contractIds)));
    }
}

void ContractTables::UpdateToolTip(const std::string& contractId, bool showTooltip) {
    Request(Database::Update(kContract).Set("show_tooltip", showTooltip).Where("contract_id = ?", contractId));
}

std::vector<ContractInfoRow> ContractTables::RequestContractInfoFromSave(std::optional<int> airportId,
                                                                         bool withDetails) {
    auto contracts = Db().Read<ContractInfoRow>(
        SelectRows<ContractInfoRow>(kContract).Where(airportId ? InAirport(*airportId) : sql::Where()));
    // These lists are read for the current airport whatever airportId was asked for, so asking for
    // another airport with details gives its contracts without them.
    if (withDetails) {
        ReadDetails(Db(), kObjective, contracts, &ContractInfoRow::Objectives);
        ReadDetails(Db(), kPrerequisite, contracts, &ContractInfoRow::ContractPrerequisites);
        ReadDetails(Db(), kService, contracts, &ContractInfoRow::NecessaryServices);
    }
    return contracts;
}

std::vector<ContractInfoRow> ContractTables::ListContractsWithSpecificService(std::optional<int> airportId,
                                                                              const std::string& serviceId) {
    // A subquery rather than a join, so a contract comes back once even if the service is listed
    // for it twice.
    sql::Where condition("contract_id IN (SELECT contract_id FROM contract_service WHERE service_id = ?)", serviceId);
    if (airportId) condition.And(InAirport(*airportId));
    return Db().Read<ContractInfoRow>(SelectRows<ContractInfoRow>(kContract).Where(condition));
}

// A plain insert: a contract that is already signed collides with the primary key. The objectives
// must carry their contract ids already, since nothing stamps them here.
void ContractTables::AddPlayerContracts(const std::vector<PlayerContractRow>& contracts,
                                        const std::vector<ContractObjectiveRow>& objectives) {
    Request(InsertRows(kPlayerContract, contracts));
    Db().Write(InsertRows(kPlayerObjective, objectives));
}

// Replacing deletes the old row and inserts a new one, so every column comes from the given row,
// and the contract moves to the end of the rowid order used when reading.
void ContractTables::UpdateContracts(const std::vector<PlayerContractRow>& contracts) {
    Request(InsertRows(kPlayerContract, contracts).OrReplace());
}

void ContractTables::CompleteContract(const PlayerContractRow& contract) {
    Request(Change(contract).Set("completed", true).Set("completion_status", contract.CompletionStatus.Text));
}

// The state column is not touched, so CountOngoingContractsForAirport, which tests state and not
// cancelled, goes by the old state until a new one is written.
void ContractTables::DeleteContract(const PlayerContractRow& contract) {
    Request(Change(contract).Set("cancelled", true).Set("completion_status", contract.CompletionStatus.Text));
}

void ContractTables::HideContract(const PlayerContractRow& contract) {
    Request(Change(contract).Set("hidden", true));
}

// Writes totals, not increments: the caller raises the counts in the row first, and saving the
// same row twice does no harm.
void ContractTables::UpdateContractAfterFlight(const PlayerContractRow& contract) {
    Request(Change(contract)
                .Set("flight_score_sum", contract.FlightScoreSum)
                .Set("cancelled_flights_count", contract.CancelledFlightsCount)
                .Set("completed_flights_count", contract.CompletedFlightsCount));
}

void ContractTables::SaveContractEnd(const PlayerContractRow& contract) {
    Request(Ending(contract));
}

// The end and the completion go into one UPDATE, so no reader sees the one without the other.
void ContractTables::ForceContractEnd(const PlayerContractRow& contract) {
    Request(Ending(contract).Set("completed", true).Set("completion_status", contract.CompletionStatus.Text));
}

void ContractTables::UpdateContractReward(const PlayerContractRow& contract) {
    Request(Change(contract).Set("reward_collected", contract.RewardCollected.Value()));
}

std::vector<PlayerContractRow> ContractTables::RequestPlayerContractsFromSave(bool includeDetails) {
    auto contracts = ReadForCurrentAirport<PlayerContractRow>(Db(), kPlayerContract);
    // The delays are read under the same airport limit as the contracts. Without details this
    // second query is skipped and Delays is not filled.
    if (includeDetails) {
        AttachChildren(contracts, &PlayerContractRow::ContractId, &PlayerContractRow::Delays,
                       RequestContractDelaysFromSave(), &ContractDelayRow::ContractId);
    }
    return contracts;
}

int ContractTables::CountOngoingContractsForAirport(int airportId) {
    // A count gives one row even when nothing matches, so the result can be dereferenced without a
    // check.
    return *Db().ReadOne<int>(OfContractsIn(airportId, kPlayerContract, CountRows(kPlayerContract))
                                  .And("state = ?", contracts::ContractState::InProgress));
}

// Adds rows and never overwrites: saving the same delay again stores it twice.
void ContractTables::SaveDelays(const std::vector<ContractDelayRow>& delays) {
    Request(InsertRows(kDelay, delays));
}

std::vector<ContractDelayRow> ContractTables::RequestContractDelaysFromSave() {
    return ReadForCurrentAirport<ContractDelayRow>(Db(), kDelay);
}

// The first three tables belong to generated contracts, the other two to signed ones, so each
// group is checked against its own parent. For a contract that was generated but not signed, the
// services stay while a stray delay goes, provided some other contract is signed.
void ContractTables::DeleteIsolatedContractLines() {
    for (const char* table : {kService, kPrerequisite, kObjective}) Db().Write(Orphans(table, kContract));
    for (const char* table : {kDelay, kPlayerObjective}) Db().Write(Orphans(table, kPlayerContract));
}

}  // namespace paxhaven
