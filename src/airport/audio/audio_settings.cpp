/*
 * Keeps the player's sound switches in the preferences and turns them into volumes of 0 or 1. The
 * component waits for AudioManager to be initialized and then applies the stored switches, while
 * the toggles store and apply at once.
 */
#include "airport/audio/audio_settings.h"

#include "airport/audio/audio_manager.h"
#include "engine/audio/audio.h"
#include "engine/reflect/reflect.h"
#include "foundation/core/player_pref.h"

namespace paxhaven {

namespace {

// The key speaks of muting, but in stored preferences 1 means audible.
constexpr char kPrefPrefix[] = "settings_audio_vca_mute_";

}  // namespace

REFLECT(AudioSettings);

void AudioSettings::OnCreate() {
    AudioManager::ObserveInitialized().Subscribe([] { Initialize(); }).AddTo(this);
}

void AudioSettings::Initialize() {
    for (const char* vca : {Music, Gui, Ambience}) SetVcaVolumeFromPrefs(vca);
}

void AudioSettings::ToggleSfx(bool on) {
    // Both controls get the same value. IsSfxOn reads only Ambience, so setting one without the
    // other would make the switch misreport.
    ToggleVcaMute(Ambience, on);
    ToggleVcaMute(Gui, on);
}

void AudioSettings::ClearPrefs() {
    for (const char* vca : {Music, Ambience, Gui}) SetVcaEnabledPref(vca, true);
}

void AudioSettings::SetMasterVolume(float volume) {
    Audio::SetMasterVolume(volume);
}

bool AudioSettings::GetVcaEnabledPref(const std::string& vca) {
    // A switch that was never stored counts as on.
    return PlayerPrefsUtils::GetBool(kPrefPrefix + vca, true);
}

void AudioSettings::SetVcaEnabledPref(const std::string& vca, bool enabled) {
    PlayerPrefsUtils::SetBool(kPrefPrefix + vca, enabled);
}

void AudioSettings::SetVcaVolumeFromPrefs(const std::string& vca) {
    Audio::SetVolume(vca, GetVcaEnabledPref(vca) ? 1 : 0);
}

void AudioSettings::ToggleVcaMute(const std::string& vca, bool enabled) {
    // Stores first, since the volume is then read back from the preference.
    SetVcaEnabledPref(vca, enabled);
    SetVcaVolumeFromPrefs(vca);
}

}  // namespace paxhaven
