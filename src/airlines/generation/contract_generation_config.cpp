/*
 * Ties the fields of the contract settings types to the keys they are stored under, and answers
 * the lookups that depend on haul type, slot time or relationship. The haul lookups pair up a
 * minimum and a maximum and let one shared helper pick the pair. The caller then scales it with
 * FactorRange::Of. Values that match no known case are logged and give zeros, so a caller gets a
 * number in every case.
 */
#include "airlines/generation/contract_generation_config.h"

#include "airlines/contracts/contract_info.h"
#include "app/config/aircraft/service.h"
#include "economy/rewards/contract_bonus_reward_settings.h"
#include "economy/wallet/currency_info.h"
#include "engine/core/log.h"

namespace paxhaven {

// KEY gives the stored name by hand because these public members do not carry the underscored name
// that the content uses.
REFLECT(ContractServiceProbabilitiesHaulType, KEY(HaulType, "_haulType"), KEY(BaseServiceChance, "_baseServiceChance"),
        KEY(ServiceChanceIncreasePerRelationship, "_serviceChanceIncreasePerRelationship"));
REFLECT(ContractServiceProbabilities, KEY(Service, "_service"), KEY(Probabilities, "_probabilities"));
REFLECT(ContractGenerationConfig, OPTIONAL(_testingContract), _contractGenerationTimerInMinutes,
        _contractsToGenerateOnGameStart, _contractsToGenerate, _contractsToGenerateOnAirlineUnlock,
        _contractsToGenerateOnAircraftUnlock, _regularFactorOnTakeoffAndPax, _regularFactorOnSigningReward,
        _charterFactorOnTakeoffAndPax, _charterFactorOnSigningReward, _eamFactorOnTakeoffAndPax,
        _amFactorOnTakeoffAndPax, _anFactorOnTakeoffAndPax, _pmFactorOnTakeoffAndPax, _allFactorOnTakeoffAndPax,
        _minimumRefuelFactorOnSH, _maximumRefuelFactorOnSH, _minimumRefuelFactorOnMH, _maximumRefuelFactorOnMH,
        _minimumRefuelFactorOnLH, _maximumRefuelFactorOnLH, _refuelPriceFactor, _minimumCateringFactor,
        _maximumCateringFactor, _mealBuyPrice, _mealSellPrice, _serviceProbabilities, _minimumLuggageFactorOnSH,
        _maximumLuggageFactorOnSH, _minimumLuggageFactorOnMH, _maximumLuggageFactorOnMH, _minimumLuggageFactorOnLH,
        _maximumLuggageFactorOnLH, _luggagePrice, _minimumGiftFactorOnSH, _maximumGiftFactorOnSH,
        _minimumGiftFactorOnMH, _maximumGiftFactorOnMH, _minimumGiftFactorOnLH, _maximumGiftFactorOnLH,
        _giftCurrencyType, _giftPrice, _autoCleanPricePerUnit, _ownBeltLoadersPrerequisite,
        _ownStairTrucksContractPrerequisite, _ownPassportCheckpointContractPrerequisite);
REFLECT(ContractSettings, _refreshPrice, _bonusRewards, _initialSignedContractsLimit, _destinationResolutionDistance);

namespace {

// The three ranges share one type, so swapping two arguments compiles without complaint: keep them
// short, medium, long. Any other haul type gives an empty range, for which Of returns 0 whatever
// the amount.
FactorRange ForHaul(HaulType haul, FactorRange shortHaul, FactorRange mediumHaul, FactorRange longHaul) {
    if (haul == HaulType::ShortHaul) return shortHaul;
    if (haul == HaulType::MediumHaul) return mediumHaul;
    if (haul == HaulType::LongHaul) return longHaul;
    Log::Error("Could not find haultype!");
    return {};
}

}  // namespace

// Scales both ends by the amount and then interpolates, without rounding. With 0.5 to 1.0, an
// amount of 200 and t at 0.5, the ends are 100 and 200 and the result is 150.
float FactorRange::Of(int amount, float t) const {
    return Lerp(static_cast<float>(Minimum * amount), static_cast<float>(Maximum * amount), t);
}

double ContractGenerationConfig::GetSlotTimeFactorOnTakeoffAndPax(SlotTime slotTime) const {
    switch (slotTime) {
        case SlotTime::EAM: return _eamFactorOnTakeoffAndPax;
        case SlotTime::AM: return _amFactorOnTakeoffAndPax;
        case SlotTime::AN: return _anFactorOnTakeoffAndPax;
        case SlotTime::PM: return _pmFactorOnTakeoffAndPax;
        case SlotTime::ALL: return _allFactorOnTakeoffAndPax;
    }
    // Reached only by a value outside the enumerators above. The 0 is then used as a factor on the
    // payments for takeoffs and passengers.
    Log::Error("Could not find slottime!");
    return 0;
}

FactorRange ContractGenerationConfig::RefuelFactors(HaulType haul) const {
    return ForHaul(haul, {_minimumRefuelFactorOnSH, _maximumRefuelFactorOnSH},
                   {_minimumRefuelFactorOnMH, _maximumRefuelFactorOnMH},
                   {_minimumRefuelFactorOnLH, _maximumRefuelFactorOnLH});
}

FactorRange ContractGenerationConfig::LuggageFactors(HaulType haul) const {
    return ForHaul(haul, {_minimumLuggageFactorOnSH, _maximumLuggageFactorOnSH},
                   {_minimumLuggageFactorOnMH, _maximumLuggageFactorOnMH},
                   {_minimumLuggageFactorOnLH, _maximumLuggageFactorOnLH});
}

FactorRange ContractGenerationConfig::GiftFactors(HaulType haul) const {
    return ForHaul(haul, {_minimumGiftFactorOnSH, _maximumGiftFactorOnSH},
                   {_minimumGiftFactorOnMH, _maximumGiftFactorOnMH}, {_minimumGiftFactorOnLH, _maximumGiftFactorOnLH});
}

// An amount of 1 leaves the factors as they are: 0.5 to 1.5 at t = 0.25 gives 0.75 meals for each
// passenger.
float ContractGenerationConfig::MealsPerPax(float t) const {
    return FactorRange{_minimumCateringFactor, _maximumCateringFactor}.Of(1, t);
}

void ContractGenerationConfig::CheckContent(ContentCheck& check) const {
    // The field defaults to 0, so content that leaves the timer out fails this check too.
    check.Require(_contractGenerationTimerInMinutes > 0, "the time between two refreshes must be positive");
}

}  // namespace paxhaven
