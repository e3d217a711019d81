#pragma once

#include "airlines/contracts/contract_status.h"

namespace paxhaven {

/// The formulas of scoring, on plain numbers.
namespace ScoreComputing {

/// Each wear is from 0 to 1.
int CalculateComfort(float taxiwayWear, float rampWear, float runwayWear, int maxScore);

/// Both reach their far end at a tenth of the influence. The penalty starts at its maximum.
double PenaltyFactor(float penaltyFactor, float penaltyFactorMax, float relationshipInfluence, int currentRelationship);
double SatisfactionFactor(float satisfactionFactor, float satisfactionFactorMax, float relationshipInfluence,
                          int currentRelationship);

/// A score of `scoreMax * kSatisfaction` is just Average.
ContractStatus GetContractStatus(float perfectContractThreshold, float flightBarometer, float scoreAverage,
                                 int scoreMax, double kSatisfaction);

}  // namespace ScoreComputing

}  // namespace paxhaven
