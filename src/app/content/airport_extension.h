#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// The extensions of a terminal that worksites open.
ENUM(GameEngineExtensionEnum, None, TerminalExtension1, FaroTerminalExtension1, FaroTerminalExtension2,
     MadeiraTerminalExtensionG2, MadeiraTerminalExtensionF2, MadeiraTerminalExtensionF3);

}  // namespace paxhaven
