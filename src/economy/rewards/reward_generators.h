#pragma once

#include "economy/rewards/rewards.h"

namespace paxhaven {

/// Draws from the minimum up to but not including the maximum, and cuts the draw to a multiple of the rounding.
class LongRandomizer {
    REFLECTED(LongRandomizer);

public:
    std::int64_t Randomize() const;

private:
    std::int64_t _minValue = 0;
    std::int64_t _maxValue = 0;
    std::int64_t _rounding = 0;
};

class CurrencyRewardGenerator {
    REFLECTED(CurrencyRewardGenerator);

public:
    Ptr<CurrencyReward> Randomize() const { return Make<CurrencyReward>(_amount.Randomize(), _currency); }

private:
    Ref<CurrencyInfo> _currency;
    LongRandomizer _amount;
};

class ExperienceRewardGenerator {
    REFLECTED(ExperienceRewardGenerator);

public:
    Ptr<ExperienceReward> Randomize() const;

private:
    LongRandomizer _amount;
};

class RewardCollection;

class RewardCollectionGenerator {
    REFLECTED(RewardCollectionGenerator);

public:
    /// Replaces the collection's experience, and adds to its currencies.
    void Randomize(RewardCollection& collection) const;

private:
    ExperienceRewardGenerator _experienceRewardGenerator;
    std::vector<CurrencyRewardGenerator> _currencyRewardGenerators;
};

}  // namespace paxhaven
