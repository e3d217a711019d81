/*
 * Converts between results and grades in two directions. One group grades a contract's measured
 * results, scaling the demands by a satisfaction factor that comes from the airline and the
 * relationship before the contract. The other starts from a relationship value and searches the
 * relationship matrices for the grade it demands. The functions keep no state of their own.
 */
#include "airlines/contracts/performance_utils.h"

#include "airlines/contracts/player_contract_row.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/score_computers.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_relationship_info.h"

namespace paxhaven {

namespace PerformanceUtils {

float GetCurrentSatisfactoryFactor(const PlayerContractRow& contract) {
    return static_cast<float>(
        AirlineExtensions::CalculateSatisfactionFactor(*contract.GetAirline(), contract.PreviousRelationship()));
}

float GetCurrentPenaltyFactor(const PlayerContractRow& contract) {
    return static_cast<float>(
        AirlineExtensions::CalculatePenaltyFactor(*contract.GetAirline(), contract.PreviousRelationship()));
}

Ranking FromObjectiveCompletion(float completion, const PlayerContractRow& contract) {
    return AirlineRelationshipInfo::GetRankingByCompletion(completion, GetCurrentSatisfactoryFactor(contract),
                                                           *contract.GetAirline());
}

Ranking FromServiceAverage(float average, const PlayerContractRow& contract) {
    return AirlineRelationshipInfo::GetRankingByService(average, GetCurrentSatisfactoryFactor(contract),
                                                        *contract.GetAirline());
}

// Unlike the two gradings above, this one lowers the factor by the configured wear adjustment
// first: a factor of 1.0 with an adjustment of 0.2 is graded with 0.8.
Ranking FromComfortResults(float results, const PlayerContractRow& contract) {
    const float k =
        GetCurrentSatisfactoryFactor(contract) - ComfortScoreComputer::Instance()->Config().WearAdjustment();
    return AirlineRelationshipInfo::GetRankingByWear(results, k, *contract.GetAirline());
}

Ranking FromTimelinessResults(float delays, bool isCancelled, const PlayerContractRow& contract) {
    return PlayerAirlineManager::RelationshipInfo().GetRankingByTardiness(delays, isCancelled,
                                                                          GetCurrentSatisfactoryFactor(contract));
}

// Looks for the step where the relationship change falls below 1. With A at 3, B at 1 and C at 0
// the answer is B. A gain of 0.5 does not count as earning. F is also the result when no band fits
// or when no such step exists.
Ranking GetMinimumRequiredRanking(int relationship, const std::vector<RelationshipMatrix>& matrix) {
    for (const RelationshipMatrix& band : matrix) {
        if (!band.IsWithinBounds(static_cast<float>(relationship))) continue;
        for (const Ranking ranking : {Ranking::A, Ranking::B, Ranking::C, Ranking::D, Ranking::E}) {
            // Relies on the values of Ranking running from A to F without gaps, each worse grade
            // being one higher.
            const auto worse = static_cast<Ranking>(static_cast<int>(ranking) + 1);
            if (band.GetRelationshipByRanking(ranking) >= 1 && band.GetRelationshipByRanking(worse) < 1) return ranking;
        }
    }
    return Ranking::F;
}

Ranking GetMinimumRequiredObjectiveRanking(int relationship) {
    return GetMinimumRequiredRanking(relationship, PlayerAirlineManager::RelationshipInfo().ObjectiveMatrix());
}

Ranking GetMinimumRequiredServiceRanking(int relationship) {
    return GetMinimumRequiredRanking(relationship, PlayerAirlineManager::RelationshipInfo().ServicesMatrix());
}

Ranking GetMinimumRequiredComfortRanking(int relationship) {
    return GetMinimumRequiredRanking(relationship, PlayerAirlineManager::RelationshipInfo().ComfortMatrix());
}

Ranking GetMinimumRequiredTimelinessRanking(int relationship) {
    return GetMinimumRequiredRanking(relationship, PlayerAirlineManager::RelationshipInfo().TimelinessMatrix());
}

// The minimum is the strictest because better grades have lower values: B, C, D and F give B. An
// area that yields F therefore never tightens the result.
Ranking GetMinimumRequiredRanking(int relationship) {
    return std::min({GetMinimumRequiredObjectiveRanking(relationship), GetMinimumRequiredServiceRanking(relationship),
                     GetMinimumRequiredComfortRanking(relationship),
                     GetMinimumRequiredTimelinessRanking(relationship)});
}

}  // namespace PerformanceUtils

}  // namespace paxhaven
