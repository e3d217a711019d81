/*
 * Picks a contract's bonus in three steps: the table of its haul, the first threshold that reaches
 * the relationship, then the charter and airline multipliers.
 */
#include "economy/rewards/contract_bonus_reward_settings.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/player_contract_row.h"
#include "app/config/airlines/airline.h"

namespace paxhaven {

REFLECT(ContractBonusRewardSettings::RewardItem, _relationship, _rewards);
REFLECT(ContractBonusRewardSettings::RewardTable, _haulType, _thresholds);
REFLECT(ContractBonusRewardSettings, _rewardTables, _charterRewardMultiplier, _eventTokenMultiplier);

std::optional<ContractBonusRewardCollection> ContractBonusRewardSettings::GetRewards(HaulType haul, ContractType type,
                                                                                     const Airline& airline,
                                                                                     int relationship) const {
    const auto table = std::ranges::find(_rewardTables, haul, &RewardTable::_haulType);
    // An empty table counts as no bonus, which also keeps the end() - 1 below valid.
    if (table == _rewardTables.end() || table->_thresholds.empty()) return std::nullopt;
    // Thresholds must ascend, as the first match wins. With 20, 50 and 80, a relationship of 35
    // takes the 50 item, and 95 matches none and ends on the last.
    const auto item = std::find_if(table->_thresholds.begin(), table->_thresholds.end() - 1,
                                   [&](const RewardItem& each) { return each._relationship >= relationship; });
    return item->_rewards.Multiplied(type == ContractType::Charter ? _charterRewardMultiplier : 1)
        .Multiplied(airline.PerfectContractTokensMultiplier());
}

std::optional<ContractBonusRewardCollection> ContractBonusRewardSettings::GetRewards(
    const PlayerContractRow& contract) const {
    // Both the contract's info and its airline must be set.
    const ContractInfo& info = *contract.Info;
    return GetRewards(info.GetHaulType(), info.GetContractType(), *info.GetAirline(), contract.PreviousRelationship());
}

}  // namespace paxhaven
