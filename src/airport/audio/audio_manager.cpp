#include "airport/audio/audio_manager.h"

#include @GameInitializationStatus Audio Static SceneManager VelkorAdManager AudioSettings engine/reflect/reflect.h

namespace {

Static<Ref<AudioManager>> current;
Static<ReactiveProperty<bool>> initialized;

}  // namespace

REFLECT(AudioManager, _soundBanks);

Ref<AudioManager> AudioManager::Current() { return *current; }

ReadOnlyReactiveProperty<bool> AudioManager::IsInitialized() { return *initialized; }

void AudioManager::OnCreate() {
    *current = this;
    GameInitializationStatus::ObserveContentLoaded().Subscribe([this] { Initialize(); }).AddTo(this);
}

void AudioManager::Initialize() {
    for (const auto& bank : _soundBanks) Audio::LoadBank(*_loadedBanks.emplace_back(bank.Load()));
    initialized->SetValueAndForceNotify(true);
}

void AudioManager::OnDestroy() {
    for (const Ref<SoundBank>& bank : _loadedBanks)
        if (bank) Audio::UnloadBank(*bank);
}

class AudioManagerLoader final : public Component {
    REFLECTED(AudioManagerLoader, Component);

    void OnCreate() override {
        if (!AudioManager::Current()) SceneManager::KeepAcrossLoads(Instantiate(_audioManager));
    }

    Ref<SceneObject> _audioManager;
};
REFLECT(AudioManagerLoader, _audioManager);

class MuteAudioOnAdPlaying final : public Component {
    REFLECTED(MuteAudioOnAdPlaying, Component);

    void OnCreate() override {
        VelkorAdManager::AdPlaying().SkipFirst().Subscribe([](bool playing) { AudioSettings::SetMasterVolume(playing ? 0 : 1); }).AddTo(this);
    }
};
REFLECT(MuteAudioOnAdPlaying);

namespace paxhaven {


}  // namespace paxhaven
