#pragma once

#include "save/gateway/save_table.h"
#include "save/rows/objective_rows.h"

namespace paxhaven {

/// One row for each step of an achievement. All airports share them.
class AchievementTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateAchievementTable();
    /// Takes all the steps of one achievement. Held back during the catch-up.
    void UpdateAchievement(const std::vector<AchievementStepRow>& steps);
    std::vector<AchievementStepRow> FetchAchievements();
    /// Saves an achievement each time it advances or one of its steps is collected, for as long as the save is open.
    void RegisterAchievementListeners();
};

/// The missions in progress and those collected. Nothing here touches the missions of another airport.
class MissionTables final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateActiveMissionTable();
    void CreateCompletedMissionTable();

    void AddActiveMission(const MissionRow& mission) { UpdateMissions({mission}); }
    void UpdateMissions(const std::vector<MissionRow>& missions);
    void UpdateActiveMissionProgress(const MissionRow& mission);
    void RemoveActiveMission(const MissionKey& mission) { RemoveActiveMissions({mission}); }
    void RemoveActiveMissions(const std::vector<MissionKey>& missions);
    /// Those of the current airport and of events.
    std::vector<MissionRow> FetchActiveMissions();
    std::vector<MissionRow> FetchActiveEventMissions();

    void AddCompletedMission(const MissionRow& mission);
    void RemoveCompletedMissions(const std::vector<MissionKey>& missions);
    /// The ids of those of the current airport and of events.
    std::vector<std::string> FetchCompletedMissions();
    std::vector<std::string> FetchCompletedEventMissions();

private:
    void Remove(const char* table, const std::vector<MissionKey>& missions);
};

}  // namespace paxhaven
