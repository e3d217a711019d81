#pragma once

#include <array>
#include <map>

#include "engine/core/ptr.h"
#include "engine/navigation/nav_mesh_path.h"

namespace paxhaven {

/// Remembers the ways between points of the ground, since hundreds of passengers walk the same few.
class PathHolder {
public:
    static constexpr std::size_t MaximumKeys = 5000;

    /// The passengers' own. It is cleared whenever a building comes, goes or moves.
    static PathHolder& Instance();

    /// Empty when no way leads all the way there. Heights do not tell two paths apart.
    Ptr<const NavMeshPath> GetOrCreatePath(Vector3 origin, Vector3 destination);
    void ClearPaths() { _paths.clear(); }

private:
    std::map<std::array<float, 4>, Ptr<const NavMeshPath>> _paths;
};

}  // namespace paxhaven
