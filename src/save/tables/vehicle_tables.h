#pragma once

#include "save/gateway/save_table.h"
#include "save/rows/vehicle_rows.h"

namespace paxhaven {

/// The service vehicles. Each is in the airport of its depot.
class VehicleTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateVehicleTable();

    /// These two throw for an id that is already saved.
    void AddVehicle(const VehicleRow& row) { AddVehicles({row}); }
    void AddVehicles(const std::vector<VehicleRow>& rows);
    void RemoveVehicle(const std::string& vehicleId);
    void RemoveVehiclesFromSave(const std::string& depotUid);
    void UpdateVehicleAgents(const VehicleRow& row);
    void UpdateAssignedServiceEquipment(const VehicleRow& row);
    /// No depot means every depot of the current airport.
    std::vector<VehicleRow> FetchVehiclesFromSave(const std::string& depotUid = {});
};

/// The builder workers that the player has added to each airport, for good or for a time.
class WorkerTables final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateWorkersTable();
    void CreateTemporaryWorkersTable();

    /// Gives an airport its row, unless it has one.
    void UpdateWorkersTable(int airportId);
    void SetInsideWorkers(int additionalCount);
    void SetOutsideWorkers(int additionalCount);
    std::optional<WorkersRow> FetchWorkersFromSaveForAirport(int airportId);
    std::optional<WorkersRow> FetchWorkersFromSave();

    void AddTemporaryWorker(const TemporaryWorkerRow& row) { AddTemporaryWorkers({row}); }
    void AddTemporaryWorkers(const std::vector<TemporaryWorkerRow>& rows);
    /// Removes every worker who leaves at that moment, in any airport.
    void RemoveTemporaryWorker(std::int64_t expirationDate);
    std::vector<TemporaryWorkerRow> FetchTemporaryWorkersFromSave();
};

}  // namespace paxhaven
