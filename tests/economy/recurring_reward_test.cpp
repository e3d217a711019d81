/*
 * Checks when subscriptions and coupons open for collection, how a streak of collections raises
 * the bonus, and what is saved at which moment. A reward is built from a configuration, becomes
 * available once the remote list names its id, and is then added to the player's active ones.
 * Collecting has two stages: the manager hands out the coupon at once and publishes a popup model
 * for the subscriptions, whose button action collects those. Dates come from a simulated UTC wall
 * clock, set beforehand wherever a test depends on them.
 */
#include "economy/recurring/recurring_reward.h"

#include "economy/economy_test.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "economy/recurring/recurring_reward_popup.h"
#include "platform/remote/remote_config_service.h"
#include "save/tables/reward_table.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {
namespace {

/// The game's subscriptions and coupon, switched on as the shipped remote configuration switches them on, with a
/// monthly one of the test's own.
class RecurringRewardTest : public EconomyTest {
protected:
    // The manager receives the configurations here but no list of ids. A test has to call SwitchOn
    // before it adds a reward, or the addition is refused.
    RecurringRewardTest() {
        WriteContent(
            "t/monthly.asset.yaml",
            "type: RecurringRewardConfiguration\nid: monthly\ntitle: Recurring/DailyGems/Title\n"
            "recurringRewardType: ShopSubscription\nrecurringRewardPeriod: Monthly\n"
            "rewardList: [{ rewardType: Currency, currencyReward: { assetReward: HardCurrency, amount: 1 } }]\n");
        _manager = RecurringRewardManager::Instance();
        _manager->SetGameRecurringRewards(
            *Assets::Load<GameRecurringRewards>("remote/recurring/recurring_rewards/GameRecurringRewards"));
    }

    void SwitchOnTheShippedOnes() {
        SwitchOn("[\"subscription_daily_gems\", \"subscription_weekly_dollars\", \"auto_planning_coupon\"]");
    }

    // Hands the text to the manager unparsed, under the key it is read from, so that a test can
    // also pass a list that is malformed.
    void SwitchOn(const std::string& json) {
        RuntimeConfig config;
        config.Set("recurring_rewards", json);
        _manager->OnRemoteConfigRetrieved(config);
    }

    static Ref<RecurringRewardConfiguration> Config(const std::string& address) {
        return Assets::Load<RecurringRewardConfiguration>(address);
    }
    // Sets the clock that decides whether a period has passed. It takes UTC, as Seconds does, so a
    // claim and the present can be set one second apart.
    static void At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        WallClock::Simulate(DateTime::Utc(year, month, day, hour, minute, second));
    }
    static std::int64_t Seconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return DateTime::Utc(year, month, day, hour, minute, second).ToUnixSeconds();
    }
    static std::int64_t Gems() { return CurrencyManager::GetAmount(CurrencyType::HardCurrency); }

    Ref<RecurringRewardManager> _manager;
};

