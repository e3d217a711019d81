#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/io/file.h"

namespace paxhaven {

/// The sound card: a fixed number of channels, each of which plays one sound file at a time.
///
/// The card asks for its samples on a thread of its own, which mixes the channels that play and reads nothing else;
/// every change of a channel is made on the main thread under the card's lock.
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
    /// It stays silent until StartNew.
    std::optional<int> Play(const std::filesystem::path& file, bool loop, float volume, float pan);
    /// Starts every channel played since the last call on one sample, so that the sounds of a frame start together
    /// even when the card asked for samples while one of them was being decoded.
    void StartNew();
    void Adjust(int channel, float volume, float pan);
    void Stop(int channel);
    void SetPaused(bool paused);

    /// A sound's samples at the card's rate: 16 bits, one channel, which each channel of the card places by its pan.
    /// Those of a file already in that form are read where the file is mapped, each page of it when the card first
    /// comes to it: a sound that is loaded and not played yet holds no memory of its own.
    class Samples {
    public:
        Samples() = default;
        explicit Samples(std::vector<std::int16_t> decoded) : _decoded(std::move(decoded)) {}
        /// `count` samples from `offset` bytes into the file.
        Samples(MappedFile file, std::size_t offset, std::size_t count)
            : _file(std::move(file)), _mapped(_file->Bytes().data() + offset), _count(count) {}

        std::size_t size() const { return _file ? _count : _decoded.size(); }
        /// Whether they are read from the file where it is mapped, rather than held.
        bool IsMapped() const { return _file.has_value(); }
        std::int16_t operator[](std::size_t index) const {
            if (!_file) return _decoded[index];
            std::int16_t sample = 0;
            std::memcpy(&sample, _mapped + index * sizeof(std::int16_t), sizeof(sample));
            return sample;
        }

    private:
        std::vector<std::int16_t> _decoded;
        std::optional<MappedFile> _file;
        const char* _mapped = nullptr;
        std::size_t _count = 0;
    };
    struct Channel {
        std::shared_ptr<const Samples> sound;
        /// The next sample.
        std::size_t at = 0;
        bool loop = false;
        bool paused = false;
        /// Played, and silent until the device starts it with the others of its frame.
        bool waiting = false;
        float left = 0;
        float right = 0;
    };
    /// The samples of a WAV file, mapped where it holds them as the card takes them and converted otherwise; null,
    /// with SDL's error, for a file that cannot be read.
    static std::shared_ptr<const Samples> Decode(const std::filesystem::path& file);
    /// Adds what the channels play into `pairs` pairs of samples and moves them on; a sound that is not looped stops at
    /// its end.
    static void Mix(std::vector<Channel>& channels, std::int16_t* samples, std::size_t pairs);

private:
    explicit SoundDevice(std::uint32_t device);

    std::uint32_t _device;
    std::map<std::filesystem::path, std::shared_ptr<const Samples>> _sounds;
    std::vector<Channel> _channels;
    std::vector<bool> _taken;
};

}  // namespace paxhaven
