#pragma once

#include "app/config/server_updatable_config.h"
#include "economy/rewards/reward_config.h"
#include "engine/core/date_time.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

class CurrencyInfo;
struct RecurringRewardRow;
struct ShopRecurringRewardGlobalRow;

ENUM(RecurringRewardType, None = 0, ShopSubscription = 10, AutoPlanningConsumable = 20);
/// Its value is its length in days.
ENUM(RecurringRewardPeriod, None = 0, Daily = 1, Weekly = 7, Monthly = 30);
ENUM(RecurringRewardDuration, None = 0, Finite = 10, Infinite = 20);

/// One reward of a cycle.
class RecurringRewardsReward final : public RewardConfigDataContainer {
    REFLECTED(RecurringRewardsReward, RewardConfigDataContainer);
};

/// A reward that is collected once a period, a number of times or for ever. Its id names it in the save, the shop
/// and the remote configuration.
class RecurringRewardConfiguration final : public ServerUpdatableConfig {
    REFLECTED(RecurringRewardConfiguration, ServerUpdatableConfig);

public:
    std::string Title() const;
    RecurringRewardType GetRecurringRewardType() const { return _recurringRewardType; }
    RecurringRewardPeriod GetRecurringRewardPeriod() const { return _recurringRewardPeriod; }
    RecurringRewardDuration GetRecurringRewardDuration() const { return _recurringRewardDuration; }
    /// Given in order, one a claim.
    const std::vector<RecurringRewardsReward>& RewardList() const { return _rewardList; }
    int RewardCount() const { return static_cast<int>(_rewardList.size()); }
    bool CanBeSkipped() const { return _canBeSkipped; }

private:
    void CheckContent(ContentCheck& check) const override;

    std::string _title;
    RecurringRewardType _recurringRewardType = RecurringRewardType::None;
    RecurringRewardPeriod _recurringRewardPeriod = RecurringRewardPeriod::Daily;
    RecurringRewardDuration _recurringRewardDuration = RecurringRewardDuration::Finite;
    std::vector<RecurringRewardsReward> _rewardList;
    bool _canBeSkipped = false;
};

/// Every recurring reward that the game knows.
class GameRecurringRewards final : public ServerUpdatableConfig {
    REFLECTED(GameRecurringRewards, ServerUpdatableConfig);

public:
    const std::vector<Ref<RecurringRewardConfiguration>>& RecurringRewardConfigurations() const {
        return _recurringRewardConfigurations;
    }

private:
    std::vector<Ref<RecurringRewardConfiguration>> _recurringRewardConfigurations;
};

/// From a streak of that many days, the subscriptions pay that much more.
struct ConsecutiveBonusEntry {
    REFLECTED(ConsecutiveBonusEntry);

    int Day() const { return _day; }
    float Multiplier() const { return _multiplier; }
    bool operator==(const ConsecutiveBonusEntry&) const = default;

    int _day = 0;
    float _multiplier = 1;
};

/// What the shop's subscriptions share: the streak's bonus steps and the pictures of their popup.
class ShopRecurringRewardGlobalConfiguration final : public ServerUpdatableConfig {
    REFLECTED(ShopRecurringRewardGlobalConfiguration, ServerUpdatableConfig);

public:
    std::string PopupCharacterUrl() const;
    std::string PopupBackgroundUrl() const;
    /// By ascending day.
    const std::vector<ConsecutiveBonusEntry>& ConsecutiveBonusList() const { return _consecutiveBonusList; }

private:
    std::string _popupCharacterUrl, _popupBackgroundUrl;
    std::vector<ConsecutiveBonusEntry> _consecutiveBonusList;
};

/// The player's claims of one recurring reward. Every time is the server's, in UTC.
class RecurringReward {
public:
    explicit RecurringReward(const Ref<RecurringRewardConfiguration>& configuration)
        : TotalRewardCount(configuration->RewardCount()), _configuration(configuration) {}

    const std::string& Id() const { return _configuration->Id(); }
    std::string Title() const { return _configuration->Title(); }
    const Ref<RecurringRewardConfiguration>& Configuration() const { return _configuration; }
    RecurringRewardType GetRecurringRewardType() const { return _configuration->GetRecurringRewardType(); }
    RecurringRewardPeriod GetRecurringRewardPeriod() const { return _configuration->GetRecurringRewardPeriod(); }
    RecurringRewardDuration GetRecurringRewardDuration() const { return _configuration->GetRecurringRewardDuration(); }
    int ConfiguredRewardCount() const { return _configuration->RewardCount(); }
    int RemainingRewardCount() const { return TotalRewardCount - ClaimedRewardCount; }
    bool Completed() const {
        return ClaimedRewardCount >= TotalRewardCount &&
               GetRecurringRewardDuration() == RecurringRewardDuration::Finite;
    }
    DateTime LastClaimDateTimeUtc() const { return DateTime::FromUnixSeconds(LastClaimTimestamp); }

