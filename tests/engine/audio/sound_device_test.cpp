#include "engine/audio/sound_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "engine/io/file.h"

namespace paxhaven {
namespace {

using Channel = SoundDevice::Channel;

std::shared_ptr<const SoundDevice::Samples> Sound(SoundDevice::Samples samples) {
    return std::make_shared<const SoundDevice::Samples>(std::move(samples));
}

TEST(SoundCard, ChannelsAddUpByVolumeAndSideClipAtSixteenBitsAndASoundNotLoopedStopsAtItsEnd) {
    std::vector<Channel> channels(4);
    // Three pairs, at half the volume on the left only.
    channels[0] = {.sound = Sound({1000, 1000, 2000, 2000, -3000, -3000}), .left = 0.5F, .right = 0};
    // Two pairs, looped, in full on both sides.
    channels[1] = {.sound = Sound({20000, -20000, 30000, -30000}), .loop = true, .left = 1, .right = 1};
    channels[2] = {.sound = Sound({32000, 32000}), .paused = true, .left = 1, .right = 1};
    std::vector<std::int16_t> samples(10, 0);
    samples[9] = -5000;

    SoundDevice::Mix(channels, samples.data(), 5);
    EXPECT_EQ(samples,
              (std::vector<std::int16_t>{20500, -20000, 31000, -30000, 18500, -20000, 30000, -30000, 20000, -25000}));
    EXPECT_FALSE(channels[0].sound);
    EXPECT_EQ(channels[1].at, 1U);
    EXPECT_EQ(channels[2].at, 0U);

    // What goes past sixteen bits is clipped, not wrapped around.
    channels[2].paused = false;
    std::vector<std::int16_t> loud(2, 0);
    SoundDevice::Mix(channels, loud.data(), 1);
    EXPECT_EQ(loud, (std::vector<std::int16_t>{32767, 2000}));
}

/// A second of a 16-bit mono tone at 22,050 Hz: the card converts it to its own format.
void WriteTone(const std::filesystem::path& file) {
    constexpr std::uint32_t kRate = 22050, kBytes = kRate * 2;
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof(value)); };
    out.write("RIFF", 4);
    put(std::uint32_t{36 + kBytes});
    out.write("WAVEfmt ", 8);
    put(std::uint32_t{16});
    put(std::uint16_t{1});
    put(std::uint16_t{1});
    put(kRate);
    put(std::uint32_t{kRate * 2});
    put(std::uint16_t{2});
    put(std::uint16_t{16});
    out.write("data", 4);
    put(kBytes);
    for (std::uint32_t i = 0; i < kRate; ++i) put(static_cast<std::int16_t>(i % 100 * 200 - 10000));
}

TEST(SoundCard, AFileIsPlayedAsSoonAsItIsLoadedWhileTheFilesBeforeItAreDecodedAndABrokenOneIsSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder folder;
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < 40; ++i) WriteTone(files.emplace_back(folder.Path() / fmt::format("tone{}.wav", i)));
    const std::filesystem::path broken = folder.Path() / "broken.wav";
    std::ofstream(broken) << "not a sound";

    for (int round = 0; round < 2; ++round) {
        std::unique_ptr<SoundDevice> card = SoundDevice::Open();
        ASSERT_TRUE(card);
        for (const auto& file : files) card->Load(file);
        card->Load(broken);
        // The last in the queue, and the first, which the decoder may be at.
        const std::optional<int> last = card->Play(files.back(), false, 1, 0);
        EXPECT_TRUE(last.has_value()) << round;
        EXPECT_TRUE(card->Play(files.front(), false, 1, 0).has_value()) << round;
        EXPECT_FALSE(card->Play(broken, false, 1, 0).has_value()) << round;
        // Let go of before it was decoded, it is decoded again when it is played.
        card->Unload(files[20]);
        EXPECT_TRUE(card->Play(files[20], false, 1, 0).has_value()) << round;
        if (last) card->Stop(*last);
        // The second card goes while its decoder still has files to decode.
        if (round == 1) {
            for (int i = 0; i < 40; ++i) card->Load(folder.Path() / fmt::format("more{}.wav", i));
        }
    }
}

}  // namespace
}  // namespace paxhaven
