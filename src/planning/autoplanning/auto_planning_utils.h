#pragma once

#include "engine/core/date_time.h"

namespace paxhaven {

namespace AutoPlanningUtils {

/// A time whose whole minutes are on a step is left as it is, seconds included.
DateTime RoundUpToStep(DateTime time, int stepInMinutes);

}  // namespace AutoPlanningUtils

}  // namespace paxhaven
