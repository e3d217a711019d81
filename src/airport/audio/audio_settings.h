#pragma once

#include "engine/scene/component.h"

namespace paxhaven {

/// The player's two sound switches, kept in the preferences. As a component it applies them when the audio starts.
class AudioSettings final : public Component {
    REFLECTED(AudioSettings, Component);

public:
    /// The volume controls that the recipes name.
    static constexpr char Music[] = "Music", Gui[] = "GUI", Ambience[] = "Ambience";

    /// Sets the three volumes from the preferences.
    static void Initialize();

    static bool IsMusicOn() { return GetVcaEnabledPref(Music); }
    static bool IsSfxOn() { return GetVcaEnabledPref(Ambience); }
    static void ToggleMusic(bool on) { ToggleVcaMute(Music, on); }
    static void ToggleSfx(bool on);
    /// Stores "on" for all. The volumes follow at the next Initialize.
    static void ClearPrefs();

    static void SetMasterVolume(float volume);

private:
    void OnCreate() override;

    static bool GetVcaEnabledPref(const std::string& vca);
    static void SetVcaEnabledPref(const std::string& vca, bool enabled);
    static void SetVcaVolumeFromPrefs(const std::string& vca);
    static void ToggleVcaMute(const std::string& vca, bool enabled);
};

}  // namespace paxhaven
