#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/art/recipe/polygon.h"

namespace paxhaven {

// Outlines are centred on the origin with y up. Each curve becomes `curveSteps` straight edges.

/// One line of bold lettering whose capitals are 1 tall.
std::vector<Polygon> TextOutlines(std::string_view text, int curveSteps);
/// An icon of the icon font, such as "flight_takeoff", in a square of side 1. Nothing if the font has no such icon.
std::optional<std::vector<Polygon>> IconOutlines(std::string_view name, int curveSteps);

}  // namespace paxhaven
