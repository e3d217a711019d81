/*
 * Ties the saved results of flights to their columns. The rows share flight_id, by which the
 * objectives, satisfaction, thoughts, spending and needs of one flight are brought together.
 * PaxOverviewFlight also carries the contract and the landing time, so the overview can work from
 * that one row.
 */
#include "save/rows/flight_history_rows.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

// The raw value is a single float, although its column is named for JSON.
REFLECT(FlightPerformanceObjectiveCompletionRow, COLUMN(FlightId, "flight_id"), COLUMN(ObjectiveId, "objective_id"),
        COLUMN(Completion, "objective_completion"), COLUMN(RawCompletionValue, "objective_progression_json"));
REFLECT(FlightPerformanceServiceSatisfactionRow, COLUMN(FlightId, "flight_id"), COLUMN(ServiceTag, "service_tag"),
        COLUMN(AveragePaxSatisfaction, "average_pax_satisfaction"));
// Passengers are grouped, not listed. If 30 of them share a target, an area and a satisfaction,
// one row with a count of 30 stands for them all.
REFLECT(FlightPerformancePaxThoughtRow, COLUMN(FlightId, "flight_id"), COLUMN(ThoughtTarget, "thought_target"),
        COLUMN(ThoughtArea, "thought_area"), COLUMN(ThoughtSatisfaction, "thought_satisfaction"),
        COLUMN(ThoughtCount, "thought_count"));
REFLECT(FlightPerformancePaxSpendingRow, COLUMN(FlightId, "flight_id"), COLUMN(ServiceTag, "service_tag"),
        COLUMN(Amount, "service_amount"));
REFLECT(FlightPerformancePaxNeedsRow, COLUMN(FlightId, "flight_id"), COLUMN(ServiceTag, "service_tag"),
        COLUMN(ServiceScore, "service_score"));
// The total has a column of its own and is not worked out here from the pathfinding, speed and
// density values.
REFLECT(PaxOverviewFlight, COLUMN(FlightId, "flight_id"), COLUMN(ContractId, "contract_id"),
        COLUMN(BoardingDeskedPAX, "boarding_desked_pax"),
        COLUMN(TheoreticalLandingStartTime, "theoretical_landing_start_time"),
        COLUMN(AveragePaxSatisfactionPathfinding, "pax_satisfaction_pathfinding"),
        COLUMN(AveragePaxSatisfactionSpeed, "pax_satisfaction_speed"),
        COLUMN(AveragePaxSatisfactionDensity, "pax_satisfaction_density"),
        COLUMN(AveragePaxSatisfactionTotal, "pax_satisfaction_total"));

// A completion of 1.4 is kept as 1 and one of -0.2 as 0, while the raw value is kept as it is.
// Only this constructor clamps: a value assigned to the field directly is taken unchanged.
FlightPerformanceObjectiveCompletionRow::FlightPerformanceObjectiveCompletionRow(std::string flightId,
                                                                                 std::string objectiveId,
                                                                                 float completion, float rawValue)
    : FlightId(std::move(flightId)),
      ObjectiveId(std::move(objectiveId)),
      Completion(std::clamp(completion, 0.0f, 1.0f)),
      RawCompletionValue(rawValue) {}

}  // namespace paxhaven
