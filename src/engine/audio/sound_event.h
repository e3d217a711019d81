#pragma once

#include <filesystem>
#include <map>

#include "engine/animation/animation_curve.h"
#include "engine/assets/asset.h"

namespace paxhaven {

/// One recipe within an event.
struct SoundLayer {
    REFLECTED(SoundLayer);

    void OnFieldsRead();
    void CheckContent(ContentCheck& check) const;

    /// The path of a `.sound.yaml` file, without that ending.
    std::string sound;
    float volume = 1;
    /// Each parameter multiplies the volume by its curve. The instance's own value comes before the global one.
    std::map<std::string, AnimationCurve> volumeBy;

    // From the recipe. `file` is empty while the sound is not baked.
    std::filesystem::path file;
    std::string volumeControl;
    float duration = 0;
    bool loop = false;
};

/// Something to hear: layers that start together. The address of a recipe is an event too, of that one layer.
class SoundEvent final : public Asset {
    REFLECTED(SoundEvent, Asset);

public:
    SoundEvent() = default;
    explicit SoundEvent(SoundLayer layer) : _layers{std::move(layer)} {}

    const std::vector<SoundLayer>& Layers() const { return _layers; }
    /// Infinite if a layer loops.
    float Duration() const;
    /// The seconds in which a loop fades in and out, and in which a layer follows its parameters.
    float Fade() const { return _fade; }
    bool IsPositional() const { return !_volumeByDistance.Keys().empty(); }
    float VolumeAt(float distance) const { return _volumeByDistance.Evaluate(distance); }

private:
    std::vector<SoundLayer> _layers;
    float _fade = 0.3F;
    AnimationCurve _volumeByDistance;
};

/// Events whose samples are decoded together, ahead of their first use.
class SoundBank final : public Asset {
    REFLECTED(SoundBank, Asset);

public:
    const std::vector<Ref<SoundEvent>>& Events() const { return _events; }

private:
    std::vector<Ref<SoundEvent>> _events;
};

struct SoundParameterRange {
    REFLECTED(SoundParameterRange);

    float minimum = 0, maximum = 1;
};

/// The parameters that every event can follow. There is one, at "audio/global_parameters".
class GlobalSoundParameters final : public Asset {
    REFLECTED(GlobalSoundParameters, Asset);

public:
    const std::map<std::string, SoundParameterRange>& Ranges() const { return _ranges; }

private:
    std::map<std::string, SoundParameterRange> _ranges;
};

}  // namespace paxhaven
