/*
 * Pins the readout's wording at the edges of its ten steps: 49 is still below the first, 50
 * reaches it, 199 stays in the third, and 1000 remains in the last, which begins at 500.
 */
#include <gtest/gtest.h>

#include "devtools/panel/relationship_step_readout.h"

namespace paxhaven {
namespace {

TEST(RelationshipStepReadout, SaysTheStepReachedAndWhereItBegins) {
    const struct {
        int relationship;
        const char* text;
    } cases[] = {
        {-20, "-20 points: below the first step, at 50"}, {49, "49 points: below the first step, at 50"},
        {50, "50 points: step 1 of 10, from 50"},         {199, "199 points: step 3 of 10, from 150"},
        {500, "500 points: step 10 of 10, from 500"},     {1000, "1000 points: step 10 of 10, from 500"},
    };
    for (const auto& [relationship, text] : cases) EXPECT_EQ(RelationshipStepReadout::Describe(relationship), text);
}

}  // namespace
}  // namespace paxhaven
