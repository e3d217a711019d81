/*
 * Grants the day's login rewards and queues the popup that shows them. Initialize reads the saved
 * progress, fixes the moment that counts as now and registers an entry with the Relayn scheduler.
 * That entry stays unready until IsNewDay holds; when it runs, DisplayRewardIfNeeded settles the
 * month and the streak, lets GiveAllRewards collect inside one transaction, and then announces the
 * run. _isQueued guards against a second entry while one is waiting, and the saved time of the
 * last reward keeps a day from being paid twice.
 */
#include "liveops/daily_rewards/daily_reward_manager.h"

#include "app/config/settings/progression_settings.h"
#include "app/content/game_data.h"
#include "datastores/sql/database.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/reactive/timers.h"
#include "foundation/logging/logs.h"
#include "liveops/events/live_event_manager.h"
#include "save/gateway/save_table.h"
#include "save/tables/daily_reward_table.h"
#include "services/analytics/events/progress_events.h"
#include "services/analytics/velkor_analytics.h"
#include "ui/shell/post_load/relayn_state_factory.h"

namespace paxhaven {

REFLECT(DailyRewardManager);

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

DailyRewardTable& Progress() {
    return Saved<DailyRewardTable>();
}

DailyRewardAdsTable& Ads() {
    return Saved<DailyRewardAdsTable>();
}

// Drops the time of day, so two moments are equal exactly when they share a UTC date: 86,399 and
// 86,400 seconds lie one second apart but on different dates.
DateTime UtcDate(std::int64_t unixSeconds) {
    return DateTime::FromUnixSeconds(unixSeconds).Date();
}

std::string RewardText(const DailyRewardsReward& day) {
    return std::to_string(day.GetReward()->Amount()) + " " + day.GetReward()->FullName();
}

// Counts the doublable days among the first `first` entries. The clamp keeps the end iterator
// inside the list: with 3 rewards, a `first` of 5 counts over all 3.
int CountDoubleable(const std::vector<DailyRewardsReward>& rewards, int first) {
    const auto end = rewards.begin() + std::clamp<std::ptrdiff_t>(first, 0, std::ssize(rewards));
    return static_cast<int>(std::count_if(rewards.begin(), end, std::mem_fn(&DailyRewardsReward::CanDoubleWithAd)));
}

}  // namespace

void DailyRewardManager::Initialize() {
    _config = GameData::Get().DailyRewardSettings;
    DailyRewardTable& progress = Progress();
    const auto& setups = _config->ChristmasCalendarSetups();
    // -1 stands for a setup not yet drawn. The drawn index is saved at once, so later loads skip
    // this block and the player keeps the same calendar.
    if (progress.ChristmasCalendarSetup() == -1) {
        // A generator of its own, so that the game's shared draws (the contracts on offer) stay as they were.
        RandomGenerator dice(StableHash(std::to_string(WallClock::UtcNow().ToUnixMilliseconds())));
        const int index = dice.Range(0, static_cast<int>(setups.size()));
        progress.SetChristmasCalendarSetup(index);
        Saved<ChristmasCalendarTable>().InitializeChristmasRewards(static_cast<int>(setups[index]->Rewards().size()));
    }
    _christmasCalendarSetup = setups.at(progress.ChristmasCalendarSetup());
    // A save made while December had fewer days has no rows for the new ones, which the calendar must find.
    Saved<ChristmasCalendarTable>().AddMissingChristmasDays(
        static_cast<int>(_christmasCalendarSetup->Rewards().size()));
    // Local time, which picks the month's calendar, while _currentTimestamp below is UTC and
    // decides whether a new day has begun. The two can lie in different months around midnight.
    _christmasOpeningDateTime = WallClock::Now();
    RefreshChristmasReward();
    Ads().AdDaysWatchedMonthly();
    Ads().AdDaysWatchedEvent();
    _currentTimestamp = WallClock::UtcNow().ToUnixSeconds();
    RegisterEvent();
    // Both the minute timer and every later change of _isQueued pass the same filter, so
    // CheckRewards runs only while no entry is queued. The subscription follows RegisterEvent,
    // whose change of the flag is therefore already past.
    _check = Interval(TimeSpan::FromMinutes(1), TimeSpan::FromMinutes(1), TimeBase::Unscaled)
                 .Merge(_isQueued.SkipFirst().AsUnit())
                 .Where([this] { return !_isQueued.Value(); })
                 .Subscribe([this] { CheckRewards(); });
}

