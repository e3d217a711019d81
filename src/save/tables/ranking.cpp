/*
 * Turns a grade into its visible letter and finds the grade of a value in a list of intervals,
 * where the first match wins.
 */
#include "save/tables/ranking.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(RankingInterval, _ranking, _minimum, _maximum);

// APlus is 0 and A is 1, so the larger of the two is A; B to F stay as they are.
std::string RankingExtensions::Convert(Ranking ranking) {
    if (ranking < Ranking::APlus || ranking > Ranking::F) throw std::out_of_range("ranking: " + ToString(ranking));
    return ToString(std::max(ranking, Ranking::A));
}

// With 0 to 50 listed before 50 to 100, a value of 50 gets the first grade.
Ranking RankingIn(const std::vector<RankingInterval>& intervals, float value) {
    for (const RankingInterval& interval : intervals) {
        if (interval.Contains(value)) return interval.GetRanking();
    }
    throw std::out_of_range(fmt::format("no ranking for {}", value));
}

bool CoverEveryPercentage(const std::vector<RankingInterval>& intervals) {
    // Bounds are whole, so an interval that holds 49.5 also holds 49 and 50. Testing the 100
    // midpoints therefore proves the full range; 0 to 49 beside 50 to 100 fails at 49.5.
    for (int whole = 0; whole < 100; ++whole) {
        const float between = static_cast<float>(whole) + 0.5F;
        if (std::ranges::none_of(intervals, [&](const RankingInterval& each) { return each.Contains(between); }))
            return false;
    }
    return true;
}

}  // namespace paxhaven
