#pragma once

#include "engine/navigation/nav_mesh_path.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Walks its object along a path, and stops exactly on its end at any speed. It finds a new way when the mesh
/// changes or something else moves it. Agents pass through each other. Disabling one drops its path.
class NavMeshAgent final : public Behaviour {
    REFLECTED(NavMeshAgent, Behaviour);

public:
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    /// In degrees a second. Turning never slows the walk.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    /// A stopped agent keeps its path.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped) { _stopped = stopped; }

    /// Both are false for an invalid path. A path is found at once: none is ever pending.
    bool SetDestination(Vector3 destination);
    bool SetPath(NavMeshPath path);
    void ResetPath();
    /// Puts it there without a path, and says whether that is on the mesh.
    bool Warp(Vector3 position);

    /// Whether a part of its path is still ahead.
    bool HasPath() const { return _nextCorner < _path.corners.size(); }
    /// Complete when it was given no path.
    NavMeshPathStatus PathStatus() const { return _path.status; }
    const NavMeshPath& GetPath() const { return _path; }
    float RemainingDistance() const;
    Vector3 Velocity() const { return _velocity; }
    /// Also true just inside an obstacle, as on a seat.
    bool IsOnNavMesh() const;

private:
    void OnDisable() override { ResetPath(); }
    void Update() override;
    bool IsOnCourse() const;
    void Walk(float deltaTime);

    float _speed = 3.5F;
    float _acceleration = 8;
    float _angularSpeed = 120;

    NavMeshPath _path{.status = NavMeshPathStatus::Complete};
    std::size_t _nextCorner = 0;
    /// Where on its path it was last.
    Vector3 _place;
    Vector3 _velocity;
    float _pace = 0;
    bool _stopped = false;
};

}  // namespace paxhaven
