#pragma once

#include "economy/rewards/reward.h"
#include "foundation/assets/asset_reference_cached.h"

namespace paxhaven {

class Livery;
class Airline;
class Blueprint;
class BuildableConfiguration;
class BuildableSkin;
class ConsumableInfo;
class FLCurrencyRewardInfo;
class VehicleInfo;

/// A reward that is only an amount.
struct RewardConfigData {
    REFLECTED(RewardConfigData);

    int _amount = 0;
};

template <class T>
struct RewardAssetConfigData {
    REFLECTED(RewardAssetConfigData) REFLECT_HERE(_assetReward, _amount, _level);

    AssetReferenceCached<T> _assetReward;
    std::int64_t _amount = 0;
    /// Only vehicles have one.
    int _level = 1;
};

/// A reward as content describes it: its type, and the one field that goes with that type.
///
///     { rewardType: Currency, currencyReward: { assetReward: Dollar, amount: 500 } }
class RewardConfigDataContainer {
    REFLECTED(RewardConfigDataContainer);

public:
    RewardType GetRewardType() const { return _rewardType; }
    std::string RewardId() const { return GetReward()->GetRewardId(); }

    /// Everyone gets the same object until Release: take a Copy to have a collected flag of your own.
    /// Throws std::out_of_range for a type that has no Reward.
    const Ptr<Reward>& GetReward() const;
    /// Empty when it is of another class.
    template <class Kind>
    Ptr<Kind> GetReward() const {
        return GetReward().As<Kind>();
    }
    void Release() const { _reward = nullptr; }
    /// The field of its type is there, with something in it: content that lacks it grants nothing.
    bool HoldsReward() const;

private:
    Ptr<Reward> Build() const;

    RewardType _rewardType = RewardType::Experience;
    RewardConfigData _experienceReward, _insideWorkerReward, _outsideWorkerReward;
    std::optional<RewardAssetConfigData<BuildableConfiguration>> _buildableReward;
    std::optional<RewardAssetConfigData<CurrencyInfo>> _currencyReward;
    std::optional<RewardAssetConfigData<Blueprint>> _blueprintReward;
    std::optional<RewardAssetConfigData<Livery>> _aircraftModelReward, _aircraftLiveryReward;
    std::optional<RewardAssetConfigData<BuildableSkin>> _buildableSkinReward;
    std::optional<RewardAssetConfigData<Airline>> _airlineReward;
    std::optional<RewardAssetConfigData<FLCurrencyRewardInfo>> _flCurrencyReward;
    std::optional<RewardAssetConfigData<VehicleInfo>> _vehicleReward;
    std::optional<RewardAssetConfigData<ConsumableInfo>> _consumableReward;
    mutable Ptr<Reward> _reward;
};

class RankedRewardConfigDataContainer final : public RewardConfigDataContainer {
    REFLECTED(RankedRewardConfigDataContainer, RewardConfigDataContainer);

public:
    /// In an airline's pass, or on the trust track.
    int Rank() const { return _rank; }
    void SetRank(int rank) { _rank = rank; }

private:
    int _rank = 0;
};

ENUM(DailyRewardTier, Normal, Gold, Special);

/// One day of a calendar.
class DailyRewardsReward final : public RewardConfigDataContainer {
    REFLECTED(DailyRewardsReward, RewardConfigDataContainer);

public:
    DailyRewardTier Tier() const { return _tier; }
    bool IsEventReward() const { return _isEventReward; }
    bool CanDoubleWithAd() const { return GetRewardType() == RewardType::Currency; }

    /// Money that is kept by airport goes to every airport.
    void Collect() const;

private:
    DailyRewardTier _tier{};
    bool _isEventReward = false;
};

}  // namespace paxhaven
