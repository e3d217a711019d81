#pragma once

#include "app/config/aircraft/haul_type.h"
#include "app/config/airlines/contract_type.h"
#include "app/config/server_updatable_config.h"
#include "economy/wallet/currency_operation_info.h"
#include "economy/wallet/currency_type.h"
#include "engine/core/ptr.h"

namespace paxhaven {

class ContractBonusRewardSettings;
class ContractInfo;
class ContractPrerequisite;
class Service;

struct ContractServiceProbabilitiesHaulType {
    REFLECTED(ContractServiceProbabilitiesHaulType);

    paxhaven::HaulType HaulType{};
    /// Up to the airline's minimum relationship for the service, and then for each point above it.
    double BaseServiceChance = 0;
    double ServiceChanceIncreasePerRelationship = 0;
};

/// How likely a contract is to ask for a service.
struct ContractServiceProbabilities {
    REFLECTED(ContractServiceProbabilities);

    Ref<paxhaven::Service> Service;
    std::vector<ContractServiceProbabilitiesHaulType> Probabilities;
};

/// A factor at the lowest relationship and at the highest.
struct FactorRange {
    /// That share of `amount`, at `t` of the way from the one to the other.
    float Of(int amount, float t) const;

    double Minimum = 0, Maximum = 0;
};

/// How many contracts one airport is offered, what they pay and ask for, and the prices of its services.
class ContractGenerationConfig final : public ServerUpdatableConfig {
    REFLECTED(ContractGenerationConfig, ServerUpdatableConfig);

public:
    const Ptr<ContractInfo>& TestingContract() const { return _testingContract; }
    /// Real minutes, while the airport has no administrative building.
    float ContractsGenerationTimerInMinutes() const { return _contractGenerationTimerInMinutes; }
    int ContractsToGenerateOnGameStart() const { return _contractsToGenerateOnGameStart; }
    int ContractsToGenerate() const { return _contractsToGenerate; }
    /// These two are for each model.
    int ContractsToGenerateOnAirlineUnlock() const { return _contractsToGenerateOnAirlineUnlock; }
    int ContractsToGenerateOnAircraftUnlock() const { return _contractsToGenerateOnAircraftUnlock; }

    double GetContractTypeFactorOnTakeoffAndPax(bool isRegular) const {
        return isRegular ? _regularFactorOnTakeoffAndPax : _charterFactorOnTakeoffAndPax;
    }
    double GetContractTypeFactorOnSigningReward(bool isRegular) const {
        return isRegular ? _regularFactorOnSigningReward : _charterFactorOnSigningReward;
    }
    double GetSlotTimeFactorOnTakeoffAndPax(SlotTime slotTime) const;

    /// A share of the tank, then bags and gifts for each passenger. General aviation gives zeros and a logged error.
    FactorRange RefuelFactors(HaulType haul) const;
    FactorRange LuggageFactors(HaulType haul) const;
    FactorRange GiftFactors(HaulType haul) const;
    /// For each passenger, at `t` of the way from the lowest relationship to the highest.
    float MealsPerPax(float t) const;

    double RefuelPriceFactor() const { return _refuelPriceFactor; }
    int MealBuyPrice() const { return _mealBuyPrice; }
    int MealSellPrice() const { return _mealSellPrice; }
    int CateringBenefitsPerMeal() const { return _mealSellPrice - _mealBuyPrice; }
    int LuggagePrice() const { return _luggagePrice; }
    CurrencyType GiftCurrencyType() const { return _giftCurrencyType; }
    int GiftPrice() const { return _giftPrice; }
    int AutoCleanPricePerUnit() const { return _autoCleanPricePerUnit; }

    const std::vector<ContractServiceProbabilities>& ServiceProbabilities() const { return _serviceProbabilities; }
    const Ref<ContractPrerequisite>& OwnBeltLoadersPrerequisite() const { return _ownBeltLoadersPrerequisite; }
    const Ref<ContractPrerequisite>& OwnStairTrucksContractPrerequisite() const {
        return _ownStairTrucksContractPrerequisite;
    }
    const Ref<ContractPrerequisite>& OwnPassportCheckpointContractPrerequisite() const {
        return _ownPassportCheckpointContractPrerequisite;
    }

private:
    void CheckContent(ContentCheck& check) const override;

    Ptr<ContractInfo> _testingContract;
    float _contractGenerationTimerInMinutes = 0;
    int _contractsToGenerateOnGameStart = 0, _contractsToGenerate = 0;
    int _contractsToGenerateOnAirlineUnlock = 0, _contractsToGenerateOnAircraftUnlock = 0;
    double _regularFactorOnTakeoffAndPax = 0, _regularFactorOnSigningReward = 0;
    double _charterFactorOnTakeoffAndPax = 0, _charterFactorOnSigningReward = 0;
    double _eamFactorOnTakeoffAndPax = 0, _amFactorOnTakeoffAndPax = 0, _anFactorOnTakeoffAndPax = 0;
    double _pmFactorOnTakeoffAndPax = 0, _allFactorOnTakeoffAndPax = 0;
    double _minimumRefuelFactorOnSH = 0, _maximumRefuelFactorOnSH = 0;
    double _minimumRefuelFactorOnMH = 0, _maximumRefuelFactorOnMH = 0;
    double _minimumRefuelFactorOnLH = 0, _maximumRefuelFactorOnLH = 0;
    double _refuelPriceFactor = 0;
    double _minimumCateringFactor = 0, _maximumCateringFactor = 0;
    int _mealBuyPrice = 0, _mealSellPrice = 0;
    std::vector<ContractServiceProbabilities> _serviceProbabilities;
    double _minimumLuggageFactorOnSH = 0, _maximumLuggageFactorOnSH = 0;
    double _minimumLuggageFactorOnMH = 0, _maximumLuggageFactorOnMH = 0;
    double _minimumLuggageFactorOnLH = 0, _maximumLuggageFactorOnLH = 0;
    int _luggagePrice = 0;
    double _minimumGiftFactorOnSH = 0, _maximumGiftFactorOnSH = 0;
    double _minimumGiftFactorOnMH = 0, _maximumGiftFactorOnMH = 0;
    double _minimumGiftFactorOnLH = 0, _maximumGiftFactorOnLH = 0;
    CurrencyType _giftCurrencyType{};
    int _giftPrice = 0;
    int _autoCleanPricePerUnit = 0;
    Ref<ContractPrerequisite> _ownBeltLoadersPrerequisite, _ownStairTrucksContractPrerequisite;
    Ref<ContractPrerequisite> _ownPassportCheckpointContractPrerequisite;
};

class ContractSettings final : public Asset {
    REFLECTED(ContractSettings, Asset);

public:
    const CurrencyOperationInfo& RefreshPrice() const { return _refreshPrice; }
    const Ref<ContractBonusRewardSettings>& BonusRewards() const { return _bonusRewards; }
    /// While the airport has no administrative building.
    int InitialSignedContractLimit() const { return _initialSignedContractsLimit; }
    /// Kilometres around the airport in which a contract's cities are preferred.
    int DestinationResolutionDistance() const { return _destinationResolutionDistance; }

private:
    CurrencyOperationInfo _refreshPrice;
    Ref<ContractBonusRewardSettings> _bonusRewards;
    int _initialSignedContractsLimit = 9;
    int _destinationResolutionDistance = 5000;
};

}  // namespace paxhaven
