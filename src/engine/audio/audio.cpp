/*
 * Keeps a list of playing sounds and, at the end of each frame, works out the volume and pan of
 * each of their layers and passes them to the device. Starting a sound, fading it out, or changing
 * a volume, parameter or position only writes to the shared mixer or to a playback, and the next
 * pass of Mix picks the change up. An immediate stop, the banks and the focus handler reach the
 * device directly. The mixer owns the playbacks and the handles hold weak pointers, so a handle
 * goes empty once Mix drops its sound. All timing and fading run without a device too.
 */
#include "engine/audio/audio.h"

#include "engine/assets/assets.h"
#include "engine/audio/sound_device.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace paxhaven {
namespace {

// A sound that is wholly on one side is tiring on headphones.
constexpr float kWidestPan = 0.7F;
// The device plays a little behind the frames, so a sound keeps its channel this much longer than it lasts.
constexpr float kLatency = 0.1F;

struct Mixer {
    std::unique_ptr<SoundDevice> device;
    std::vector<std::shared_ptr<Playback>> playbacks;
    // These hold only what has been set: a missing volume reads as 1, a missing parameter as its
    // range's minimum. Parameters are clamped before they are stored.
    std::map<std::string, float> volumes, parameters;
    float masterVolume = 1;
    Ref<GlobalSoundParameters> globals = Assets::Find<GlobalSoundParameters>("audio/global_parameters");
    Ref<Transform> listener;
    Subscription focus;
};
Static<Mixer> mixer;

}  // namespace

class Playback {
public:
    // The event must not be empty, as its layers are counted here. Voice i belongs to layer i from
    // then on.
    Playback(Ref<SoundEvent> event, Vector3 position)
        : position(position), _event(event), _voices(event->Layers().size()) {}

    /// False once it has ended.
    bool Advance(float deltaTime) {
        if (!_event) return false;
        const bool isFirst = !_age;
        // The first pass counts as age 0 whatever the frame took, so a long frame cannot eat the
        // start of a sound.
        _age = isFirst ? 0 : *_age + deltaTime;
        // The most a level may move this frame. With a fade of 0.5 s and a frame of 0.1 s it is
        // 0.2, so a full fade takes five frames; without a fade one step covers the whole range
        // from 0 to 1.
        const float step = _event->Fade() > 0 ? deltaTime / _event->Fade() : 1;
        const auto [reach, pan] = Placement();

        bool isFading = false;
        loudness = 0;
        // A layer that doesn't loop can get a channel only on the first pass. If it is silent
        // then, or there is no device yet, it stays unheard, while a loop keeps asking on later
        // passes.
        for (std::size_t i = 0; i < _voices.size(); ++i) {
            const SoundLayer& layer = _event->Layers()[i];
            Voice& voice = _voices[i];
            const float target = stopped ? 0 : LevelOf(layer);
            // A layer that doesn't loop starts at its full level, so its attack is not softened; a
            // loop fades in from 0. Later changes, stopping included, move both by steps.
            voice.level = isFirst && !layer.loop ? target : MoveTowards(voice.level, target, step);
            isFading = isFading || voice.level > 0;

            // A layer of 2 s keeps its channel until its age passes 2.1 s, even if longer layers
            // play on.
            const bool isOver = !layer.loop && *_age > layer.duration + kLatency;
            const float volume =
                isOver ? 0
                       : voice.level * layer.volume * reach * Audio::Volume(layer.volumeControl) * mixer->masterVolume;
            loudness = std::max(loudness, volume);
            // A loop that cannot be heard gives up its channel, and asks again when it can.
            if (isOver || (layer.loop && volume <= 0))
                Release(voice);
            else if (voice.channel)
                mixer->device->Adjust(*voice.channel, volume, pan);
            else if (mixer->device && !layer.file.empty() && volume > 0 && (isFirst || layer.loop))
                voice.channel = mixer->device->Play(layer.file, layer.loop, volume, pan);
        }
        // A stopped sound stays only while some level is above 0, and never beyond its duration.
        return *_age <= _event->Duration() + kLatency && (!stopped || isFading);
    }

    // With every level at 0 and the sound stopped, the next Advance returns false, so Mix then
    // drops it.
    void Silence() {
        stopped = true;
        loudness = 0;
        for (Voice& voice : _voices) {
            voice.level = 0;
            Release(voice);
        }
    }

    Vector3 position;
    std::map<std::string, float> parameters;
    float loudness = 0;
    bool stopped = false;

private:
    struct Voice {
        float level = 0;
        std::optional<int> channel;
    };

    static void Release(Voice& voice) {
        // The channel is cleared as it is taken, so releasing twice stops it once. A channel only
        // ever comes from the device, so holding one means that there is a device.
        if (const auto channel = std::exchange(voice.channel, std::nullopt)) mixer->device->Stop(*channel);
    }

    // Multiplies the curves together: 0.5 and 0.8 give 0.4, and no curves give 1. A parameter set
    // on this playing wins over the global one of the same name.
    float LevelOf(const SoundLayer& layer) const {
        float level = 1;
        for (const auto& [name, curve] : layer.volumeBy) {
            const auto own = parameters.find(name);
            level *= curve.Evaluate(own != parameters.end() ? own->second : Audio::GlobalParameter(name));
        }
        return level;
    }

