#pragma once

#include <string>

#include "engine/core/ptr.h"
#include "engine/core/ref.h"

namespace paxhaven {

class IEngineVehicle;
class ServiceEquipment;
class Transform;
class VehicleDepot;
class VehicleInfo;
struct VehicleRow;

/// The component at the root of a vehicle's prefab, as the buildings that house and employ it see it.
class IVehicle {
public:
    virtual ~IVehicle() = default;

    virtual Ptr<IEngineVehicle> GetEngineVehicle() const = 0;
    virtual const VehicleInfo& Info() const = 0;
    /// Its number among the depot's vehicles of its kind.
    virtual int VehicleIndex() const = 0;
    virtual VehicleRow Save() const = 0;

    /// The first call. It takes its number from the depot's GetNextAvailableIndex.
    virtual void SetVehicleDepot(VehicleDepot& depot) = 0;
    /// The second. With an empty id it makes its own.
    virtual void InitializeVehicle(const Ref<Transform>& parkingSpot, std::int64_t creationTime,
                                   const std::string& id) = 0;
    /// Takes as many as it still lacks, at most `count`, and says how many that was.
    virtual int AssignAgents(int count) = 0;
    /// Its depot has moved.
    virtual void UpdatePositionIfNeeded() = 0;
    virtual void SetVisible(bool visible) = 0;

    /// The building that it works for; it may be empty.
    virtual Ref<ServiceEquipment> GetServiceEquipment() const = 0;
    /// Calls RemoveVehicle of the building that it leaves and AddVehicle of the new one, if any, and saves the change.
    virtual void SetServiceEquipment(const Ref<ServiceEquipment>& building) = 0;
};

}  // namespace paxhaven
