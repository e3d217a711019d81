#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Plays an event where its object is. A loop fades out when the emitter is disabled; any other sound plays to its
/// end, so that a button which closes its own window is still heard.
class SoundEmitter : public Behaviour {
    REFLECTED(SoundEmitter, Behaviour);

public:
    const Ref<SoundEvent>& GetEvent() const { return _event; }
    /// Another event stops what is playing.
    void SetEvent(const Ref<SoundEvent>& event);
    /// Lets it play at most once in its life.
    void SetTriggerOnce(bool once) { _triggerOnce = once; }

    /// A loop starts afresh; other sounds overlap. With no event it does nothing.
    void Play();
    /// Plays that event from now on. An empty one changes nothing.
    void PlayEvent(const Ref<SoundEvent>& event);
    void Stop() { _instance.Stop(); }
    bool IsPlaying() const { return _instance.IsPlaying(); }
    /// For what it plays now and later.
    void SetParameter(const std::string& name, float value);
    const SoundInstance& Instance() const { return _instance; }

protected:
    void OnEnable() override;
    void OnDisable() override { StopLoop(); }
    void OnDestroy() override { StopLoop(); }

private:
    void StopLoop();

    Ref<SoundEvent> _event;
    bool _playOnEnable = false;
    bool _triggerOnce = false;
    std::map<std::string, float> _parameters;

    SoundInstance _instance;
    Subscription _following;
    bool _hasPlayed = false;
};

/// Positional sounds are heard from this object.
class SoundListener final : public Behaviour {
    REFLECTED(SoundListener, Behaviour);

    void OnEnable() override { Audio::SetListener(&GetTransform()); }
};

}  // namespace paxhaven
