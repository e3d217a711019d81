#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// The builder keeps a preference under each of these names.
ENUM(BuildableCategory, None, TerminalService, DutyFree, PaxManagement, Decoration, Tarmac, Service, Security, Public,
     Worksite, WorksiteExterior, TerminalExpansion);

// TODO(app): AirportUtils, which finds the current airport's buildable configurations and skins by id.

}  // namespace paxhaven
