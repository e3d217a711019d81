/*
 * Checks the score configs and works out the most points a contract can earn, leaving out the
 * service points when it has no services.
 */
#include "app/config/airlines/contract_score_info.h"
#include "airlines/contracts/contract_info.h"

namespace paxhaven {

REFLECT(ContractScoreInfo, _relationshipEffect);
REFLECT(ObjectiveComputerInfo, _objectiveCompletionScore);
REFLECT(ServiceComputerInfo, _serviceCompletionScore);
REFLECT(ComfortComputerInfo, _comfortCompletionScore, _equipmentTypes, _wearAdjustment);
REFLECT(TimelinessComputerInfo, _landingScore, _parkingScore, _takeOffScore, _paxOutScore, _checkInScore,
        _securityScore, _boardingScore, _maxLandingTime, _maxParkingTime, _maxTakeoffTime);
REFLECT(FlightPenaltyInfo, _objectiveComputerInfo, _serviceComputerInfo, _timelinessComputerInfo, _comfortComputerInfo,
        _dangerValue, _warningValue, _unsatisfyingValue, _needsToBeImprovedValue);
REFLECT(MasterContractScoreInfo, _contractCompletionScore, _serviceComputer);

void ComfortComputerInfo::CheckContent(ContentCheck& check) const {
    // PartialMaxScore() divides by this count.
    check.Require(_equipmentTypes > 0, "_equipmentTypes must be positive");
}

void TimelinessComputerInfo::CheckContent(ContentCheck& check) const {
    // The smallest of the three stands for all, so a single zero or negative delay fails.
    check.Require(std::min({_maxLandingTime, _maxParkingTime, _maxTakeoffTime}) > 0, "the delays must be positive");
}

void FlightPenaltyInfo::CheckContent(ContentCheck& check) const {
    // The default of 0 fails, so a flight's config has to set this.
    check.Require(RelationshipEffect() > 0, "_relationshipEffect must be positive");
}

// If the four parts give 400, 200 for services, 300 and 100, the maximum is 1000, or 800 without
// services.
int FlightPenaltyInfo::MaxScoreByContract(const ContractInfo& contract) const {
    return MaxScore() - (contract.HasServices() ? 0 : ServiceCompletionScore());
}

// The total here is a set figure, not a sum of parts, so it has to include the service points
// already: 2000 with 500 for services leaves 1500.
int MasterContractScoreInfo::MaxScoreByContract(const ContractInfo& contract) const {
    return MaxScore() - (contract.HasServices() ? 0 : _serviceComputer->MaxScore());
}

}  // namespace paxhaven
