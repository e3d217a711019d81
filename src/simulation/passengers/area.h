#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// The parts of the terminal that a passenger passes through.
ENUM(Area, CheckIn, Security, Gate, Boarding, PoliceControl);

}  // namespace paxhaven
