/*
 * Saves the service vehicles and the extra workers of the airports. A vehicle row has no airport
 * column, so its airport is found through its depot, while worker rows carry an airport_id. The
 * worker counts are changed by plain updates, so UpdateWorkersTable has to give an airport its row
 * before they can be set.
 */
#include "save/tables/vehicle_tables.h"

#include "save/tables/statements.h"

namespace paxhaven {

using namespace statements;

namespace {

constexpr char kVehicle[] = "vehicle";
constexpr char kWorkers[] = "workers";
constexpr char kTemporaryWorkers[] = "temporary_workers";

// Starts an update that is bound to one vehicle; the caller adds the column to set. Without the
// Where, the change would reach every vehicle.
sql::Update Change(const VehicleRow& row) {
    return Database::Update(kVehicle).Where("vehicle_id = ?", row.VehicleId);
}

}  // namespace

void VehicleTable::CreateVehicleTable() {
    Db().Write(Database::CreateTable(kVehicle, {{"vehicle_id", kText, kPrimaryKey | kUnique | kNotNull},
                                                {"vehicle_type", kText},
                                                {"creation_time", kInteger},
                                                {"associated_vehicle_depot", kText},
                                                {"assigned_service_equipment", kText},
                                                {"assigned_agents", kInteger}}));
}

// This is a plain insert against the primary key vehicle_id, so a known id is an error and not an
// overwrite. An empty list does nothing.
void VehicleTable::AddVehicles(const std::vector<VehicleRow>& rows) {
    Request(InsertRows(kVehicle, rows));
}

void VehicleTable::RemoveVehicle(const std::string& vehicleId) {
    Request(Database::Delete(kVehicle).Where("vehicle_id = ?", vehicleId));
}

// An empty depotUid has no special meaning here, unlike in FetchVehiclesFromSave, where it stands
// for every depot of the current airport.
void VehicleTable::RemoveVehiclesFromSave(const std::string& depotUid) {
    Request(Database::Delete(kVehicle).Where("associated_vehicle_depot = ?", depotUid));
}

void VehicleTable::UpdateVehicleAgents(const VehicleRow& row) {
    Request(Change(row).Set("assigned_agents", row.AssignedAgents));
}

void VehicleTable::UpdateAssignedServiceEquipment(const VehicleRow& row) {
    Request(Change(row).Set("assigned_service_equipment", row.AssignedServiceEquipment));
}

std::vector<VehicleRow> VehicleTable::FetchVehiclesFromSave(const std::string& depotUid) {
    sql::Select all = SelectRows<VehicleRow>(kVehicle);
    if (!depotUid.empty()) return Db().Read<VehicleRow>(all.Where("associated_vehicle_depot = ?", depotUid));
    // Links each vehicle to the vehicle_depot row whose buildable_uid it names, as only the depot
    // can tell the airport.
    return Db().Read<VehicleRow>(FromCurrentAirportFromDifferentTable(
        all, {{kVehicle, "associated_vehicle_depot", "vehicle_depot", "buildable_uid"}}));
}

void WorkerTables::CreateWorkersTable() {
    Db().Write(Database::CreateTable(kWorkers, {{"additional_interior_worker_count", kInteger},
                                                {"additional_exterior_worker_count", kInteger},
                                                {"airport_id", kInteger, kNotNull}}));
}

void WorkerTables::CreateTemporaryWorkersTable() {
    Db().Write(Database::CreateTable(kTemporaryWorkers, {{"temporary_worker_type", kText},
                                                         {"temporary_worker_expiration_date", kInteger},
                                                         {"airport_id", kInteger, kNotNull}}));
}

void WorkerTables::UpdateWorkersTable(int airportId) {
    // The test is for the row and not for its counts, so a row of 0 and 0 is left alone too. The
    // airport_id column has no unique key: without the test, a second call would add a second row.
    if (FetchWorkersFromSaveForAirport(airportId)) return;
    Db().Write(Database::InsertInto(kWorkers)
                   .Columns({"additional_interior_worker_count", "additional_exterior_worker_count", "airport_id"})
                   .AddValues({0, 0, airportId}));
}

// Overwrites the count rather than adding to it: setting 2 and then 3 leaves 3. Nothing changes if
// the current airport has no row.
void WorkerTables::SetInsideWorkers(int additionalCount) {
    Request(
        Database::Update(kWorkers).Set("additional_interior_worker_count", additionalCount).Where(InCurrentAirport()));
}

void WorkerTables::SetOutsideWorkers(int additionalCount) {
    Request(
        Database::Update(kWorkers).Set("additional_exterior_worker_count", additionalCount).Where(InCurrentAirport()));
}

std::optional<WorkersRow> WorkerTables::FetchWorkersFromSaveForAirport(int airportId) {
    return Db().ReadOne<WorkersRow>(SelectRows<WorkersRow>(kWorkers).Where(InAirport(airportId)).Limit(1));
}

std::optional<WorkersRow> WorkerTables::FetchWorkersFromSave() {
    return FetchWorkersFromSaveForAirport(CurrentAirportId());
}

// The table has no key, so a row that is added twice stands for two workers.
void WorkerTables::AddTemporaryWorkers(const std::vector<TemporaryWorkerRow>& rows) {
    Request(InsertRows(kTemporaryWorkers, rows));
}

void WorkerTables::RemoveTemporaryWorker(std::int64_t expirationDate) {
    Request(Database::Delete(kTemporaryWorkers).Where("temporary_worker_expiration_date = ?", expirationDate));
}

// The expiration date is not looked at: a worker whose time is over is still returned until
// RemoveTemporaryWorker deletes the row.
std::vector<TemporaryWorkerRow> WorkerTables::FetchTemporaryWorkersFromSave() {
    return Db().Read<TemporaryWorkerRow>(SelectRows<TemporaryWorkerRow>(kTemporaryWorkers).Where(InCurrentAirport()));
}

}  // namespace paxhaven
