#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/reflect/reflected.h"

namespace paxhaven {

/// The saved progress of a tracker.
struct ObjectiveRow {
    REFLECTED(ObjectiveRow);

    /// The id of its configuration.
    std::string ObjectiveId;
    float Progress = 0;
    bool Completed = false;
};

/// An objective that unlocks an airline in one airport.
struct AirlineObjectiveRow : ObjectiveRow {
    REFLECTED(AirlineObjectiveRow, ObjectiveRow);

    std::string AirlineId;
    int AirportId = 0;
};

/// An objective of a signed contract.
struct ContractObjectiveRow : ObjectiveRow {
    REFLECTED(ContractObjectiveRow, ObjectiveRow);

    std::string ContractId;
};

/// A goal that a generated contract sets.
struct ContractObjectiveDataRow {
    REFLECTED(ContractObjectiveDataRow);

    std::string ObjectiveId;
    std::string ContractId;
    float Goal = 0;
};

/// Names a mission in the save: each airport has its own missions, and all of them share those of an event.
struct MissionKey {
    std::string MissionId;
    bool IsEventMission = false;
};

struct MissionRow : ObjectiveRow {
    REFLECTED(MissionRow, ObjectiveRow);
    static constexpr int EventAirportId = -1;

    MissionKey Key() const { return {ObjectiveId, AirportId == EventAirportId}; }

    bool RewardCollected = false;
    /// Game time, then real time.
    std::int64_t StartDateTime = 0;
    std::int64_t StartDateTimeIRL = 0;
    int AirportId = 0;
};

struct AchievementStepRow {
    REFLECTED(AchievementStepRow);

    /// Nothing for a step that is not completed, or whose date cannot be read.
    std::optional<DateTime> CompletionDate() const;
    void SetCompletionDate(std::optional<DateTime> date);

    /// The achievement's.
    std::string Id;
    /// The progress at which the step completes.
    float Objective = 0;
    float Progress = 0;
    bool Collected = false;
    std::string CompletionDateText;
};

}  // namespace paxhaven
