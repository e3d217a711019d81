#pragma once

#include "economy/rewards/reward_type.h"
#include "economy/wallet/currency_type.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class IRewardContentDisplay;
class RawImage;
class Reward;
class RewardContentBase;
class RewardUIConfig;

/// Finds a reward's pictures, and downloads them all once the game is loaded. A search gives the first match, or an
/// empty reference. The `type` beside a reward says what it is shown as; a currency goes by its id instead.
class RewardUIManager final : public BehaviourSingleton<RewardUIManager> {
    REFLECTED(RewardUIManager, BehaviourSingleton);

public:
    Ref<RewardUIConfig> GetCorrespondingRewardUIConfig(RewardType type) const;
    Ref<RewardUIConfig> GetCorrespondingRewardUIConfig(const Reward& reward, RewardType type) const;
    Ref<RewardUIConfig> GetCorrespondingCurrencyRewardUIConfig(std::string_view currencyId) const;
    /// A currency content's own configuration, else that of the kind its display shows it as.
    Ref<RewardUIConfig> GetCorrespondingRewardUIConfig(const RewardContentBase& content,
                                                       const IRewardContentDisplay& display) const;
    std::vector<Ref<RewardUIConfig>> GetAirportRelatedRewards() const;
    bool IsAirportRelated(const Reward& reward, RewardType type) const;

    /// These four log an error for a reward that has no configuration.
    std::optional<std::string> GetRewardUrl(const Reward& reward, RewardType type) const;
    std::optional<std::string> GetRewardBackgroundUrl(const Reward& reward, RewardType type) const;
    /// `icon` may be empty.
    Subscription LoadRewardImages(const Reward& reward, RewardType type, const Ref<RawImage>& background,
                                  const Ref<RawImage>& icon) const;
    void Load3DImage(const Ref<RawImage>& icon, const Reward& reward, RewardType type);

    /// The name of its category.
    static std::string GetLocalizedRewardType(const RewardUIConfig& config);
    static std::string GetLocalizedCurrencyType(CurrencyType type);

private:
    void OnCreate() override;
    void DownloadImages();
    Ref<RewardUIConfig> FindOrLog(const Reward& reward, RewardType type) const;

    std::vector<Ref<RewardUIConfig>> _rewards;
};

}  // namespace paxhaven
