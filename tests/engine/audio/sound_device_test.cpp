#include "engine/audio/sound_device.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

using Channel = SoundDevice::Channel;

std::shared_ptr<const SoundDevice::Samples> Sound(SoundDevice::Samples samples) {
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

}  // namespace
}  // namespace paxhaven
