/*
 * Pins which reward step a relationship value falls on, and how Refresh moves a loaded table onto
 * the current steps. The first test uses literal boundary values, while the second reads the steps
 * from RelationshipThresholds, so a changed step shows up in the first.
 */
#include <gtest/gtest.h>

#include "airlines/scoring/relationship_threshold_reward_list.h"
#include "engine/reflect/codec.h"

namespace paxhaven {
namespace {

using List = RelationshipThresholdRewardList;

TEST(RelationshipRewards, AStepIsReachedAtItsKeyAndKeptUpToTheNext) {
    for (const auto& [relationship, index] : std::initializer_list<std::pair<int, int>>{
             {-10, -1}, {49, -1}, {50, 0}, {99, 0}, {100, 1}, {449, 7}, {450, 8}, {499, 8}, {500, 9}, {1000, 9}})
        EXPECT_EQ(List::GetThresholdIndex(relationship), index) << relationship;
}

TEST(RelationshipRewards, ATableOfOtherStepsTakesTheCurrentOnesAndKeepsItsValuesByKey) {
    auto list = FromJson<List>(R"({"_items": [{"key": 50, "value": 7}, {"key": 100, "value": 9},
                                              {"key": 600, "value": 4}]})");
    // Keys 50 and 100 are current steps, so 7 and 9 survive at indices 0 and 1. Key 600 is no
    // step, so its 4 is dropped, and the remaining steps read 0.
    list.Refresh();
    ASSERT_EQ(list.Items().size(), List::RelationshipThresholds.size());
    for (std::size_t i = 0; i < list.Items().size(); ++i) {
        EXPECT_EQ(list.Items()[i].key, List::RelationshipThresholds[i]);
        EXPECT_EQ(list[static_cast<int>(i)], i == 0 ? 7 : i == 1 ? 9 : 0) << list.Items()[i].key;
    }

    // A table of the current steps is left as it stands, whatever its values.
    std::string saved = R"({"_items": [)";
    for (std::size_t i = 0; i < List::RelationshipThresholds.size(); ++i)
        saved += (i ? "," : "") + std::string(R"({"key": )") + std::to_string(List::RelationshipThresholds[i]) +
                 R"(, "value": )" + std::to_string(i * 3 + 1) + "}";
    auto current = FromJson<List>(saved + "]}");
    const std::vector<List::KeyValue> before = current.Items();
    current.Refresh();
    EXPECT_EQ(current.Items(), before);
    // Index 9 was saved with 9 * 3 + 1 = 28.
    EXPECT_EQ(current[9], 28);
}

}  // namespace
}  // namespace paxhaven