// Needs both a new UTC date and the minimum gap. With a minimum of 4 hours, a reward at 23:00 and
// a check at 01:00 differ in date but are only 7,200 of the required 14,400 seconds apart, so the
// answer is no.
bool DailyRewardManager::IsNewDay() const {
    const std::int64_t last = Progress().LastRewardTime();
    if (last == 0) return true;
    // Whole dates: the same day number of another month, or a clock set back, is no new day.
    return UtcDate(last) != UtcDate(_currentTimestamp) &&
           _currentTimestamp - last >= std::int64_t{_config->MinimumRealLifeHoursInterval()} * 3600;
}

void DailyRewardManager::CheckRewards() {
    if (RewardIsReady()) RegisterEvent();
}

std::optional<std::vector<DailyRewardsReward>> DailyRewardManager::GetMonthRewardsList(std::optional<int> month) const {
    switch (month.value_or(_christmasOpeningDateTime.Month())) {
        case 1: return _config->JanuaryRewards();
        case 2: return _config->FebruaryRewards();
        case 3: return _config->MarchRewards();
        case 4: return _config->AprilRewards();
        case 5: return _config->MayRewards();
        case 6: return _config->JuneRewards();
        case 7: return _config->JulyRewards();
        case 8: return _config->AugustRewards();
        case 9: return _config->SeptemberRewards();
        case 10: return _config->OctoberRewards();
        case 11: return _config->NovemberRewards();
        case 12: return _config->DecemberRewards();
        default: return std::nullopt;
    }
}

// A calendar that was found is kept and returned from then on without asking the event manager. A
// null answer is not kept, so the search is repeated on the next call.
Ref<EventRewardsList> DailyRewardManager::CurrentEventRewards() {
    if (_currentEventRewards) return _currentEventRewards;
    const Ref<LiveEventManager>& events = LiveEventManager::Instance();
    if (!events || !events->MainEventInProgress()) return nullptr;
    const std::string& id = events->MainEvent().Value()->Id();
    for (const Ref<EventRewardsList>& calendar : _config->EventRewards()) {
        if (calendar->EventId() == id) return _currentEventRewards = calendar;
    }
    return nullptr;
}

// The state is set before the subject fires, so a listener of the subject that reads Started
// already finds the new pair.
void DailyRewardManager::StartRunning(bool manually) {
    _started.SetValue({true, manually});
    _runningSubject.OnNext(true);
}

void DailyRewardManager::StopRunning() {
    _started.SetValue({false, false});
    _runningSubject.OnNext(false);
}

void DailyRewardManager::RefreshChristmasReward() {
    const std::vector<ChristmasCalendarRewardRow> rows =
        Saved<ChristmasCalendarTable>().FetchChristmasCalendarRewardsFromSave();
    const auto& december = _config->DecemberRewards();
    for (std::size_t i = 0; i < december.size(); ++i) {
        // The setup holds day numbers from 0, the saved rows count from 1. If the setup's first
        // entry is 4, December's first reward takes its state from the row of day 5. The setup
        // needs at least as many entries as December has rewards.
        const int day = _christmasCalendarSetup->Rewards().at(i) + 1;
        const auto row = std::ranges::find(rows, day, &ChristmasCalendarRewardRow::Day);
        // A day without a row counts as not collected.
        december[i].GetReward()->IsCollected.SetValue(row != rows.end() && row->Opened);
    }
}

