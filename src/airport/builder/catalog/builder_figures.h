#pragma once

#include <string>
#include <vector>

namespace paxhaven {

class Buildable;

/// One row on the back of a catalogue card.
struct BuildableFigure {
    /// A sprite of the icon sheet.
    std::string Icon;
    std::string Title, Text;
    /// Its text runs from the figure as built to the figure after every upgrade.
    bool Ranged = false;
};

/// Of a prefab.
std::vector<BuildableFigure> GetBuildableFigures(const Buildable& model);

}  // namespace paxhaven
