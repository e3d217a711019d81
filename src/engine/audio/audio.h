#pragma once

#include <memory>
#include <optional>

#include "engine/audio/sound_event.h"

namespace paxhaven {

class Playback;
class Transform;

enum class StopMode { AllowFadeOut, Immediate };

/// A handle to one playing of an event. Dropping it leaves the sound playing: stop a loop first. On an empty handle,
/// or once the sound has ended, every call does nothing.
class SoundInstance {
public:
    SoundInstance() = default;

    /// False from the moment it is stopped, while it may still be fading.
    bool IsPlaying() const;
    void Stop(StopMode mode = StopMode::AllowFadeOut) const;
    void SetParameter(const std::string& name, float value) const;
    void SetPosition(Vector3 position) const;
    /// How loud its loudest layer is now, with everything applied.
    float Loudness() const;

private:
    friend class Audio;

    std::weak_ptr<Playback> _playback;
};

/// The mixer. Without a device everything behaves the same, in silence.
class Audio {
public:
    /// Sound is heard from now on, until the engine is reset, if the machine has an output.
    static void OpenDevice();

    /// An empty event plays nothing. The sound starts at the end of the frame, with the parameters it has by then.
    static SoundInstance Play(const Ref<SoundEvent>& event, Vector3 position = {});
    /// `Audio::PlayOneShot("audio/ui/click")`. An empty address plays nothing; an unknown one throws.
    static SoundInstance PlayOneShot(std::string_view address);

    /// The volume of all recipes with that `volumeControl`. It is 1 until it is set.
    static float Volume(const std::string& control);
    static void SetVolume(const std::string& control, float volume);
    static float MasterVolume();
    static void SetMasterVolume(float volume);

    /// Clamps the value to the parameter's range. False when there is no such parameter.
    static bool SetGlobalParameter(const std::string& name, float value);
    /// It starts at its minimum.
    static float GlobalParameter(const std::string& name);
    static std::optional<SoundParameterRange> GlobalParameterRange(const std::string& name);

    /// Both are done when they return. An event needs no bank: it is otherwise decoded when it first plays.
    static void LoadBank(const SoundBank& bank);
    static void UnloadBank(const SoundBank& bank);

    /// Positional events are heard from this transform, usually the camera's. With none they play at full volume.
    static void SetListener(Ref<Transform> listener);
};

}  // namespace paxhaven
