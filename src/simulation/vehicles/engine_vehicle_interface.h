#pragma once

#include "app/config/equipment/vehicle_type.h"
#include "engine/core/ptr.h"

namespace paxhaven {

class EngineServiceEquipment;

/// A ground vehicle, as the buildings that house it see it.
class IEngineVehicle {
public:
    virtual ~IEngineVehicle() = default;

    virtual VehicleType GetVehicleType() const = 0;
    virtual int RequiredAgentsCount() const = 0;
    virtual bool HasRequiredAgents() const = 0;
    /// Whether it is free for a job.
    virtual bool IsAvailable() const = 0;
    /// Only a service vehicle gets one, and an empty one when it leaves. It reads its flow and its supplies from that
    /// building each time, so an upgrade elsewhere cannot reach it.
    virtual void SetAssociatedServiceEquipment(const Ptr<EngineServiceEquipment>&) {}
    virtual void OnAddToDepot() = 0;
    virtual void OnRemoveFromDepot() = 0;
    virtual void Reset() = 0;
};

}  // namespace paxhaven
