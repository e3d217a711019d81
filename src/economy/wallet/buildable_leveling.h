#pragma once

#include <span>

#include "app/config/server_updatable_config.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ptr.h"

namespace paxhaven {

class BuildableConfiguration;

struct BuildLimitPerLevel {
    REFLECTED(BuildLimitPerLevel);

    /// The player level from which the limit holds.
    int level = 0;
    int buildLimit = 0;
};

/// When a buildable unlocks, and how many of it the player may have.
class BuildableLevelingData final : public Asset {
    REFLECTED(BuildableLevelingData, Asset);

public:
    const Ref<BuildableConfiguration>& Buildable() const { return _buildable; }
    /// The level-up popup shows the featured ones, the lowest priority first.
    bool Featured() const { return _featured; }
    int Priority() const { return _priority; }
    int UnlockLevel() const { return _unlockLevel; }
    /// The limits then mean nothing.
    bool Unlimited() const { return _unlimited; }
    const std::vector<BuildLimitPerLevel>& BuildLimitsPerLevel() const { return _buildLimitsPerLevel; }

private:
    void CheckContent(ContentCheck& check) const override;

    Ref<BuildableConfiguration> _buildable;
    bool _featured = true;
    int _priority = 0;
    int _unlockLevel = 1;
    bool _unlimited = true;
    std::vector<BuildLimitPerLevel> _buildLimitsPerLevel;
};

class BuildableLevelingDataOverride {
    REFLECTED(BuildableLevelingDataOverride);

public:
    const Ref<BuildableConfiguration>& Buildable() const { return _buildableLevelingData->Buildable(); }
    int UnlockLevel() const { return _overrideUnlockLevel; }
    const std::vector<BuildLimitPerLevel>& BuildLimitsPerLevel() const { return _overrideBuildLimitPerLevel; }

private:
    Ref<BuildableLevelingData> _buildableLevelingData;
    int _overrideUnlockLevel = 0;
    std::vector<BuildLimitPerLevel> _overrideBuildLimitPerLevel;
};

/// The levelling data that is in force.
class BuildableLeveling {
public:
    explicit BuildableLeveling(const BuildableLevelingData& data);

    void OverrideLevelingData(const BuildableLevelingDataOverride& override);

    /// Below the first step it is that step's limit; with no steps, 0. Ask Unlimited first.
    int GetBuildLimit(int level) const;
    int GetCurrentBuildLimit() const;
    /// How much the limit rises at exactly that level. The first step is an unlock, not a rise.
    int GetIncrement(int level) const;

    Ref<BuildableConfiguration> Buildable;
    int UnlockLevel;
    int Priority;
    bool Unlimited;
    bool Featured;

private:
    std::vector<BuildLimitPerLevel> _buildLimitsPerLevel;
};

/// What each player level unlocks among the buildables.
class BuildableLevelRewardTable {
public:
    struct Increment {
        Ref<BuildableConfiguration> Buildable;
        int Amount;
    };

    /// A second entry for a buildable, or data that names none, is logged and dropped.
    void Add(const BuildableLevelingData& data);
    /// The empty slots are skipped.
    void AddRange(std::span<const Ref<BuildableLevelingData>> data);
    void OverrideLevelingData(const BuildableLevelingDataOverride& override);

    /// Empty, with a logged error, for an unknown id.
    Ptr<BuildableLeveling> GetLeveling(const std::string& id) const;
    std::vector<Ptr<BuildableLeveling>> GetOrderedFeaturedBuildables() const;
    /// Without those that need a blueprint.
    std::vector<Ref<BuildableConfiguration>> GetBuildableUnlocked(int level, bool featured) const;
    std::vector<Increment> GetBuildLimitIncrements(int level, bool featured) const;

private:
    std::vector<Ptr<BuildableLeveling>> Entries(bool featured) const;

    OrderedMap<std::string, Ptr<BuildableLeveling>> _buildableLevelingDictionary;
};

}  // namespace paxhaven
