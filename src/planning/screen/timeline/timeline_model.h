#pragma once

#include "engine/core/date_time.h"
#include "engine/core/function.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/variables/reactive_variable.h"

namespace paxhaven {

class ScreenElement;

ENUM(DayOfWeekStartingMonday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday);

constexpr DayOfWeekStartingMonday ToDayOfWeekStartingMonday(DayOfWeek day) {
    return static_cast<DayOfWeekStartingMonday>((static_cast<int>(day) + 6) % 7);
}

struct DayModel {
    bool operator==(const DayModel&) const = default;

    /// With the time of day at which its week was built.
    DateTime Value;
    bool Active = false;
    Action SelectCallback;
};

/// The present game time.
struct TimeModel {
    bool operator==(const TimeModel&) const = default;

    DateTime Value;
};

/// The week that shows. Each callback publishes a new one: read the variable again afterwards.
struct TimelineModel {
    bool operator==(const TimelineModel&) const = default;

    DayModel CurrentDay;
    /// From Monday to Sunday.
    std::vector<DayModel> AllDays;
    Action PreviousWeekCallback, NextWeekCallback;
};

using TimeModelReactiveVariable = ReactiveVariable<std::optional<TimeModel>>;
using TimelineModelReactiveVariable = ReactiveVariable<std::optional<TimelineModel>>;

// The time changes in every frame; these streams are coarser, and skip an empty variable.
Observable<TimeModel> ObserveFlightsEveryMinutes(const TimeModelReactiveVariable& time);
Observable<TimeModel> ObserveEveryDay(const TimeModelReactiveVariable& time);
/// Rounded up to the step.
Observable<TimeModel> ObserveTimeStepChange(const TimeModelReactiveVariable& time, int stepInMinutes);
Observable<TimelineModel> ObserveTimeline(const TimelineModelReactiveVariable& timeline);
Observable<bool> ObserveTimelineIsCurrentDay(const TimelineModelReactiveVariable& timeline,
                                             const TimeModelReactiveVariable& time);

/// Publishes the game time and the selected day. The selection stays put as time passes, even over midnight.
class TimelineModelHolder : public Behaviour {
    REFLECTED(TimelineModelHolder, Behaviour);

public:
    const auto& CurrentTimelineModel() const { return _timeLineModelVariable->Property(); }
    const auto& CurrentTimeModel() const { return _timeModelVariable->Property(); }

    /// Back to today.
    void ResetDaySelected();
    void SelectDay(DateTime day);
    /// The present week opens on today; else the next on its Monday, and the previous on the same weekday.
    void SelectNextWeek();
    void SelectPreviousWeek() { SelectWeekOf(_currentDay.AddDays(-7)); }

protected:
    virtual const ReadOnlyReactiveProperty<DateTime>& PropertyToObserve() const;
    void OnEnable() override;

private:
    void OnCreate() override;
    void SelectWeekOf(DateTime day);

    /// The selection is reset whenever this comes to the foreground or leaves it. A planning with no screen of its own
    /// has none.
    Ref<ScreenElement> _resetTimelineOnScreen;
    Ref<TimeModelReactiveVariable> _timeModelVariable;
    Ref<TimelineModelReactiveVariable> _timeLineModelVariable;
    DateTime _currentDay;
};

}  // namespace paxhaven
