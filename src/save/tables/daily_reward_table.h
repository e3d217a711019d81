#pragma once

#include "engine/reactive/reactive_collection.h"
#include "save/gateway/save_table.h"
#include "save/tables/single_row_table.h"

namespace paxhaven {

/// How far the player has come in the login calendars.
class DailyRewardTable final : public SingleRowTable {
public:
    explicit DailyRewardTable(DatabaseUserSave& save) : SingleRowTable(save, "daily_rewards") {}

    void CreateAndInitDailyRewardsTable();

    /// Real time; 0 for never.
    std::int64_t LastRewardTime() { return GetUnlessZero(kLastRewardTime); }
    int WelcomeRewardsObtained() { return GetIntUnlessZero(kWelcome); }
    int MonthlyRewardsObtained() { return GetIntUnlessZero(kMonthly); }
    int CurrentRewardsStreak() { return GetIntUnlessZero(kStreak); }
    int EventRewardsObtained() { return GetIntUnlessZero(kEvent); }
    /// -1 until one is drawn.
    int ChristmasCalendarSetup() { return GetInt(kChristmasSetup); }

    void SetLastRewardTime(std::int64_t time) { Set(kLastRewardTime, time, RefreshEngineDate::Yes); }
    void SetWelcomeRewardsObtained(int count) { Set(kWelcome, count, RefreshEngineDate::Yes); }
    void SetMonthlyRewardsObtained(int count) { Set(kMonthly, count, RefreshEngineDate::Yes); }
    void SetCurrentStreak(int days) { Set(kStreak, days, RefreshEngineDate::Yes); }
    void SetEventRewardsObtained(int count) { Set(kEvent, count, RefreshEngineDate::Yes); }
    void SetChristmasCalendarSetup(int index) { Set(kChristmasSetup, index, RefreshEngineDate::No); }

private:
    static constexpr char kLastRewardTime[] = "last_reward_time";
    static constexpr char kWelcome[] = "welcome_rewards_obtained";
    static constexpr char kMonthly[] = "monthly_rewards_obtained";
    static constexpr char kStreak[] = "current_rewards_streak";
    static constexpr char kChristmasSetup[] = "christmas_calendar_setup";
    static constexpr char kEvent[] = "event_rewards_obtained";
};

struct DailyRewardAdWatchedRow {
    REFLECTED(DailyRewardAdWatchedRow);

    int Day = 0;
};

/// The calendar days whose reward the player doubled with an advertisement.
class DailyRewardAdsTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateAndInitDailyRewardAdsTable();
    void CreateDailyRewardAdsMonthlyTable() { Create(_monthly); }
    void CreateDailyRewardAdsEventTable() { Create(_event); }

    const ReactiveCollection<int>& AdDaysWatchedMonthly() { return Days(_monthly); }
    const ReactiveCollection<int>& AdDaysWatchedEvent() { return Days(_event); }
    void AddDayWatchedMonthly(int day) { Add(_monthly, day); }
    void AddDayWatchedEvent(int day) { Add(_event, day); }
    void DailyRewardsAdsNewMonth();

private:
    struct Calendar {
        const char* TableName;
        std::optional<ReactiveCollection<int>> Days{};
    };

    void Create(const Calendar& calendar);
    ReactiveCollection<int>& Days(Calendar& calendar);
    void Add(Calendar& calendar, int day);

    Calendar _monthly{"daily_reward_ads"};
    Calendar _event{"daily_reward_ads_event"};
};

struct ChristmasCalendarRewardRow {
    REFLECTED(ChristmasCalendarRewardRow);

    /// From 1.
    int Day = 0;
    bool Opened = false;
};

class ChristmasCalendarTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateChristmasCalendarTable();
    /// Starts afresh with that many unopened days.
    void InitializeChristmasRewards(int dayCount);
    /// Rows for the days, up to that count, that the save has none for yet, not opened: a calendar that gained days
    /// since the save was made. Those it has keep their opened flags.
    void AddMissingChristmasDays(int dayCount);
    void SetRewardOpened(int day);
    std::vector<ChristmasCalendarRewardRow> FetchChristmasCalendarRewardsFromSave() const;
};

}  // namespace paxhaven
