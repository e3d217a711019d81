#include "engine/audio/sound_device.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_recipe.h"
#include "engine/io/file.h"

namespace paxhaven {
namespace {

using Channel = SoundDevice::Channel;

std::shared_ptr<const SoundDevice::Samples> Sound(std::vector<std::int16_t> samples) {
    return std::make_shared<const SoundDevice::Samples>(std::move(samples));
}

TEST(SoundCard, ChannelsAddUpByVolumeAndSideClipAtSixteenBitsAndASoundNotLoopedStopsAtItsEnd) {
    std::vector<Channel> channels(4);
    // Three samples, at half the volume on the left only.
    channels[0] = {.sound = Sound({1000, 2000, -3000}), .left = 0.5F, .right = 0};
    // Two, looped, in full on the left and at half on the right.
    channels[1] = {.sound = Sound({20000, 30000}), .loop = true, .left = 1, .right = 0.5F};
    channels[2] = {.sound = Sound({32000}), .paused = true, .left = 1, .right = 0};
    // Played this frame, it waits for the others of the frame.
    channels[3] = {.sound = Sound({9000}), .waiting = true, .left = 1, .right = 1};
    std::vector<std::int16_t> samples(10, 0);
    samples[9] = -5000;

    SoundDevice::Mix(channels, samples.data(), 5);
    EXPECT_EQ(samples,
              (std::vector<std::int16_t>{20500, 10000, 31000, 15000, 18500, 10000, 30000, 15000, 20000, 5000}));
    EXPECT_FALSE(channels[0].sound);
    EXPECT_EQ(channels[1].at, 1U);
    EXPECT_EQ(channels[2].at, 0U);
    EXPECT_EQ(channels[3].at, 0U);

    // What goes past sixteen bits is clipped, not wrapped around.
    channels[2].paused = false;
    std::vector<std::int16_t> loud(2, 0);
    SoundDevice::Mix(channels, loud.data(), 1);
    EXPECT_EQ(loud, (std::vector<std::int16_t>{32767, 15000}));
}

/// A WAV file of 16-bit samples: `channels` of them interleaved at `rate`, after the chunks of `before`.
std::string Wav(const std::vector<std::int16_t>& samples, int channels, int rate, const std::string& before = "") {
    const auto put16 = [](std::string& to, unsigned value) {
        to += static_cast<char>(value & 0xFF);
        to += static_cast<char>((value >> 8) & 0xFF);
    };
    const auto put32 = [&](std::string& to, std::uint32_t value) {
        put16(to, value & 0xFFFF);
        put16(to, value >> 16);
    };
    std::string format = "fmt ";
    put32(format, 16);
    put16(format, 1);
    put16(format, static_cast<unsigned>(channels));
    put32(format, static_cast<std::uint32_t>(rate));
    put32(format, static_cast<std::uint32_t>(rate * channels * 2));
    put16(format, static_cast<unsigned>(channels * 2));
    put16(format, 16);
    std::string data = "data";
    put32(data, static_cast<std::uint32_t>(samples.size() * 2));
    for (const std::int16_t sample : samples) put16(data, static_cast<std::uint16_t>(sample));
    std::string whole = "RIFF";
    put32(whole, static_cast<std::uint32_t>(4 + format.size() + before.size() + data.size()));
    return whole + "WAVE" + format + before + data;
}

std::vector<std::int16_t> All(const SoundDevice::Samples& samples) {
    std::vector<std::int16_t> all;
    for (std::size_t i = 0; i < samples.size(); ++i) all.push_back(samples[i]);
    return all;
}

TEST(SoundCard, AFileInTheCardsFormIsReadWhereItLiesAndAnotherIsConverted) {
    const TemporaryFolder folder;
    const std::vector<std::int16_t> samples{1, -2, 300, -32768, 32767};
    const auto decode = [&](const std::string& name, const std::string& bytes) {
        WriteFileAtomically(folder.Path() / name, bytes);
        return SoundDevice::Decode(folder.Path() / name);
    };
    // A chunk of an odd size before the samples has a byte of padding after it.
    for (const std::string& before : {std::string(), std::string("LIST\3\0\0\0abc\0", 12)}) {
        const auto read = decode("mapped.wav", Wav(samples, 1, kSampleRate, before));
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->IsMapped());
        EXPECT_EQ(All(*read), samples);
    }
    // Two sides, mixed into one.
    const auto stereo = decode("stereo.wav", Wav({100, 300, -100, -300}, 2, kSampleRate));
    ASSERT_TRUE(stereo);
    EXPECT_FALSE(stereo->IsMapped());
    ASSERT_EQ(stereo->size(), 2U);
    EXPECT_NEAR((*stereo)[0], 200, 2);
    EXPECT_NEAR((*stereo)[1], -200, 2);
    // A file cut short plays the samples it holds; one that is no sound, or none, plays nothing.
    const auto cut = decode("cut.wav", Wav(samples, 1, kSampleRate).substr(0, 50));
    ASSERT_TRUE(cut);
    EXPECT_EQ(All(*cut), std::vector<std::int16_t>(samples.begin(), samples.begin() + 3));
    EXPECT_FALSE(decode("text.wav", "no sound"));
    EXPECT_FALSE(SoundDevice::Decode(folder.Path() / "missing.wav"));
}

}  // namespace
}  // namespace paxhaven
