#include "airport/audio/audio_settings.h"
#include "engine/audio/audio.h"
#include "foundation/core/player_pref.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using SoundSwitches = EngineTest;

float Volume(const char* control) {
    return Audio::Volume(control);
}

TEST_F(SoundSwitches, TheEffectsSwitchMutesAmbienceAndInterfaceAndReadsTheAmbienceAlone) {
    AudioSettings::Initialize();
    EXPECT_TRUE(AudioSettings::IsMusicOn());
    EXPECT_TRUE(AudioSettings::IsSfxOn());

    AudioSettings::ToggleSfx(false);
    EXPECT_FALSE(AudioSettings::IsSfxOn());
    EXPECT_TRUE(AudioSettings::IsMusicOn());
    EXPECT_EQ(Volume("Ambience"), 0);
    EXPECT_EQ(Volume("GUI"), 0);
    EXPECT_EQ(Volume("Music"), 1);
    // Stored preferences say 1 for audible, whatever the key says.
    EXPECT_EQ((PlayerPrefInt{"settings_audio_vca_mute_GUI", -1}.Value()), 0);

    // An older file may have the interface on with the ambience off: the switch shows off, the clicks still sound.
    PlayerPrefsUtils::SetBool("settings_audio_vca_mute_GUI", true);
    AudioSettings::Initialize();
    EXPECT_FALSE(AudioSettings::IsSfxOn());
    EXPECT_EQ(Volume("GUI"), 1);

    AudioSettings::ToggleMusic(false);
    AudioSettings::ClearPrefs();
    EXPECT_TRUE(AudioSettings::IsMusicOn());
    EXPECT_TRUE(AudioSettings::IsSfxOn());
    EXPECT_EQ(Volume("Music"), 0);
    AudioSettings::Initialize();
    EXPECT_EQ(Volume("Music"), 1);
    EXPECT_EQ(Volume("Ambience"), 1);
}

}  // namespace
}  // namespace paxhaven