void DailyRewardManager::RegisterEvent() {
    _isQueued.SetValue(true);
    RelaynScheduler::Instance().Register(GetEventNotification());
}

RelaynEntry DailyRewardManager::GetEventNotification() {
    RelaynState state = RelaynStateFactory::ReadyWhenHomepageOnTop();
    // Evaluated whenever the state is asked, not at registration, so an entry registered before a
    // reward is due simply waits in the queue.
    state.Add([this] { return RewardIsReady() ? RelaynStatus::Ready : RelaynStatus::NotReady; });
    return {.IsRunningObservable = [this] { return DailyRewardIsRunningObservable(); },
            .Priority = RelaynPriority::DailyReward,
            .State = std::move(state),
            .Method = "DailyRewardManager.DailyRewardIsRunningObservable"};
}

// The scheduler's way into the grant. Clearing the flag first lets CheckRewards queue an entry
// again. StartRunning has already sent its true by the time the subject is returned, so a later
// subscriber hears what follows, such as the false of StopRunning. Without a grant, a single false
// ends the run.
Observable<bool> DailyRewardManager::DailyRewardIsRunningObservable() {
    _isQueued.SetValue(false);
    return DisplayRewardIfNeeded() ? RunningSubject() : Observable<bool>::Return(false);
}

bool DailyRewardManager::DisplayRewardIfNeeded() {
    if (!IsNewDay()) return false;
    // The day's gifts and its mark as given reach the file together, whatever moment a kill comes at. A day's dollars
    // go to the other airports in a transaction of their own, which would commit the frame's writes before it and
    // leave the mark to the frame's end: a kill in between would leave the day paid, and the next start would pay it
    // again.
    bool lastDayGiven = false;
    OpenedSave().GetDatabase().InTransaction([&] {
        DailyRewardTable& progress = Progress();
        // Zero means that no reward was ever given, so there is no earlier month or streak to
        // compare with.
        if (const std::int64_t last = progress.LastRewardTime(); last != 0) {
            const DateTime then = UtcDate(last), now = UtcDate(_currentTimestamp);
            // The year is compared too, so that a return in the same month a year later also
            // starts the calendar again. From 31 January to 1 February the count drops to 0, and
            // GiveAllRewards then gives day 1.
            if (then.Year() != now.Year() || then.Month() != now.Month()) {
                progress.SetMonthlyRewardsObtained(0);
                Ads().DailyRewardsAdsNewMonth();
            }
            // A day missed: two whole days since the midnight, in UTC, that began the last rewarded day.
            if (_currentTimestamp - then.ToUnixSeconds() >= 2 * kSecondsPerDay) progress.SetCurrentStreak(0);
        }
        lastDayGiven = GiveAllRewards();
    });
    // Announced only once the transaction call has returned, so that listeners meet the finished
    // grant.
    StartRunning(false);
    if (lastDayGiven) _onLastCalendarRewardCollected.OnNext({});
    return true;
}

// Full 24-hour spans, not dates: from 23:00 to 09:00 the next morning is 36,000 seconds, about
// 0.42 of a day, and gives 0. Only the analytics events use it.
int DailyRewardManager::DaysSinceLastReward(std::int64_t previous) const {
    return FloorToInt(static_cast<float>(_currentTimestamp - previous) / static_cast<float>(kSecondsPerDay));
}

