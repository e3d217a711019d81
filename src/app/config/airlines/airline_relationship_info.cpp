/*
 * Grades the results of a contract and turns each grade into a change of the relationship. A scale
 * is built from `k`, and the first step whose minimum the value reaches gives the grade. That
 * grade then picks a row in the matrix band that holds the present relationship. CheckContent()
 * verifies the bands and rows on which this lookup relies.
 */
#include "app/config/airlines/airline_relationship_info.h"

#include "app/config/airlines/airline.h"
#include "engine/core/log.h"

namespace paxhaven {

REFLECT(RelationshipLevel, _requirement, _relationshipChange);
REFLECT(RelationshipMatrix, _relationship, _level);
REFLECT(AirlineRelationshipInfo, _comfortMatrix, _mandatoryCompletionMatrix, _timelinessMatrix,
        _mandatoryServicesMatrix, _minRelationship, _maxRelationship, _moneyToExperienceFactor,
        _experienceMultiplierForPoorOrWorse, _kRelationshipOffsetTimeliness, _relationshipInfluence);

namespace {

// In seconds, so 75 minutes. A delay this long reaches the F step whatever `k` is, and the steps
// from E to B are fractions of it.
constexpr float kWorstDelay = 4500;

// Bands must follow one another in whole numbers from 0: after 0 to 20, the next has to start at
// 21. A grade needs exactly one row, so a duplicate fails like a missing one; grades that come
// before `best` are exempt.
void CheckBands(const AirlineRelationshipInfo::Matrices& bands, Ranking best, const ContentCheck& check) {
    check.Require(!bands.empty(), "there must be a band");
    int nextMinimum = 0;
    for (const RelationshipMatrix& band : bands) {
        check.Require(band.MinRelationship() == nextMinimum, fmt::format("a band must start at {}", nextMinimum));
        nextMinimum = band.MaxRelationship() + 1;
        for (const Ranking ranking : EnumValues<Ranking>()) {
            const bool hasRow = std::ranges::count(band.Levels(), ranking, &RelationshipLevel::Requirement) == 1;
            check.Require(hasRow || ranking < best, "each band needs one row for " + ToString(ranking));
        }
    }
}

}  // namespace

int RelationshipMatrix::GetRelationshipByRanking(Ranking ranking) const {
    const auto row = std::ranges::find(_level, ranking, &RelationshipLevel::Requirement);
    if (row == _level.end()) throw std::out_of_range("Couldn't find Ranking " + ToString(ranking));
    return row->RelationshipChange();
}

// The thresholds and `k` are fractions, scaled here to 100. With perfect 0.9, `k` 0.6 and worst
// 0.3, the minimums from A to F are 90, 75, 60, 50, 40 and 30: B lies halfway between A and C,
// while D and E split the way from C to F into thirds.
AirlineRelationshipInfo::Scale AirlineRelationshipInfo::GenerateRankings(float k, const Airline& airline) {
    const float perfect = airline.PerfectContractThreshold();
    const float worst = airline.WorstRankingThreshold();
    return {
        {Ranking::A, perfect * 100},
        {Ranking::B, (perfect + k) * 100 * 0.5F},
        {Ranking::C, k * 100},
        {Ranking::D, (worst + (k - worst) * 0.6667F) * 100},
        {Ranking::E, (worst + (k - worst) * 0.3333F) * 100},
        {Ranking::F, worst * 100},
    };
}

// A larger `k` lowers the steps from E to B, so the same delay can earn a worse grade. With `k`
// 0.6 and an offset of 0, the minimums are F 4500, E 3600, D 2700, C 1800, B 1080, A 300 and A+ 0.
AirlineRelationshipInfo::Scale AirlineRelationshipInfo::GenerateRankingsForTardiness(float k) const {
    return {
        {Ranking::F, kWorstDelay},
        {Ranking::E, (1 - k / 3) * kWorstDelay},
        {Ranking::D, (1 - 2 * (k / 3)) * kWorstDelay},
        {Ranking::C, (_kRelationshipOffsetTimeliness - k + 1) * kWorstDelay},
        {Ranking::B, ((k + 0.92F) * -0.5F + 1) * kWorstDelay},
        {Ranking::A, 300},
        {Ranking::APlus, 0},
    };
}

// The first match wins, so the steps must run from the highest minimum to the lowest. A value
// below them all takes the last grade: F for a score, A+ for a negative delay.
Ranking AirlineRelationshipInfo::GetRankingByValue(float value, const Scale& scale) {
    const auto reached =
        std::ranges::find_if(scale, [&](const RankingByFloats& step) { return value >= step.MinValue; });
    return reached == scale.end() ? scale.at(scale.size() - 1).Ranking : reached->Ranking;
}

Ranking AirlineRelationshipInfo::GetRankingByTardiness(float tardiness, bool cancelled, float k) const {
    return cancelled ? Ranking::F : GetRankingByValue(tardiness, GenerateRankingsForTardiness(k));
}

float AirlineRelationshipInfo::GetRankingMinimumValueForRanking(float k, Ranking ranking, const Airline& airline) {
    for (const RankingByFloats& step : GenerateRankings(k, airline)) {
        if (step.Ranking == ranking) return step.MinValue;
    }
    Log::Error("No ranking found!!");
    return 0;
}

// Gives the shortest delay that earns the grade. The index counts back from F, so the enum must
// run from A+ to F without gaps, in the reverse order of the scale.
float AirlineRelationshipInfo::GetTimelinessByRanking(float k, Ranking ranking) const {
    return GenerateRankingsForTardiness(k).at(static_cast<int>(Ranking::F) - static_cast<int>(ranking)).MinValue;
}

// The relationship is clamped first: with limits of 0 and 100, 130 is looked up as 100. If no band
// holds the value, the band with the highest maximum is used.
int AirlineRelationshipInfo::GetRelationshipChangeByMatrix(float relationship, Ranking ranking,
                                                           const Matrices& matrices) const {
    const float value =
        std::clamp(relationship, static_cast<float>(_minRelationship), static_cast<float>(_maxRelationship));
    for (const RelationshipMatrix& band : matrices) {
        if (band.IsWithinBounds(value)) return band.GetRelationshipByRanking(ranking);
    }
    Log::Error(fmt::format("Couldn't find bounds for relationship level {}", value));
    const auto highest = std::ranges::max_element(matrices, {}, &RelationshipMatrix::MaxRelationship);
    return matrices.at(highest - matrices.begin()).GetRelationshipByRanking(ranking);
}

void AirlineRelationshipInfo::CheckContent(ContentCheck& check) const {
    CheckBands(_comfortMatrix, Ranking::A, check.InField("_comfortMatrix"));
    CheckBands(_mandatoryCompletionMatrix, Ranking::A, check.InField("_mandatoryCompletionMatrix"));
    CheckBands(_mandatoryServicesMatrix, Ranking::A, check.InField("_mandatoryServicesMatrix"));
    // Only delays can be graded A+, so only these bands must have a row for it.
    CheckBands(_timelinessMatrix, Ranking::APlus, check.InField("_timelinessMatrix"));
}

}  // namespace paxhaven
