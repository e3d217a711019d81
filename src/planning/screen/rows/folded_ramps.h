#pragma once

namespace paxhaven {

/// Which rows the player has folded, by ramp uid. It is kept on the device, not in the save.
namespace PlanningPlayerPrefUtils {

using FoldedRamps = std::map<std::string, bool>;

/// A damaged preference reads as empty.
FoldedRamps GetFoldedRamps();
void SaveFoldedRamps(const FoldedRamps& ramps);

}  // namespace PlanningPlayerPrefUtils

}  // namespace paxhaven
