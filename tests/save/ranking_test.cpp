/*
 * Checks that an interval places its minimum one step beside its neighbour's value.
 */
#include "save/tables/ranking.h"

#include <gtest/gtest.h>

namespace paxhaven {

namespace {

TEST(RankingInterval, KeepsItsGradeAndJoinsTheIntervalBeforeIt) {
    RankingInterval interval(Ranking::C);
    interval.ValidateIncreasing(10);
    EXPECT_EQ(interval.GetRanking(), Ranking::C);
    EXPECT_EQ(interval.Minimum(), 11);
    // The other direction replaces the first result: 10 - 1 = 9 instead of 10 + 1 = 11.
    interval.ValidateDecreasing(10);
    EXPECT_EQ(interval.Minimum(), 9);
}

}  // namespace

}  // namespace paxhaven
