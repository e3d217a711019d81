#pragma once

#include <string>
#include <utility>

namespace paxhaven {

class Funnel;

/// The tutorial's own player preferences.
namespace FTUEPlayerPref {

/// Whether the tutorials run. Reading it while it is absent stores `defaultValue` first.
bool GetFunnelsToggledPlayerPref(bool defaultValue);
void SetFunnelsToggledPlayerPref(bool value);

/// The checkpoint: the funnel to resume after a restart, and the block to resume it at.
void SetCurrentFunnelPlayerPrefs(const Funnel& funnel);
void SetCurrentFunnelPlayerPrefs(const std::string& funnelId, const std::string& blockId);
/// Both empty when there is none.
std::pair<std::string, std::string> GetCurrentFunnelPlayerPrefs();
void ResetCurrentFunnelPlayerPrefs();

}  // namespace FTUEPlayerPref

}  // namespace paxhaven
