#pragma once

#include "airlines/contracts/contract_status.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"
#include "platform/analytics/analytics_value.h"
#include "save/rows/contract_rows.h"

namespace paxhaven {

class ContractObjective;
class Livery;
class AircraftModel;
class Airline;
class ContractInfo;
struct ContractObjectiveRow;
struct FlightPerformanceRow;
enum class ServiceType;

/// A signed contract, while it runs and after it has ended. It is also its own save row.
struct PlayerContractRow {
    REFLECTED(PlayerContractRow);

    /// The record of a new signature, at the present relationship.
    static Ptr<PlayerContractRow> Sign(const ContractInfo& contract);

    /// Once it is among the signed contracts.
    void RestoreObjectives(const std::vector<ContractObjectiveRow>& rows);

    const Ref<Airline>& GetAirline() const;
    const Ref<AircraftModel>& GetAircraftModel() const;
    /// The one that the airline shows on that model now. It may be empty.
    Ref<Livery> GetLivery() const;
    /// All that it asks for.
    ServiceType GetServiceType() const;
    contracts::ContractState GetState() const { return State.Value().Value(); }
    ContractStatus GetCompletionStatus() const { return CompletionStatus.ValueOr(ContractStatus::None); }
    int PreviousRelationship() const { return Relationship - RelationshipChange; }
    bool CanCollectReward() const { return Completed && !RewardCollected.Value(); }

    /// These two also write the save.
    void AddDelay(std::int64_t delay);
    /// True while a replay runs, which will then write the whole row at its end.
    bool LeaveToCatchUp() const;
    /// `cancelledFlightsCount` is those that the end itself takes off the planning.
    void SaveContractEnd(bool isBreakdown, std::int64_t endDate, int relationship, int relationshipChange,
                         int cancelledFlightsCount);
    /// Only in memory, for the repair of a save.
    void ForceContractEnd(std::int64_t date);

    // Means over its flights: shares from 0 to 1, and a delay in seconds.
    float GetAverageWear() const;
    float GetMandatoryCompletion() const;
    /// 1 when it asks for none.
    float GetAverageServices() const;
    float GetAverageForService(const std::string& serviceId) const;
    float GetAverageDelay() const;

    static std::string GetCompletionStatusRanking(ContractStatus status, contracts::ContractState state);
    /// Tells the analytics that it broke, or that the player cancelled it.
    void LogBreakdown() const;
    AnalyticsParameters GetAnalyticsParametersContractCompleted(const std::vector<FlightPerformanceRow>& flights) const;

    std::string ContractId;
    bool Completed = false;
    bool Cancelled = false;
    bool Hidden = false;
    int FlightScoreSum = 0;
    /// With the airline: at signing, and from the contract's end on the value that it left.
    int Relationship = 0;
    int RelationshipChange = 0;
    int CompletedFlightsCount = 0;
    int CancelledFlightsCount = 0;
    /// Game time; 0 while it runs.
    std::int64_t EndDate = 0;
    /// Unset until it is graded.
    StoredName<ContractStatus> CompletionStatus;
    ReactiveProperty<bool> RewardCollected;
    ReactiveProperty<StoredName<contracts::ContractState>> State{contracts::ContractState::InProgress};

    /// One for each flight flown. They have a table of their own.
    std::vector<ContractDelayRow> Delays;
    Ptr<ContractInfo> Info;
    /// They listen from the signing to the end.
    std::vector<Ptr<ContractObjective>> Objectives;
};

}  // namespace paxhaven
