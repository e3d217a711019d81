/*
 * Answers navigation queries from one shared world, after first bringing the holes of the enabled
 * obstacles up to date, so that a move made earlier in the frame already counts.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/statics.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_world.h"

namespace paxhaven {
namespace {

Static<NavWorld> world;

}  // namespace

NavMeshPath NavMesh::CalculatePath(Vector3 start, Vector3 destination) {
    NavMeshObstacle::FollowMoves();
    return world->FindPath(start, destination);
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance) {
    NavMeshObstacle::FollowMoves();
    return world->NearestPoint(point, maxDistance);
}

NavWorld& NavMesh::World() {
    return *world;
}

}  // namespace paxhaven