// Expects the caller's transaction around it, and a streak and month already reset where due. Each
// counter holds the days given so far, so it is raised by one and the reward then taken at count -
// 1: with 6 of 7 welcome days given, count becomes 7 and welcome[6] is the last day.
bool DailyRewardManager::GiveAllRewards() {
    DailyRewardTable& progress = Progress();
    // Read before the end of this method overwrites it, since the analytics need the earlier time.
    const std::int64_t previous = progress.LastRewardTime();
    bool lastDayGiven = false;
    _welcomeRewardGiven = false;

    const auto& welcome = _config->WelcomeRewards();
    if (progress.WelcomeRewardsObtained() < std::ssize(welcome)) {
        const int count = progress.WelcomeRewardsObtained() + 1;
        progress.SetWelcomeRewardsObtained(count);
        welcome[count - 1].Collect();
        VelkorAnalytics::LogEvent(DailyRewardWelcomeEvent(count, RewardText(welcome[count - 1])));
        lastDayGiven |= count == std::ssize(welcome);
        _welcomeRewardGiven = true;
    }

    // In December the monthly counter stands still and nothing is collected here.
    if (!IsChristmasCalendar()) {
        const int count = progress.MonthlyRewardsObtained() + 1;
        progress.SetMonthlyRewardsObtained(count);
        const std::vector<DailyRewardsReward> month = *GetMonthRewardsList(_christmasOpeningDateTime.Month());
        if (count - 1 < std::ssize(month)) {
            month[count - 1].Collect();
            VelkorAnalytics::LogEvent(
                DailyRewardMonthlyEvent(DaysSinceLastReward(previous), count, RewardText(month[count - 1]),
                                        static_cast<int>(month.size()) - count, CountDoubleable(month, count),
                                        Ads().AdDaysWatchedMonthly().Count()));
            lastDayGiven |= count == std::ssize(month);
        } else {
            Logs::LiveEvent.Error().Write("Cannot give monthly reward! Currently obtained: {}", count);
        }
    }

    const auto& streak = _config->StreakRewards();
    // The streak stops growing at the calendar's length. With 7 days, a saved 6 becomes 7 and
    // gives streak[6]; the next day it stays 7, gives streak[6] again and raises no new-day
    // signal. A streak reset to 0 has become 1 before the index below takes 1 off.
    if (progress.CurrentRewardsStreak() < std::ssize(streak)) UpdateConnectionStreak();
    const int days = progress.CurrentRewardsStreak();
    if (streak.empty()) {
        Logs::LiveEvent.Error().Write("Cannot give consecutive reward! The streak calendar is empty.");
    } else {
        // A streak saved under a longer calendar is given that calendar's last day, as a streak that outgrew it is.
        const DailyRewardsReward& reward = streak[std::min<std::size_t>(days, streak.size()) - 1];
        reward.Collect();
        VelkorAnalytics::LogEvent(DailyRewardConsecutiveEvent(days, RewardText(reward)));
    }

    if (const Ref<EventRewardsList> event = CurrentEventRewards()) {
        const int count = progress.EventRewardsObtained() + 1;
        progress.SetEventRewardsObtained(count);
        const auto& rewards = event->Rewards();
        if (count - 1 < std::ssize(rewards)) {
            rewards[count - 1].Collect();
            VelkorAnalytics::LogEvent(
                DailyRewardRederavedeEvent(DaysSinceLastReward(previous), count, RewardText(rewards[count - 1]),
                                           static_cast<int>(rewards.size()) - count, CountDoubleable(rewards, count),
                                           Ads().AdDaysWatchedEvent().Count()));
            lastDayGiven |= count == std::ssize(rewards);
        } else {
            Logs::LiveEvent.Error().Write("Cannot give event reward! Currently obtained: {}", count);
        }
    }

    // This mark makes IsNewDay false for the rest of the date, and so closes the day for every
    // calendar at once.
    progress.SetLastRewardTime(_currentTimestamp);
    return lastDayGiven;
}

// Saves the new streak before telling listeners, who are called while the day's transaction is
// still open.
void DailyRewardManager::UpdateConnectionStreak() {
    const int days = Progress().CurrentRewardsStreak() + 1;
    Progress().SetCurrentStreak(days);
    _onNewConsecutiveDayConnected.OnNext(days);
}

}  // namespace paxhaven
