#pragma once

#include "save/gateway/save_table.h"

namespace paxhaven {

struct RewardRow {
    REFLECTED(RewardRow);

    /// The name of a RewardType, in any letter case.
    std::string Type;
    std::string CollectionId;
    /// The id of whatever is granted; empty when the kind needs none.
    std::string CurrencyId;
    std::int64_t Amount = 0;
    bool Collected = false;
    int AirportId = 0;
};

struct RecurringRewardRow {
    REFLECTED(RecurringRewardRow);

    std::string Id;
    int ClaimedRewards = 0;
    /// Server time; 0 for never.
    std::int64_t LastClaimedDate = 0;
    int RewardIndex = 0;
    int TotalRewards = 0;
};

struct ShopRecurringRewardGlobalRow {
    REFLECTED(ShopRecurringRewardGlobalRow);

    std::string Id;
    int Streak = 0;
    std::int64_t LastClaimedTimestamp = 0;
};

/// Rewards that come over time: each airport's daily chests, and the player's recurring rewards.
class RewardTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateRewardTable();
    /// Replaces the contents of a chest.
    void UpdateRewards(const std::string& collectionId, int airportId, const std::vector<RewardRow>& rows);
    std::vector<RewardRow> FetchRewards(const std::string& collectionId, int airportId) const;

    void CreateRecurringRewardTable();
    std::vector<RecurringRewardRow> FetchRecurringRewards() const;
    /// Throws for an id that the table holds.
    void AddNewRecurringReward(const RecurringRewardRow& row);
    void UpdateRecurringReward(const RecurringRewardRow& row);

    void CreateRecurringRewardGlobalTable();
    std::optional<ShopRecurringRewardGlobalRow> FetchRecurringGlobalRow(const std::string& id) const;
    void UpdateRecurringRewardStreak(const ShopRecurringRewardGlobalRow& row);
};

}  // namespace paxhaven