    /// Once a day, a week or a calendar month. Throws std::out_of_range for another period.
    bool CanClaimReward() const;
    const RecurringRewardsReward& GetCurrentReward() const;
    /// One claim now, and the next reward of the cycle.
    void UpdateRewardAfterCollection();
    /// A new purchase: one more cycle, which goes on where the last one stands.
    void IncreaseTotalRecurringReward() { TotalRewardCount += _configuration->RewardCount(); }
    int GetPeriodDurationSeconds() const { return static_cast<int>(GetRecurringRewardPeriod()) * 86400; }
    /// Throws std::out_of_range for a period other than a day, a week or a month.
    LocalizedString PeriodLabel() const;
    /// What is left, then the period: "3d".
    std::string GetRecurringRewardTimeText() const;
    std::string GetRecurringRewardConfiguredTimeText() const;
    Ref<CurrencyInfo> GetRecurringRewardCurrencyInfo() const;
    std::int64_t GetRecurringRewardCurrencyMultipliedAmount() const;

    RecurringRewardRow Save() const;
    void Restore(const RecurringRewardRow& row);

    int ClaimedRewardCount = 0;
    int CurrentRewardIndex = 0;
    /// Unix seconds; 0 for never.
    std::int64_t LastClaimTimestamp = 0;
    int TotalRewardCount = 0;

private:
    Ref<RecurringRewardConfiguration> _configuration;
};

/// The streak of days on which the player collected the shop's subscriptions.
class ShopRecurringRewardGlobal {
public:
    explicit ShopRecurringRewardGlobal(const Ref<ShopRecurringRewardGlobalConfiguration>& configuration)
        : _configuration(configuration) {}

    const std::string& Id() const { return _configuration->Id(); }
    std::string PopupCharacterUrl() const { return _configuration->PopupCharacterUrl(); }
    std::string PopupBackgroundUrl() const { return _configuration->PopupBackgroundUrl(); }
    const std::vector<ConsecutiveBonusEntry>& ConsecutiveBonusList() const {
        return _configuration->ConsecutiveBonusList();
    }
    DateTime LastClaimDateTimeUtc() const { return DateTime::FromUnixSeconds(LastClaimedTimestamp); }

    /// That of the highest step reached, 1 before the first.
    float GetStreakMultiplier() const;
    /// The position of the last step reached, 0 when none is.
    int GetStreakIndex() const;
    /// In memory: the collection saves it with its time.
    void IncreaseStreak() { ++Streak; }
    void ResetStreak() { Streak = 0; }
    /// Stamps now, and saves the streak with it.
    void UpdateLastClaimedTimestamp();

    ShopRecurringRewardGlobalRow Save() const;
    void Restore(const ShopRecurringRewardGlobalRow& row);

    int Streak = 0;
    std::int64_t LastClaimedTimestamp = 0;

private:
    Ref<ShopRecurringRewardGlobalConfiguration> _configuration;
};

namespace RecurringRewardUtils {

/// The server's time, in UTC.
DateTime Now();
/// Weeks begin on Monday, and the first of a year has four of its days in it; the days of January before it take the
/// number of the last week of the year before, and the last days of December stay in their own year.
int WeekOfYear(DateTime date);

/// When the subscriptions' popup opens: a collection yesterday raises the streak, an older one resets it.
void TryUpdateStreak(ShopRecurringRewardGlobal& global);
void UpdateStreakLastClaimedTimestamp(ShopRecurringRewardGlobal& global);
bool CanUpdateStreak(const ShopRecurringRewardGlobal& global);
bool ShouldResetStreak(const ShopRecurringRewardGlobal& global);

bool ClaimedNextDay(DateTime current, DateTime last);
bool ClaimedSameDay(DateTime current, DateTime last);
bool ClaimedNextWeek(DateTime current, DateTime last);
bool ClaimedNextMonth(DateTime current, DateTime last);

}  // namespace RecurringRewardUtils

/// The currency that a shop subscription pays. Each logs a configuration whose first reward is no currency.
namespace ShopRecurringRewardExtensions {

Ref<CurrencyInfo> GetShopRecurringRewardCurrencyInfo(const RecurringRewardConfiguration& configuration);
std::int64_t GetShopRecurringRewardCurrencyAmount(const RecurringRewardConfiguration& configuration);
/// With the streak's bonus, rounded up to a number that reads well.
std::int64_t GetShopRecurringRewardCurrencyMultipliedAmount(const RecurringRewardConfiguration& configuration);

}  // namespace ShopRecurringRewardExtensions

}  // namespace paxhaven
