#pragma once

#include "economy/rewards/reward_config.h"
#include "economy/rewards/rewards.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace paxhaven {

ENUM(AchievementRank, Bronze, Silver, Gold);

namespace AchievementExtensions {
/// The tint of a medal's texts. Throws std::out_of_range for a value that is no rank.
Color ToColor(AchievementRank rank);
}  // namespace AchievementExtensions

/// What collecting one step grants. Content writes the rewards as a list of `rewards`; the typed lists are how older
/// content wrote them, and are read only while that list is empty.
class RewardListData {
    REFLECTED(RewardListData);

public:
    /// The same objects each time, so that their collected flags belong to the definition.
    std::vector<Ptr<Reward>> Create() const;

private:
    Ptr<ExperienceReward> _experienceReward;
    std::vector<Ptr<CurrencyReward>> _currencyRewards;
    std::vector<Ptr<BuildableReward>> _buildableRewards;
    std::vector<Ptr<BlueprintReward>> _blueprintRewards;
    std::vector<Ptr<BuildableSkinReward>> _buildableSkinRewards;
    std::vector<Ptr<AircraftModelReward>> _aircraftModelRewards;
    std::vector<Ptr<InsideWorkerReward>> _insideWorkerRewards;
    std::vector<Ptr<OutsideWorkerReward>> _outsideWorkerRewards;
    std::vector<Ptr<AircraftLiveryReward>> _aircraftLiveryRewards;
    std::vector<Ptr<FLCurrencyReward>> _flCurrencyRewards;
    std::vector<Ptr<VehicleReward>> _vehicleRewards;
    std::vector<RewardConfigDataContainer> _rewards;
};

/// One rung of an achievement's ladder.
class AchievementStepData {
    REFLECTED(AchievementStepData);

public:
    /// The progress at which the step completes.
    float Objective() const { return _objective; }
    AchievementRank Rank() const { return _rank; }
    /// The label beside the medal, as the definition writes it.
    const std::string& RankTier() const { return _rankTier; }
    std::vector<Ptr<Reward>> CreateRewards() const { return _rewards.Create(); }

private:
    float _objective = 0;
    AchievementRank _rank{};
    std::string _rankTier;
    RewardListData _rewards;
};

}  // namespace paxhaven
