#include "progression/tutorial/ftue_player_pref.h"

#include "engine/io/preferences.h"
#include "foundation/core/player_pref.h"

namespace paxhaven {

namespace {

constexpr char kFunnelsToggled[] = "FunnelsToggled";

}  // namespace

bool FTUEPlayerPref::GetFunnelsToggledPlayerPref(bool defaultValue) {
    if (!Preferences::HasKey(kFunnelsToggled)) SetFunnelsToggledPlayerPref(defaultValue);
    return PlayerPrefsUtils::GetBool(kFunnelsToggled, defaultValue);
}

void FTUEPlayerPref::SetFunnelsToggledPlayerPref(bool value) {
    PlayerPrefsUtils::SetBool(kFunnelsToggled, value);
}

}  // namespace paxhaven
