#pragma once

namespace paxhaven {

/// Which rows the player has folded, by ramp uid. It is kept on the device, not in the save.
namespace PlanningPlayerPrefUtils {

using FoldedRamps = std::map<std::string, bool>;

/// A damaged preference reads as empty.
FoldedRamps GetFoldedRamps();
void SaveFoldedRamps(const FoldedRamps& ramps);
/// A ramp with no uid is never stored: it reads as the default, and setting or removing it does nothing.
bool GetRampFolded(const std::string& uid, bool defaultValue);
void SetRampFolded(const std::string& uid, bool folded);
/// Writes the preference only when the ramp was in it.
void RemoveRamp(const std::string& uid);
void ClearFoldedRamps();

}  // namespace PlanningPlayerPrefUtils

}  // namespace paxhaven
