/*
 * Tracks the player's progress through recurring rewards and the streak that the shop
 * subscriptions share, and decides by UTC calendar dates when a claim opens. CanClaimReward and
 * GetCurrentReward have to be read before UpdateRewardAfterCollection, which stamps the time and
 * moves on to the next reward. The streak has a timestamp of its own and sets the multiplier of
 * the subscription amounts. Progress changes in memory, and Save and Restore turn it into table
 * rows and back.
 */
#include "economy/recurring/recurring_reward.h"

#include <stdexcept>

#include "app/config/config_images.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "economy/rewards/rewards.h"
#include "engine/core/math.h"
#include "engine/reflect/contexts.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/logging/logs.h"
#include "foundation/player/time_manager.h"
#include "save/gateway/save_table.h"
#include "save/tables/reward_table.h"

namespace paxhaven {

REFLECT(RecurringRewardsReward);
REFLECT(RecurringRewardConfiguration, _title, _recurringRewardType, _recurringRewardPeriod, _recurringRewardDuration,
        _rewardList, OPTIONAL(_canBeSkipped));
REFLECT(GameRecurringRewards, _recurringRewardConfigurations);
REFLECT(ConsecutiveBonusEntry, _day, _multiplier);
REFLECT(ShopRecurringRewardGlobalConfiguration, _popupCharacterUrl, _popupBackgroundUrl, _consecutiveBonusList);

namespace {

constexpr std::string_view kImageFolder = "recurring_reward";

/// The first reward of its cycle, if it is money; logged otherwise.
Ptr<CurrencyReward> FirstCurrencyReward(const RecurringRewardConfiguration& configuration) {
    // front() is undefined on an empty vector, so this case has to leave first.
    if (configuration.RewardList().empty()) {
        Logs::RecurringReward.Error().Write("There is no reward list for config with id " + configuration.Id());
        return nullptr;
    }
    const auto& first = configuration.RewardList().front();
    // An entry that holds no reward ends up as null, and so shares the error below with one of
    // another kind.
    Ptr<CurrencyReward> reward = first.HoldsReward() ? first.GetReward<CurrencyReward>() : nullptr;
    if (!reward) {
        Logs::RecurringReward.Error().Write("Recurring Reward " + configuration.Id() +
                                            " cannot be parsed to Currency Reward");
    }
    return reward;
}

}  // namespace

std::string RecurringRewardConfiguration::Title() const {
    return LocalizedString::FromKey(_title).ToString();
}

void RecurringRewardConfiguration::CheckContent(ContentCheck& check) const {
    // GetCurrentReward indexes this list, and CanClaimReward and PeriodLabel throw on any period
    // but these three, None included.
    check.Require(!_rewardList.empty(), "it has no reward");
    check.Require(_recurringRewardPeriod == RecurringRewardPeriod::Daily ||
                      _recurringRewardPeriod == RecurringRewardPeriod::Weekly ||
                      _recurringRewardPeriod == RecurringRewardPeriod::Monthly,
                  "its period is neither a day, a week nor a month");
}

std::string ShopRecurringRewardGlobalConfiguration::PopupCharacterUrl() const {
    return BucketImageUrl(kImageFolder, _popupCharacterUrl);
}

std::string ShopRecurringRewardGlobalConfiguration::PopupBackgroundUrl() const {
    return BucketImageUrl(kImageFolder, _popupBackgroundUrl);
}

// The player's claims

bool RecurringReward::CanClaimReward() const {
    // Only a finite reward can complete; an infinite one goes on past TotalRewardCount.
    if (Completed()) return false;
    const DateTime now = RecurringRewardUtils::Now();
    const DateTime last = LastClaimDateTimeUtc();
    switch (GetRecurringRewardPeriod()) {
        // Dates count, not 24 hours: a claim at 23:59 opens again at 00:00 UTC. A timestamp of 0
        // is a day in 1970, so the first claim is open at once.
        case RecurringRewardPeriod::Daily: return now.Date() > last.Date();
        case RecurringRewardPeriod::Weekly: {
            // The first days of January may still carry the number of the last week of December: they count as a
            // week before the first, so that a claim on one of them opens again on the first Monday of the year.
            const auto week = [](DateTime date) {
                // Friday 1 January 2021 has the number 53 and becomes 0; Monday 4 January is week
                // 1, and 1 > 0 opens the claim. With 53 kept, it would stay shut for the rest of
                // that year.
                const int number = RecurringRewardUtils::WeekOfYear(date);
                return date.Month() == 1 && number >= 52 ? 0 : number;
            };
            return week(now) > week(last) || now.Year() > last.Year();
        }
        case RecurringRewardPeriod::Monthly:
            // Calendar months, not the 30 days of the enum's value: a claim on 31 January opens
            // again on 1 February.
            return now.Year() > last.Year() || (now.Year() == last.Year() && now.Month() > last.Month());
        default: throw std::out_of_range("No claim rule for the period " + ToString(GetRecurringRewardPeriod()));
    }
}

const RecurringRewardsReward& RecurringReward::GetCurrentReward() const {
    // at() throws std::out_of_range when the list is empty, or when a restored index lies beyond a
    // list that has become shorter.
    return _configuration->RewardList().at(CurrentRewardIndex);
}

void RecurringReward::UpdateRewardAfterCollection() {
    LastClaimTimestamp = RecurringRewardUtils::Now().ToUnixSeconds();
    ++ClaimedRewardCount;
    const int count = _configuration->RewardCount();
    // Wraps round the cycle: with three rewards the index runs 0, 1, 2, 0. The test on count
    // avoids a modulo by zero.
    CurrentRewardIndex = count > 0 ? (CurrentRewardIndex + 1) % count : 0;
}

LocalizedString RecurringReward::PeriodLabel() const {
    switch (GetRecurringRewardPeriod()) {
        case RecurringRewardPeriod::Daily: return LocalizedString::FromKey("Time/Days");
        case RecurringRewardPeriod::Weekly: return LocalizedString::FromKey("Time/Week");
        case RecurringRewardPeriod::Monthly: return LocalizedString::FromKey("Time/Month");
        default: throw std::out_of_range("No label for the period " + ToString(GetRecurringRewardPeriod()));
    }
}

std::string RecurringReward::GetRecurringRewardTimeText() const {
    return fmt::format("{}{}", RemainingRewardCount(), PeriodLabel().ToString());
}

std::string RecurringReward::GetRecurringRewardConfiguredTimeText() const {
    return fmt::format("{}{}", ConfiguredRewardCount(), PeriodLabel().ToString());
}

Ref<CurrencyInfo> RecurringReward::GetRecurringRewardCurrencyInfo() const {
    // Looks at the first reward of the cycle, not at the one under CurrentRewardIndex.
    return ShopRecurringRewardExtensions::GetShopRecurringRewardCurrencyInfo(*_configuration);
}

std::int64_t RecurringReward::GetRecurringRewardCurrencyMultipliedAmount() const {
    return ShopRecurringRewardExtensions::GetShopRecurringRewardCurrencyMultipliedAmount(*_configuration);
}

RecurringRewardRow RecurringReward::Save() const {
    return {.Id = Id(),
            .ClaimedRewards = ClaimedRewardCount,
            .LastClaimedDate = LastClaimTimestamp,
            .RewardIndex = CurrentRewardIndex,
            .TotalRewards = TotalRewardCount};
}

void RecurringReward::Restore(const RecurringRewardRow& row) {
    ClaimedRewardCount = row.ClaimedRewards;
    CurrentRewardIndex = row.RewardIndex;
    // Replaces the count that the constructor took from the configuration, so that cycles added by
    // IncreaseTotalRecurringReward survive a reload.
    TotalRewardCount = row.TotalRewards;
    LastClaimTimestamp = row.LastClaimedDate;
}

// The subscriptions' streak

float ShopRecurringRewardGlobal::GetStreakMultiplier() const {
    const ConsecutiveBonusEntry* reached = nullptr;
    for (const ConsecutiveBonusEntry& entry : ConsecutiveBonusList()) {
        // Compares days instead of trusting the order of the list. With steps at day 2 for 1.5 and
        // day 5 for 2, a streak of 4 gives 1.5.
        if (entry.Day() <= Streak && (!reached || entry.Day() > reached->Day())) reached = &entry;
    }
    return reached ? reached->Multiplier() : 1.0F;
}

int ShopRecurringRewardGlobal::GetStreakIndex() const {
    int index = 0;
    const auto& list = ConsecutiveBonusList();
    for (int position = 0; position < std::ssize(list); ++position) {
        // The last match wins, so this one does need the list by ascending day. A result of 0 can
        // mean the first step or none.
        if (list[position].Day() <= Streak) index = position;
    }
    return index;
}

void ShopRecurringRewardGlobal::UpdateLastClaimedTimestamp() {
    // Stamped before Save(), which copies the field into the row.
    LastClaimedTimestamp = RecurringRewardUtils::Now().ToUnixSeconds();
    Saved<RewardTable>().UpdateRecurringRewardStreak(Save());
}

ShopRecurringRewardGlobalRow ShopRecurringRewardGlobal::Save() const {
    return {.Id = Id(), .Streak = Streak, .LastClaimedTimestamp = LastClaimedTimestamp};
}

void ShopRecurringRewardGlobal::Restore(const ShopRecurringRewardGlobalRow& row) {
    Streak = row.Streak;
    LastClaimedTimestamp = row.LastClaimedTimestamp;
}

// Dates

namespace RecurringRewardUtils {

DateTime Now() {
    // Without a TimeManager the device's own clock stands in.
    const Ref<TimeManager>& time = TimeManager::Instance();
    return (time ? time->EstimatedServerTimeUtc() : WallClock::UtcNow()).WithKind(DateTimeKind::Utc);
}

int WeekOfYear(DateTime date) {
    constexpr int kMonday = static_cast<int>(DayOfWeek::Monday);
    constexpr int kFullDays = 4;
    const int dayOfYear = date.DayOfYear() - 1;
    // Steps back from the date's weekday to that of 1 January. The result can be negative; the 14
    // added below keeps the remainder from being so.
    const int dayOfJanuaryFirst = static_cast<int>(date.GetDayOfWeek()) - dayOfYear % 7;
    int offset = (kMonday - dayOfJanuaryFirst + 14) % 7;
    // The offset is the number of days before the first Monday. Four or more of them form week 1
    // themselves, so it starts in December: 1 January 2020, a Wednesday, has offset 5, which
    // becomes -2.
    if (offset != 0 && offset >= kFullDays) offset -= 7;
    const int day = dayOfYear - offset;
    if (day >= 0) return day / 7 + 1;
    // A day before week 1 takes the number of 31 December of the year before. For 1 January 2021
    // the offset is 3 and day is -3; 31 December 2020 then gives 367 / 7 + 1 = 53.
    return WeekOfYear(date.AddDays(-(dayOfYear + 1)));
}

void TryUpdateStreak(ShopRecurringRewardGlobal& global) {
    // This test must come first, because ShouldResetStreak also holds on the day after a claim.
    // Once UpdateStreakLastClaimedTimestamp has stamped today, neither branch applies, so the
    // streak has to be updated before it.
    if (CanUpdateStreak(global)) {
        global.IncreaseStreak();
    } else if (ShouldResetStreak(global)) {
        global.ResetStreak();
    }
}

void UpdateStreakLastClaimedTimestamp(ShopRecurringRewardGlobal& global) {
    global.UpdateLastClaimedTimestamp();
}

bool CanUpdateStreak(const ShopRecurringRewardGlobal& global) {
    return Now().Date() == global.LastClaimDateTimeUtc().Date().AddDays(1);
}

bool ShouldResetStreak(const ShopRecurringRewardGlobal& global) {
    return Now().Date() != global.LastClaimDateTimeUtc().Date();
}

bool ClaimedNextDay(DateTime current, DateTime last) {
    return current.Date() == last.Date().AddDays(1);
}

bool ClaimedSameDay(DateTime current, DateTime last) {
    return current.Date() == last.Date();
}

bool ClaimedNextWeek(DateTime current, DateTime last) {
    const int now = WeekOfYear(current), before = WeekOfYear(last);
    if (current.Year() == last.Year()) return now == before + 1;
    return last.Year() < current.Year() && now == 1 && before == 52;
}

bool ClaimedNextMonth(DateTime current, DateTime last) {
    // Only the very next month counts: January to February does, January to March does not, and
    // December leads to January of the following year.
    if (current.Year() == last.Year()) return current.Month() == last.Month() + 1;
    return current.Year() == last.Year() + 1 && last.Month() == 12 && current.Month() == 1;
}

}  // namespace RecurringRewardUtils

namespace ShopRecurringRewardExtensions {

Ref<CurrencyInfo> GetShopRecurringRewardCurrencyInfo(const RecurringRewardConfiguration& configuration) {
    const Ptr<CurrencyReward> reward = FirstCurrencyReward(configuration);
    // Callers must expect null here when the first reward is no currency.
    return reward ? reward->GetCurrencyInfo() : nullptr;
}

std::int64_t GetShopRecurringRewardCurrencyAmount(const RecurringRewardConfiguration& configuration) {
    const Ptr<CurrencyReward> reward = FirstCurrencyReward(configuration);
    return reward ? reward->Amount() : 0;
}

std::int64_t GetShopRecurringRewardCurrencyMultipliedAmount(const RecurringRewardConfiguration& configuration) {
    const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance();
    // With no manager or no shared streak the plain amount is paid, at a multiplier of 1.
    const float multiplier = manager && manager->GetShopRecurringRewardGlobal()
                                 ? manager->GetShopRecurringRewardGlobal()->GetStreakMultiplier()
                                 : 1.0F;
    const float amount = static_cast<float>(GetShopRecurringRewardCurrencyAmount(configuration)) * multiplier;
    // Rounding comes after the bonus, so the multiplied amount is the one that reads well, not the
    // base.
    return LongExtensions::RoundUpToNiceNumber(ToInt64(amount));
}

}  // namespace ShopRecurringRewardExtensions

}  // namespace paxhaven
