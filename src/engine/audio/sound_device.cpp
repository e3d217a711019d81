/*
 * Mixes mono 16-bit sounds into stereo on SDL's audio thread while the game starts, adjusts and
 * stops them. Play loads a file on first use, takes a free channel and leaves it waiting; StartNew
 * releases the waiting channels together, and Feed passes them to Mix whenever SDL wants samples.
 * Both threads share the channels, so the game's calls change them under the device lock. The
 * table of sounds and the taken flags are not touched by the audio thread and need no lock.
 */
#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/audio/sound_recipe.h"
#include "engine/core/function.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

// The game's sounds are its own 16-bit files: the card is fed from them here, through SDL's audio, with no library of
// decoders for other formats.

namespace paxhaven {
namespace {

constexpr int kChannels = 48;
constexpr int kBufferSamples = 1024;
constexpr int kSides = 2;

/// Holds the card's lock for as long as it lives, so that its thread never mixes a channel half changed.
class Locked {
public:
    explicit Locked(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(_device); }
    ~Locked() { SDL_UnlockAudioDevice(_device); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SDL_AudioDeviceID _device;
};

/// On the card's thread, which holds the lock meanwhile.
void Feed(void* channels, Uint8* stream, int bytes) {
    // Mix adds to what the buffer holds, so it must start as silence.
    std::fill_n(stream, bytes, 0);
    // SDL counts bytes, and a pair takes 4 of them: 4096 bytes are 1024 pairs.
    SoundDevice::Mix(*static_cast<std::vector<SoundDevice::Channel>*>(channels),
                     reinterpret_cast<std::int16_t*>(stream),
                     static_cast<std::size_t>(bytes) / (kSides * sizeof(std::int16_t)));
}

// Low byte first, as WAV stores it: 0x44 0xAC gives 0xAC44, or 44100. The casts to uint8_t keep a
// signed char from spreading its sign into the high byte. The caller makes sure that at + 1 is
// inside.
std::uint16_t Read16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1])
                                                                                 << 8);
}
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
    return Read16(bytes, at) | static_cast<std::uint32_t>(Read16(bytes, at + 2)) << 16;
}

/// The samples of a WAV file that holds them as the card takes them (PCM, 16 bits, one channel, at its rate), read
/// where the file is mapped; nothing for any other file.
std::shared_ptr<const SoundDevice::Samples> Mapped(const std::filesystem::path& file) {
    // Samples in the file are little-endian and are read without swapping, so other machines leave
    // the file to SDL.
    if constexpr (std::endian::native != std::endian::little) return nullptr;
    std::optional<MappedFile> mapped = MappedFile::Open(file, false);
    if (!mapped) return nullptr;
    const std::string_view bytes = mapped->Bytes();
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return nullptr;
    bool cardsForm = false;
    // Chunks of an odd size are followed by a byte of padding.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view kind = bytes.substr(at, 4);
        const std::size_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop's condition keeps `body` within the file, so this subtraction cannot wrap, as
        // body + size might.
        if (size > bytes.size() - body) return nullptr;
        if (kind == "fmt ") {
            cardsForm = size >= 16 && Read16(bytes, body) == 1 && Read16(bytes, body + 2) == 1 &&
                        Read32(bytes, body + 4) == static_cast<std::uint32_t>(kSampleRate) &&
                        Read16(bytes, body + 14) == 16;
        } else if (kind == "data") {
            // The format has to be known before the samples are accepted, so a "fmt " chunk must
            // come first.
            if (!cardsForm) return nullptr;
            mapped->ReadAhead();
            // Samples takes over the mapping, which keeps the file mapped for as long as a channel
            // or the table holds the sound. An odd last byte is dropped.
            return std::make_shared<const SoundDevice::Samples>(std::move(*mapped), body, size / sizeof(std::int16_t));
        }
        at = body + size + size % 2;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const SoundDevice::Samples> SoundDevice::Decode(const std::filesystem::path& file) {
    // Null covers an unreadable file as well as one in another form; SDL then tells them apart and
    // sets the error that Load reports.
    if (auto mapped = Mapped(file)) return mapped;
    SDL_AudioSpec source{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &source, &bytes, &length)) return nullptr;
    const ScopeExit free([&] { SDL_FreeWAV(bytes); });
    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, source.format, source.channels, source.freq, AUDIO_S16SYS, 1, kSampleRate) < 0)
        return nullptr;
    // A file in another form is converted once.
    std::vector<Uint8> buffer;
    if (conversion.needed) {
        // SDL converts in place, and the data can grow by len_mult on the way: 1000 bytes with a
        // multiplier of 4 need room for 4000.
        buffer.resize(static_cast<std::size_t>(length) * std::max(conversion.len_mult, 1));
        std::copy_n(bytes, length, buffer.begin());
        conversion.buf = buffer.data();
        conversion.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&conversion) < 0) return nullptr;
    }
    const Uint8* converted = conversion.needed ? buffer.data() : bytes;
    // The converted length can be less than the buffer's size, which allows for the largest step.
    const auto size = static_cast<std::size_t>(conversion.needed ? conversion.len_cvt : length);
    std::vector<std::int16_t> samples(size / sizeof(std::int16_t));
    std::memcpy(samples.data(), converted, samples.size() * sizeof(std::int16_t));
    return std::make_shared<const SoundDevice::Samples>(std::move(samples));
}

