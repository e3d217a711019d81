#pragma once

#include "save/gateway/save_table.h"
#include "save/rows/livery_rows.h"

namespace paxhaven {

/// For each pair of an airline and an aircraft model, the livery assigned to it and those that it picks among in random
/// mode; and the objectives that unlock liveries. All airports share them.
class LiveryTables final : public SaveTable {
public:
    using SaveTable::SaveTable;
    using AssignedRow = PlayerAircraftLiveryByAirlineRow;
    using RandomRow = PlayerAircraftMultipleLiveryByAirlineRow;

    void CreateAircraftLiveryByAirlineTable();
    void InitAircraftLiveryByAirlineDatabase(const std::vector<AssignedRow>& rows);
    /// A pair that has a livery keeps it.
    void InsertNewLiveryInDirectory(const AssignedRow& row);
    void SetAircraftLivery(const AssignedRow& row);
    void UpdateRandomLivery(bool isRandom, const std::string& aircraftId, const std::string& airlineId);
    void RemoveAircraftLiveryFromDirectory(const AssignedRow& row);
    int GetCountLiveryAirline(const AssignedRow& row);
    std::vector<AssignedRow> RequestPlayerAircraftLiveryByAirlineFromSave();
    std::optional<std::string> GetAircraftLiveryByAirline(const std::string& airlineId, const std::string& aircraftId);
    std::vector<std::string> GetAircraftListPerAirline(const std::string& airlineId);

    void CreateAircraftMultipleLiveryByAirlineTable();
    void InitAircraftMultipleLiveryByAirlineDatabase(const std::vector<RandomRow>& rows);
    /// Adds it even when the pair already has it.
    void AddAircraftLivery(const RandomRow& row);
    /// Of several equal rows, only the oldest.
    void RemoveAircraftLiveryFromMultipleDirectory(const RandomRow& row);
    int GetCountMultipleLiveryAirline(const RandomRow& row);
    std::vector<RandomRow> RequestPlayerAircraftMultipleLiveryByAirlineFromSave();
    std::vector<std::string> GetAircraftMultipleLiveryByAirline(const std::string& airlineId,
                                                                const std::string& aircraftId);

    void CreateLiveryObjectiveTable();
    /// Those that are already saved keep their progress.
    void CreateNewLiveryObjective(const std::vector<LiveryObjectiveRow>& objectives);
    /// Held back during the catch-up.
    void UpdateLiveryObjective(const LiveryObjectiveRow& objective);
    std::vector<LiveryObjectiveRow> FetchLiveryObjectives();
};

}  // namespace paxhaven
