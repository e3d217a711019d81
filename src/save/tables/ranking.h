#pragma once

#include "engine/core/enum.h"
#include "engine/reflect/reflected.h"

namespace paxhaven {

/// A grade. The lower the value, the better.
ENUM(Ranking, APlus, A, B, C, D, E, F);

namespace RankingExtensions {

/// Whether it is `required` or better.
constexpr bool IsSuccess(Ranking ranking, Ranking required = Ranking::C) {
    return ranking <= required;
}
/// The letter that the player sees, which is "A" for both of the best two.
std::string Convert(Ranking ranking);

}  // namespace RankingExtensions

/// One step of a scale: the grade of the values from `MinValue` up.
struct RankingByFloats {
    paxhaven::Ranking Ranking;
    float MinValue;
};

/// The grade of the values between two whole numbers, both included.
class RankingInterval {
    REFLECTED(RankingInterval);

public:
    RankingInterval() = default;
    explicit RankingInterval(paxhaven::Ranking ranking) : _ranking(ranking) {}

    Ranking GetRanking() const { return _ranking; }
    int Minimum() const { return _minimum; }
    int Maximum() const { return _maximum; }

    bool Contains(float value) const {
        return value >= static_cast<float>(_minimum) && value <= static_cast<float>(_maximum);
    }
    /// These two join it to the interval before it, in a list that rises or falls.
    void ValidateIncreasing(int lastMaximum) { _minimum = lastMaximum + 1; }
    void ValidateDecreasing(int lastMaximum) { _minimum = lastMaximum - 1; }

private:
    Ranking _ranking{};
    int _minimum = 0;
    int _maximum = 0;
};

/// The grade of the first interval that holds the value. Throws std::out_of_range when none does.
Ranking RankingIn(const std::vector<RankingInterval>& intervals, float value);
/// Whether every value from 0 to 100, whole or not, lies in one of the intervals.
bool CoverEveryPercentage(const std::vector<RankingInterval>& intervals);

}  // namespace paxhaven
