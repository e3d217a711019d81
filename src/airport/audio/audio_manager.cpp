/*
 * Loads the sound banks once the game's content is there and then announces that sounds can play.
 * AudioManagerLoader creates the manager and keeps it across scene loads, and other code reaches
 * it or waits for it through the two statics. MuteAudioOnAdPlaying silences the master volume
 * while an advertisement runs.
 */
#include "airport/audio/audio_manager.h"

#include "airport/audio/audio_settings.h"
#include "app/startup/game_initialization_status.h"
#include "engine/audio/audio.h"
#include "engine/core/statics.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "services/ads/velkor_ad_manager.h"

namespace paxhaven {

namespace {

Static<Ref<AudioManager>> current;
Static<ReactiveProperty<bool>> initialized;

}  // namespace

REFLECT(AudioManager, _soundBanks);

Ref<AudioManager> AudioManager::Current() {
    return *current;
}

ReadOnlyReactiveProperty<bool> AudioManager::IsInitialized() {
    return *initialized;
}

void AudioManager::OnCreate() {
    *current = this;
    GameInitializationStatus::ObserveContentLoaded().Subscribe([this] { Initialize(); }).AddTo(this);
}

void AudioManager::Initialize() {
    // Keeps each loaded bank, so that OnDestroy can unload exactly those.
    for (const auto& bank : _soundBanks) Audio::LoadBank(*_loadedBanks.emplace_back(bank.Load()));
    // Comes after the loop, because observers may play sounds as soon as they hear of it.
    initialized->SetValueAndForceNotify(true);
}

void AudioManager::OnDestroy() {
    for (const Ref<SoundBank>& bank : _loadedBanks)
        if (bank) Audio::UnloadBank(*bank);
}

class AudioManagerLoader final : public Component {
    REFLECTED(AudioManagerLoader, Component);

    void OnCreate() override {
        // A scene that holds a loader can be loaded again. The check keeps that from making a
        // second manager.
        if (!AudioManager::Current()) SceneManager::KeepAcrossLoads(Instantiate(_audioManager));
    }

    Ref<SceneObject> _audioManager;
};
REFLECT(AudioManagerLoader, _audioManager);

class MuteAudioOnAdPlaying final : public Component {
    REFLECTED(MuteAudioOnAdPlaying, Component);

    void OnCreate() override {
        // The first value is skipped, so the master volume is left alone until the state changes.
        VelkorAdManager::AdPlaying()
            .SkipFirst()
            .Subscribe([](bool playing) { AudioSettings::SetMasterVolume(playing ? 0 : 1); })
            .AddTo(this);
    }
};
REFLECT(MuteAudioOnAdPlaying);

}  // namespace paxhaven
