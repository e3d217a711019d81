/*
 * Renders small YAML recipes to samples and measures the result instead of comparing it with
 * stored sound. Pitch is counted in cycles, loudness is read from the largest sample, and a loop
 * is judged by how its two ends meet.
 */
#include "engine/audio/sound_recipe.h"

#include <gtest/gtest.h>

#include "engine/io/yaml.h"

namespace paxhaven {
namespace {

std::vector<float> Synthesize(std::string_view recipe) {
    return SynthesizeSound(YamlDocument::Parse(recipe, "test.sound.yaml")->Root());
}

TEST(SoundRecipe, NotesSoundInTurnAtTheirPitchAndPeak) {
    const auto samples =
        Synthesize("{ duration: 3, peak: 0.4, voices: [{ pitch: [A3, ., C#5], step: 1, length: 1 }] }");
    ASSERT_EQ(samples.size(), 3U * kSampleRate);
    int cycles[3] = {};
    // A rise from below to above zero happens once per cycle, and the index divided by the rate
    // gives the second it falls in.
    for (size_t i = 1; i < samples.size(); ++i) cycles[i / kSampleRate] += samples[i - 1] < 0 && samples[i] > 0;
    EXPECT_NEAR(cycles[0], 220, 1);
    EXPECT_EQ(cycles[1], 0);
    EXPECT_NEAR(cycles[2], 554, 1);
    EXPECT_NEAR(std::ranges::max(samples), 0.4F, 1e-3F);
}

TEST(SoundRecipe, ALoopHasNoSeam) {
    const auto samples = Synthesize(
        "{ duration: 1, loop: true, voices: [{ pitch: 50.25 }, { wave: noise, lowPass: 100 }, { pitch: 61, start: 0.9, "
        "decay: 0.1 }] }");
    EXPECT_NEAR(samples.back(), samples.front(), 0.01F);
    // The late voice must still be heard here, so the ends may not meet by fading to silence.
    EXPECT_GT(*std::max_element(samples.end() - 900, samples.end()), 0.1F);
}

TEST(SoundRecipe, MistakesAreReported) {
    for (const char* recipe :
         {"{ voices: [{}] }", "{ duration: 1, voices: [{ pitch: H4 }] }", "{ duration: 1, voices: [{ wave: flute }] }",
          "{ duration: 1, voices: [{ pich: 3 }] }", "{ duration: 1, voices: [{ start: 2 }] }"})
        EXPECT_THROW(Synthesize(recipe), ContentError) << recipe;
}

}  // namespace
}  // namespace paxhaven
