/*
 * Creates the six tables that hold the history of the commercial flights and writes their rows,
 * for one flight or a whole batch. A flight's record is first split into one list per table, and
 * Save turns each list into an insert. While flights are held back they gather in _waiting
 * instead, and SaveFlightPerformances later writes them all together. The detail tables are tied
 * to their flight by flight_id alone, so each row must carry the right id before it is saved.
 */
#include "save/tables/flight_performance_tables.h"

#include "foundation/constants/service_ids.h"
#include "save/tables/statements.h"

namespace paxhaven {

using namespace statements;

namespace {

// Gives each list that came out empty one row that names the flight and leaves the figures at
// their defaults. A flight with spendings but no needs, say, gets a placeholder in PaxNeeds and
// none in PaxSpendings. It judges by emptiness, so it must run after Add and on the rows of a
// single flight: in a batch, one flight's needs would hide that another has none. Objective
// completions get no placeholder.
void AddPlaceholders(WaitingFlightPerformances& rows, const std::string& flightId) {
    const std::string service = ServiceIds::HygienePaxServiceId;
    if (rows.ServiceSatisfactions.empty()) rows.ServiceSatisfactions.push_back({flightId, service});
    // The thought table has no service tag, so this placeholder names a target and an area instead
    // of the service id.
    if (rows.PaxThoughts.empty()) rows.PaxThoughts.push_back({flightId, "Hygiene", "Gate"});
    if (rows.PaxSpendings.empty()) rows.PaxSpendings.push_back({flightId, service});
    if (rows.PaxNeeds.empty()) rows.PaxNeeds.push_back({flightId, service});
}

}  // namespace

// Splits a flight into rows as its lists stand now, but keeps the flight itself by pointer. A
// later change to the flight's own fields therefore still reaches the file, while an entry added
// to one of its lists after this call does not. Nothing here looks for a flight added before, so
// each must come once: a second call would double its detail rows.
void WaitingFlightPerformances::Add(const Ptr<FlightPerformanceRow>& flight) {
    for (const auto& completion : flight->ObjectiveCompletions) {
        ObjectiveCompletions.emplace_back(flight->FlightId, completion.ObjectiveId, completion.Completion,
                                          completion.RawCompletionValue);
    }
    for (const auto& [service, average] : flight->AverageSatisfactionByTag) {
        // An entry with an empty tag gets no row. If it is the flight's only entry,
        // ServiceSatisfactions stays empty and AddPlaceholders fills it when the flight is saved
        // at once.
        if (!service.empty()) ServiceSatisfactions.push_back({flight->FlightId, service, average});
    }
    // These three lists hold finished table rows and are copied as they are. Unlike the rows built
    // above, they are not given flight->FlightId here, so they must carry it already.
    std::ranges::copy(flight->PaxThoughts, std::back_inserter(PaxThoughts));
    std::ranges::copy(flight->PaxSpendings, std::back_inserter(PaxSpendings));
    std::ranges::copy(flight->PaxNeeds, std::back_inserter(PaxNeeds));
    Flights.push_back(flight);
}

// One row per flight, with flight_id as the primary key, so a plain insert of an id that is
// already stored conflicts. Apart from flight_id and contract_id, the columns may be null.
void FlightPerformanceTables::CreateFlightPerformanceTable() {
    Db().Write(Database::CreateTable(kFlights, {{"flight_id", kText, kPrimaryKey | kUnique | kNotNull},
                                                {"contract_id", kText, kNotNull},
                                                {"flight_number", kInteger},
                                                {"ramp_name", kText},
                                                {"arrival_delay", kInteger},
                                                {"ground_delay", kInteger},
                                                {"departure_delay", kInteger},
                                                {"delivered_fuel", kReal},
                                                {"delivered_catering", kInteger},
                                                {"delivered_inspection", kInteger},
                                                {"delivered_luggage_unload", kInteger},
                                                {"delivered_luggage_load", kInteger},
                                                {"delivered_cabin_cleaning", kInteger},
                                                {"fuel_percentage", kReal},
                                                {"catering_percentage", kReal},
                                                {"inspection_percentage", kReal},
                                                {"luggage_unload_percentage", kReal},
                                                {"luggage_load_percentage", kReal},
                                                {"cabin_cleaning_percentage", kReal},
                                                {"aircraft_fuel_capacity", kInteger},
                                                {"aircraft_catering_capacity", kInteger},
                                                {"aircraft_luggages", kInteger},
                                                {"taxiway_wear", kReal},
                                                {"runway_wear", kReal},
                                                {"ramp_wear", kReal},
                                                {"debarked_pax", kInteger},
                                                {"police_controlled_pax", kInteger},
                                                {"embarked_pax", kInteger},
                                                {"security_gated_pax", kInteger},
                                                {"boarding_desked_pax", kInteger},
                                                {"check_in_desked_pax", kInteger},
                                                {"theoretical_landing_start_time", kInteger},
                                                {"theoretical_takeoff_end_time", kInteger},
                                                {"theoretical_disembarking_start_time", kInteger},
                                                {"theoretical_disembarking_end_time", kInteger},
                                                {"disembarking_start_time", kInteger},
                                                {"disembarking_end_time", kInteger},
                                                {"flight_completion_status", kText},
                                                {"contract_break_cancelled_flights", kInteger},
                                                {"contract_break_penalty", kInteger},
                                                {"total_earnings", kInteger},
                                                {"pax_satisfaction_density", kReal},
                                                {"pax_satisfaction_pathfinding", kReal},
                                                {"pax_satisfaction_speed", kReal},
                                                {"pax_satisfaction_total", kReal},
                                                {"cancel_reason", kText},
                                                {"gifts_percentage", kReal},
                                                {"delivered_gifts", kInteger},
                                                {"aircraft_gifts", kInteger},
                                                {"aircraft_garbage", kInteger}}));
}

// A flight has a row for each of its objectives, so flight_id repeats and cannot be a key here.
// The table itself does not keep a pair of flight and objective unique; that rests on adding each
// flight once.
void FlightPerformanceTables::CreateFlightPerformanceObjectiveCompletionsTable() {
    Db().Write(Database::CreateTable(kObjectiveCompletions, {{"flight_id", kText, kNotNull},
                                                             {"objective_id", kText, kNotNull},
                                                             {"objective_completion", kReal},
                                                             {"objective_progression_json", kText}}));
}

// The average may be null, unlike the figures in the spending and needs tables.
void FlightPerformanceTables::CreateFlightPerformanceServiceSatisfactionTable() {
    Db().Write(Database::CreateTable(
        kServiceSatisfactions,
        {{"flight_id", kText, kNotNull}, {"service_tag", kText, kNotNull}, {"average_pax_satisfaction", kReal}}));
}

// All five columns are required, so the satisfaction and count of a placeholder have to come from
// the defaults of its row type.
void FlightPerformanceTables::CreateFlightPerformancePaxThoughtTable() {
    Db().Write(Database::CreateTable(kPaxThoughts, {{"flight_id", kText, kNotNull},
                                                    {"thought_target", kText, kNotNull},
                                                    {"thought_area", kText, kNotNull},
                                                    {"thought_satisfaction", kText, kNotNull},
                                                    {"thought_count", kInteger, kNotNull}}));
}

void FlightPerformanceTables::CreateFlightPerformancePaxSpendingTable() {
    Db().Write(Database::CreateTable(
        kPaxSpendings,
        {{"flight_id", kText, kNotNull}, {"service_tag", kText, kNotNull}, {"service_amount", kInteger, kNotNull}}));
}

void FlightPerformanceTables::CreateFlightPerformancePaxNeedsTable() {
    Db().Write(Database::CreateTable(
        kPaxNeeds,
        {{"flight_id", kText, kNotNull}, {"service_tag", kText, kNotNull}, {"service_score", kReal, kNotNull}}));
}

// The direct path collects the rows in a fresh local batch, so that AddPlaceholders sees this
// flight alone. The held-back path returns before that step, and SaveFlightPerformances does not
// make up for it: a flight that waited has no placeholder rows.
void FlightPerformanceTables::AddFlightPerformance(const Ptr<FlightPerformanceRow>& flight) {
    if (_holdsBack) return _waiting.Add(flight);
    WaitingFlightPerformances rows;
    rows.Add(flight);
    AddPlaceholders(rows, flight->FlightId);
    Save(rows);
}

// Reaches only a flight that is already in the file. For one still in _waiting the update matches
// no row, and the status written later is the one its shared record has by then.
void FlightPerformanceTables::SetFlightCompletionStatus(FlightCompletionStatus status, const std::string& flightId) {
    Request(Database::Update(kFlights).Set("flight_completion_status", status).Where("flight_id = ?", flightId));
}

// Sets both figures in one statement, so a row cannot end up with the new penalty beside the old
// count. Apart from the id and these two, the fields of the record are not used.
void FlightPerformanceTables::SetContractBreakInfo(const FlightPerformanceRow& flight) {
    Request(Database::Update(kFlights)
                .Set("contract_break_penalty", flight.ContractBreakPenalty)
                .Set("contract_break_cancelled_flights", flight.ContractBreakCancelledFlights)
                .Where("flight_id = ?", flight.FlightId));
}

// Only raises the flag. Rows already stored are untouched, and calling it again keeps the flights
// gathered so far.
void FlightPerformanceTables::HoldBackFlightPerformances() {
    _holdsBack = true;
}

void FlightPerformanceTables::SaveFlightPerformances() {
    _holdsBack = false;
    // Add puts every flight in Flights, so if that list is empty the others are too and there is
    // nothing to write. The exchange empties _waiting before Save starts, so a second call does
    // not insert the same flights again.
    if (!_waiting.Flights.empty()) Save(std::exchange(_waiting, {}));
}

// Makes one insert per table for the whole batch: 40 waiting flights take six InsertRows calls,
// not 240. Some lists may be empty, such as the completions of a flight without objectives.
void FlightPerformanceTables::Save(const WaitingFlightPerformances& rows) {
    // The list holds pointers, so the values written are those the records have now, not those
    // they had when they were added.
    Request(InsertRows(kFlights, rows.Flights));
    Db().Write(InsertRows(kObjectiveCompletions, rows.ObjectiveCompletions));
    Db().Write(InsertRows(kServiceSatisfactions, rows.ServiceSatisfactions));
    Db().Write(InsertRows(kPaxThoughts, rows.PaxThoughts));
    Db().Write(InsertRows(kPaxSpendings, rows.PaxSpendings));
    Db().Write(InsertRows(kPaxNeeds, rows.PaxNeeds));
}

}  // namespace paxhaven
