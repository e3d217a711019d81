/*
 * Walks an object along the corners of a path. The agent keeps its own place on the path apart
 * from the transform: each update compares the two, as well as the path's revision with the
 * mesh's, and an agent under way searches again for the same destination when either differs. Then
 * it walks, and writes place and rotation back to the transform.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_world.h"

namespace paxhaven {

REFLECT(NavMeshAgent, _speed, _acceleration, _angularSpeed);

bool NavMeshAgent::SetDestination(Vector3 destination) {
    return SetPath(NavMesh::CalculatePath(GetTransform().Position(), destination));
}

bool NavMeshAgent::SetPath(NavMeshPath path) {
    _path = std::move(path);
    // Corner 0 is the start itself, so the walk heads for corner 1. A path with a single corner
    // has nothing ahead.
    _nextCorner = 1;
    if (!_path.corners.empty()) _place = _path.corners.front();
    return _path.status != NavMeshPathStatus::Invalid;
}

void NavMeshAgent::ResetPath() {
    _path = {.status = NavMeshPathStatus::Complete};
    _velocity = {};
    _pace = 0;
}

bool NavMeshAgent::Warp(Vector3 position) {
    ResetPath();
    GetTransform().SetPosition(position);
    return IsOnNavMesh();
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    for (std::size_t i = _nextCorner; i < _path.corners.size(); ++i)
        distance += glm::distance(i == _nextCorner ? _place : _path.corners[i - 1], _path.corners[i]);
    return distance;
}

bool NavMeshAgent::IsOnNavMesh() const {
    return IsOnCourse() || NavMesh::World().IsWithinReach(GetTransform().Position());
}

bool NavMeshAgent::IsOnCourse() const {
    constexpr float kTolerance = 0.05F;
    const Vector3 stray = GetTransform().Position() - _place;
    return !_path.corners.empty() && _path.revision == NavMesh::World().Revision() &&
           glm::length(Vector2(stray.x, stray.z)) < kTolerance;
}

void NavMeshAgent::Update() {
    _velocity = {};
    // At the end of a partial path it waits for the way to open.
    const bool isUnderWay = HasPath() || _path.status == NavMeshPathStatus::Partial;
    // The new path keeps the pace, so an agent on the move does not start again from standing.
    if (!_stopped && isUnderWay && !IsOnCourse()) SetDestination(_path.destination);
    if (_stopped || !HasPath())
        _pace = 0;
    else if (Time::DeltaTime() > 0)
        Walk(Time::DeltaTime());
}

void NavMeshAgent::Walk(float deltaTime) {
    _pace = std::min(_pace + _acceleration * deltaTime, _speed);
    const Vector3 start = _place;
    Vector3 heading;
    // One stride can pass several corners: with 1 unit to the corner and a stride of 1.5, it
    // reaches the corner and spends the other 0.5 on the next leg.
    for (float stride = _pace * deltaTime; stride > 0 && HasPath();) {
        const Vector3 corner = _path.corners[_nextCorner];
        const float distance = glm::distance(_place, corner);
        heading = corner - _place;
        _place = stride < distance ? _place + heading * (stride / distance) : corner;
        if (stride >= distance) ++_nextCorner;
        stride -= distance;
    }
    _velocity = (_place - start) / deltaTime;

    Transform& transform = GetTransform();
    Quaternion rotation = transform.Rotation();
    heading = Normalized(Vector3(heading.x, 0, heading.z));
    // A leg straight up or down has no heading on the ground plane, so the rotation stays.
    if (heading != Vector3()) rotation = RotateTowards(rotation, LookRotation(heading), _angularSpeed * deltaTime);
    transform.SetPositionAndRotation(_place, rotation);
}

}  // namespace paxhaven