// Works in blocks of 256 pairs, so that the sums fit in a small fixed array; 1024 pairs take four
// rounds. Each channel's `at` carries its place across blocks and calls.
void SoundDevice::Mix(std::vector<Channel>& channels, std::int16_t* samples, std::size_t pairs) {
    constexpr std::size_t kBlock = 256;
    std::array<float, kBlock * kSides> sum{};
    for (std::size_t start = 0; start < pairs; start += kBlock) {
        const std::size_t count = std::min(kBlock, pairs - start);
        std::fill_n(sum.begin(), count * kSides, 0.0F);
        for (Channel& channel : channels) {
            // A skipped channel does not move on, so a paused sound resumes at the sample where it
            // stopped.
            if (!channel.sound || channel.paused || channel.waiting) continue;
            const Samples& sound = *channel.sound;
            const std::size_t length = sound.size();
            for (std::size_t pair = 0; pair < count && channel.sound; ++pair) {
                if (channel.at >= length) {
                    // An empty sound ends even when looped, since going back to 0 would read past
                    // its end.
                    if (!channel.loop || length == 0) {
                        // This may free the samples that `sound` refers to, so the loop is left at
                        // once. The channel stays taken until Stop.
                        channel.sound = nullptr;
                        break;
                    }
                    channel.at = 0;
                }
                sum[pair * kSides] += channel.left * sound[channel.at];
                sum[pair * kSides + 1] += channel.right * sound[channel.at];
                ++channel.at;
            }
        }
        // A buffer value of 20000 and a sum of 20000 make 40000, stored as 32767; a plain cast
        // would wrap it to a negative number.
        for (std::size_t i = 0; i < count * kSides; ++i) {
            // Clipped as the card would clip it, within the 16 bits that RoundToInt leaves the value in.
            const int mixed = RoundToInt(samples[start * kSides + i] + sum[i]);
            samples[start * kSides + i] = static_cast<std::int16_t>(std::clamp<int>(
                mixed, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
        }
    }
}

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec wanted{};
        wanted.freq = kSampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = kSides;
        wanted.samples = kBufferSamples;
        wanted.callback = &Feed;
        // The channels are handed to the device below, before it starts asking for samples.
        std::unique_ptr<SoundDevice> device(new SoundDevice(0));
        // SDL keeps this address, so the vector must stay inside the same device and not be
        // replaced while the card plays.
        wanted.userdata = &device->_channels;
        // With no allowed changes SDL converts for the hardware itself, so Feed can rely on 16-bit
        // stereo at kSampleRate.
        if (const SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0); opened != 0) {
            device->_device = opened;
            SDL_PauseAudioDevice(opened, 0);
            return device;
        }
        // Its _device is still 0, so the destructor does nothing and the subsystem is quit once,
        // below.
        device.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info(fmt::format("Running without sound: {}", SDL_GetError()));
    return nullptr;
}

SoundDevice::SoundDevice(std::uint32_t device) : _device(device), _channels(kChannels), _taken(kChannels) {}

SoundDevice::~SoundDevice() {
    if (_device == 0) return;
    // Waits for the card's thread to be done with the channels.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Load(const std::filesystem::path& file) {
    // The entry is made before decoding and stays null on failure, so later calls neither try nor
    // report the file again until it is unloaded.
    const auto [entry, isNew] = _sounds.try_emplace(file);
    if (!isNew) return;
    entry->second = Decode(file);
    if (!entry->second) Log::Warning(fmt::format("Cannot play {}: {}", file.string(), SDL_GetError()));
}

void SoundDevice::Unload(const std::filesystem::path& file) {
    // The extracted entry outlives the lock declared after it, so samples that nobody else holds
    // are freed once the card's thread can run again.
    const auto entry = _sounds.extract(file);
    if (!entry || !entry.mapped()) return;
    const Locked locked(_device);
    for (Channel& channel : _channels)
        if (channel.sound == entry.mapped()) channel.sound = nullptr;
}

std::optional<int> SoundDevice::Play(const std::filesystem::path& file, bool loop, float volume, float pan) {
    Load(file);
    const std::shared_ptr<const Samples>& sound = _sounds[file];
    const auto free = std::find(_taken.begin(), _taken.end(), false);
    // A file that could not be read gives no channel either, and takes none.
    if (!sound || free == _taken.end()) return std::nullopt;

    *free = true;
    const auto channel = static_cast<int>(free - _taken.begin());
    // Adjust takes the lock itself. The channel has no sound yet, so the new gains cannot be heard
    // on an old one.
    Adjust(channel, volume, pan);
    const Locked locked(_device);
    Channel& playing = _channels[channel];
    playing.sound = sound;
    playing.at = 0;
    playing.loop = loop;
    // A channel stopped during a pause still has this set from its last use.
    playing.paused = false;
    playing.waiting = true;
    return channel;
}

void SoundDevice::StartNew() {
    const Locked locked(_device);
    // One lock covers the whole loop, so the card cannot mix some of the new sounds a buffer ahead
    // of the others.
    for (Channel& channel : _channels) channel.waiting = false;
}

void SoundDevice::Adjust(int channel, float volume, float pan) {
    const Locked locked(_device);
    // The centre plays both sides at full volume, and panning only lowers the far side: volume 0.8
    // with pan 0.5 gives 0.4 left and 0.8 right.
    _channels[channel].left = Clamp01(volume) * Clamp01(1 - pan);
    _channels[channel].right = Clamp01(volume) * Clamp01(1 + pan);
}

void SoundDevice::Stop(int channel) {
    const Locked locked(_device);
    // Expects a channel from Play; the index is not checked. A sound that ended by itself still
    // needs this call to free its channel.
    _channels[channel].sound = nullptr;
    _taken[channel] = false;
}

void SoundDevice::SetPaused(bool paused) {
    const Locked locked(_device);
    for (Channel& channel : _channels) channel.paused = paused;
}

}  // namespace paxhaven
