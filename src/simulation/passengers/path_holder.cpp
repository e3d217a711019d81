/*
 * Caches walking paths by the ground coordinates of their two ends, and asks the navigation mesh
 * only when the key is new.
 */
#include "simulation/passengers/path_holder.h"

#include <fmt/format.h>
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/navigation/nav_mesh.h"

namespace paxhaven {

namespace {

Static<PathHolder> shared;

}  // namespace

PathHolder& PathHolder::Instance() {
    return *shared;
}

Ptr<const NavMeshPath> PathHolder::GetOrCreatePath(Vector3 origin, Vector3 destination) {
    // This comes before the lookup, so a full cache is emptied whole even if it holds the path
    // asked for.
    if (_paths.size() >= MaximumKeys) ClearPaths();
    const std::array key{origin.x, origin.z, destination.x, destination.z};
    if (const auto found = _paths.find(key); found != _paths.end()) return found->second;

    NavMeshPath path = NavMesh::CalculatePath(origin, destination);
    // Failures are not stored: asking again calculates again, and an incomplete path is logged
    // each time.
    if (path.corners.empty()) return nullptr;
    if (!path.IsComplete()) {
        Log::Error(fmt::format("Invalid path: ({}, {}), ({}, {}), status: {}", origin.x, origin.z, destination.x,
                               destination.z, ToString(path.status)));
        return nullptr;
    }
    return _paths[key] = Make<const NavMeshPath>(std::move(path));
}

}  // namespace paxhaven