    /// The volume that its distance leaves, and its pan.
    std::pair<float, float> Placement() const {
        if (!_event->IsPositional() || !mixer->listener) return {1, 0};
        // The pan follows direction alone, not distance: 0.7 for a sound straight to the right,
        // about 0.49 at 45 degrees, and 0 for one straight ahead or behind.
        const Vector3 offset = position - mixer->listener->Position();
        return {_event->VolumeAt(glm::length(offset)),
                kWidestPan * glm::dot(Normalized(offset), mixer->listener->Right())};
    }

    Ref<SoundEvent> _event;
    std::vector<Voice> _voices;
    // Empty until the first Advance, which is how that pass is recognised.
    std::optional<float> _age;
};

namespace {

void Mix() {
    // Leaves before the mixer is touched when nothing has used it yet.
    if (!mixer.IsCreated()) return;
    for (std::shared_ptr<Playback>& playback : mixer->playbacks) {
        if (playback->Advance(Time::UnscaledDeltaTime())) continue;
        playback->Silence();
        // Only emptied here and erased after the loop, so that the vector does not shift while it
        // is walked.
        playback.reset();
    }
    std::erase(mixer->playbacks, nullptr);
    if (mixer->device) mixer->device->StartNew();
}

const FrameHook mixHook(FramePhase::EndOfFrame, &Mix);

// Calls the given member once per layer, so a file shared by two layers is passed twice. Does
// nothing without a device.
void ForEachFile(const SoundBank& bank, void (SoundDevice::*use)(const std::filesystem::path&)) {
    if (!mixer->device) return;
    for (const Ref<SoundEvent>& event : bank.Events())
        for (const SoundLayer& layer : event->Layers())
            if (!layer.file.empty()) (*mixer->device.*use)(layer.file);
}

}  // namespace

bool SoundInstance::IsPlaying() const {
    const auto playback = _playback.lock();
    return playback && !playback->stopped;
}

void SoundInstance::Stop(StopMode mode) const {
    const auto playback = _playback.lock();
    if (!playback) return;
    // Enough for a fade-out: Advance now aims every level at 0. A sound stopped before its first
    // pass is never heard.
    playback->stopped = true;
    if (mode == StopMode::Immediate) playback->Silence();
}

void SoundInstance::SetParameter(const std::string& name, float value) const {
    if (const auto playback = _playback.lock()) playback->parameters[name] = value;
}

void SoundInstance::SetPosition(Vector3 position) const {
    if (const auto playback = _playback.lock()) playback->position = position;
}

float SoundInstance::Loudness() const {
    const auto playback = _playback.lock();
    return playback ? playback->loudness : 0;
}

void Audio::OpenDevice() {
    // A later call keeps an open device, and tries again if none could be opened before.
    if (!mixer->device) mixer->device = SoundDevice::Open();
    if (mixer->device)
        mixer->focus = Engine::FocusChanged().Subscribe([](bool hasFocus) { mixer->device->SetPaused(!hasFocus); });
}

SoundInstance Audio::Play(const Ref<SoundEvent>& event, Vector3 position) {
    SoundInstance instance;
    // The list holds the only lasting owner; the handle gets a weak pointer to it.
    if (event) instance._playback = mixer->playbacks.emplace_back(std::make_shared<Playback>(event, position));
    return instance;
}

SoundInstance Audio::PlayOneShot(std::string_view address) {
    return address.empty() ? SoundInstance() : Play(Assets::Load<SoundEvent>(address));
}

float Audio::Volume(const std::string& control) {
    const auto volume = mixer->volumes.find(control);
    return volume != mixer->volumes.end() ? volume->second : 1;
}

void Audio::SetVolume(const std::string& control, float volume) {
    // Stored as given, without clamping. Sounds already playing follow at the next pass, since
    // Advance reads it anew each time.
    mixer->volumes[control] = volume;
}

float Audio::MasterVolume() {
    return mixer->masterVolume;
}

void Audio::SetMasterVolume(float volume) {
    mixer->masterVolume = volume;
}

bool Audio::SetGlobalParameter(const std::string& name, float value) {
    const auto range = GlobalParameterRange(name);
    // With a range of 0 to 10, 12 becomes 10 and -3 becomes 0. The comparison is written so that
    // NaN fails it and gives the minimum too, where a plain clamp could let it through.
    if (range) mixer->parameters[name] = value > range->minimum ? std::min(value, range->maximum) : range->minimum;
    return range.has_value();
}

// A name without a range gives the minimum of a default SoundParameterRange, so a curve always has
// a value to work with.
float Audio::GlobalParameter(const std::string& name) {
    const auto value = mixer->parameters.find(name);
    return value != mixer->parameters.end() ? value->second
                                            : GlobalParameterRange(name).value_or(SoundParameterRange()).minimum;
}

std::optional<SoundParameterRange> Audio::GlobalParameterRange(const std::string& name) {
    // Without the global parameters asset every name counts as unknown, and SetGlobalParameter
    // then stores nothing.
    if (!mixer->globals || !mixer->globals->Ranges().contains(name)) return std::nullopt;
    return mixer->globals->Ranges().at(name);
}

void Audio::LoadBank(const SoundBank& bank) {
    ForEachFile(bank, &SoundDevice::Load);
}

void Audio::UnloadBank(const SoundBank& bank) {
    ForEachFile(bank, &SoundDevice::Unload);
}

void Audio::SetListener(Ref<Transform> listener) {
    mixer->listener = std::move(listener);
}

}  // namespace paxhaven
