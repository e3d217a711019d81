#pragma once

#include <optional>
#include <vector>

#include "airlines/flights/flight_completion_status.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ptr.h"
#include "save/rows/flight_history_rows.h"
#include "save/rows/stored_name.h"

namespace paxhaven {

class CommercialFlight;
struct FlightReport;

/// The measured result of a commercial flight that has ended or was cancelled. It is also its own save row. Times and
/// delays are in game seconds.
struct FlightPerformanceRow {
    REFLECTED(FlightPerformanceRow);

    /// Each replaces the completion of the same objective, or is added.
    void SetObjectiveCompletions(const std::vector<FlightPerformanceObjectiveCompletionRow>& completions);
    void UpdateObjectiveCompletion(const std::string& objectiveId, float completion, float rawCompletion) {
        SetObjectiveCompletions({{FlightId, objectiveId, completion, rawCompletion}});
    }

    static Ptr<FlightPerformanceRow> OfFlownFlight(const CommercialFlight& flight, const FlightReport& report);
    static Ptr<FlightPerformanceRow> OfCancelledFlight(const CommercialFlight& flight, FlightCancelReason reason);

    /// These two also write the saved row, unless the catch-up still holds this record back.
    void SetCompletionStatus(FlightCompletionStatus status);
    void SetContractBreakInfo(int penalty, int cancelledFlights);

    bool IsCancelled() const;
    bool IsBreak() const;
    std::int64_t GetTotalDelay() const { return ArrivalDelay + GroundDelay + DepartureDelay; }
    float DisembarkationDuration() const { return static_cast<float>(DisembarkingEndTime - DisembarkingStartTime); }
    float LuggagePercentage() const { return (LuggageUnloadPercentage + LuggageLoadPercentage) * 0.5F; }
    /// The share that was delivered. An unknown id gives 0 and a logged error.
    /// What the flight received of that service; none for an id that names no service a flight is given.
    std::optional<float> ServicePercentage(const std::string& serviceId) const;

    std::string FlightId;
    std::string ContractId;
    int FlightNumber = 0;
    std::string RampName;

    std::int64_t ArrivalDelay = 0;
    std::int64_t GroundDelay = 0;
    std::int64_t DepartureDelay = 0;

    float DeliveredFuel = 0;
    int DeliveredCatering = 0;
    int DeliveredInspection = 0;
    int DeliveredLuggageUnload = 0;
    int DeliveredLuggageLoad = 0;
    int DeliveredGifts = 0;
    int DeliveredCabinCleaning = 0;

    // Shares, from 0 to 1.
    float FuelPercentage = 0;
    float CateringPercentage = 0;
    float InspectionPercentage = 0;
    float LuggageUnloadPercentage = 0;
    float LuggageLoadPercentage = 0;
    float GiftsPercentage = 0;
    float CabinCleaningPercentage = 0;

    float TaxiwayWear = 0;
    float RunwayWear = 0;
    float RampWear = 0;

    int DebarkedPAX = 0;
    int PoliceControlledPAX = 0;
    int EmbarkedPAX = 0;
    int SecurityGatedPAX = 0;
    int BoardingDeskedPAX = 0;
    int CheckInDeskedPAX = 0;

    // What the flight needed.
    int AircraftFuelCapacity = 0;
    int AircraftCateringCapacity = 0;
    int AircraftLuggages = 0;
    int AircraftGifts = 0;
    int AircraftGarbage = 0;

    StoredName<FlightCompletionStatus> CompletionStatus = FlightCompletionStatus::Incomplete;
    StoredName<FlightCancelReason> CancelReason;
    int ContractBreakCancelledFlights = 0;
    int ContractBreakPenalty = 0;
    int TotalEarnings = 0;

    std::int64_t TheoreticalLandingStartTime = 0;
    std::int64_t TheoreticalTakeOffEndTime = 0;
    std::int64_t TheoreticalDisembarkingStartTime = 0;
    std::int64_t TheoreticalDisembarkingEndTime = 0;
    std::int64_t DisembarkingStartTime = 0;
    std::int64_t DisembarkingEndTime = 0;

    float AveragePaxSatisfactionPathfinding = 0;
    float AveragePaxSatisfactionSpeed = 0;
    float AveragePaxSatisfactionDensity = 0;
    float AveragePaxSatisfactionTotal = 0;

    // These have tables of their own.
    std::vector<FlightPerformanceObjectiveCompletionRow> ObjectiveCompletions;
    OrderedMap<std::string, float> AverageSatisfactionByTag;
    std::vector<FlightPerformancePaxThoughtRow> PaxThoughts;
    std::vector<FlightPerformancePaxSpendingRow> PaxSpendings;
    std::vector<FlightPerformancePaxNeedsRow> PaxNeeds;
};

}  // namespace paxhaven
