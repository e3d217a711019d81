#pragma once

#include "save/gateway/save_table.h"
#include "save/rows/objective_rows.h"

namespace paxhaven {

/// The progress of the objectives that unlock airlines, and of those of signed contracts. ContractTables adds and
/// deletes the rows of the latter.
class ObjectiveTables final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateAirlineUnlockObjectiveTable();
    void CreatePlayerContractObjectiveTable();
    void CreateContractObjectiveInfoTable();

    // These three write in the current airport, whatever airport a row names.
    void AddAirlineUnlockObjective(AirlineObjectiveRow objective);
    /// Adds those that have no row yet.
    void UpdateSavedAirlineUnlockObjectives(const std::vector<AirlineObjectiveRow>& objectives);
    void UpdateAirlineObjectiveProgress(const AirlineObjectiveRow& objective);

    std::vector<AirlineObjectiveRow> RequestAllAirlineUnlockObjectivesFromSave();
    std::vector<AirlineObjectiveRow> RequestAirlineUnlockObjectivesFromSaveForAirport(int airportId);
    /// Of the current airport.
    std::vector<AirlineObjectiveRow> RequestAirlineUnlockObjectivesFromSave(const std::string& airlineId);
    std::optional<AirlineObjectiveRow> RequestAirlineUnlockObjectiveFromSaveForAirport(const std::string& objectiveId,
                                                                                       int airportId);

    void UpdateContractObjectiveProgress(const ContractObjectiveRow& objective);
    /// Of the current airport.
    std::vector<ContractObjectiveRow> RequestPlayerContractObjectivesFromSave();
};

}  // namespace paxhaven
