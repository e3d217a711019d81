#pragma once

#include "airlines/contracts/contract_status.h"
#include "app/config/airlines/contract_score_info.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class Airline;
struct FlightPerformanceRow;
struct PlayerContractRow;

/// Turns the records of flights into points and statuses. A cancelled flight scores 0 in every family.
class ContractScoreComputer {
public:
    virtual ~ContractScoreComputer() = default;
    virtual const ContractScoreInfo& Config() const = 0;

    /// The points that a flight must bring, on average, for its contract to hold.
    int GetMinimumPenaltyScore(const PlayerContractRow& contract) const;
    /// The points to spare; negative when they are lacking.
    static int GetFlightBarometer(int earnedPoints, int flightCount, int penaltyScore);

    static int CalculateObjectiveCompletion(const FlightPerformanceRow& flight, int maxCompletionScore);
    static int CalculateServiceCompletion(const FlightPerformanceRow& flight, int maxCompletionScore);
    static int CalculateComfort(const FlightPerformanceRow& flight, int maxScore);
    /// No term is limited: a long delay takes points away.
    static int CalculateTimeliness(const FlightPerformanceRow& flight, const TimelinessComputerInfo& config);
    static float GetTimeScore(int maxScore, int maxTime, std::int64_t delay);
    static float GetPAXScore(int maxScore, float paxPercentage) { return static_cast<float>(maxScore) * paxPercentage; }

    static ContractStatus GetStatus(const Airline& airline, float flightBarometer, float scoreAverage, int scoreMax,
                                    double kSatisfaction);

protected:
    /// The minimum penalty score, before the relationship lowers it.
    virtual float GetPenaltyPoints(const PlayerContractRow& contract) const;
    /// Of one flight's points in this computer's family.
    ContractStatus GetFamilyStatus(const FlightPerformanceRow& flight, const PlayerContractRow& contract, int points,
                                   float kAdjustment = 0) const;
    /// Of one of `count` equal parts of the family; None when there are no parts.
    ContractStatus GetPartStatus(float completion, int count, const Airline& airline, int relationship) const;
};

template <class Self, class Info>
class ContractScoreComputerOf : public BehaviourSingleton<Self>, public ContractScoreComputer {
public:
    const Info& Config() const final { return *_config; }

protected:
    Ref<Info> _config;
};

class ComfortScoreComputer final : public ContractScoreComputerOf<ComfortScoreComputer, ComfortComputerInfo> {
    REFLECTED(ComfortScoreComputer, ContractScoreComputerOf);

public:
    ContractStatus GetSingleWearStatus(float wearPercentage, const Airline& airline) const;
    ContractStatus GetFlightComfortStatus(const FlightPerformanceRow& flight, const PlayerContractRow& contract) const;
};

class ObjectiveScoreComputer final : public ContractScoreComputerOf<ObjectiveScoreComputer, ObjectiveComputerInfo> {
    REFLECTED(ObjectiveScoreComputer, ContractScoreComputerOf);

public:
    ContractStatus GetSingleObjectiveStatus(float completion, int numberOfObjectives, const Airline& airline,
                                            int relationship) const {
        return GetPartStatus(completion, numberOfObjectives, airline, relationship);
    }
    ContractStatus GetFlightObjectivesStatus(const FlightPerformanceRow& flight,
                                             const PlayerContractRow& contract) const;
};

class ServiceScoreComputer final : public ContractScoreComputerOf<ServiceScoreComputer, ServiceComputerInfo> {
    REFLECTED(ServiceScoreComputer, ContractScoreComputerOf);

public:
    ContractStatus GetServiceStatus(float completion, int numberOfServices, const Airline& airline,
                                    int relationship) const {
        return GetPartStatus(completion, numberOfServices, airline, relationship);
    }
    ContractStatus GetFlightServicesStatus(const FlightPerformanceRow& flight, const PlayerContractRow& contract) const;
};

class TimelinessScoreComputer final : public ContractScoreComputerOf<TimelinessScoreComputer, TimelinessComputerInfo> {
    REFLECTED(TimelinessScoreComputer, ContractScoreComputerOf);

public:
    static ContractStatus GetSpecificPAXStatus(int maxScore, float paxPercentage, const Airline& airline,
                                               int relationship);
    ContractStatus GetFlightTimelinessStatus(const FlightPerformanceRow& flight,
                                             const PlayerContractRow& contract) const;
};

/// Adds the four families up.
class MasterContractScoreComputer final
    : public ContractScoreComputerOf<MasterContractScoreComputer, MasterContractScoreInfo> {
    REFLECTED(MasterContractScoreComputer, ContractScoreComputerOf);

public:
    /// All the points of one flight.
    static int GetFlightScoreAverage(const FlightPerformanceRow& flight);
    /// Without flights these give 0 and None.
    static int GetTotalScoreAverage(const std::vector<FlightPerformanceRow>& flights);
    ContractStatus GetStatus(const PlayerContractRow& contract, const std::vector<FlightPerformanceRow>& flights) const;

private:
    float GetPenaltyPoints(const PlayerContractRow& contract) const override;
};

}  // namespace paxhaven
