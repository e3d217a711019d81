#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/core/enum.h"
#include "engine/core/ptr.h"

namespace paxhaven {

class CurrencyReward;
class InsideWorkerReward;
class OutsideWorkerReward;

class PlayerLevelRewardItem {
    REFLECTED(PlayerLevelRewardItem);

public:
    int Level() const { return _level; }
    const std::vector<Ptr<CurrencyReward>>& CurrencyRewards() const { return _currencyRewards; }
    void Collect() const;

private:
    int _level = 0;
    std::vector<Ptr<CurrencyReward>> _currencyRewards;
};

class PlayerLevelWorkerRewardItem {
    REFLECTED(PlayerLevelWorkerRewardItem);

public:
    int Level() const { return _level; }
    /// Either may be empty.
    const Ptr<InsideWorkerReward>& InsideWorkerRewards() const { return _insideWorkerRewards; }
    const Ptr<OutsideWorkerReward>& OutsideWorkerRewards() const { return _outsideWorkerRewards; }
    void Collect() const;

private:
    int _level = 0;
    Ptr<InsideWorkerReward> _insideWorkerRewards;
    Ptr<OutsideWorkerReward> _outsideWorkerRewards;
};

class CurrencyLevelRewardTable final : public ServerUpdatableConfig {
    REFLECTED(CurrencyLevelRewardTable, ServerUpdatableConfig);

public:
    /// Null for a level that gives none.
    const PlayerLevelRewardItem* GetRewards(int level) const;

private:
    std::vector<PlayerLevelRewardItem> _currencies;
};

class WorkerLevelRewardTable final : public ServerUpdatableConfig {
    REFLECTED(WorkerLevelRewardTable, ServerUpdatableConfig);

public:
    /// Null for a level that gives none.
    const PlayerLevelWorkerRewardItem* GetRewards(int level) const;

private:
    std::vector<PlayerLevelWorkerRewardItem> _workers;
};

struct LevelThreshold {
    REFLECTED(LevelThreshold);

    int level = 0;
    /// All the experience that it takes to get there.
    int value = 0;
    /// What it takes from the level before. Only the passes of airlines give it.
    int increment = 0;
};

/// How the thresholds were written: each as its total, or as what it adds to the one before. Either way the level is
/// read from the totals.
ENUM(LevelThresholdMode, Fixed, Increment);

class PlayerLevelSettings final : public ServerUpdatableConfig {
    REFLECTED(PlayerLevelSettings, ServerUpdatableConfig);

public:
    int MinLevelForDailyCost() const { return _minLevelForDailyCost; }
    int MaxExperience() const { return _maxExperience; }
    int MaxLevel() const { return _maxLevel; }
    LevelThresholdMode ThresholdMode() const { return _levelThresholdMode; }
    const Ref<CurrencyLevelRewardTable>& CurrencyRewards() const { return _currencyRewards; }
    const Ref<WorkerLevelRewardTable>& WorkerRewards() const { return _workerRewards; }

    int GetLevelFromXP(std::int64_t experience) const;
    /// Where a level begins. Above the highest one it is MaxExperience.
    std::int64_t GetXpFromLevel(int level) const;
    /// 0 where the level begins and 1 where the next does; not clamped.
    float GetLevelProgressRatio(int level, std::int64_t experience) const;

private:
    void CheckContent(ContentCheck& check) const override;

    int _minLevelForDailyCost = 5;
    int _maxExperience = 0;
    int _maxLevel = 1;
    LevelThresholdMode _levelThresholdMode = LevelThresholdMode::Fixed;
    /// From level 2 on. The one after the highest level only closes it.
    std::vector<LevelThreshold> _levelThresholds;
    Ref<CurrencyLevelRewardTable> _currencyRewards;
    Ref<WorkerLevelRewardTable> _workerRewards;
};

}  // namespace paxhaven
