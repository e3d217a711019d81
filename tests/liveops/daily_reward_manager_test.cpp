#include "liveops/daily_rewards/daily_reward_manager.h"

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "app/config/settings/progression_settings.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "datastores/sql/database.h"
#include "economy/economy_test.h"
#include "progression/badges/calendar_notification_manager.h"
#include "save/tables/daily_reward_table.h"

namespace paxhaven {
namespace {

std::string DollarDays(std::initializer_list<int> amounts) {
    std::string list;
    for (const int amount : amounts) {
        list +=
            fmt::format("{{ rewardType: Currency, currencyReward: {{ assetReward: Dollar, amount: {} }} }}, ", amount);
    }
    return "[" + list + "]";
}

/// Each day of each calendar pays a sum of its own, so the records tell which days were given: the welcome days
/// 1000 and 2000, the streak 100 to 300, and the month M 10 M + 1 and 10 M + 2.
class DailyRewardTest : public EconomyTest {
protected:
    DailyRewardTest() {
        std::string months;
        constexpr const char* kNames[] = {"january", "february", "march",     "april",   "may",      "june",
                                          "july",    "august",   "september", "october", "november", "december"};
        for (int month = 1; month <= 12; ++month)
            months +=
                fmt::format("  _{}Rewards: {}\n", kNames[month - 1], DollarDays({10 * month + 1, 10 * month + 2}));
        WriteContent("test/calendars.assets.yaml",
                     "settings:\n"
                     "  type: DailyRewardSettings\n"
                     "  _minimumRealLifeHoursInterval: 12\n"
                     "  _christmasCalendarSetups: [{ type: ChristmasCalendarInfo, _rewards: [1, 0] }]\n"
                     "  _welcomeRewards: " +
                         DollarDays({1000, 2000}) + "\n" + "  _streakRewards: " + DollarDays({100, 200, 300}) + "\n" +
                         months);
        GameData::Get().DailyRewardSettings = Assets::Load<DailyRewardSettings>("test/calendars/settings");
        _manager = SceneObject::Create("LiveOps")->AddComponent<DailyRewardManager>();
    }

