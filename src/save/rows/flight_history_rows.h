#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/reflected.h"

namespace paxhaven {

struct FlightPerformanceObjectiveCompletionRow {
    REFLECTED(FlightPerformanceObjectiveCompletionRow);

    FlightPerformanceObjectiveCompletionRow() = default;
    /// Clamps the completion between 0 and 1.
    FlightPerformanceObjectiveCompletionRow(std::string flightId, std::string objectiveId, float completion,
                                            float rawValue);

    std::string FlightId;
    std::string ObjectiveId;
    float Completion = 0;
    /// What the objective measured, in its own unit.
    float RawCompletionValue = 0;
};

struct FlightPerformanceServiceSatisfactionRow {
    REFLECTED(FlightPerformanceServiceSatisfactionRow);

    std::string FlightId;
    std::string ServiceTag;
    float AveragePaxSatisfaction = 0;
};

/// How many of a flight's passengers had the same thought.
struct FlightPerformancePaxThoughtRow {
    REFLECTED(FlightPerformancePaxThoughtRow);

    std::string FlightId;
    /// The names of a PaxThoughtTarget and of a terminal area.
    std::string ThoughtTarget;
    std::string ThoughtArea;
    int ThoughtSatisfaction = 0;
    int ThoughtCount = 0;
};

struct FlightPerformancePaxSpendingRow {
    REFLECTED(FlightPerformancePaxSpendingRow);

    std::string FlightId;
    std::string ServiceTag;
    std::int64_t Amount = 0;
};

struct FlightPerformancePaxNeedsRow {
    REFLECTED(FlightPerformancePaxNeedsRow);

    std::string FlightId;
    std::string ServiceTag;
    float ServiceScore = 0;
};

/// What the passenger overview needs of a flight.
struct PaxOverviewFlight {
    REFLECTED(PaxOverviewFlight);

    std::string FlightId;
    std::string ContractId;
    int BoardingDeskedPAX = 0;
    std::int64_t TheoreticalLandingStartTime = 0;
    float AveragePaxSatisfactionPathfinding = 0;
    float AveragePaxSatisfactionSpeed = 0;
    float AveragePaxSatisfactionDensity = 0;
    float AveragePaxSatisfactionTotal = 0;
};

}  // namespace paxhaven
