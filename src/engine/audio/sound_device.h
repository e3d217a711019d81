#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace paxhaven {

/// The sound card: a fixed number of channels, each of which plays one sound file at a time.
///
/// The card asks for its samples on a thread of its own, which mixes the channels that play and reads nothing else;
/// every change of a channel is made on the main thread under the card's lock. Files are decoded on a thread of their
/// own, in the order they were loaded, so that loading a bank keeps no frame waiting.
class SoundDevice {
public:
    /// Null when the machine has no sound output.
    static std::unique_ptr<SoundDevice> Open();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Has a file decoded ahead of its first use, on the decoder's thread. A file played before the decoder has reached
    /// it is decoded at once; a file that cannot be read is reported once, when it is first played, and stays silent.
    void Load(const std::filesystem::path& file);
    /// Frees the file's samples, and silences the channels that play them.
    void Unload(const std::filesystem::path& file);

    /// The channel is the caller's until it calls Stop. None when all are taken. `pan` runs from -1 (left) to 1.
    std::optional<int> Play(const std::filesystem::path& file, bool loop, float volume, float pan);
    void Adjust(int channel, float volume, float pan);
    void Stop(int channel);
    void SetPaused(bool paused);

    /// A sound's samples in the card's format: 16 bits, two channels side by side.
    using Samples = std::vector<std::int16_t>;
    struct Channel {
        std::shared_ptr<const Samples> sound;
        /// The next pair of samples.
        std::size_t at = 0;
        bool loop = false;
        bool paused = false;
        float left = 0;
        float right = 0;
    };
    /// Adds what the channels play into `pairs` pairs of samples and moves them on; a sound that is not looped stops at
    /// its end.
    static void Mix(std::vector<Channel>& channels, std::int16_t* samples, std::size_t pairs);

private:
    /// A file's samples, or null with why it cannot be read.
    struct Decoding {
        std::shared_ptr<const Samples> samples;
        std::string error;
    };
    using Decoded = std::shared_future<Decoding>;
    struct Sound {
        Decoded decoded;
        bool reported = false;
    };
    /// A file that waits for the decoder, and where its samples go.
    struct Waiting {
        std::filesystem::path file;
        std::promise<Decoding> samples;
    };

    explicit SoundDevice(std::uint32_t device);

    /// On any thread.
    static Decoding DecodeFile(const std::filesystem::path& file);
    /// The file's samples, decoded here if the decoder has not begun it; null if it cannot be read.
    const std::shared_ptr<const Samples>& SamplesOf(const std::filesystem::path& file);
    /// Takes the file out of the decoder's queue, if it is still in it.
    std::optional<Waiting> TakeWaiting(const std::filesystem::path& file);
    void Decode();

    std::uint32_t _device;
    std::map<std::filesystem::path, Sound> _sounds;
    std::vector<Channel> _channels;
    std::vector<bool> _taken;

    std::mutex _queueLock;
    std::condition_variable _queued;
    std::deque<Waiting> _waiting;
    bool _closing = false;
    std::thread _decoder;
};

}  // namespace paxhaven
