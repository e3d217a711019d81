/*
 * Keeps each obstacle's hole in the navigation world in step with its box. A carve takes the old
 * hole away, records the transform and adds a new hole; Follow, run in LateUpdate and before
 * queries, compares the transform with that record. An obstacle that moved is carved again at
 * once, or, if it carves only when stationary, loses its hole until it has stood still.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_world.h"

namespace paxhaven {
namespace {

constexpr double kSecondsToStationary = 0.5;

Static<std::vector<NavMeshObstacle*>> enabledObstacles;
const FrameHook followHook(FramePhase::LateUpdate, &NavMeshObstacle::FollowMoves);

}  // namespace

REFLECT(NavMeshObstacle, _center, _size, _carving, _carveOnlyStationary);

void NavMeshObstacle::SetCenter(Vector3 center) {
    if (std::exchange(_center, center) != center) Carve();
}

void NavMeshObstacle::SetSize(Vector3 size) {
    if (std::exchange(_size, size) != size) Carve();
}

void NavMeshObstacle::SetCarving(bool carving) {
    if (std::exchange(_carving, carving) != carving) Carve();
}

void NavMeshObstacle::FollowMoves() {
    for (NavMeshObstacle* obstacle : *enabledObstacles) obstacle->Follow();
}

void NavMeshObstacle::OnEnable() {
    enabledObstacles->push_back(this);
    _enabledFrame = Time::FrameCount();
    Carve();
}

void NavMeshObstacle::OnDisable() {
    std::erase(*enabledObstacles, this);
    Fill();
}

void NavMeshObstacle::Follow() {
    const Transform& transform = GetTransform();
    const std::uint32_t version = transform.Version();
    // The version tells that something was set; the matrix then tells whether the place really
    // differs.
    if (std::exchange(_seenVersion, version) != version && _seenPlace != transform.LocalToWorld()) {
        // Being put in its place just after it was made is not moving.
        if (!_carveOnlyStationary || _enabledFrame == Time::FrameCount()) return Carve();
        _seenPlace = transform.LocalToWorld();
        // Each further move sets this anew: after moves at 1.0 and 1.3 seconds, the hole returns
        // at the first call from 1.8 on.
        _movedAt = Time::UnscaledNow();
        Fill();
    } else if (_movedAt && Time::UnscaledNow() - *_movedAt >= kSecondsToStationary) {
        Carve();
    }
}

void NavMeshObstacle::Carve() {
    Fill();
    const Transform& transform = GetTransform();
    _seenVersion = transform.Version();
    _seenPlace = transform.LocalToWorld();
    _movedAt.reset();
    if (!_carving || !IsActiveAndEnabled()) return;
    _hole = NavMesh::World().AddObstacle(
        BoxShape::From({_center, _size / 2.0F}, transform.Position(), transform.Rotation(), transform.LossyScale()));
}

void NavMeshObstacle::Fill() {
    // An id of 0 means no hole, so filling twice does nothing the second time.
    if (_hole != 0) NavMesh::World().Remove(std::exchange(_hole, 0));
}

}  // namespace paxhaven