// Periods follow the calendar and not the time elapsed: a daily reward claimed at 23:59:59 opens
// one second later, while one claimed at midnight stays shut to the end of that day. A last claim
// of 0 stands for never collected, and the reward is open.
TEST_F(RecurringRewardTest, EachPeriodOpensAgainOnItsFirstDay) {
    const auto daily = Config("remote/recurring/recurring_rewards/DailyGemsSubscription");
    const auto weekly = Config("remote/recurring/recurring_rewards/WeeklyDollarsSubscription");
    const auto monthly = Config("t/monthly");
    const struct {
        Ref<RecurringRewardConfiguration> config;
        std::int64_t last;
        DateTime now;
        bool open;
    } cases[] = {
        {daily, 0, DateTime::Utc(2026, 3, 2, 9), true},
        {daily, Seconds(2026, 3, 1, 23, 59, 59), DateTime::Utc(2026, 3, 2), true},
        {daily, Seconds(2026, 3, 2), DateTime::Utc(2026, 3, 2, 23, 59, 59), false},
        {weekly, 0, DateTime::Utc(2026, 3, 2), true},
        {weekly, Seconds(2026, 3, 1), DateTime::Utc(2026, 3, 2), true},  // Sunday, then Monday
        {weekly, Seconds(2026, 3, 2), DateTime::Utc(2026, 3, 8, 23), false},
        {weekly, Seconds(2025, 12, 28), DateTime::Utc(2025, 12, 29), true},  // week 52, then week 53
        {weekly, Seconds(2025, 12, 29), DateTime::Utc(2026, 1, 1), true},    // a new calendar year
        // 1 January 2027 carries the last week number of 2026: the first Monday of 2027 opens it again.
        {weekly, Seconds(2027, 1, 1), DateTime::Utc(2027, 1, 3, 23), false},
        {weekly, Seconds(2027, 1, 1), DateTime::Utc(2027, 1, 4), true},
        {weekly, Seconds(2027, 1, 1), DateTime::Utc(2027, 6, 15), true},
        {monthly, Seconds(2026, 1, 31, 12), DateTime::Utc(2026, 2, 1), true},
        {monthly, Seconds(2026, 2, 1), DateTime::Utc(2026, 2, 28, 23), false},
        {monthly, Seconds(2026, 12, 5), DateTime::Utc(2027, 1, 1), true},
    };
    // Comparing week numbers for a larger one would not do: 1 January 2027 is in week 53, and 15
    // June has a lower number yet must be open. Nor do seven days have to pass: 29 December 2025
    // and 1 January 2026 share a Monday-to-Sunday week, but the new year opens the reward.
    for (const auto& [config, last, now, open] : cases) {
        WallClock::Simulate(now);
        RecurringReward reward(config);
        reward.LastClaimTimestamp = last;
        EXPECT_EQ(reward.CanClaimReward(), open) << config->Id() << " " << last << " " << now.Day();
    }
}

// The popup's line under each subscription counts what is left after this collection in the reward's own periods.
TEST_F(RecurringRewardTest, ThePopupCountsWhatIsLeftInTheRewardsPeriods) {
    // What is left is the total less those claimed and less the one being collected: 7 - 0 - 1 = 6
    // days, 4 - 0 - 1 = 3 weeks. At 4 - 3 - 1 = 0 a text takes the place of the count.
    const struct {
        const char* config;
        int claimed;
        std::string left;
    } cases[] = {{"remote/recurring/recurring_rewards/DailyGemsSubscription", 0, "6d"},
                 {"remote/recurring/recurring_rewards/WeeklyDollarsSubscription", 0, "3w"},
                 {"remote/recurring/recurring_rewards/WeeklyDollarsSubscription", 3,
                  LocalizedString::FromKey("Menus/Shop/Popup/RecurringReward/LastDay").ToString()}};
    for (const auto& [config, claimed, left] : cases) {
        RecurringReward reward(Config(config));
        reward.ClaimedRewardCount = claimed;
        EXPECT_EQ(RecurringRewardViewModelFactory::GetRecurringRewardItemViewModel(reward).RemainingTime, left)
            << config << " " << claimed;
    }
}

// These are not quite ISO 8601 weeks, where 29 December 2025 belongs to week 1 of 2026. Here it is
// in week 53 and 1 January 2026 in week 1, so one Monday-to-Sunday week can bear two numbers. 1
// January 2027, a Friday, keeps 53 until the Monday after.
TEST_F(RecurringRewardTest, WeeksStartOnMondayAndTheLastOfDecemberKeepTheirYear) {
    const std::pair<DateTime, int> cases[] = {
        {DateTime::Utc(2025, 12, 28), 52}, {DateTime::Utc(2025, 12, 29), 53}, {DateTime::Utc(2026, 1, 1), 1},
        {DateTime::Utc(2026, 3, 2), 10},   {DateTime::Utc(2026, 12, 31), 53}, {DateTime::Utc(2027, 1, 1), 53},
        {DateTime::Utc(2027, 1, 4), 1},
    };
    for (const auto& [date, week] : cases) EXPECT_EQ(RecurringRewardUtils::WeekOfYear(date), week) << date.Day();
    // The later date comes first. Next means the period directly after: December to January
    // counts, even across the year, but December to February does not.
    EXPECT_TRUE(RecurringRewardUtils::ClaimedNextWeek(DateTime::Utc(2026, 3, 9), DateTime::Utc(2026, 3, 2)));
    EXPECT_TRUE(RecurringRewardUtils::ClaimedNextMonth(DateTime::Utc(2027, 1, 3), DateTime::Utc(2026, 12, 30)));
    EXPECT_FALSE(RecurringRewardUtils::ClaimedNextMonth(DateTime::Utc(2027, 2, 3), DateTime::Utc(2026, 12, 30)));
}

