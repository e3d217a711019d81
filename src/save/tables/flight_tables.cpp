/*
 * Stores the planned flights and the state of the aircraft in play, and reads them back for the
 * current airport. A FlightFilter is turned into conditions by GetFlightSelectWhereString, and
 * Filtered adds the join that ties a flight to its airport; the reads that take a filter differ in
 * the columns they select. Changes to a planned flight go by its id alone, whatever its airport.
 */
#include "save/tables/flight_tables.h"

#include "save/tables/statements.h"

namespace paxhaven {

using namespace statements;

namespace {

constexpr char kFlight[] = "flight";
constexpr char kCurrentFlight[] = "current_flight";

// Begins an update that is already bound to one flight, so that callers only add columns with Set
// and cannot change other rows by leaving out the condition.
sql::Update Change(const FlightRow& flight) {
    return Database::Update(kFlight).Where("flight_id = ?", flight.FlightId);
}

// Joins the set parts of the filter with AND. The default type with RampUid "r1" and MinDate 100
// asks for ramp_uid = "r1", start_datetime >= 100 and an id that does not start with "general".
// Columns carry the table's name because the joined table can have a column of the same name, as
// contract does with contract_id.
sql::Where GetFlightSelectWhereString(const FlightFilter& filter) {
    sql::Where condition;
    if (!filter.RampUid.empty()) condition.And("flight.ramp_uid = ?", filter.RampUid);
    if (!filter.ContractIds.empty()) condition.And("flight.contract_id IN ?", SqlValue::List(filter.ContractIds));
    // Tests whether the bound is set, not its value, so a MinDate of 0 still adds its condition.
    if (filter.MinDate) condition.And("flight.start_datetime >= ?", filter.MinDate);
    if (filter.MaxDate) condition.And("flight.start_datetime <= ?", filter.MaxDate);
    // The id alone tells the two kinds apart, so the id of a commercial flight must never start
    // with "general". GLOB is case-sensitive: "General1" would count as commercial.
    condition.And(filter.Type == FetchFlightsType::PAXFlights ? "flight.flight_id NOT GLOB 'general*'"
                                                              : "flight.flight_id GLOB 'general*'");
    // The column is text, so the flag is compared as a word. A row where it is null matches
    // neither value.
    if (filter.Cancelled) condition.And("flight.cancelled = ?", *filter.Cancelled ? "true" : "false");
    return condition;
}

// The join has to follow the same type as the id pattern. As an inner join it also drops a flight
// whose contract, or ramp for general aviation, has no row of its own.
sql::Select Filtered(const sql::Select& select, const FlightFilter& filter) {
    const InnerJoinData toAirport = filter.Type == FetchFlightsType::PAXFlights
                                        ? InnerJoinData{kFlight, "contract_id", "contract", "contract_id"}
                                        : InnerJoinData{kFlight, "ramp_uid", "general_aviation_ramp", "buildable_uid"};
    return FromCurrentAirportFromDifferentTable(select, {toAirport}).And(GetFlightSelectWhereString(filter));
}

}  // namespace

// Builds the statement without running it. Both contract_id and ramp_uid may be null, but Filtered
// finds a flight only through the one that suits its type.
sql::CreateTable FlightTable::GetCreateFlightTableDefinition() {
    return Database::CreateTable(kFlight, {{"flight_id", kText, kPrimaryKey | kUnique | kNotNull},
                                           {"contract_id", kText},
                                           {"ramp_uid", kText},
                                           {"start_datetime", kInteger},
                                           {"landing_air_path", kText},
                                           {"real_start_time", kInteger},
                                           {"real_end_time", kInteger},
                                           {"cancelled", kText},
                                           {"runway_wear", kReal},
                                           {"taxiway_wear", kReal},
                                           {"ramp_wear", kReal},
                                           {"livery_id", kText}});
}

void FlightTable::CreateFlightTable() {
    Db().Write(GetCreateFlightTableDefinition());
}

void FlightTable::AddFlights(const std::vector<FlightRow>& flights) {
    Request(InsertRows(kFlight, flights));
}

// Replaces whole rows, and inserts those whose id is new. A field left at its default overwrites
// the stored value, so rows from FetchFlightEndsFromSave must not be passed here: they would wipe
// the planned start, the wears and the livery.
void FlightTable::UpdateFlights(const std::vector<FlightRow>& flights) {
    Request(InsertRows(kFlight, flights).OrReplace());
}

void FlightTable::RemoveFlight(const std::string& flightId) {
    Request(Database::Delete(kFlight).Where("flight_id = ?", flightId));
}

// Writes a single column, so a row with just its id and this time filled in is enough.
void FlightTable::UpdateRealStartTime(const FlightRow& flight) {
    Request(Change(flight).Set("real_start_time", flight.RealStartTime));
}

void FlightTable::UpdateRealEndTime(const FlightRow& flight) {
    Request(Change(flight).Set("real_end_time", flight.RealEndTime));
}

void FlightTable::UpdateWears(const FlightRow& flight) {
    Request(Change(flight)
                .Set("runway_wear", flight.RunwayWear)
                .Set("taxiway_wear", flight.TaxiwayWear)
                .Set("ramp_wear", flight.RampWear));
}

// Here contract_id needs its table's name, since the joined contract table has that column too and
// the bare name would be ambiguous. A column added to this list needs the same if a joined table
// shares its name.
std::vector<FlightRow> FlightTable::FetchFlightsFromSave(const FlightFilter& filter) {
    // The livery is read too: the runway's reservation and the catch-up write these rows back whole.
    auto columns = Database::Select({"flight_id", "flight.contract_id", "ramp_uid", "start_datetime", "real_start_time",
                                     "real_end_time", "cancelled", "runway_wear", "taxiway_wear", "ramp_wear",
                                     "landing_air_path", "livery_id"});
    return Db().Read<FlightRow>(Filtered(columns.From(kFlight), filter));
}

std::vector<FlightRow> FlightTable::FetchFlightEndsFromSave(const FlightFilter& filter) {
    return Db().Read<FlightRow>(
        Filtered(Database::Select({"flight_id", "flight.contract_id", "real_end_time"}).From(kFlight), filter));
}

std::vector<std::string> FlightTable::FetchFlightIdsFromSave(const FlightFilter& filter) {
    return Db().Read<std::string>(
        Filtered(Database::Select({"flight_id"}).From(kFlight), filter).OrderBy("start_datetime"));
}

int FlightTable::CountFlightsFromSave(const FlightFilter& filter) {
    // A count yields a row even when no flight matches, so the result is read without a test.
    return *Db().ReadOne<int>(Filtered(CountRows(kFlight), filter));
}

std::optional<std::string> FlightTable::LiveryFlightFromSave(const std::string& flightId) {
    return Db().ReadOne<std::string>(Database::Select({"livery_id"}).From(kFlight).Where("flight_id = ?", flightId));
}

void CurrentFlightTable::CreateCurrentFlightTable() {
    Db().Write(Database::CreateTable(kCurrentFlight, {{"flight_id", kText, kPrimaryKey | kUnique | kNotNull},
                                                      {"withdrawn_fuel", kReal},
                                                      {"withdrawn_meals", kReal},
                                                      {"fuel_process_start_time", kInteger},
                                                      {"catering_process_start_time", kInteger},
                                                      {"withdrawn_gifts", kReal},
                                                      {"christmas_service_process_start_time", kInteger},
                                                      {"garbage_given", kReal}}));
}

// Deletes first, since the deletion would otherwise take the new rows as well. A row stays only if
// its flight has a contract of another airport. With airport A current, the rows of A's contracts
// go, and so do those of flights without a contract or no longer in the flight table, while a row
// of a contract of airport B is kept.
void CurrentFlightTable::UpdateCurrentFlightTable(const std::vector<CurrentFlightStateRow>& aircraftInPlay) {
    Db().Write(Database::Delete(kCurrentFlight)
                   .Where("NOT EXISTS (SELECT 1 FROM flight INNER JOIN contract USING (contract_id) "
                          "WHERE flight.flight_id = current_flight.flight_id AND contract.airport_id <> ?)",
                          CurrentAirportId()));
    // Replacing covers an id that outlived the deletion or comes twice in the list; the last row
    // wins.
    Db().Write(InsertRows(kCurrentFlight, aircraftInPlay).OrReplace());
}

std::vector<CurrentFlightStateRow> CurrentFlightTable::FetchCurrentFlightsFromSave() {
    return Db().Read<CurrentFlightStateRow>(
        OfCurrentAirportsFlights(kCurrentFlight, SelectRows<CurrentFlightStateRow>(kCurrentFlight)));
}

}  // namespace paxhaven
