/*
 * Registers DebugBuildable for reflection, with no fields of its own.
 */
#include "airport/buildables/debug_buildable.h"

namespace paxhaven {

REFLECT(DebugBuildable);

}  // namespace paxhaven