    /// A start of the game at that moment, and the calendar's turn on the homepage.
    Amounts Visit(DateTime utc) {
        const std::size_t before = RecordedAmounts().size();
        WallClock::Simulate(utc);
        _manager->Initialize();
        if (_manager->DisplayRewardIfNeeded()) _manager->StopRunning();
        const Amounts all = RecordedAmounts();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    static DailyRewardTable& Progress() { return Saved<DailyRewardTable>(); }

    Ref<DailyRewardManager> _manager;
};

TEST_F(DailyRewardTest, TheFirstDayGivesTheFirstDayOfEveryCalendar) {
    EXPECT_EQ(Visit(DateTime::Utc(2026, 3, 2, 9)), (Amounts{1000, 31, 100}));
    EXPECT_EQ(Progress().LastRewardTime(), DateTime::Utc(2026, 3, 2, 9).ToUnixSeconds());
    EXPECT_EQ(Progress().ChristmasCalendarSetup(), 0);
    EXPECT_EQ(Saved<ChristmasCalendarTable>().FetchChristmasCalendarRewardsFromSave().size(), 2U);
    EXPECT_EQ(Visit(DateTime::Utc(2026, 3, 2, 23)), Amounts{});
}

TEST_F(DailyRewardTest, ANewDayIsAnotherUtcDateAtLeastTheMinimumIntervalLater) {
    Visit(DateTime::Utc(2026, 3, 2, 23));
    const struct {
        DateTime utc;
        bool given;
    } cases[] = {
        {DateTime::Utc(2026, 3, 3, 2), false},   // three hours later
        {DateTime::Utc(2026, 3, 1, 12), false},  // the clock set back a day
        {DateTime::Utc(2026, 3, 3, 11), true},
        {DateTime::Utc(2026, 4, 3, 11), true},  // the same day number a month later
        {DateTime::Utc(2027, 4, 3, 11), true},  // and a year later
    };
    for (const auto& [utc, given] : cases) EXPECT_EQ(!Visit(utc).empty(), given) << utc.ToUnixSeconds();
}

TEST_F(DailyRewardTest, TheMonthStartsAgainInAnotherMonthOrYearAndDecemberIsLeftToTheChristmasCalendar) {
    EXPECT_EQ(Visit(DateTime::Utc(2026, 4, 29, 12)), (Amounts{1000, 41, 100}));
    EXPECT_EQ(Visit(DateTime::Utc(2026, 4, 30, 12)), (Amounts{2000, 42, 200}));
    EXPECT_EQ(Visit(DateTime::Utc(2027, 4, 1, 12)), (Amounts{41, 100}));  // a year away: April again, from day 1
    Visit(DateTime::Utc(2027, 4, 2, 12));
    // The month's list has run out: its counter still grows.
    EXPECT_EQ(Visit(DateTime::Utc(2027, 4, 3, 12)), (Amounts{300}));
    TakeErrors();
    EXPECT_EQ(Progress().MonthlyRewardsObtained(), 3);

    EXPECT_EQ(Visit(DateTime::Utc(2027, 12, 31, 12)), (Amounts{100}));
    EXPECT_EQ(Progress().MonthlyRewardsObtained(), 0);
    EXPECT_EQ(Visit(DateTime::Utc(2028, 1, 1, 12)), (Amounts{11, 200}));
    EXPECT_EQ(Progress().MonthlyRewardsObtained(), 1);
}

TEST_F(DailyRewardTest, TheMonthsCalendarFollowsTheLocalDateAndLeapDays) {
    WallClock::SetTimeZone("Etc/GMT-10");  // ten hours east of UTC: already 1 March
    EXPECT_EQ(Visit(DateTime::Utc(2028, 2, 29, 20)), (Amounts{1000, 31, 100}));
    WallClock::SetTimeZone("Etc/GMT+10");  // ten hours west: still 29 February
    EXPECT_EQ(Visit(DateTime::Utc(2028, 3, 1, 8)), (Amounts{2000, 21, 200}));
    EXPECT_EQ(Progress().MonthlyRewardsObtained(), 1);
}

TEST_F(DailyRewardTest, TheStreakCountsUtcDaysInEveryTimeZone) {
    for (const char* zone : {"UTC", "Etc/GMT-11", "Etc/GMT+11"}) {
        WallClock::SetTimeZone(zone);
        Progress().SetCurrentStreak(0);
        Progress().SetLastRewardTime(0);
        Visit(DateTime::Utc(2026, 6, 5, 13));
        Visit(DateTime::Utc(2026, 6, 6, 23, 59));  // the very next UTC day, whatever the local date
        EXPECT_EQ(Progress().CurrentRewardsStreak(), 2) << zone;
        Visit(DateTime::Utc(2026, 6, 8, 0, 1));  // the 7th was missed
        EXPECT_EQ(Progress().CurrentRewardsStreak(), 1) << zone;
    }
    TakeErrors();  // June's calendar has run out by then
}

TEST_F(DailyRewardTest, ALongStreakGivesItsLastDayAgain) {
    for (int day = 1; day <= 4; ++day) Visit(DateTime::Utc(2026, 3, day, 12));
    EXPECT_EQ(Progress().CurrentRewardsStreak(), 3);
    EXPECT_EQ(Visit(DateTime::Utc(2026, 3, 5, 12)), (Amounts{300}));
    TakeErrors();
}

// A calendar played to its end is told once a grant, whichever calendars end that day; the streak, whose last day
// comes again every day, never ends.
TEST_F(DailyRewardTest, ACalendarsLastDayIsToldButNotTheStreaks) {
    int ends = 0;
    _manager->OnLastCalendarRewardCollected().Subscribe([&] { ++ends; }).Detach();
    const struct {
        DateTime utc;
        int ends;
    } visits[] = {
        {DateTime::Utc(2026, 3, 2, 9), 0},
        {DateTime::Utc(2026, 3, 3, 9), 1},  // the welcome days and March's end together
        {DateTime::Utc(2026, 4, 5, 9), 1},
        {DateTime::Utc(2026, 4, 6, 9), 2},   // April's
        {DateTime::Utc(2026, 12, 1, 9), 2},  // December's days are the Christmas calendar's, opened by hand
        {DateTime::Utc(2026, 12, 2, 9), 2},
        {DateTime::Utc(2026, 12, 3, 9), 2},  // the streak's last day
        {DateTime::Utc(2026, 12, 4, 9), 2},  // and again
    };
    for (const auto& visit : visits) {
        Visit(visit.utc);
        EXPECT_EQ(ends, visit.ends) << visit.utc.ToUnixSeconds();
    }
    EXPECT_EQ(Progress().CurrentRewardsStreak(), 3);
}

TEST_F(DailyRewardTest, AStreakCalendarWithoutDaysOrShorterThanTheSavedStreakGivesTheOtherCalendarsStill) {
    const auto use = [this](const std::string& file, const std::string& streak) {
        WriteContent("test/" + file + ".assets.yaml",
                     "settings:\n"
                     "  type: DailyRewardSettings\n"
                     "  _minimumRealLifeHoursInterval: 12\n"
                     "  _christmasCalendarSetups: [{ type: ChristmasCalendarInfo, _rewards: [1, 0] }]\n"
                     "  _welcomeRewards: " +
                         DollarDays({1000, 2000}) + "\n  _marchRewards: " + DollarDays({31, 32}) +
                         "\n  _streakRewards: " + streak + "\n");
        GameData::Get().DailyRewardSettings = Assets::Load<DailyRewardSettings>("test/" + file + "/settings");
    };
    use("empty", "[]");
    EXPECT_EQ(Visit(DateTime::Utc(2026, 3, 2, 12)), (Amounts{1000, 31}));
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(Progress().LastRewardTime(), DateTime::Utc(2026, 3, 2, 12).ToUnixSeconds());

    use("short", DollarDays({100}));
    Progress().SetCurrentStreak(3);
    EXPECT_EQ(Visit(DateTime::Utc(2026, 3, 3, 12)), (Amounts{2000, 32, 100}));
}

TEST_F(DailyRewardTest, ACounterKeptAtZeroIsReadFromTheSaveAgainAndTheChristmasSetupIsNot) {
    Progress().SetCurrentStreak(0);
    Progress().SetChristmasCalendarSetup(0);
    OpenedSave().GetDatabase().Write(
        "UPDATE daily_rewards SET current_rewards_streak = 4, christmas_calendar_setup = 2");
    EXPECT_EQ(Progress().CurrentRewardsStreak(), 4);
    EXPECT_EQ(Progress().ChristmasCalendarSetup(), 0);
    Progress().SetCurrentStreak(3);
    OpenedSave().GetDatabase().Write("UPDATE daily_rewards SET current_rewards_streak = 5");
    EXPECT_EQ(Progress().CurrentRewardsStreak(), 3);
}

// A start killed once it has given the day, before its frame has ended and committed: the file holds the day whole
// or not at all, and the next start gives it once. The welcome day's dollars are written to the other airports in a
// transaction of their own, between the gifts and the mark of the day given.
TEST_F(DailyRewardTest, AStartKilledAsItGivesTheDayLeavesTheDayToBeGivenOnce) {
    GameInitializationStatus::GameStateLoaded().SetValue(true);  // the starts below write into a save of a game
    Visit(DateTime::Utc(2026, 3, 2, 12));
    ASSERT_TRUE(OpenedSave().Commit());
    UserSaveManager::Disconnect();
    const pid_t child = fork();
    if (child == 0) {
        RunGuarded([this] {
            UserSaveManager::OpenUserSave();
            WallClock::Simulate(DateTime::Utc(2026, 3, 3, 12));
            _manager->Initialize();
            _manager->DisplayRewardIfNeeded();
        });
        raise(SIGKILL);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    UserSaveManager::OpenUserSave();
    Visit(DateTime::Utc(2026, 3, 3, 12));
    EXPECT_EQ(RecordedAmounts(), (Amounts{1000, 31, 100, 2000, 32, 200}));
    EXPECT_EQ(Progress().LastRewardTime(), DateTime::Utc(2026, 3, 3, 12).ToUnixSeconds());
    EXPECT_EQ(Progress().CurrentRewardsStreak(), 2);
}

TEST_F(DailyRewardTest, ChristmasGiftsKeepTheirOpenedDays) {
    Visit(DateTime::Utc(2026, 12, 1, 12));
    const auto& december = GameData::Get().DailyRewardSettings->DecemberRewards();
    EXPECT_FALSE(december[0].GetReward()->IsCollected.Value());
    Saved<ChristmasCalendarTable>().SetRewardOpened(2);  // the first gift sits in the second box
    _manager->RefreshChristmasReward();
    EXPECT_TRUE(december[0].GetReward()->IsCollected.Value());
    EXPECT_FALSE(december[1].GetReward()->IsCollected.Value());
    EXPECT_TRUE(_manager->IsChristmasCalendar());
    EXPECT_FALSE(_manager->GetMonthRewardsList(13));
}

TEST_F(DailyRewardTest, ASaveFromAShorterDecemberGetsTheNewDaysAndKeepsItsOpenedOnes) {
    Visit(DateTime::Utc(2026, 12, 1, 12));
    Saved<ChristmasCalendarTable>().InitializeChristmasRewards(1);
    Saved<ChristmasCalendarTable>().SetRewardOpened(1);
    Visit(DateTime::Utc(2026, 12, 2, 12));
    auto rows = Saved<ChristmasCalendarTable>().FetchChristmasCalendarRewardsFromSave();
    std::ranges::sort(rows, {}, &ChristmasCalendarRewardRow::Day);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_TRUE(rows[0].Opened);
    EXPECT_FALSE(rows[1].Opened);
    const auto& december = GameData::Get().DailyRewardSettings->DecemberRewards();
    EXPECT_TRUE(december[1].GetReward()->IsCollected.Value());  // day 1's gift, in the second box
    EXPECT_FALSE(december[0].GetReward()->IsCollected.Value());
}

/// The badges of the days that can still be doubled: the month of the test's calendars holds six days, the second of
/// them experience, which cannot be doubled.
class CalendarBadgeTest : public DailyRewardTest {
protected:
    CalendarBadgeTest() {
        WriteContent("test/badges.assets.yaml",
                     "days: { type: NotificationBadgeTreeElement }\n"
                     "month:\n"
                     "  type: DailyRewardSettings\n"
                     "  _minimumRealLifeHoursInterval: 12\n"
                     "  _christmasCalendarSetups: [{ type: ChristmasCalendarInfo, _rewards: [5, 4, 3, 2, 1, 0] }]\n"
                     "  _welcomeRewards: " +
                         DollarDays({1}) + "\n  _streakRewards: " + DollarDays({1}) + "\n" + Months());
        WriteContent("test/CalendarBadges.prefab.yaml",
                     "components: { CalendarNotificationManager: { calendarTreeElement: test/badges/days } }\n");
        GameData::Get().DailyRewardSettings = Assets::Load<DailyRewardSettings>("test/badges/month");
        _tree = Assets::Load<NotificationBadgeTreeElement>("test/badges/days");
    }

    static std::string Months() {
        std::string months;
        for (const char* name : {"january", "february", "march", "april", "may", "june", "july", "august", "september",
                                 "october", "november", "december"}) {
            months += fmt::format(
                "  _{}Rewards: [{}, {{ rewardType: Experience, experienceReward: {{ amount: 5 }} }}, {}, {}, {}, {}]\n",
                name, Day(), Day(), Day(), Day(), Day());
        }
        return months;
    }
    static std::string Day() { return "{ rewardType: Currency, currencyReward: { assetReward: Dollar, amount: 10 } }"; }

    /// The days with a badge.
    std::string Badges() const {
        std::string days;
        for (const auto& [path, value] : _tree->Tree().Leaves())
            if (value > 0) days += (days.empty() ? "" : " ") + path;
        return days;
    }

    Ref<NotificationBadgeTreeElement> _tree;
};

TEST_F(CalendarBadgeTest, TheDaysGivenAndTodaysThatCanStillBeDoubledHaveABadge) {
    WallClock::Simulate(DateTime::Utc(2026, 3, 7, 12));
    _manager->Initialize();
    Saved<DailyRewardTable>().SetMonthlyRewardsObtained(4);
    Saved<DailyRewardTable>().SetLastRewardTime(DateTime::Utc(2026, 3, 6, 12).ToUnixSeconds());
    Saved<DailyRewardAdsTable>().AddDayWatchedMonthly(3);
    const struct {
        std::int64_t lastReward;
        const char* badges;
    } cases[] = {
        // A new day waits: its day 5 counts already. Day 2 is experience, day 3 was doubled.
        {DateTime::Utc(2026, 3, 6, 12).ToUnixSeconds(), "Calendar/1 Calendar/4 Calendar/5"},
        {DateTime::Utc(2026, 3, 7, 9).ToUnixSeconds(), "Calendar/1 Calendar/4"},
    };
    for (const auto& [lastReward, badges] : cases) {
        Saved<DailyRewardTable>().SetLastRewardTime(lastReward);
        GameInitializationStatus::GameReady().SetValue(true);
        const Ref<SceneObject> manager = Instantiate(Assets::Load<SceneObject>("test/CalendarBadges"));
        EXPECT_EQ(Badges(), badges);
        DestroyImmediate(&*manager);
    }

    Instantiate(Assets::Load<SceneObject>("test/CalendarBadges"));
    Saved<DailyRewardAdsTable>().AddDayWatchedMonthly(4);  // an ad watched in the day's popup
    EXPECT_EQ(Badges(), "Calendar/1");
    // A new month starts its doubled days again, as it gives its first day: that day keeps its badge.
    WallClock::Simulate(DateTime::Utc(2026, 4, 1, 12));
    _manager->Initialize();
    Saved<DailyRewardTable>().SetMonthlyRewardsObtained(0);
    Saved<DailyRewardAdsTable>().DailyRewardsAdsNewMonth();
    EXPECT_EQ(Badges(), "Calendar/1");
}

}  // namespace
}  // namespace paxhaven
