#pragma once

#include "datastores/sql/schema.h"
#include "save/gateway/save_table.h"
#include "save/rows/flight_rows.h"

namespace paxhaven {

enum class FetchFlightsType { PAXFlights, GeneralAviationFlights };

/// Which of the current airport's flights to read: `{.Type = ..., .RampUid = uid, .MinDate = now}`. What is left empty
/// does not narrow the choice.
struct FlightFilter {
    FetchFlightsType Type = FetchFlightsType::PAXFlights;
    std::string RampUid;
    std::vector<std::string> ContractIds;
    /// Bounds on the planned landing, both included.
    std::optional<std::int64_t> MinDate;
    std::optional<std::int64_t> MaxDate;
    std::optional<bool> Cancelled;
};

/// Every planned flight. A commercial flight is in the airport of its contract, any other in that of its ramp.
class FlightTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    static sql::CreateTable GetCreateFlightTableDefinition();
    void CreateFlightTable();

    void AddFlight(const FlightRow& flight) { AddFlights({flight}); }
    void AddFlights(const std::vector<FlightRow>& flights);
    void UpdateFlights(const std::vector<FlightRow>& flights);
    void RemoveFlight(const std::string& flightId);
    void UpdateRealStartTime(const FlightRow& flight);
    void UpdateRealEndTime(const FlightRow& flight);
    void UpdateWears(const FlightRow& flight);

    /// Whole rows, livery ids included, so that they can be written back as they are.
    std::vector<FlightRow> FetchFlightsFromSave(const FlightFilter& filter);
    /// The id, contract and end of each flight only, the rest left at their defaults: for what finds or counts flights
    /// by them and writes nothing back.
    std::vector<FlightRow> FetchFlightEndsFromSave(const FlightFilter& filter);
    /// In the order of their planned landings.
    std::vector<std::string> FetchFlightIdsFromSave(const FlightFilter& filter);
    int CountFlightsFromSave(const FlightFilter& filter);
    /// The livery id of a flight of any airport.
    std::optional<std::string> LiveryFlightFromSave(const std::string& flightId);
};

/// The aircraft that were in play when each airport was last saved.
class CurrentFlightTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateCurrentFlightTable();
    /// Replaces all rows but those of other airports' contracts, which wait for the catch-up of their airport.
    void UpdateCurrentFlightTable(const std::vector<CurrentFlightStateRow>& aircraftInPlay);
    /// The commercial flights of the current airport.
    std::vector<CurrentFlightStateRow> FetchCurrentFlightsFromSave();
};

}  // namespace paxhaven
