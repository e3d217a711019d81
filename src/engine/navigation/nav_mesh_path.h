#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace paxhaven {

ENUM(NavMeshPathStatus, Complete, Partial, Invalid);

/// A way across the navigation mesh. It is a plain value, so one path can be kept and given to many agents.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    /// On the ground plane the first corner is exactly the start, and the last corner of a complete path exactly the
    /// destination. A partial path ends as near as it can get. An invalid path has no corner.
    std::vector<Vector3> corners;
    Vector3 destination;
    /// The state of the mesh that the path was found on.
    std::uint32_t revision = 0;

    bool IsComplete() const { return status == NavMeshPathStatus::Complete; }
    float Length() const {
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
        return length;
    }
};

}  // namespace paxhaven
