/*
 * Pins down which values an observer of a tree path receives, and in what order, as leaves come,
 * change and go. A change at a leaf is passed on to the nodes above it up to the root, whose path
 * is empty, as a sum or as a maximum. An observer that subscribes late first gets the existing
 * leaves replayed one by one, which is why the expected lists start with partial results.
 */
#include "datastores/badges/reactive_tree.h"

#include "datastores/outcome.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using Numbers = std::vector<int>;
using ReactiveTreeTest = EngineTest;

TEST_F(ReactiveTreeTest, ASumFollowsTheLeavesBeneathItsPathByWholeKeys) {
    ReactiveSumTree tree;
    tree.AddOrUpdate("a/1/b", 2);
    tree.AddOrUpdate("a/1/c", 3);
    const Outcome sum(tree.ObservePathValueChanges("a/1"));
    const Outcome unknown(tree.ObservePathValueChanges("z"));

    // Neither this path nor b/a/1 lies beneath a/1, so the observer hears nothing of them. It gets
    // 2 and 2 + 3 = 5 on subscribing, then 4 and 1 from the two changes below.
    tree.AddOrUpdate("a/10", 100);
    tree.AddOrUpdate("b/a/1", 1000);
    tree.AddOrUpdate("a/1/b", 1);
    tree.Remove("a/1/c");
    EXPECT_EQ(sum.values, (Numbers{2, 5, 4, 1}));
    EXPECT_EQ(unknown.values, Numbers{});
    EXPECT_EQ(tree.Get("a/1"), 1);
    EXPECT_EQ(tree.Get(""), 1101);

    tree.Clear();
    EXPECT_EQ(sum.values.back(), 0);
}

TEST_F(ReactiveTreeTest, ASubtreeIsTakenAwayLeafByLeafInTheTreesOrder) {
    ReactiveSumTree tree;
    tree.AddOrUpdate("p/b/x", 1);
    tree.AddOrUpdate("p/a", 2);
    tree.AddOrUpdate("p/b/y", 4);
    tree.AddOrUpdate("q", 8);
    const Outcome sum(tree.ObservePathValueChanges("p"));
    const Outcome count(tree.ObservePathValueChanges(""));
    // Powers of two show which leaf each step concerns. Observing "p" replays x, y, a in tree
    // order, while the root replays in the order of adding: x, a, y, q. The removal goes in tree
    // order for both: 7 falls to 6, 2 and 0.
    tree.Remove("p");
    EXPECT_EQ(sum.values, (Numbers{1, 5, 7, 6, 2, 0}));
    EXPECT_EQ(count.values, (Numbers{1, 3, 7, 15, 14, 10, 8}));
    EXPECT_EQ(tree.Get(""), 8);
}

TEST_F(ReactiveTreeTest, ANodeCannotBeGivenAValueEvenOnceItIsEmptied) {
    ReactiveSumTree tree;
    tree.AddOrUpdate("a/b", 2);
    tree.AddOrUpdate("a", 5);
    EXPECT_EQ(tree.Get("a"), 2);
    tree.Remove("a/b");
    // The emptied "a" remains a node with the sum 0, so this is refused with an error like the
    // first attempt.
    tree.AddOrUpdate("a", 5);
    EXPECT_EQ(Outcome(tree.ObservePathValueChanges("a")).values, Numbers{0});
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(ReactiveTreeTest, ALeafThatGainsAChildStopsCounting) {
    ReactiveSumTree tree;
    tree.AddOrUpdate("a/b", 2);
    const Outcome sum(tree.ObservePathValueChanges("a"));
    const Outcome count(tree.ObservePathValueChanges(""));
    // The 2 of a/b is withdrawn before the 3 arrives, so observers see 0 in between and never 5.
    tree.AddOrUpdate("a/b/c", 3);
    EXPECT_EQ(sum.values, (Numbers{2, 0, 3}));
    EXPECT_EQ(count.values, (Numbers{2, 0, 3}));
    EXPECT_EQ(tree.Get(""), 3);
    EXPECT_EQ(tree.Get("a/b"), 3);
    EXPECT_FALSE(tree.Leaves().contains("a/b"));
}

TEST_F(ReactiveTreeTest, APriorityIsTheHighestLeafThatIsLeft) {
    ReactivePriorityTree tree;
    tree.AddOrUpdate("p/x", 3);
    tree.AddOrUpdate("p/y", 7);
    tree.AddOrUpdate("p/z", 7);
    const Outcome highest(tree.ObservePathValueChanges("p"));
    // Removing p/y leaves p/z at 7, and the unchanged maximum is sent again; then come 3 and, with
    // no leaf left, -1.
    for (const char* leaf : {"p/y", "p/z", "p/x"}) tree.Remove(leaf);
    EXPECT_EQ(highest.values, (Numbers{3, 7, 7, 7, 3, -1}));
    EXPECT_EQ(tree.Get("missing"), -1);
}

}  // namespace
}  // namespace paxhaven
