/*
 * Binds the fields of the vehicle and worker rows to their column names. The two can differ, as
 * with Type and vehicle_type, so a field can be renamed freely while a column name must stay as
 * saved.
 */
#include "save/rows/vehicle_rows.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(VehicleRow, COLUMN(VehicleId, "vehicle_id"), COLUMN(Type, "vehicle_type"),
        COLUMN(CreationTime, "creation_time"), COLUMN(AssociatedVehicleDepot, "associated_vehicle_depot"),
        COLUMN(AssignedServiceEquipment, "assigned_service_equipment"), COLUMN(AssignedAgents, "assigned_agents"));
REFLECT(WorkersRow, COLUMN(AdditionalInteriorWorkerCount, "additional_interior_worker_count"),
        COLUMN(AdditionalExteriorWorkerCount, "additional_exterior_worker_count"));
REFLECT(TemporaryWorkerRow, COLUMN(TemporaryWorkerType, "temporary_worker_type"),
        COLUMN(ExpirationDate, "temporary_worker_expiration_date"), COLUMN(AirportId, "airport_id"));

}  // namespace paxhaven
