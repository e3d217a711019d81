#pragma once

#include <string>

#include "engine/animation/gradient.h"
#include "save/tables/ranking.h"

namespace paxhaven {

class IFlight;

/// What the signs, tooltips and popups of flights have in common.
namespace FlightTexts {

/// A game time as "15:30".
std::string Clock(std::int64_t time);
/// Empty when its ramp does not stand, and for a light aircraft.
std::string RampName(const IFlight& flight);
/// The gradient runs from the best grade to the worst.
Color GradeColor(const Gradient& gradient, Ranking grade);

}  // namespace FlightTexts

}  // namespace paxhaven
