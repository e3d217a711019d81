#pragma once

#include "app/config/server_updatable_config.h"

namespace paxhaven {

class ContractInfo;

/// The most points that one part of a score can give.
class ContractScoreInfo : public ServerUpdatableConfig {
    REFLECTED(ContractScoreInfo, ServerUpdatableConfig);

public:
    /// The relationship at which a contract's minimum penalty score has fallen to zero.
    int RelationshipEffect() const { return _relationshipEffect; }

    virtual int MaxScore() const = 0;

private:
    int _relationshipEffect = 0;
};

class ObjectiveComputerInfo final : public ContractScoreInfo {
    REFLECTED(ObjectiveComputerInfo, ContractScoreInfo);

public:
    int MaxScore() const override { return _objectiveCompletionScore; }

private:
    int _objectiveCompletionScore = 0;
};

class ServiceComputerInfo final : public ContractScoreInfo {
    REFLECTED(ServiceComputerInfo, ContractScoreInfo);

public:
    int MaxScore() const override { return _serviceCompletionScore; }

private:
    int _serviceCompletionScore = 0;
};

class ComfortComputerInfo final : public ContractScoreInfo {
    REFLECTED(ComfortComputerInfo, ContractScoreInfo);

public:
    int MaxScore() const override { return _comfortCompletionScore; }
    /// How many kinds of equipment make up comfort by their wear.
    int EquipmentTypes() const { return _equipmentTypes; }
    float WearAdjustment() const { return _wearAdjustment; }

    /// The share of one kind of equipment.
    int PartialMaxScore() const {
        return RoundToInt(static_cast<float>(_comfortCompletionScore) / static_cast<float>(_equipmentTypes));
    }

private:
    void CheckContent(ContentCheck& check) const override;

    int _comfortCompletionScore = 0;
    int _equipmentTypes = 0;
    float _wearAdjustment = 0;
};

class TimelinessComputerInfo final : public ContractScoreInfo {
    REFLECTED(TimelinessComputerInfo, ContractScoreInfo);

public:
    int LandingScore() const { return _landingScore; }
    int ParkingScore() const { return _parkingScore; }
    int TakeOffScore() const { return _takeOffScore; }
    int PaxOutScore() const { return _paxOutScore; }
    int CheckInScore() const { return _checkInScore; }
    int SecurityScore() const { return _securityScore; }
    int BoardingScore() const { return _boardingScore; }
    /// These three are the delays at which the points reach zero.
    int MaxLandingTime() const { return _maxLandingTime; }
    int MaxParkingTime() const { return _maxParkingTime; }
    int MaxTakeoffTime() const { return _maxTakeoffTime; }

    int MaxScore() const override {
        return _landingScore + _parkingScore + _takeOffScore + _paxOutScore + _checkInScore + _securityScore +
               _boardingScore;
    }

private:
    void CheckContent(ContentCheck& check) const override;

    int _landingScore = 0;
    int _parkingScore = 0;
    int _takeOffScore = 0;
    int _paxOutScore = 0;
    int _checkInScore = 0;
    int _securityScore = 0;
    int _boardingScore = 0;
    int _maxLandingTime = 0;
    int _maxParkingTime = 0;
    int _maxTakeoffTime = 0;
};

/// The score of one flight.
class FlightPenaltyInfo final : public ContractScoreInfo {
    REFLECTED(FlightPenaltyInfo, ContractScoreInfo);

public:
    const Ref<ObjectiveComputerInfo>& GetObjectiveComputerInfo() const { return _objectiveComputerInfo; }
    const Ref<ServiceComputerInfo>& GetServiceComputerInfo() const { return _serviceComputerInfo; }
    const Ref<TimelinessComputerInfo>& GetTimelinessComputerInfo() const { return _timelinessComputerInfo; }
    const Ref<ComfortComputerInfo>& GetComfortComputerInfo() const { return _comfortComputerInfo; }
    /// These four are ratios of a failing contract's average flight score to its minimum penalty score.
    double DangerValue() const { return _dangerValue; }
    double WarningValue() const { return _warningValue; }
    double UnsatisfyingValue() const { return _unsatisfyingValue; }
    double NeedsToBeImprovedValue() const { return _needsToBeImprovedValue; }

    int ObjectiveCompletionScore() const { return _objectiveComputerInfo->MaxScore(); }
    int ServiceCompletionScore() const { return _serviceComputerInfo->MaxScore(); }
    int TimelinessScore() const { return _timelinessComputerInfo->MaxScore(); }
    int ComfortScore() const { return _comfortComputerInfo->MaxScore(); }
    int MaxScore() const override {
        return ObjectiveCompletionScore() + ServiceCompletionScore() + TimelinessScore() + ComfortScore();
    }
    /// Without the services, for a contract that has none.
    int MaxScoreByContract(const ContractInfo& contract) const;

private:
    void CheckContent(ContentCheck& check) const override;

    Ref<ObjectiveComputerInfo> _objectiveComputerInfo;
    Ref<ServiceComputerInfo> _serviceComputerInfo;
    Ref<TimelinessComputerInfo> _timelinessComputerInfo;
    Ref<ComfortComputerInfo> _comfortComputerInfo;
    double _dangerValue = 0;
    double _warningValue = 0;
    double _unsatisfyingValue = 0;
    double _needsToBeImprovedValue = 0;
};

/// The score of a whole contract.
class MasterContractScoreInfo final : public ContractScoreInfo {
    REFLECTED(MasterContractScoreInfo, ContractScoreInfo);

public:
    int MaxScore() const override { return _contractCompletionScore; }
    /// Without the services, for a contract that has none.
    int MaxScoreByContract(const ContractInfo& contract) const;

private:
    int _contractCompletionScore = 2000;
    Ref<ServiceComputerInfo> _serviceComputer;
};

}  // namespace paxhaven
