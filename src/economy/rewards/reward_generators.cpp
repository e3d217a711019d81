/*
 * Draws random amounts within the limits set by content and makes experience and currency rewards
 * of them for a collection.
 */
#include "economy/rewards/reward_generators.h"

#include "economy/rewards/reward_collection.h"
#include "economy/wallet/currency_info.h"
#include "engine/core/random.h"

namespace paxhaven {

REFLECT(LongRandomizer, _minValue, _maxValue, _rounding);
REFLECT(CurrencyRewardGenerator, _currency, _amount);
REFLECT(ExperienceRewardGenerator, _amount);
REFLECT(RewardCollectionGenerator, _experienceRewardGenerator, _currencyRewardGenerators);

std::int64_t LongRandomizer::Randomize() const {
    std::int64_t value = _minValue;
    // The modulo keeps the offset below the width of the range; equal or reversed limits give the
    // minimum.
    if (_maxValue > _minValue) value += Random::Shared().NextBits() % static_cast<std::uint64_t>(_maxValue - _minValue);
    // Integer division cuts toward zero: with a rounding of 25, 187 becomes 175, and a minimum of
    // 110 can come out as 100. A rounding of 0 skips the division.
    return _rounding == 0 ? value : value / _rounding * _rounding;
}

Ptr<ExperienceReward> ExperienceRewardGenerator::Randomize() const {
    return Make<ExperienceReward>(ToInt(static_cast<double>(_amount.Randomize())));
}

void RewardCollectionGenerator::Randomize(RewardCollection& collection) const {
    collection.SetExperience(_experienceRewardGenerator.Randomize());
    for (const CurrencyRewardGenerator& generator : _currencyRewardGenerators)
        collection.AddCurrencies({generator.Randomize()});
}

}  // namespace paxhaven
