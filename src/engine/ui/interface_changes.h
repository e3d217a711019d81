#pragma once

#include <cstdint>

namespace paxhaven {

/// Differs from its last value whenever what the interface shows may have changed other than by moving or fading:
/// one of its objects made, destroyed, switched on or off, or moved in the hierarchy, a canvas made, destroyed,
/// enabled or disabled, or a canvas group faded out wholly or back from that. A search of the interface's objects that
/// depends on nothing else may keep its answer while this stays the same.
std::uint64_t InterfaceChanges();
/// For what changes one of those without the hierarchy knowing.
void NoteInterfaceChange();

}  // namespace paxhaven
