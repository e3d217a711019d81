#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace paxhaven {

/// A vehicle stopped at its hook point of an aircraft, in the aircraft's space: `ground` is what it covers in its own
/// space, along X and Z, and `orientation` its Euler angles.
struct ParkedVehicle {
    std::string name;
    Vector3 position, orientation;
    Rect ground;
};

/// The pairs of vehicles that would stand in each other at one aircraft. Two that share a hook point take turns there,
/// and never count. `paxhaven-check` reports them for every
/// aircraft model.
std::vector<std::pair<std::string, std::string>> OverlappingParkedVehicles(const std::vector<ParkedVehicle>& parked);

}  // namespace paxhaven
