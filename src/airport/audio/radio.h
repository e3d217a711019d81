#pragma once

#include <map>

#include "app/startup/game_ready_behaviour.h"
#include "engine/audio/sound_emitter.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

/// Plays each broadcast once, however many receivers are tuned to it.
class RadioTransceiverManager final : public BehaviourSingleton<RadioTransceiverManager> {
    REFLECTED(RadioTransceiverManager, BehaviourSingleton);

public:
    void Transmit(const Ref<SoundEvent>& event);
    /// The broadcast fades out with its last receiver.
    void Stop(const Ref<SoundEvent>& event);
    /// What plays for that broadcast: an empty handle while nobody is tuned in.
    SoundInstance Broadcast(const Ref<SoundEvent>& event) const;

private:
    struct RadioTransceiverInfo {
        SoundInstance EventInstance;
        int ReferenceCount = 0;
    };

    void OnDestroy() override;

    std::map<Ref<SoundEvent>, RadioTransceiverInfo> _activeTransceivers;
};

/// Sounds at its own place, over a broadcast that it shares. It tunes in when the game is ready.
class RadioReceiver final : public GameReadyBehaviour {
    REFLECTED(RadioReceiver, GameReadyBehaviour);

public:
    void Play();
    void Stop();

private:
    void OnGameReady() override { Play(); }
    void OnDestroy() override { Stop(); }

    Ref<SoundEvent> _receiverEvent, _transceiverEvent;
    /// The emitter cannot tell: it falls silent when it is disabled, which comes before the destruction.
    bool _tunedIn = false;
};

}  // namespace paxhaven
