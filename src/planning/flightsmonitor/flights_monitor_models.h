#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "airlines/flights/flight_completion_status.h"
#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "simulation/aircraft/aircraft_status.h"

namespace paxhaven {

class AircraftModel;
class Airline;
class Livery;

/// The two sets of columns of the monitor's flight rows.
ENUM(FlightsMonitorCategory, Timeliness, Services);

/// One flight of the selected day, as the monitor sees it: a saved one that has been scored, or a live one.
struct FlightsMonitorFlightModel {
    /// The later of the planned and the real start: a flight that came early shows its planned time.
    std::int64_t StartTimestampToShow() const {
        return std::max(StartTimestampPlanned, StartTimestampReal.value_or(StartTimestampPlanned));
    }

    std::string FlightId;
    /// The contract's code that the player sees.
    std::string ContractShortId;
    Ref<Airline> Airline;
    Ref<paxhaven::AircraftModel> AircraftModel;
    Ref<Livery> AircraftLivery;
    /// 0 when the ramp is not found.
    int RampID = 0;
    /// The planned landing.
    std::int64_t StartTimestampPlanned = 0;
    std::optional<std::int64_t> StartTimestampReal;
    /// The start of disembarkation, 0 when there is none.
    std::int64_t ParkingTimestamp = 0;
    /// The real end of the take-off, or the planned one.
    std::optional<std::int64_t> EndTimestampReal;
    int PaxArrivedCount = 0;
    int PaxBoardedCount = 0;
    int PaxTotal = 0;
    // Shares from 0 to 1; empty when the contract does not ask for the service.
    std::optional<float> PercentageLuggage, PercentageInspection, PercentageFuel, PercentageCatering,
        PercentageCabinCleaning;
    /// Gone once the flight has ended, None while its aircraft does not exist.
    AircraftStatus InAirportState = AircraftStatus::None;
    /// Incomplete for a live flight.
    std::optional<FlightCompletionStatus> CompletionStatus;
};

/// A foldable section of the list.
struct FlightsMonitorSeparatorModel {
    NESTED_ENUM(SeparatorType, PastFlights, CurrentFlights, FutureFlights);

    SeparatorType Type{};
    bool Folded = false;
};

}  // namespace paxhaven
