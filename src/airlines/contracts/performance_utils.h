#pragma once

#include <vector>
#include "save/tables/ranking.h"

namespace paxhaven {

struct PlayerContractRow;
class RelationshipMatrix;

/// Grades a contract's results, by the relationship as it was before the contract ended.
namespace PerformanceUtils {

float GetCurrentSatisfactoryFactor(const PlayerContractRow& contract);
float GetCurrentPenaltyFactor(const PlayerContractRow& contract);

/// These three take a value from 0 to 100.
Ranking FromObjectiveCompletion(float completion, const PlayerContractRow& contract);
Ranking FromServiceAverage(float average, const PlayerContractRow& contract);
Ranking FromComfortResults(float results, const PlayerContractRow& contract);
/// The mean delay, in seconds.
Ranking FromTimelinessResults(float delays, bool isCancelled, const PlayerContractRow& contract);

/// The worst grade that still earns relationship; F when there is none.
Ranking GetMinimumRequiredRanking(int relationship, const std::vector<RelationshipMatrix>& matrix);
Ranking GetMinimumRequiredObjectiveRanking(int relationship);
Ranking GetMinimumRequiredServiceRanking(int relationship);
Ranking GetMinimumRequiredComfortRanking(int relationship);
Ranking GetMinimumRequiredTimelinessRanking(int relationship);
/// The strictest of those four.
Ranking GetMinimumRequiredRanking(int relationship);

}  // namespace PerformanceUtils

}  // namespace paxhaven
