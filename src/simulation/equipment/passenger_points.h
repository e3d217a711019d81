#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/transform.h"
#include "simulation/equipment/engine_object.h"

namespace paxhaven {

class EngineEquipmentWithQueue;
struct QueueingPassenger;

/// A point of a building's prefab, written `{ point: $id }`. It moves with the building.
class EnginePassengerPoint : public EnginePoint {
    REFLECTED(EnginePassengerPoint);

public:
    const Ref<Transform>& Point() const { return _point; }
    Vector3 Position() const final { return _point->Position(); }
    Quaternion Rotation() const final { return _point->Rotation(); }

private:
    Ref<Transform> _point;
};

/// The head of one line of a queue.
class EnginePassengerEquipmentWaitingPoint final : public EnginePassengerPoint {
    REFLECTED(EnginePassengerEquipmentWaitingPoint, EnginePassengerPoint);

public:
    /// From the front of the line.
    std::vector<QueueingPassenger*> WaitingPassengers;
    /// Set by its Reset.
    EngineEquipmentWithQueue* Equipment = nullptr;
};

/// Where one passenger at a time is served.
class EnginePassengerActionPoint final : public EnginePassengerPoint {
    REFLECTED(EnginePassengerActionPoint, EnginePassengerPoint);

public:
    /// The name of the pose in which the passenger is served.
    const std::string& Animation() const { return _animation; }

    bool IsOccupied = false;

private:
    std::string _animation;
};

/// Where a served passenger walks to before the equipment is done with it.
using EnginePassengerEquipmentExitPoint = EnginePassengerPoint;

/// One seat.
struct EnginePassengerWaitingPoint final : EnginePoint {
    std::string SeatPackageId;
    int Attractiveness = 0;
    int SecondsToWait = 0;
    std::string Animation;
    ReactiveProperty<bool> Occupied;
};

/// What a queue knows of a passenger, who must leave it before it is destroyed.
struct QueueingPassenger {
    EnginePassengerEquipmentWaitingPoint* CurrentWaitingPoint = nullptr;
    EnginePassengerActionPoint* CurrentActionPoint = nullptr;
    bool HasLuggage = false;
};

}  // namespace paxhaven
