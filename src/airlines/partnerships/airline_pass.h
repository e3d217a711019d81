#pragma once

#include "economy/rewards/reward_config.h"
#include "economy/wallet/player_level_settings.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_dictionary.h"

namespace paxhaven {

class DatabaseUserSave;

/// A run of ranks that opens as one.
struct AirlinePassSegment {
    REFLECTED(AirlinePassSegment);

    int RankStart = 0, RankEnd = 0;
};

/// An airline's ladder of ranks and rewards. Content gives each threshold only its `increment`, and no reward a rank.
class AirlinePassConfig final : public ServerUpdatableConfig {
    REFLECTED(AirlinePassConfig, ServerUpdatableConfig);

public:
    const Ref<Airline>& GetAirline() const { return _airline; }
    const std::string& S3AirlineNameSegmentFolder() const { return _s3AirlineNameSegmentFolder; }
    const std::vector<AirlinePassSegment>& Segments() const { return _segments; }
    const std::vector<LevelThreshold>& LevelThresholds() const { return _levelThresholds; }
    const std::vector<RankedRewardConfigDataContainer>& Rewards() const { return _rewards; }

    int MaxExperience() const { return _levelThresholds.empty() ? 0 : _levelThresholds.back().value; }
    int MaxRank() const { return _segments.empty() ? 0 : _segments.back().RankEnd; }
    int GetRankByExperience(std::int64_t experience) const;

private:
    void OnLoad() override;
    void CheckContent(ContentCheck& check) const override;
    void RefreshThresholdValues();
    void RecalculateRankIndices();

    Ref<Airline> _airline;
    std::string _s3AirlineNameSegmentFolder;
    std::vector<AirlinePassSegment> _segments;
    std::vector<LevelThreshold> _levelThresholds;
    std::vector<RankedRewardConfigDataContainer> _rewards;
};

class AirlinePassReward {
public:
    explicit AirlinePassReward(const RankedRewardConfigDataContainer& data);

    const RankedRewardConfigDataContainer& RewardData() const { return _rewardData; }
    const Ptr<Reward>& GetReward() const { return _reward; }
    int Rank() const { return _rewardData.Rank(); }
    RewardType GetRewardType() const { return _rewardData.GetRewardType(); }
    std::string RewardId() const { return _reward->GetRewardId(); }

    const ReadOnlyReactiveProperty<bool>& IsCollected() const { return _isCollected; }
    /// Its rank is reached, and it is not collected.
    const ReadOnlyReactiveProperty<bool>& ToCollect() const { return _toCollect; }

    /// Grants it each time: ask ToCollect first.
    void Collect();

private:
    friend class AirlinePassData;

    RankedRewardConfigDataContainer _rewardData;
    Ptr<Reward> _reward;
    ReactiveProperty<bool> _isCollected, _toCollect;
};

/// Where the player stands in one airline's pass. What is collected in one airport is collected in all.
class AirlinePassData {
public:
    using Rewards = ReactiveCollection<Ptr<AirlinePassReward>>;

    AirlinePassData(const Ref<AirlinePassConfig>& config, std::int64_t experience);

    const AirlinePassConfig& Config() const { return *_config; }
    const std::string& PassId() const { return _config->Id(); }
    const std::vector<LevelThreshold>& LevelThresholds() const { return _config->LevelThresholds(); }
    const std::vector<AirlinePassSegment>& AirlinePassSegments() const { return _config->Segments(); }
    int MaxExperience() const { return _config->MaxExperience(); }
    int MaxRank() const { return _config->MaxRank(); }
    std::vector<int> MaxRanksPerSegment() const;
    bool IsAirlineUnlocked() const;

    const ReadOnlyReactiveProperty<std::int64_t>& PassExperience() const { return _passExperience; }
    const ReadOnlyReactiveProperty<int>& PassCurrentRank() const { return _passCurrentRank; }
    const ReadOnlyReactiveProperty<bool>& Completed() const { return _completed; }
    bool HasReachedRank(int rank) const { return _passCurrentRank.Value() >= rank; }
    /// "45.0 %".
    std::string AirlinePassCompletionString() const;
    /// Only its PlayerAirline calls it.
    void SetExperience(std::int64_t experience);

    const ReactiveDictionary<int, Ptr<AirlinePassReward>>& PassRewardByLevel() const { return _passRewardByLevel; }
    const Rewards& CollectedPassReward() const { return _collectedPassReward; }
    /// It stays true for one that has been collected since the airport was loaded.
    bool IsRewardToCollect(const Ptr<AirlinePassReward>& reward) const { return _toCollectPassReward.Contains(reward); }
    std::optional<int> GetUnlockRank(std::string_view rewardId, RewardType type) const;
    /// -1, with a logged error, when no rank gives that model.
    int GetAircraftRewardUnlockLevel(const std::string& aircraftId) const;

    std::int64_t GetExperienceToRank(int rank) const;
    /// What is still missing.
    std::int64_t GetExperienceThresholdToRank(int rank) const;
    /// A rank's gauge runs between the midpoints to its neighbours, and is half full at its own threshold.
    float GetExperienceRatioToRank(int rank) const;

    /// These two log an index, counted from 0, that no segment has.
    const AirlinePassSegment* GetSegment(int index) const;
    std::optional<std::string> GetSegmentPreviewImageUrl(int index) const;

    void Restore(DatabaseUserSave& save);

private:
    void FlagCollectable(const Ptr<AirlinePassReward>& reward);
    void RecordCollection(const Ptr<AirlinePassReward>& reward);

    Ref<AirlinePassConfig> _config;
    ReactiveDictionary<int, Ptr<AirlinePassReward>> _passRewardByLevel;
    ReactiveProperty<std::int64_t> _passExperience;
    ReactiveProperty<int> _passCurrentRank;
    ReactiveProperty<bool> _completed;
    Rewards _collectedPassReward, _toCollectPassReward;
    CompositeDisposable _disposable;
};

}  // namespace paxhaven
