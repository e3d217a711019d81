#pragma once

#include "airlines/flights/flight_completion_status.h"
#include "airlines/scoring/score_computers.h"
#include "engine/core/ptr.h"
#include "engine/reactive/subject.h"

namespace paxhaven {

class CommercialFlight;
class ContractInfo;
struct FlightReport;

struct BrokenContractData {
    std::string ContractId;
    /// How many of its flights were taken off the planning.
    int FlightCancelledAmount = 0;

    bool operator==(const BrokenContractData&) const = default;
};

/// How a running contract's points stand against those that it needs.
struct ContractOutlook {
    /// Even perfect flights could no longer make up for what is lacking.
    bool IsBreak() const;
    bool IsLastChance() const;
    bool IsCritical() const;
    /// Of a flight that was flown and did not break the contract.
    FlightCompletionStatus Status(const FlightPenaltyInfo& thresholds) const;
    int Barometer() const;

    int FlightScoresSum = 0;
    int NumberOfFlights = 0;
    int NumberOfFlightsLeft = 0;
    int PenaltyScore = 0;
    /// The most that one flight can bring above the airline's satisfaction.
    int DeltaBonusScore = 0;
};

/// Closes the books on each commercial flight: records it, scores it into its contract, and breaks a contract that can
/// no longer be saved. A failure is reported, never thrown. The caller then lets the airline update its relationship.
class FlightPenaltyComputer final : public ContractScoreComputerOf<FlightPenaltyComputer, FlightPenaltyInfo> {
    REFLECTED(FlightPenaltyComputer, ContractScoreComputerOf);

public:
    /// At the end of its climb.
    void ProcessPenalty(const CommercialFlight& flight, const FlightReport& report);
    void ProcessPenaltyForCancelledFlight(const CommercialFlight& flight, FlightCancelReason reason);
    Observable<BrokenContractData> BrokenContract() const { return _brokenContract; }

    ContractStatus GetFlightStatus(const FlightPerformanceRow& flight, const PlayerContractRow& contract) const;
    ContractOutlook GetOutlook(const PlayerContractRow& contract) const;
    int GetSatisfactionScore(int relationship, const ContractInfo& contract) const;
    int GetDeltaBonusScore(int relationship, const ContractInfo& contract) const;

private:
    float GetPenaltyPoints(const PlayerContractRow& contract) const override;
    int GetFlightPoints(const FlightPerformanceRow& flight) const;
    void CalculatePenaltyStatus(const CommercialFlight& flight, FlightPerformanceRow& flightSave,
                                const Ptr<PlayerContractRow>& contract);
    void BreakContract(const CommercialFlight& flight, FlightPerformanceRow& flightSave,
                       const Ptr<PlayerContractRow>& contract);

    Subject<BrokenContractData> _brokenContract;
};

}  // namespace paxhaven
