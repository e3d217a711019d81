/*
 * Checks list diffs by replaying them. Letters is both the source of the two lists and the
 * receiver of the updates: CalculateDiff asks it to compare items, then DispatchUpdatesTo calls
 * back with edits that it applies to a copy of the old list. That copy must end up equal to the
 * new list, with as many insertions and removals as FewestEdits works out on its own.
 */
#include "foundation/diff/diff_util.h"

#include <gtest/gtest.h>

#include <random>

namespace paxhaven {
namespace {

/// Each letter is an item and its case is its content. Applies the operations and writes them down.
struct Letters final : DiffUtil::Callback, IListUpdateCallback {
    Letters(std::string from, std::string to) : from(from), to(std::move(to)), list(std::move(from)) {}

    int GetOldListSize() const override { return std::ssize(from); }
    int GetNewListSize() const override { return std::ssize(to); }
    bool AreItemsTheSame(int x, int y) const override { return std::tolower(from.at(x)) == std::tolower(to.at(y)); }
    bool AreContentsTheSame(int x, int y) const override { return from.at(x) == to.at(y); }
    // Points into the new list, which stays unchanged during the updates; OnChanged reads the new
    // letter back through it.
    const void* GetChangePayload(int, int y) const override { return &to.at(y); }

    void OnInserted(int index, int count, int newIndex) override {
        list.insert(index, to, newIndex, count);
        edits += count;
        operations += fmt::format("+{}x{} ", index, count);
    }
    void OnRemoved(int index, int count) override {
        list.erase(index, count);
        edits += count;
        operations += fmt::format("-{}x{} ", index, count);
    }
    // The target counts positions after the removal. A move costs 2, as a removal and an insertion
    // would, so the total can be compared with FewestEdits whether or not moves are detected.
    void OnMoved(int source, int target) override {
        const char item = list.at(source);
        list.erase(source, 1).insert(target, 1, item);
        edits += 2;
        operations += fmt::format("{}>{} ", source, target);
    }
    void OnChanged(int index, int count, const void* payload) override {
        list.replace(index, count, count, *static_cast<const char*>(payload));
        operations += fmt::format("~{} ", index);
    }

    // Finds the length of the longest common subsequence row by row; what lies outside it must be
    // removed or inserted. From abcd to Dabc it is 3, so 4 + 4 - 2 * 3 = 2 edits.
    int FewestEdits() const {
        std::vector<int> common(to.size() + 1);
        for (int x = 0; x < GetOldListSize(); ++x) {
            const std::vector<int> above = common;
            for (int y = 0; y < GetNewListSize(); ++y)
                common[y + 1] = AreItemsTheSame(x, y) ? above[y] + 1 : std::max(above[y + 1], common[y]);
        }
        return GetOldListSize() + GetNewListSize() - 2 * common.back();
    }

    // Members are set in this order, so the parameter is copied here before list moves it away.
    std::string from, to, list, operations;
    int edits = 0;
};

// Edits run from the end, so earlier positions stay valid. In the last case mab becomes maby,
// mabxy, then abxmy; y and x are inserted apart because m lies between them in the new list.
TEST(DiffUtil, ReportsBatchedOperationsFromTheEndOfTheList) {
    const struct {
        const char *from, *to;
        bool detectMoves;
        const char* operations;
    } cases[] = {
        {"abc", "abc", true, ""},
        {"abc", "ABC", true, "~0 ~1 ~2 "},
        {"abc", "AC", true, "~2 -1x1 ~0 "},
        {"", "ab", true, "+0x2 "},
        {"abcd", "a", true, "-1x3 "},
        {"abcd", "Dabc", true, "3>0 ~0 "},
        {"abcd", "dabc", false, "-3x1 +0x1 "},
        {"mab", "abxmy", true, "+3x1 +3x1 0>3 "},
    };
    for (const auto& [from, to, detectMoves, operations] : cases) {
        Letters letters(from, to);
        DiffUtil::CalculateDiff(letters, detectMoves).DispatchUpdatesTo(letters);
        EXPECT_EQ(letters.operations, operations) << from << " to " << to;
        EXPECT_EQ(letters.list, to);
    }
}

TEST(DiffUtil, TurnsAnyListIntoAnyOtherWithTheFewestEdits) {
    std::mt19937 random(7);
    const auto anyList = [&] {
        std::string list(random() % 12, ' ');
        // Only a to c come in both cases, which gives kept items with changed content; the fixed
        // seed repeats the same letters in each run.
        for (char& item : list) item = "abcdefghijABC"[random() % 13];
        return list;
    };
    for (int round = 0; round < 4000; ++round) {
        Letters letters(anyList(), anyList());
        DiffUtil::CalculateDiff(letters, round % 4 != 0).DispatchUpdatesTo(letters);
        ASSERT_EQ(letters.list, letters.to) << letters.from << ": " << letters.operations;
        ASSERT_EQ(letters.edits, letters.FewestEdits()) << letters.from << " to " << letters.to;
    }
}

TEST(DiffUtil, ConvertsPositionsBothWays) {
    const Letters letters("abcd", "dxac");
    const auto result = DiffUtil::CalculateDiff(letters);
    // The d lies outside the common subsequence ac, so its two positions are linked by move
    // detection, which is on by default.
    EXPECT_EQ(result.ConvertOldPositionToNew(3), 0);
    EXPECT_EQ(result.ConvertOldPositionToNew(1), result.NoPosition);
    EXPECT_EQ(result.ConvertNewPositionToOld(3), 2);
    EXPECT_EQ(result.ConvertNewPositionToOld(1), result.NoPosition);
    EXPECT_THROW(result.ConvertOldPositionToNew(4), std::out_of_range);
    EXPECT_THROW(result.ConvertNewPositionToOld(-1), std::out_of_range);
}

}  // namespace
}  // namespace paxhaven
