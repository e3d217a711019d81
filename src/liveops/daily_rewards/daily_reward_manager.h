#pragma once

#include "engine/core/date_time.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "foundation/core/behaviour_singleton.h"
#include "ui/framework/navigation/relayn.h"

namespace paxhaven {

class ChristmasCalendarInfo;
class DailyRewardSettings;
class DailyRewardsReward;
class EventRewardsList;

/// The login rewards: once per real day it collects the next day of each calendar (welcome, the month's or none in
/// December, the streak and the live event's), and then keeps the calendar popup queued until the player has seen it.
/// A day is a UTC date; the month's calendar, and whether it is Christmas, follow the device's local date.
class DailyRewardManager final : public BehaviourSingleton<DailyRewardManager> {
    REFLECTED(DailyRewardManager, BehaviourSingleton);

public:
    /// The popup's state: (running, opened by the player).
    using RunState = std::pair<bool, bool>;

    /// Each time the game state has been loaded. It fixes the present moment.
    void Initialize();

    /// Both are true when no reward was ever given.
    bool IsNewDay() const;
    bool RewardIsReady() const { return IsNewDay(); }
    /// Registers the calendar when a reward is ready.
    void CheckRewards();

    /// A new list; the month of LocalDateTime without one, and none for a month outside 1 to 12.
    std::optional<std::vector<DailyRewardsReward>> GetMonthRewardsList(std::optional<int> month = std::nullopt) const;
    /// The calendar of the main live event in progress, or none.
    Ref<EventRewardsList> CurrentEventRewards();
    bool IsChristmasCalendar() const { return _christmasOpeningDateTime.Month() == 12; }
    DateTime LocalDateTime() const { return _christmasOpeningDateTime; }

    void StartRunning(bool manually);
    void StopRunning();
    void RefreshChristmasReward();
    void SetCalendarFirstSeen(bool seen) { _isCalendarFirstSeen.SetValue(seen); }

    const Ref<DailyRewardSettings>& Config() const { return _config; }
    const Ref<ChristmasCalendarInfo>& ChristmasCalendarSetup() const { return _christmasCalendarSetup; }
    ReadOnlyReactiveProperty<bool> IsCalendarFirstSeen() const { return _isCalendarFirstSeen; }
    ReadOnlyReactiveProperty<RunState> Started() const { return _started; }
    Observable<bool> RunningSubject() const { return _runningSubject; }
    Observable<int> OnNewConsecutiveDayConnected() const { return _onNewConsecutiveDayConnected; }
    /// Each day's grant that gave the last day of the welcome calendar, of the month's or of the live event's: a
    /// calendar played to its end. The streak's last day comes again every day, and so never counts.
    Observable<Unit> OnLastCalendarRewardCollected() const { return _onLastCalendarRewardCollected; }
    /// Whether this run's last grant gave a day of the welcome week, which the popup then shows, its last day too.
    bool WelcomeRewardGiven() const { return _welcomeRewardGiven; }

    /// For the developer buttons that try the calendars out.
    void IncrementChristmas(int days) { _christmasOpeningDateTime = _christmasOpeningDateTime.AddDays(days); }
    void IncrementIrlTimestamp(int days) { _currentTimestamp += std::int64_t{days} * 86'400; }
    std::int64_t CurrentIrlTimestamp() const { return _currentTimestamp; }

    /// Gives the day's rewards unless they were given today already; true when it gave them.
    bool DisplayRewardIfNeeded();

private:
    void RegisterEvent();
    RelaynEntry GetEventNotification();
    Observable<bool> DailyRewardIsRunningObservable();
    /// Gives the day's gifts of every calendar; whether one of them was its calendar's last day.
    bool GiveAllRewards();
    void UpdateConnectionStreak();
    int DaysSinceLastReward(std::int64_t previous) const;

    Ref<DailyRewardSettings> _config;
    Ref<ChristmasCalendarInfo> _christmasCalendarSetup;
    Ref<EventRewardsList> _currentEventRewards;
    ReactiveProperty<bool> _isCalendarFirstSeen;
    Subject<bool> _runningSubject;
    ReactiveProperty<RunState> _started{RunState{false, false}};
    ReactiveProperty<bool> _isQueued;
    Subject<int> _onNewConsecutiveDayConnected;
    Subject<> _onLastCalendarRewardCollected;
    DateTime _christmasOpeningDateTime;
    std::int64_t _currentTimestamp = 0;
    bool _welcomeRewardGiven = false;
    Subscription _check;
};

}  // namespace paxhaven
