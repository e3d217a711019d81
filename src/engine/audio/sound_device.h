#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct Mix_Chunk;

namespace paxhaven {

/// The sound card: a fixed number of channels, each of which plays one sound file at a time.
class SoundDevice {
public:
    /// Null when the machine has no sound output.
    static std::unique_ptr<SoundDevice> Open();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Decodes a file ahead of its first use. A file that cannot be read is reported once and stays silent.
    void Load(const std::filesystem::path& file);
    /// Frees the file's samples, and silences the channels that play them.
    void Unload(const std::filesystem::path& file);

    /// The channel is the caller's until it calls Stop. None when all are taken. `pan` runs from -1 (left) to 1.
    std::optional<int> Play(const std::filesystem::path& file, bool loop, float volume, float pan);
    void Adjust(int channel, float volume, float pan);
    void Stop(int channel);
    void SetPaused(bool paused);

private:
    SoundDevice();

    std::map<std::filesystem::path, Mix_Chunk*> _sounds;
    std::vector<bool> _taken;
};

}  // namespace paxhaven
