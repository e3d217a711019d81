/*
 * Starts the ambience and music of the main scene, and plays a cue in the main and the loading
 * scene once audio is initialized. The main scene's cue also waits for the game state to be
 * loaded, while its ambience and music are started by a timer that begins when the game is ready.
 * Nothing here makes the timer wait for the cue.
 */
#include "airport/audio/audio_manager.h"
#include "airport/audio/audio_settings.h"
#include "app/startup/game_ready_behaviour.h"
#include "engine/audio/sound_emitter.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/variables/reactive_event.h"

namespace paxhaven {

/// The values of the global parameter "View".
ENUM(AmbienceType, None, Interior, Exterior, DefaultWindow, DefaultEquipmentPopup);

struct AmbienceEvent {
    REFLECTED(AmbienceEvent);

    AmbienceType ambienceType{};
    Ref<ReactiveEvent<>> reactiveEvent;
};
REFLECT(AmbienceEvent, ambienceType, reactiveEvent);

/// Plays the sounds of the place, mixed for what the player is looking at.
class AmbienceManager final : public GameReadyBehaviour {
    REFLECTED(AmbienceManager, GameReadyBehaviour);

public:
    // The position in the enum is the number sent, so Exterior goes out as 2 and reordering the
    // entries would change the mix.
    static void SetAmbience(AmbienceType type) { Audio::SetGlobalParameter("View", static_cast<float>(type)); }

    void Play() {
        if (!_ambienceEmitter->IsPlaying()) _ambienceEmitter->Play();
    }

private:
    void OnGameReady() override {
        _ambienceEmitter->SetTriggerOnce(true);
        // The type is copied into the handler because the loop's reference is gone by the time the
        // event is raised.
        for (const AmbienceEvent& entry : _eventListeners)
            entry.reactiveEvent->OnRaise().Subscribe([type = entry.ambienceType] { SetAmbience(type); }).AddTo(this);
        // Set before Play, so that the sound does not start with a value left over in the global
        // parameter.
        SetAmbience(AmbienceType::Exterior);
        Play();
    }

    Ref<SoundEmitter> _ambienceEmitter;
    std::vector<AmbienceEvent> _eventListeners;
};
REFLECT(AmbienceManager, _ambienceEmitter, _eventListeners);

class MusicManager final : public Component {
    REFLECTED(MusicManager, Component);

public:
    void Play() {
        if (!_musicEmitter->IsPlaying()) _musicEmitter->Play();
    }

private:
    void OnCreate() override { _musicEmitter->SetTriggerOnce(true); }

    Ref<SoundEmitter> _musicEmitter;
};
REFLECT(MusicManager, _musicEmitter);

/// Greets a loaded airport with a cue, and starts its music once that has rung out.
class MainSceneAudioController final : public GameReadyBehaviour {
    REFLECTED(MainSceneAudioController, GameReadyBehaviour);

    void OnStart() override {
        // The settings are initialized before the wait for the game state begins, so the cue
        // cannot come ahead of them.
        AudioManager::ObserveInitialized()
            .Do([] { AudioSettings::Initialize(); })
            .SelectMany([] { return GameInitializationStatus::GameStateLoaded().WhereTrue(); })
            .Subscribe([this] { _sceneCue->Play(); })
            .AddTo(this);
    }

    void OnGameReady() override {
        const auto play = [this] {
            _ambience->Play();
            _music->Play();
        };
        // The ambience also starts itself when the game is ready, so this second Play matters only
        // if its emitter is silent by then.
        DelaySeconds(2).Subscribe(play).AddTo(this);
    }

    Ref<AmbienceManager> _ambience;
    Ref<MusicManager> _music;
    Ref<SoundEmitter> _sceneCue;
};
REFLECT(MainSceneAudioController, _ambience, _music, _sceneCue);

class LoadingSceneAudioController final : public Component {
    REFLECTED(LoadingSceneAudioController, Component);

    void OnCreate() override {
        AudioManager::ObserveInitialized().Subscribe([this] { _sceneCue->Play(); }).AddTo(this);
    }

    Ref<SoundEmitter> _sceneCue;
};
REFLECT(LoadingSceneAudioController, _sceneCue);

}  // namespace paxhaven
