#pragma once

#include "app/config/equipment/vehicle_type.h"
#include "save/rows/stored_name.h"

namespace paxhaven {

struct VehicleRow {
    REFLECTED(VehicleRow);

    VehicleType GetVehicleType() const { return Type.ValueOr(VehicleType::None); }

    std::string VehicleId;
    StoredName<VehicleType> Type;
    /// Game time of the purchase.
    std::int64_t CreationTime = 0;
    /// These two are unique ids of buildables. The second is empty while the vehicle serves no building.
    std::string AssociatedVehicleDepot;
    std::string AssignedServiceEquipment;
    int AssignedAgents = 0;
};

/// The builder workers that an airport has beyond its starting ones.
struct WorkersRow {
    REFLECTED(WorkersRow);

    int AdditionalInteriorWorkerCount = 0;
    int AdditionalExteriorWorkerCount = 0;
};

struct TemporaryWorkerRow {
    REFLECTED(TemporaryWorkerRow);

    /// The name of a WorkerType.
    std::string TemporaryWorkerType;
    /// Real time.
    std::int64_t ExpirationDate = 0;
    std::int64_t AirportId = 0;
};

}  // namespace paxhaven
