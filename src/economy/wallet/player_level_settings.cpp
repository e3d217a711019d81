/*
 * Answers what each level costs and what it gives. Levels and experience convert both ways through
 * one list of rising thresholds, and rewards are looked up by level in two separate tables.
 * CheckContent states the order and length of the list on which the conversions depend.
 */
#include "economy/wallet/player_level_settings.h"

#include "economy/rewards/rewards.h"

namespace paxhaven {

REFLECT(PlayerLevelRewardItem, _level, _currencyRewards);
REFLECT(PlayerLevelWorkerRewardItem, _level, OPTIONAL(_insideWorkerRewards), OPTIONAL(_outsideWorkerRewards));
REFLECT(CurrencyLevelRewardTable, _currencies);
REFLECT(WorkerLevelRewardTable, _workers);
REFLECT(LevelThreshold, level, value, increment);
REFLECT(PlayerLevelSettings, _minLevelForDailyCost, _maxExperience, _maxLevel, _levelThresholdMode, _levelThresholds,
        _currencyRewards, _workerRewards);

namespace {

// The first match wins. The pointer leads into the vector, so it must not outlive the table's
// contents.
template <class Item>
const Item* FindOfLevel(const std::vector<Item>& items, int level) {
    const auto found = std::ranges::find(items, level, &Item::Level);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

void PlayerLevelRewardItem::Collect() const {
    for (const Ptr<CurrencyReward>& reward : _currencyRewards) reward->Collect(RewardOrigin::LevelUp);
}

void PlayerLevelWorkerRewardItem::Collect() const {
    if (_insideWorkerRewards) _insideWorkerRewards->Collect(RewardOrigin::LevelUp);
    if (_outsideWorkerRewards) _outsideWorkerRewards->Collect(RewardOrigin::LevelUp);
}

const PlayerLevelRewardItem* CurrencyLevelRewardTable::GetRewards(int level) const {
    return FindOfLevel(_currencies, level);
}

const PlayerLevelWorkerRewardItem* WorkerLevelRewardTable::GetRewards(int level) const {
    return FindOfLevel(_workers, level);
}

int PlayerLevelSettings::GetLevelFromXP(std::int64_t experience) const {
    for (int i = 0; i < _maxLevel; ++i) {
        // The first threshold not yet reached belongs to the next level, hence the minus 1. With
        // level 2 at 100 and level 3 at 250, 99 gives 1 and 100 gives 2.
        if (experience < _levelThresholds.at(i).value) return _levelThresholds[i].level - 1;
    }
    return _maxLevel;
}

std::int64_t PlayerLevelSettings::GetXpFromLevel(int level) const {
    if (level > _maxLevel) return _maxExperience;
    // Level 2 sits at index 0. Level 1 and anything below begin at 0.
    return level < 2 ? 0 : _levelThresholds.at(level - 2).value;
}

float PlayerLevelSettings::GetLevelProgressRatio(int level, std::int64_t experience) const {
    const std::int64_t start = GetXpFromLevel(level);
    const std::int64_t length = GetXpFromLevel(level + 1) - start;
    // Above the highest level both ends are the maximum experience, so the length is 0 and counts
    // as full instead of being divided by.
    return length == 0 ? 1 : static_cast<float>(experience - start) / static_cast<float>(length);
}

void PlayerLevelSettings::CheckContent(ContentCheck& check) const {
    // GetLevelFromXP may read as many thresholds as there are levels, the closing one included.
    check.Require(std::ssize(_levelThresholds) >= _maxLevel, "there are fewer thresholds than levels");
    // Starting from level 1 with value 0 makes the first threshold level 2 with a positive value.
    for (LevelThreshold previous{.level = 1}; const LevelThreshold& threshold : _levelThresholds) {
        check.Require(threshold.level == previous.level + 1 && threshold.value > previous.value,
                      "the thresholds rise level by level, from level 2");
        previous = threshold;
    }
}

}  // namespace paxhaven
