#pragma once

#include <optional>

#include "engine/navigation/nav_mesh_path.h"

namespace paxhaven {

class NavWorld;

/// Where people can walk: the enabled surfaces of all scenes, less their obstacles. A query sees every change that
/// was made before it, also in the same frame.
class NavMesh {
public:
    static NavMeshPath CalculatePath(Vector3 start, Vector3 destination);
    /// The nearest point of the mesh.
    static std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);

    /// For the navigation components.
    static NavWorld& World();
};

}  // namespace paxhaven
