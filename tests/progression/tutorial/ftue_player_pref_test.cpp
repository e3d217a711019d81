/*
 * Checks that the first read of the tutorials switch stores the default it is given, so that a
 * later read with another default still gets the stored value, until a set replaces it.
 */
#include "progression/tutorial/ftue_player_pref.h"

#include "engine/io/preferences.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using FTUEPlayerPrefTest = EngineTest;

TEST_F(FTUEPlayerPrefTest, TheTutorialsSwitchKeepsTheDefaultThatItWasFirstReadWith) {
    Preferences::DeleteKey("FunnelsToggled");  // as on a device that has never played
    ASSERT_FALSE(Preferences::HasKey("FunnelsToggled"));
    EXPECT_FALSE(FTUEPlayerPref::GetFunnelsToggledPlayerPref(false));
    EXPECT_TRUE(Preferences::HasKey("FunnelsToggled"));
    EXPECT_FALSE(FTUEPlayerPref::GetFunnelsToggledPlayerPref(true)) << "the stored value, not the new default";
    FTUEPlayerPref::SetFunnelsToggledPlayerPref(true);
    EXPECT_TRUE(FTUEPlayerPref::GetFunnelsToggledPlayerPref(false));
}

}  // namespace
}  // namespace paxhaven
