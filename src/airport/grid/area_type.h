#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// The kind of floor that a cell of a grid lies on.
ENUM(AreaType, None = -1, Checkin, Security, Gate, Police, Apron, TaxiwayOnly, RunwayOnly, CommercialRamps, GARamps,
     BaggageReclaim);

}  // namespace paxhaven