TEST_F(RecurringRewardTest, TheBonusIsThatOfTheHighestStepReached) {
    const auto global = Make<ShopRecurringRewardGlobal>(Assets::Load<ShopRecurringRewardGlobalConfiguration>(
        "remote/recurring/recurring_rewards/ShopRecurringRewardGlobal"));
    const struct {
        int streak;
        float multiplier;
        int index;
    } cases[] = {{0, 1, 0}, {1, 1, 0}, {3, 1.25F, 1}, {4, 1.25F, 1}, {7, 2, 3}, {30, 2, 3}};
    // Between two steps the last one reached holds, so 4 gives the same as 3, and 30 gives no more
    // than 7. The multipliers can be compared exactly because 1, 1.25 and 2 have exact binary
    // forms.
    for (const auto& [streak, multiplier, index] : cases) {
        global->Streak = streak;
        EXPECT_EQ(global->GetStreakMultiplier(), multiplier) << streak;
        EXPECT_EQ(global->GetStreakIndex(), index) << streak;
    }
    EXPECT_EQ(RecurringRewardViewModelFactory::GetConsecutiveBonus({3, 1.25F}, {}, {}, {}).Text, "x1.25");
    EXPECT_EQ(RecurringRewardViewModelFactory::GetConsecutiveBonus({7, 2}, {}, {}, {}).Text, "x2");
}

TEST_F(RecurringRewardTest, ANewSaveCollectsItsCouponAndThePopupCollectsTheSubscriptionsWhenItCloses) {
    SwitchOnTheShippedOnes();
    _manager->OnNewSave();
    ASSERT_TRUE(_manager->AddRecurringRewardToActiveAndCollectable("subscription_daily_gems"));
    // Adding a subscription that is already active prolongs it instead of listing it twice: 7 + 7
    // = 14 rewards, and still a single entry in the popup.
    ASSERT_TRUE(_manager->AddRecurringRewardToActiveAndCollectable("subscription_daily_gems"));
    ASSERT_TRUE(_manager->AddRecurringRewardToActiveAndCollectable("subscription_weekly_dollars"));
    EXPECT_EQ(_manager->GetPlayerRecurringReward("subscription_daily_gems")->TotalRewardCount, 14);

    std::vector<RecurringRewardType> collected;
    RecurringRewardManager::RewardCollected()
        .Subscribe([&](RecurringRewardType type) { collected.push_back(type); })
        .Detach();
    const std::int64_t gems = Gems();
    _manager->HandleAvailableRecurringRewardsCollection();
    // The coupon goes at once; the subscriptions wait in the popup, the fewer left the higher.
    EXPECT_EQ(collected, std::vector{RecurringRewardType::AutoPlanningConsumable});
    EXPECT_EQ(ConsumableManager::GetAmount(ConsumableType::AutoPlanningToken), 3);
    const auto popup = _manager->RecurringRewardSubscriptionPopupViewModel().Value();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->RecurringRewardList.size(), 2U);
    // After this collection the weekly one has 3 left and the daily one 14 - 0 - 1 = 13, which
    // puts the weekly one first.
    EXPECT_EQ(popup->RecurringRewardList[0].Text, "Weekly dollars");
    EXPECT_EQ(popup->RecurringRewardList[0].RemainingTime, "3w") << "weeks, not days";
    EXPECT_EQ(popup->RecurringRewardList[1].RemainingTime, "13d");
    EXPECT_EQ(popup->RecurringRewardList[1].Price, "<color=#FFFFFF>20</color><sprite=1 tint=1>");
    EXPECT_EQ(Gems(), gems);

    // The gems are paid only here. The two subscriptions add their events to the coupon's, which
    // makes three, and nothing is left to collect that day.
    popup->ButtonAction();
    EXPECT_EQ(Gems(), gems + 20);
    EXPECT_EQ(collected.size(), 3U);
    EXPECT_EQ(_manager->GetPlayerRecurringReward("subscription_daily_gems")->ClaimedRewardCount, 1);
    EXPECT_FALSE(_manager->HasAvailableRecurringReward());
    const auto rows = Saved<RewardTable>().FetchRecurringRewards();
    EXPECT_EQ(rows.size(), 3U);
}

