#pragma once

#include <map>
#include <string>

namespace paxhaven {

/// Values for a recipe's parameters, written as they would be in the recipe: "12", "#1668D8", "A4".
/// The key "preset" names a `*.preset.yaml` file of further values, such as a livery; the others win over it.
struct ModelParameters : std::map<std::string, std::string> {
    using map::map;
};

}  // namespace paxhaven
