#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/audio/sound_recipe.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace paxhaven {
namespace {

constexpr int kChannels = 48;
constexpr int kBufferSamples = 1024;

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0)
            return std::unique_ptr<SoundDevice>(new SoundDevice());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info(fmt::format("Running without sound: {}", SDL_GetError()));
    return nullptr;
}

SoundDevice::SoundDevice() : _taken(Mix_AllocateChannels(kChannels)) {}

SoundDevice::~SoundDevice() {
    for (const auto& [file, sound] : _sounds) Mix_FreeChunk(sound);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Load(const std::filesystem::path& file) {
    const auto [entry, isNew] = _sounds.try_emplace(file);
    if (!isNew) return;
    entry->second = Mix_LoadWAV(file.c_str());
    if (!entry->second) Log::Warning(fmt::format("Cannot play {}: {}", file.string(), Mix_GetError()));
}

void SoundDevice::Unload(const std::filesystem::path& file) {
    if (const auto entry = _sounds.extract(file)) Mix_FreeChunk(entry.mapped());
}

std::optional<int> SoundDevice::Play(const std::filesystem::path& file, bool loop, float volume, float pan) {
    Load(file);
    Mix_Chunk* sound = _sounds[file];
    const auto free = std::find(_taken.begin(), _taken.end(), false);
    if (!sound || free == _taken.end()) return std::nullopt;

    *free = true;
    const auto channel = static_cast<int>(free - _taken.begin());
    Adjust(channel, volume, pan);
    Mix_PlayChannel(channel, sound, loop ? -1 : 0);
    return channel;
}

void SoundDevice::Adjust(int channel, float volume, float pan) {
    Mix_Volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
    Mix_SetPanning(channel, static_cast<Uint8>(255 * Clamp01(1 - pan)), static_cast<Uint8>(255 * Clamp01(1 + pan)));
}

void SoundDevice::Stop(int channel) {
    Mix_HaltChannel(channel);
    _taken[channel] = false;
}

void SoundDevice::SetPaused(bool paused) {
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

}  // namespace paxhaven
