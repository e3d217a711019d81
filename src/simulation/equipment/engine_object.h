#pragma once

#include "engine/core/math.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_collection.h"

namespace paxhaven {

class IEngineVehicle;

/// Something of the simulation that has a place in the airport. It needs no scene, so the catch-up can run without one.
class EngineObject {
public:
    virtual ~EngineObject() = default;

    virtual Vector3 Position() const { return _position; }
    virtual void SetPosition(Vector3 position) { _position = position; }

private:
    Vector3 _position;
};

class EngineObjectWithRotation : public EngineObject {
public:
    virtual Quaternion Rotation() const { return _rotation; }
    virtual void SetRotation(Quaternion rotation) { _rotation = rotation; }
    Vector3 Forward() const { return Rotation() * kForward; }

    void LookAt(Vector3 position);
    /// Moves at most `step` metres and, if asked, turns at most as many radians towards the destination.
    void MoveTo(Vector3 destination, float step, bool updateRotation);

private:
    Quaternion _rotation{1, 0, 0, 0};
};

/// A place where one passenger or vehicle stands.
class EnginePoint : public EngineObjectWithRotation {
public:
    EnginePoint() = default;
    explicit EnginePoint(Vector3 position) { EngineObject::SetPosition(position); }

    /// A game time; 0 when it is free.
    std::int64_t OccupiedUntil = 0;
};

/// Where one vehicle at a time loads at its building, and the places where the others wait.
class EngineVehicleActionPoint final : public EnginePoint {
public:
    using EnginePoint::EnginePoint;

    bool IsFull() const { return Vehicles.Count() > std::ssize(WaitingPoints); }
    void AddWaitingPoints(const std::vector<Vector3>& positions);
    void Reset();

    /// In the order of the queue.
    std::vector<EnginePoint> WaitingPoints;
    /// The one that loads and those that wait.
    ReactiveCollection<IEngineVehicle*> Vehicles;
};

}  // namespace paxhaven
