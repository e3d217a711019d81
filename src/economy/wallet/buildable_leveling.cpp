/*
 * Works out which buildables a player level unlocks and how many of each the player may have. Add
 * turns a leveling asset into a BuildableLeveling, a working copy filed under the buildable's id,
 * and an override changes that copy and leaves the asset alone. An override finds its copy only
 * after Add has filed it. The level-up lists start from Entries, which picks and orders the
 * copies, and then ask each copy about the level.
 */
#include "economy/wallet/buildable_leveling.h"

#include "app/config/buildables/buildable_configuration.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/log.h"

namespace paxhaven {

REFLECT(BuildLimitPerLevel, level, buildLimit);
REFLECT(BuildableLevelingData, _buildable, _featured, _priority, _unlockLevel, _unlimited, _buildLimitsPerLevel);
REFLECT(BuildableLevelingDataOverride, _buildableLevelingData, _overrideUnlockLevel, _overrideBuildLimitPerLevel);

void BuildableLevelingData::CheckContent(ContentCheck& check) const {
    // With no steps GetBuildLimit answers 0, so a limited buildable would allow none.
    check.Require(_unlimited || !_buildLimitsPerLevel.empty(), "a limited buildable needs a limit");
    // Equal levels pass this check, and GetBuildLimit and GetIncrement then both use the first of
    // them.
    check.Require(std::ranges::is_sorted(_buildLimitsPerLevel, {}, &BuildLimitPerLevel::level),
                  "the limits go by rising level");
}

BuildableLeveling::BuildableLeveling(const BuildableLevelingData& data)
    : Buildable(data.Buildable()),
      UnlockLevel(data.UnlockLevel()),
      Priority(data.Priority()),
      Unlimited(data.Unlimited()),
      Featured(data.Featured()),
      _buildLimitsPerLevel(data.BuildLimitsPerLevel()) {}

// Replaces the whole list, so a step that the override leaves out is gone. Unlimited, Featured and
// Priority stay as the asset set them.
void BuildableLeveling::OverrideLevelingData(const BuildableLevelingDataOverride& override) {
    UnlockLevel = override.UnlockLevel();
    _buildLimitsPerLevel = override.BuildLimitsPerLevel();
}

int BuildableLeveling::GetBuildLimit(int level) const {
    if (_buildLimitsPerLevel.empty()) return 0;
    // The steps may come in any order, as a remote override gives them.
    const BuildLimitPerLevel* best = nullptr;
    // Keeps the highest step at or below the level: with limits 2 at level 1, 4 at level 5 and 7
    // at level 10, level 7 gives 4.
    for (const BuildLimitPerLevel& step : _buildLimitsPerLevel) {
        if (step.level <= level && (!best || step.level > best->level)) best = &step;
    }
    return (best ? *best : _buildLimitsPerLevel.front()).buildLimit;
}

int BuildableLeveling::GetCurrentBuildLimit() const {
    return GetBuildLimit(PlayerLevelManager::Instance()->CurrentLevel());
}

// With limits 2 at level 1 and 4 at level 5, level 5 gives 4 - 2 = 2, while level 3 has no step of
// its own and gives 0.
int BuildableLeveling::GetIncrement(int level) const {
    const auto found = std::ranges::find(_buildLimitsPerLevel, level, &BuildLimitPerLevel::level);
    if (found == _buildLimitsPerLevel.end() || GetBuildLimit(level) == 0) return 0;
    // Empty means that no lower step exists, which differs from a lower limit of 0: going from 0
    // to 3 is a rise of 3.
    std::optional<int> before;
    for (const BuildLimitPerLevel& step : _buildLimitsPerLevel) {
        if (step.level < level) before = std::max(before.value_or(step.buildLimit), step.buildLimit);
    }
    return before ? found->buildLimit - *before : 0;
}

void BuildableLevelRewardTable::Add(const BuildableLevelingData& data) {
    if (!data.Buildable()) return Log::Error("Leveling data " + data.Name() + " names no buildable");
    const std::string& id = data.Buildable()->Id();
    if (!_buildableLevelingDictionary.emplace(id, Make<BuildableLeveling>(data)).second) {
        Log::Error("Buildable with id " + id + " is already in dictionary!");
    }
}

void BuildableLevelRewardTable::AddRange(std::span<const Ref<BuildableLevelingData>> data) {
    for (const Ref<BuildableLevelingData>& each : data) {
        if (each) Add(*each);
    }
}

void BuildableLevelRewardTable::OverrideLevelingData(const BuildableLevelingDataOverride& override) {
    const std::string& id = override.Buildable()->Id();
    if (!_buildableLevelingDictionary.contains(id))
        return Log::Error("There is no buildable in dictionary with id " + id);
    _buildableLevelingDictionary.at(id)->OverrideLevelingData(override);
}

Ptr<BuildableLeveling> BuildableLevelRewardTable::GetLeveling(const std::string& id) const {
    if (_buildableLevelingDictionary.contains(id)) return _buildableLevelingDictionary.at(id);
    Log::Error("There is no Leveling Data for " + id);
    return nullptr;
}

std::vector<Ptr<BuildableLeveling>> BuildableLevelRewardTable::GetOrderedFeaturedBuildables() const {
    return Entries(true);
}

// The unlock level must match exactly, so a jump over several levels needs a call for each one.
std::vector<Ref<BuildableConfiguration>> BuildableLevelRewardTable::GetBuildableUnlocked(int level,
                                                                                         bool featured) const {
    std::vector<Ref<BuildableConfiguration>> unlocked;
    for (const Ptr<BuildableLeveling>& entry : Entries(featured)) {
        if (entry->UnlockLevel == level && !entry->Buildable->NeedsBlueprint()) unlocked.push_back(entry->Buildable);
    }
    return unlocked;
}

std::vector<BuildableLevelRewardTable::Increment> BuildableLevelRewardTable::GetBuildLimitIncrements(
    int level, bool featured) const {
    std::vector<Increment> increments;
    for (const Ptr<BuildableLeveling>& entry : Entries(featured)) {
        // The amount is negative where a limit falls, and such a step is left out.
        if (const int amount = entry->GetIncrement(level); amount > 0) increments.push_back({entry->Buildable, amount});
    }
    return increments;
}

// Without the featured filter this gives every entry, featured ones included, unsorted.
std::vector<Ptr<BuildableLeveling>> BuildableLevelRewardTable::Entries(bool featured) const {
    std::vector<Ptr<BuildableLeveling>> entries;
    for (const auto& [id, entry] : _buildableLevelingDictionary) {
        if (!featured || entry->Featured) entries.push_back(entry);
    }
    // The sort is stable, so entries of equal priority keep the map's order.
    if (featured) std::ranges::stable_sort(entries, {}, [](const auto& entry) { return entry->Priority; });
    return entries;
}

}  // namespace paxhaven
