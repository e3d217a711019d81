/*
 * Turns and moves objects step by step, and fills and resets the queue places of vehicle action
 * points.
 */
#include "simulation/equipment/engine_object.h"

namespace paxhaven {

void EngineObjectWithRotation::LookAt(Vector3 position) {
    const Vector3 direction = position - Position();
    // A target at the object's own place gives no direction, so the rotation stays.
    if (glm::dot(direction, direction) >= 1e-10F) SetRotation(LookRotation(direction));
}

void EngineObjectWithRotation::MoveTo(Vector3 destination, float step, bool updateRotation) {
    SetPosition(MoveTowards(Position(), destination, step));
    if (!updateRotation || Position() == destination) return;
    // RotateTowards takes degrees, so a step of 0.1 allows a turn of about 5.7.
    SetRotation(RotateTowards(LookRotation(Forward()), LookRotation(destination - Position()), step * kRadToDeg));
}

void EngineVehicleActionPoint::AddWaitingPoints(const std::vector<Vector3>& positions) {
    for (const Vector3& position : positions) WaitingPoints.emplace_back(position);
}

void EngineVehicleActionPoint::Reset() {
    OccupiedUntil = 0;
    for (EnginePoint& point : WaitingPoints) point.OccupiedUntil = 0;
    Vehicles.Clear();
}

}  // namespace paxhaven
