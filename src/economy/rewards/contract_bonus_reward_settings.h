#pragma once

#include "app/config/aircraft/haul_type.h"
#include "app/config/airlines/contract_type.h"
#include "economy/rewards/reward_collection.h"

namespace paxhaven {

struct PlayerContractRow;

/// What a perfect contract earns, by its haul and by the relationship with its airline.
class ContractBonusRewardSettings final : public ServerUpdatableConfig {
    REFLECTED(ContractBonusRewardSettings, ServerUpdatableConfig);

public:
    struct RewardItem {
        REFLECTED(RewardItem);

        /// The highest that it serves. The last item also serves all above.
        int _relationship = 0;
        ContractBonusRewardCollection _rewards;
    };
    struct RewardTable {
        REFLECTED(RewardTable);

        HaulType _haulType{};
        std::vector<RewardItem> _thresholds;
    };

    /// During a live event, the tokens that come with each unit of the bonus's first currency.
    int EventTokenMultiplier() const { return _eventTokenMultiplier; }

    /// A new collection, or nothing for a haul that has no bonus.
    std::optional<ContractBonusRewardCollection> GetRewards(HaulType haul, ContractType type, const Airline& airline,
                                                            int relationship) const;
    /// By the relationship before the contract ended.
    std::optional<ContractBonusRewardCollection> GetRewards(const PlayerContractRow& contract) const;

private:
    std::vector<RewardTable> _rewardTables;
    float _charterRewardMultiplier = 1;
    int _eventTokenMultiplier = 0;
};

}  // namespace paxhaven
