/*
 * Groups the experience, currencies and buildables that are granted together, and keeps one
 * collected flag for the group beside the flag of each reward. Rewards enter through
 * SetExperience, AddCurrency and AddBuildable, which stamp them with the collection's id.
 * Generators, copies and saved rows all go through these setters, and Collect then grants what is
 * held.
 */
#include "economy/rewards/reward_collection.h"

#include "app/config/buildables/buildable_configuration.h"
#include "economy/rewards/reward_generators.h"
#include "economy/wallet/currency_behaviour.h"
#include "economy/wallet/currency_info.h"
#include "save/tables/reward_table.h"

namespace paxhaven {

REFLECT(RewardCollection, OPTIONAL(_experience), _currencies, _buildables);

namespace {

// RestoreData fills in the kind's own data, so a default-constructed reward is enough to start
// from.
template <class Kind>
Ptr<Kind> Restored(const RewardRow& row) {
    const auto reward = Make<Kind>();
    reward->Restore(row);
    return reward;
}

}  // namespace

RewardCollection::RewardCollection(std::string id) : _id(std::move(id)) {
    SetExperience(Make<ExperienceReward>());
}

void RewardCollection::SetExperience(const Ptr<ExperienceReward>& reward) {
    reward->CollectionId = _id;
    _experience = reward;
}

void RewardCollection::AddCurrency(const Ptr<CurrencyReward>& reward) {
    reward->CollectionId = _id;
    _currencies.push_back(reward);
}

void RewardCollection::AddCurrencies(const std::vector<Ptr<CurrencyReward>>& rewards) {
    for (const Ptr<CurrencyReward>& reward : rewards) {
        // AddCurrency does no such check, so rows from a save and multiplied bonuses keep their
        // event tokens.
        if (reward->GetCurrencyInfo()->Type() != CurrencyType::Event || AreEventTokensEarned()) AddCurrency(reward);
    }
}

void RewardCollection::AddBuildable(const Ptr<BuildableReward>& reward) {
    reward->CollectionId = _id;
    _buildables.push_back(reward);
}

void RewardCollection::Randomize(const RewardCollectionGenerator& generator) {
    _currencies.clear();
    _buildables.clear();
    generator.Randomize(*this);
}

void RewardCollection::Copy(const RewardCollection& other) {
    // The contents are cleared before other is read, so other must be a different collection.
    _currencies.clear();
    _buildables.clear();
    SetExperience(other._experience ? other._experience->Copy().As<ExperienceReward>() : Make<ExperienceReward>());
    // Each copy passes the event filter again, so tokens in other are left out once their event
    // has ended.
    for (const Ptr<CurrencyReward>& reward : other._currencies) AddCurrencies({reward->Copy().As<CurrencyReward>()});
    for (const Ptr<BuildableReward>& reward : other._buildables) AddBuildable(reward->Copy().As<BuildableReward>());
}

void RewardCollection::Restore(const std::vector<RewardRow>& currencies, const std::vector<RewardRow>& buildables) {
    IsCollected.SetValue(RestoreParts(currencies, buildables));
}

void RewardCollection::Restore(const RewardRow& experience, const std::vector<RewardRow>& currencies,
                               const std::vector<RewardRow>& buildables) {
    // A collection without experience ignores the row, both here and in the flag below.
    if (_experience) _experience->Restore(experience);
    IsCollected.SetValue(RestoreParts(currencies, buildables) && (!_experience || experience.Collected));
}

bool RewardCollection::RestoreParts(const std::vector<RewardRow>& currencies,
                                    const std::vector<RewardRow>& buildables) {
    for (const RewardRow& row : currencies) AddCurrency(Restored<CurrencyReward>(row));
    for (const RewardRow& row : buildables) AddBuildable(Restored<BuildableReward>(row));
    const auto isCollected = [](const auto& reward) { return reward->IsCollected.Value(); };
    // The check covers the whole lists, including rewards held before the call. Empty lists count
    // as collected.
    return std::ranges::all_of(_currencies, isCollected) && std::ranges::all_of(_buildables, isCollected);
}

void RewardCollection::Collect() {
    // Experience of 0 is skipped, and its own flag then stays unset although the collection's is
    // set.
    if (_experience && _experience->Amount() > 0) _experience->Collect(RewardOrigin::Mission);
    for (const Ptr<CurrencyReward>& reward : _currencies) reward->Collect(RewardOrigin::Mission);
    for (const Ptr<BuildableReward>& reward : _buildables) reward->Collect(RewardOrigin::Mission);
    IsCollected.SetValue(true);
}

ContractBonusRewardCollection ContractBonusRewardCollection::Multiplied(float factor) const {
    // With a factor of 1.5, an amount of 5 gives 7.5 and becomes 8; with 0.5 it gives 2.5 and
    // becomes 2.
    const auto times = [&](const Reward& reward) { return RoundToInt(static_cast<float>(reward.Amount()) * factor); };
    ContractBonusRewardCollection result;
    result.SetExperience(Make<ExperienceReward>(Experience() ? times(*Experience()) : 0));
    for (const Ptr<CurrencyReward>& reward : Currencies())
        result.AddCurrency(Make<CurrencyReward>(times(*reward), reward->GetCurrencyInfo()));
    return result;
}

}  // namespace paxhaven
