/*
 * Reads and writes the tutorial switch and the checkpoint through the engine's preferences. The
 * checkpoint is two strings under separate keys, written in one call and deleted in another, so
 * the funnel id and the block id stay a pair.
 */
#include "progression/tutorial/ftue_player_pref.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "foundation/core/player_pref.h"
#include "progression/tutorial/funnel_manager.h"

namespace paxhaven {

namespace {

constexpr char kFunnelsToggled[] = "FunnelsToggled";
constexpr char kCurrentFunnel[] = "CurrentFunnel";
constexpr char kCurrentBlock[] = "CurrentBlock";

}  // namespace

// As the first read stores the default, a later call with a different default still gets the
// stored value.
bool FTUEPlayerPref::GetFunnelsToggledPlayerPref(bool defaultValue) {
    if (!Preferences::HasKey(kFunnelsToggled)) SetFunnelsToggledPlayerPref(defaultValue);
    return PlayerPrefsUtils::GetBool(kFunnelsToggled, defaultValue);
}

void FTUEPlayerPref::SetFunnelsToggledPlayerPref(bool value) {
    PlayerPrefsUtils::SetBool(kFunnelsToggled, value);
}

void FTUEPlayerPref::SetCurrentFunnelPlayerPrefs(const Funnel& funnel) {
    // A funnel that has no block yet saves an empty block id; no valid block bears one, so
    // FunnelManager::Initialize then starts that funnel afresh.
    const std::string blockId = funnel.CurrentBlock() ? funnel.CurrentBlock()->Id() : std::string();
    Log::Info("Checkpoint " + funnel.Id() + " ; " + blockId);
    SetCurrentFunnelPlayerPrefs(funnel.Id(), blockId);
}

void FTUEPlayerPref::SetCurrentFunnelPlayerPrefs(const std::string& funnelId, const std::string& blockId) {
    Preferences::SetString(kCurrentFunnel, funnelId);
    Preferences::SetString(kCurrentBlock, blockId);
    Preferences::Save();
}

std::pair<std::string, std::string> FTUEPlayerPref::GetCurrentFunnelPlayerPrefs() {
    return {Preferences::GetString(kCurrentFunnel), Preferences::GetString(kCurrentBlock)};
}

void FTUEPlayerPref::ResetCurrentFunnelPlayerPrefs() {
    Preferences::DeleteKey(kCurrentFunnel);
    Preferences::DeleteKey(kCurrentBlock);
}

}  // namespace paxhaven
