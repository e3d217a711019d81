#pragma once

#include <string>
#include <vector>

namespace paxhaven {

class ApronConfig;

/// Tries every set of expansions that a player can own. Each place that a ramp can snap to must be reached from every
/// exit of the runway, and must reach every entry through a holding position; and no taxiway may lead back to itself,
/// since aircraft could then wait for each other for ever. One line for each fault.
std::vector<std::string> FindApronFaults(const ApronConfig& config);

}  // namespace paxhaven
