/*
 * Checks the helpers for sequences, lists, arrays and maps, above all their edge cases: ties,
 * empty input, bad positions and partial writes. Lists are edited in place, so a step works on
 * what the one before it left.
 */
#include <gtest/gtest.h>

#include "engine/core/ordered_map.h"
#include "foundation/helpers/collections/lists.h"
#include "foundation/helpers/collections/sequences.h"

namespace paxhaven {
namespace {

using Ints = std::vector<int>;

struct Flight {
    char id;
    int delay;
    bool IsLate() const { return delay > 0; }
};

TEST(Sequences, SearchesAndExtremesPreferTheEarliest) {
    // The ties matter: b and c share the largest delay, a and d the smallest, and the first of
    // each pair wins. The average is (-3 + 5 + 5 - 3) / 4 = 1.
    const std::vector<Flight> flights{{'a', -3}, {'b', 5}, {'c', 5}, {'d', -3}};
    EXPECT_EQ(IEnumerables::IndexOf(flights, &Flight::IsLate), 1);
    EXPECT_EQ(IEnumerables::LastIndexOf(flights, &Flight::IsLate), 2);
    EXPECT_EQ(IEnumerables::MaxBy(flights, &Flight::delay).id, 'b');
    EXPECT_EQ(IEnumerables::MinBy(flights, &Flight::delay).id, 'a');
    EXPECT_EQ(LinQExtensions::AverageOrDefault(flights, &Flight::delay), 1);
    // The default does not compete with the items, so an all-negative list gives -1 and not 0.
    EXPECT_EQ(LinQExtensions::MaxOrDefault(Ints{-3, -1}, std::identity()), -1);
    for (const auto [flight, index] : EnumeratorExtensions::WithIndex(flights)) EXPECT_EQ(flight.id, 'a' + index);
}

TEST(Sequences, AnEmptyRangeHasNoExtremeButHasDefaults) {
    const std::vector<Flight> none;
    EXPECT_THROW(IEnumerables::MaxBy(none, &Flight::delay), std::logic_error);
    EXPECT_EQ(IEnumerables::LastIndexOf(none, &Flight::IsLate), -1);
    EXPECT_EQ(LinQExtensions::MinOrDefault(none, &Flight::delay), 0);
    EXPECT_TRUE(IEnumerables::IsNullOrEmpty(&none));
    EXPECT_TRUE(IEnumerables::IsNullOrEmpty(std::optional<Ints>()));
}

TEST(Lists, EditsKeepTheOrderAndRefuseBadPositions) {
    Ints list{3};
    // The list becomes 3 1 2, then 3 7 8 1 2; Move takes out the 3 first and puts it at index 2 of
    // what is left.
    Lists::AddRangeUnique(list, Ints{1, 2, 2, 3});
    Lists::InsertRange(list, 1, Ints{7, 8});
    ListExtensions::Move(list, 0, 2);
    EXPECT_EQ(list, (Ints{7, 8, 3, 1, 2}));

    // The 1 goes, the 7 alone becomes 6, and indexes 1 and 2 are zeroed. The three refused calls
    // leave the remaining four items as they are.
    Lists::RemoveFirst(list, [](int value) { return value < 3; });
    Lists::AddOrReplace(list, [](int value) { return value > 5; }, 6);
    Arrays::Fill(list, 0, 1, 3);
    EXPECT_THROW(Lists::Replace(list, 99, 1), std::out_of_range);
    EXPECT_THROW(ListExtensions::Move(list, 0, 4), std::out_of_range);
    EXPECT_THROW(Lists::InsertRange(list, 5, Ints{1}), std::out_of_range);
    EXPECT_EQ(list, (Ints{6, 0, 0, 2}));
}

TEST(Arrays, AFillPastTheEndWritesWhatFitsBeforeItThrows) {
    // The end is exclusive. With 3 to 7, indexes 3 and 4 are written before the throw; a negative
    // start writes nothing, and a start after the end is an empty fill.
    const struct {
        int start, end;
        Ints expected;
        bool throws;
    } cases[] = {
        {3, 7, {0, 0, 0, 7, 7}, true},
        {1, 3, {0, 7, 7, 0, 0}, false},
        {3, 1, {0, 0, 0, 0, 0}, false},
        {-1, 2, {0, 0, 0, 0, 0}, true},
    };
    for (const auto& [start, end, expected, throws] : cases) {
        Ints array(5);
        bool thrown = false;
        try {
            Arrays::Fill(array, 7, start, end);
        } catch (const std::out_of_range&) {
            thrown = true;
        }
        EXPECT_EQ(thrown, throws) << start << ".." << end;
        EXPECT_EQ(array, expected) << start << ".." << end;
    }
}

TEST(Lists, APickFollowsTheSharedSeedAndAShuffleDoesNot) {
    Ints list(50);
    std::iota(list.begin(), list.end(), 0);
    const auto run = [&] {
        Random::Seed(3);
        Ints shuffled = list;
        Lists::Shuffle(shuffled);
        return std::pair(shuffled, Lists::Random(list));
    };
    const auto [firstOrder, firstPick] = run();
    const auto [secondOrder, secondPick] = run();
    // The pick repeats although a shuffle ran after seeding, while the orders differ, so the
    // shuffle does not follow the seed. Fifty items make two equal orders by chance all but
    // impossible.
    EXPECT_EQ(firstPick, secondPick);
    EXPECT_NE(firstOrder, secondOrder);
    EXPECT_TRUE(std::ranges::is_permutation(firstOrder, list));
    EXPECT_THROW(Lists::Random(Ints()), std::out_of_range);
}

TEST(Dictionaries, RemoveAllTakesWhatEitherPredicateMatches) {
    OrderedMap<int, char> map{{1, 'a'}, {2, 'b'}, {4, 'x'}};
    // Without predicates nothing is removed; after that, key 1 goes for being odd and key 4 for
    // its value x.
    Dictionaries::RemoveAll(map, {});
    Dictionaries::RemoveAll(map, [](int key) { return key % 2 == 1; }, [](char value) { return value == 'x'; });
    EXPECT_EQ(map, (OrderedMap<int, char>{{2, 'b'}}));
}

}  // namespace
}  // namespace paxhaven
