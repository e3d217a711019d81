/*
 * Adds and erases pointers in a list that may hold the same one more than once, and compares what
 * iteration and lookup then show. Erased places must stay invisible to both, before and after the
 * list closes up.
 */
#include "engine/core/removable_list.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

TEST(RemovableList, KeepsTheOrderOfAddingAndTakesOutEveryCopyThroughItsClosingUp) {
    int items[8] = {};
    RemovableList<int> list;
    const auto contents = [&] { return std::vector<int*>(list.begin(), list.end()); };
    for (int& item : items) list.push_back(&item);
    list.push_back(&items[2]);

    // This takes out both copies, and the second erasing of item 5 below changes nothing, so nine
    // entries become six.
    list.erase(&items[2]);
    list.erase(&items[5]);
    list.erase(&items[5]);
    EXPECT_EQ(list.size(), 6U);
    EXPECT_EQ(contents(), (std::vector<int*>{&items[0], &items[1], &items[3], &items[4], &items[6], &items[7]}));
    EXPECT_EQ(std::distance(list.begin(), list.find(&items[4])), 3);
    EXPECT_EQ(list.find(&items[2]), list.end());

    // Past half empty it closes up, and still finds each one at its first place.
    list.push_back(&items[1]);
    // Ten entries were added in all, and with these three gone, six of them have been erased.
    for (int* gone : {&items[0], &items[3], &items[6]}) list.erase(gone);
    EXPECT_EQ(contents(), (std::vector<int*>{&items[1], &items[4], &items[7], &items[1]}));
    EXPECT_EQ(std::distance(list.begin(), list.find(&items[7])), 2);
    list.erase(&items[1]);
    EXPECT_EQ(contents(), (std::vector<int*>{&items[4], &items[7]}));
    list.erase(&items[4]);
    list.erase(&items[7]);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
}

}  // namespace
}  // namespace paxhaven
