/*
 * Checks that a map iterates in insertion order.
 */
#include "engine/core/ordered_map.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

using Map = OrderedMap<std::string, int>;

TEST(OrderedMap, KeepsTheOrderOfInsertionThroughChangesAndCopies) {
    Map map{{"c", 1}, {"a", 2}, {"b", 3}};
    map["c"] = 4;
    EXPECT_FALSE(map.emplace("b", 9).second);
    // Assigning to c left it in place, but a key erased and added again goes to the back, which
    // gives c, b, a.
    map.erase("a");
    map["a"] = 5;

    Map copy = map;
    map.clear();
    EXPECT_EQ(copy, (Map{{"c", 4}, {"b", 3}, {"a", 5}}));
    EXPECT_EQ(erase_if(copy, [](const auto& entry) { return entry.second < 5; }), 2U);
    EXPECT_EQ(copy.at("a"), 5);
    EXPECT_FALSE(copy.contains("c"));
}

}  // namespace
}  // namespace paxhaven
