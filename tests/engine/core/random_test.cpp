/*
 * Checks the spread of seeded draws and which kinds of seeding also repeat the ids.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include "engine/core/guid.h"

namespace paxhaven {
namespace {

TEST(Random, TheFirstDrawsOfNeighbouringSeedsFillTheRangeEvenly) {
    std::map<int, int> counts;
    // The upper bound is left out, so 3000 seeds share three values, about 1000 each.
    for (int seed = 0; seed < 3000; ++seed) ++counts[RandomGenerator(seed).Range(-1, 2)];
    ASSERT_EQ(counts.size(), 3U);
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
    EXPECT_EQ(Random::Range(7, 7), 7);
}

TEST(Random, ReseedingRepeatsTheDrawsButNotTheIds) {
    Random::Seed(5);
    // Taken between the seeding and the draw, the id also shows that making one does not advance
    // the seeded sequence.
    const std::string id = NewGuid();
    const float draw = Random::Value();
    Random::Seed(5);
    EXPECT_EQ(Random::Value(), draw);
    EXPECT_NE(NewGuid(), id);
    EXPECT_EQ(id.size(), 36U);
}

TEST(Random, SeedingEverythingRepeatsTheIdsToo) {
    Random::SeedEverything(5);
    const std::string id = NewGuid();
    Random::SeedEverything(5);
    EXPECT_EQ(NewGuid(), id);
}

}  // namespace
}  // namespace paxhaven