// The streak is raised when the popup opens but saved only with the collection, so that a restart with the popup
// open does not raise it again.
TEST_F(RecurringRewardTest, TheStreakIsSavedWithTheCollectionOnly) {
    SwitchOnTheShippedOnes();
    At(2026, 3, 1, 10);
    ASSERT_TRUE(_manager->AddRecurringRewardToActiveAndCollectable("subscription_daily_gems"));
    // The very first collection leaves the streak at 0; it takes another on the following day to
    // raise it.
    _manager->HandleAvailableRecurringRewardsCollection();
    _manager->RecurringRewardSubscriptionPopupViewModel().Value()->ButtonAction();
    const auto& global = _manager->GetShopRecurringRewardGlobal();
    EXPECT_EQ(global->Streak, 0);

    At(2026, 3, 2, 10);
    // Each pass plays a restart with the popup still open: the list arrives again and the rewards
    // are restored from their saved rows. Were the raised streak saved on opening, the second pass
    // would start from 1 and reach 2.
    for (int restart = 0; restart < 2; ++restart) {
        SwitchOn("[\"subscription_daily_gems\"]");
        _manager->Restore(Saved<RewardTable>().FetchRecurringRewards());
        _manager->HandleAvailableRecurringRewardsCollection();
        EXPECT_EQ(_manager->GetShopRecurringRewardGlobal()->Streak, 1) << restart;
        EXPECT_EQ(Saved<RewardTable>().FetchRecurringGlobalRow("shop_recurring_reward_global")->Streak, 0);
    }
    _manager->RecurringRewardSubscriptionPopupViewModel().Value()->ButtonAction();
    const auto row = Saved<RewardTable>().FetchRecurringGlobalRow("shop_recurring_reward_global");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Streak, 1);
    EXPECT_EQ(row->LastClaimedTimestamp, Seconds(2026, 3, 2, 10));

    // Two days later the streak starts again.
    At(2026, 3, 4, 10);
    // No collection was made on 3 March. The streak falls back as soon as the popup is prepared,
    // before anything is collected.
    _manager->HandleAvailableRecurringRewardsCollection();
    EXPECT_EQ(_manager->GetShopRecurringRewardGlobal()->Streak, 0);
}

TEST_F(RecurringRewardTest, ARemoteListThatIsNoArrayOfIdsSwitchesNothingOn) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "null or empty"},
        {"{}", "is an object"},
        {"5", "unexpected type: Integer"},
        {"[\"unknown\"]", ""},
    };
    // The message is a fragment that the single error must contain, and an empty one means that no
    // error is expected. A list with an unknown id is well formed, so it passes silently and still
    // switches nothing on.
    for (const auto& [json, message] : cases) {
        SwitchOn(json);
        EXPECT_FALSE(_manager->IsRecurringRewardRetrieved("subscription_daily_gems")) << json;
        // Taken in every pass, so that one case's error is not counted with the next one's.
        const auto errors = TakeErrors();
        if (message.empty()) {
            EXPECT_TRUE(errors.empty()) << json;
        } else {
            ASSERT_EQ(errors.size(), 1U) << json;
            EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
        }
    }
    // None of the lists named this subscription, so adding it is refused and reported with one
    // error.
    EXPECT_FALSE(_manager->AddRecurringRewardToActiveAndCollectable("subscription_daily_gems"));
    EXPECT_EQ(TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace paxhaven
