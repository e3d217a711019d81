#pragma once

namespace paxhaven {

/// Lets the stand-in of the joint event's service answer its address until the engine is reset. Every start of the
/// game does it by itself.
void ServeCrossEventRequests();

}  // namespace paxhaven
