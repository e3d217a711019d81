/*
 * Ties objectives, missions and achievement steps to columns, and converts the completion date of
 * a step to and from text. The derived rows list only their own columns and take the id, progress
 * and completion from ObjectiveRow.
 */
#include "save/rows/objective_rows.h"

#include "datastores/sql/formatting.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(ObjectiveRow, COLUMN(ObjectiveId, "objective_id"), COLUMN(Progress, "progress"),
        COLUMN(Completed, "completed"));
REFLECT(AirlineObjectiveRow, COLUMN(AirlineId, "airline_id"), COLUMN(AirportId, "airport_id"));
REFLECT(ContractObjectiveRow, COLUMN(ContractId, "contract_id"));
REFLECT(ContractObjectiveDataRow, COLUMN(ObjectiveId, "objective_id"), COLUMN(ContractId, "contract_id"),
        COLUMN(Goal, "goal"));
// An event's mission has -1 as its airport, which is how Key tells it from an airport's own
// mission.
REFLECT(MissionRow, COLUMN(RewardCollected, "reward_collected"), COLUMN(StartDateTime, "start_datetime"),
        COLUMN(StartDateTimeIRL, "start_datetime_irl"), COLUMN(AirportId, "airport_id"));
REFLECT(AchievementStepRow, COLUMN(Id, "id"), COLUMN(Objective, "objective"), COLUMN(Progress, "progress"),
        COLUMN(Collected, "collected"), COLUMN(CompletionDateText, "completion_date"));

// The text is parsed on each call and the result is in universal time, so convert it before
// showing local time.
std::optional<DateTime> AchievementStepRow::CompletionDate() const {
    const auto date = sql::ToDateTimeFromSql(CompletionDateText);
    return date ? std::optional(date->ToUniversalTime()) : std::nullopt;
}

void AchievementStepRow::SetCompletionDate(std::optional<DateTime> date) {
    CompletionDateText = date ? sql::ToSqlString(*date) : "";
}

}  // namespace paxhaven
