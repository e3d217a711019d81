/*
 * Holds the arithmetic behind comfort points, the two relationship-driven factors and the final
 * choice of a status. The functions keep no state and depend on their arguments alone.
 */
#include "airlines/scoring/score_computing.h"

#include "engine/core/math.h"

namespace paxhaven {

namespace {

float Influence(float relationshipInfluence, int relationship) {
    // An influence of 1000 gives 0.5 at a relationship of 50 and 1 at 100. The influence must not
    // be 0.
    return static_cast<float>(relationship) / (relationshipInfluence / 10);
}

}  // namespace

int ScoreComputing::CalculateComfort(float taxiwayWear, float rampWear, float runwayWear, int maxScore) {
    return RoundToInt(((taxiwayWear + rampWear + runwayWear) / -3 + 1) * static_cast<float>(maxScore));
}

double ScoreComputing::PenaltyFactor(float penaltyFactor, float penaltyFactorMax, float relationshipInfluence,
                                     int currentRelationship) {
    // The maximum comes first here, so the penalty falls as the relationship grows, while the
    // satisfaction factor rises.
    return Lerp(penaltyFactorMax, penaltyFactor, Influence(relationshipInfluence, currentRelationship));
}

double ScoreComputing::SatisfactionFactor(float satisfactionFactor, float satisfactionFactorMax,
                                          float relationshipInfluence, int currentRelationship) {
    return Lerp(satisfactionFactor, satisfactionFactorMax, Influence(relationshipInfluence, currentRelationship));
}

ContractStatus ScoreComputing::GetContractStatus(float perfectContractThreshold, float flightBarometer,
                                                 float scoreAverage, int scoreMax, double kSatisfaction) {
    const double target = scoreMax * kSatisfaction;
    // For a maximum of 100 and a factor of 0.6 the target is 60: up to 45 is VeryPoor, below 60
    // Poor.
    if (flightBarometer < 0 || scoreAverage / target <= 0.75) return ContractStatus::VeryPoor;
    if (scoreAverage / target < 1) return ContractStatus::Poor;
    // With that target the limits lie at 68, 80 and 90; 68 is already Good, and 80 still is.
    const auto threshold = [&](double share) { return target + (scoreMax - target) * share; };
    if (scoreAverage < threshold(0.2)) return ContractStatus::Average;
    if (scoreAverage <= threshold(0.5)) return ContractStatus::Good;
    if (scoreAverage <= threshold(0.75)) return ContractStatus::VeryGood;
    return scoreAverage < threshold(perfectContractThreshold) ? ContractStatus::Excellent : ContractStatus::Perfect;
}

}  // namespace paxhaven
