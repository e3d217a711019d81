#pragma once

#include "economy/wallet/player_level_settings.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

struct PlayerProgressRow;

/// Why experience is granted.
ENUM(LevelingOperation, Any, BuildableConstructed, AirlineUnlocked, AirlineFirstContract, AirlineContractCompleted,
     AirlineRelationshipThresholdReached, MissionPoolCompleted, MissionCompleted);

/// The player's level and experience, which all airports share. A new level's rewards are not collected here: the
/// level-up popup does that.
class PlayerLevelManager final : public BehaviourSingleton<PlayerLevelManager> {
    REFLECTED(PlayerLevelManager, BehaviourSingleton);

public:
    static constexpr std::string_view LevelUpEvent = "level_up";
    /// The game seconds played since the game began, sent with each new level.
    static constexpr std::string_view TimeTycoonSpentParam = "time_tycoon_spent";

    const Ref<PlayerLevelSettings>& Settings() const { return _settings; }
    int CurrentLevel() const { return _currentLevel.Value(); }
    std::int64_t CurrentExperience() const { return _currentExperience.Value(); }
    const ReadOnlyReactiveProperty<int>& ObserverLevel() const { return _currentLevel; }
    const ReadOnlyReactiveProperty<std::int64_t>& ObserverXp() const { return _currentExperience; }

    bool IsPlayerMaxLevel() const { return CurrentLevel() == _settings->MaxLevel(); }
    bool ShouldApplyDailyCost() const { return CurrentLevel() >= _settings->MinLevelForDailyCost(); }
    std::int64_t GetNextLevelRequiredExperience() const { return _settings->GetXpFromLevel(CurrentLevel() + 1); }
    float GetCurrentLevelProgressRatio() const {
        return _settings->GetLevelProgressRatio(CurrentLevel(), CurrentExperience());
    }

    /// For a new game.
    void Initialize();
    /// Gives what was granted, which stops at the greatest experience.
    std::int64_t GrantExperience(std::int64_t experience, LevelingOperation operation = LevelingOperation::Any);
    /// The level never falls, and a jump of several levels is one change.
    void SetExperience(std::int64_t experience, bool logLevelUpEvent);

    /// These two are null for a level that gives none.
    const PlayerLevelRewardItem* GetCurrencyRewards(int level) const {
        return _settings->CurrencyRewards()->GetRewards(level);
    }
    const PlayerLevelWorkerRewardItem* GetWorkerRewards(int level) const {
        return _settings->WorkerRewards()->GetRewards(level);
    }
    /// Both levels are included.
    void CollectRewards(int min, int max) const;

    PlayerProgressRow Save() const;
    /// If the thresholds have changed since the save, the player keeps their level and their progress in it.
    void Restore(const PlayerProgressRow& row);

private:
    std::int64_t RecalculateXp(int level, float ratio) const;

    Ref<PlayerLevelSettings> _settings;
    ReactiveProperty<std::int64_t> _currentExperience;
    ReactiveProperty<int> _currentLevel{1};
};

}  // namespace paxhaven
