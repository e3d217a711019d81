#pragma once

#include "economy/rewards/rewards.h"

namespace paxhaven {

class RewardCollectionGenerator;

/// The rewards that one event grants together. Each reward that is added takes the collection's id.
class RewardCollection {
    REFLECTED(RewardCollection);

public:
    /// Empty only when content gives none.
    const Ptr<ExperienceReward>& Experience() const { return _experience; }
    const std::vector<Ptr<CurrencyReward>>& Currencies() const { return _currencies; }
    const std::vector<Ptr<BuildableReward>>& Buildables() const { return _buildables; }
    const std::string& Id() const { return _id; }

    void SetExperience(const Ptr<ExperienceReward>& reward);
    void AddCurrency(const Ptr<CurrencyReward>& reward);
    /// Drops event tokens unless their event is running.
    void AddCurrencies(const std::vector<Ptr<CurrencyReward>>& rewards);
    void AddBuildable(const Ptr<BuildableReward>& reward);
    void RemoveCurrency(const Ptr<CurrencyReward>& reward) { std::erase(_currencies, reward); }
    void RemoveBuildable(const Ptr<BuildableReward>& reward) { std::erase(_buildables, reward); }

    /// These two replace the contents, and leave IsCollected as it is.
    void Randomize(const RewardCollectionGenerator& generator);
    void Copy(const RewardCollection& other);

    /// These two add to what it holds. It is then collected if all that they cover is.
    void Restore(const std::vector<RewardRow>& currencies, const std::vector<RewardRow>& buildables);
    void Restore(const RewardRow& experience, const std::vector<RewardRow>& currencies,
                 const std::vector<RewardRow>& buildables);

    /// Grants everything as a mission's reward, each time: ask IsCollected first.
    void Collect();

    ReactiveProperty<bool> IsCollected;

protected:
    RewardCollection() = default;
    explicit RewardCollection(std::string id);

private:
    /// Whether all currencies and buildables are collected afterwards.
    bool RestoreParts(const std::vector<RewardRow>& currencies, const std::vector<RewardRow>& buildables);

    std::string _id;
    Ptr<ExperienceReward> _experience;
    std::vector<Ptr<CurrencyReward>> _currencies;
    std::vector<Ptr<BuildableReward>> _buildables;
};

class MissionRewardCollection final : public RewardCollection {
public:
    MissionRewardCollection() = default;
    explicit MissionRewardCollection(std::string id) : RewardCollection(std::move(id)) {}
};

/// One airport's daily chest.
class MissionPoolRewardCollection final : public RewardCollection {
public:
    MissionPoolRewardCollection(std::string id, int airportId)
        : RewardCollection(std::move(id)), _airportId(airportId) {}

    int AirportId() const { return _airportId; }

private:
    int _airportId;
};

/// What a perfect contract earns.
class ContractBonusRewardCollection final : public RewardCollection {
public:
    ContractBonusRewardCollection() = default;
    explicit ContractBonusRewardCollection(std::string id) : RewardCollection(std::move(id)) {}

    /// Its own experience and currencies, event tokens included, each multiplied and rounded with halves to even.
    ContractBonusRewardCollection Multiplied(float factor) const;
};

}  // namespace paxhaven
