#pragma once

#include "app/config/server_updatable_config.h"
#include "economy/rewards/reward_type.h"
#include "foundation/assets/asset_reference_cached.h"

namespace paxhaven {

class ICurrencyInfo;
class Sprite;

/// The pictures of one kind of reward.
class RewardUIConfig : public ServerUpdatableConfig {
    REFLECTED(RewardUIConfig, ServerUpdatableConfig);

public:
    RewardType GetRewardType() const { return _rewardType; }
    /// What it grants belongs to one airport.
    bool AirportRelated() const { return _airportRelated; }
    Ref<Sprite> CategoryIcon() const;
    std::string S3AirlinePassBackgroundUrl() const;
    std::string S3ShopContentSmallBackgroundUrl() const;
    /// Nothing for a kind that has no such picture.
    virtual std::optional<std::string> Icon3DUrl() const { return std::nullopt; }

private:
    RewardType _rewardType = RewardType::None;
    AssetReferenceCached<Sprite> _categoryIcon;
    std::string _iconName;
    std::string _smallBackgroundUrl;
    bool _airportRelated = false;
};

/// Of one currency, of this game or of the other.
class CurrencyRewardUIConfig final : public RewardUIConfig {
    REFLECTED(CurrencyRewardUIConfig, RewardUIConfig);

public:
    const Ref<ICurrencyInfo>& GetCurrency() const { return _currency; }
    std::optional<std::string> Icon3DUrl() const override;

private:
    Ref<ICurrencyInfo> _currency;
};

class ExperienceRewardUIConfig final : public RewardUIConfig {
    REFLECTED(ExperienceRewardUIConfig, RewardUIConfig);

public:
    std::optional<std::string> Icon3DUrl() const override;

private:
    std::string _icon3DUrl;
};

/// Of workers and of time skips.
class WorkerRewardUIConfig final : public RewardUIConfig {
    REFLECTED(WorkerRewardUIConfig, RewardUIConfig);

public:
    std::optional<std::string> Icon3DUrl() const override;

private:
    /// Below the bucket's images.
    std::string _3dIconS3Path;
};

}  // namespace paxhaven
