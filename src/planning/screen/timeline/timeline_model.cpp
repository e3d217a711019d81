/*
 * Publishes the clock and the selected week into two reactive variables, and derives from them
 * coarser streams for views to subscribe to. Each way of choosing a day or a week ends in
 * SelectDay, which builds a complete new week in place of the old one. Clock ticks write the time
 * variable alone, so the selection moves only on a choice or a reset.
 */
#include "planning/screen/timeline/timeline_model.h"

#include "engine/core/date_time.h"
#include "engine/core/time_span.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/helpers/ui/calendar.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "planning/autoplanning/auto_planning_utils.h"
#include "simulation/core/game_date.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

namespace {

Observable<TimeModel> ObserveTime(const TimeModelReactiveVariable& time) {
    return time.Property().NotNull().Select([](const std::optional<TimeModel>& now) { return *now; });
}

}  // namespace

REGISTER_TYPE("TimeModelReactiveVariable", TimeModelReactiveVariable);
REGISTER_TYPE("TimelineModelReactiveVariable", TimelineModelReactiveVariable);
REFLECT(TimelineModelHolder, OPTIONAL(_resetTimelineOnScreen), _timeModelVariable, _timeLineModelVariable);

// The key is the count of whole minutes since tick zero: of the times from 10:05:01 to 10:05:59
// only the first seen passes, with its seconds intact.
Observable<TimeModel> ObserveFlightsEveryMinutes(const TimeModelReactiveVariable& time) {
    return ObserveTime(time).DistinctUntilChanged(
        [](const TimeModel& now) { return now.Value.Ticks() / TimeSpan::kTicksPerMinute; });
}

Observable<TimeModel> ObserveEveryDay(const TimeModelReactiveVariable& time) {
    return ObserveTime(time).DistinctUntilChanged([](const TimeModel& now) { return now.Value.Date(); });
}

Observable<TimeModel> ObserveTimeStepChange(const TimeModelReactiveVariable& time, int stepInMinutes) {
    return ObserveTime(time)
        .Select(
            [=](const TimeModel& now) { return TimeModel{AutoPlanningUtils::RoundUpToStep(now.Value, stepInMinutes)}; })
        .DistinctUntilChanged([=](const TimeModel& step) {
            // Compares rounded times: with a step of 15, 10:01 and 10:14 both become 10:15, and
            // the second is dropped. A step of 0 gives a constant key, so only the first time
            // passes.
            return stepInMinutes == 0 ? 0 : step.Value.Hour() * 60 + step.Value.Minute();
        });
}

Observable<TimelineModel> ObserveTimeline(const TimelineModelReactiveVariable& timeline) {
    return timeline.Property().NotNull().Select([](const std::optional<TimelineModel>& week) { return *week; });
}

Observable<bool> ObserveTimelineIsCurrentDay(const TimelineModelReactiveVariable& timeline,
                                             const TimeModelReactiveVariable& time) {
    return CombineLatest(ObserveTimeline(timeline), ObserveEveryDay(time))
        .Select([](const TimelineModel& week, const TimeModel& now) {
            return week.CurrentDay.Value.Date() == now.Value.Date();
        })
        .DistinctUntilChanged();
}

const ReadOnlyReactiveProperty<DateTime>& TimelineModelHolder::PropertyToObserve() const {
    return GameDate::Current().Date();
}

void TimelineModelHolder::OnCreate() {
    ResetDaySelected();
    // Lasts as long as the holder, unlike the clock's subscription in OnEnable, which ends on
    // disable.
    if (_resetTimelineOnScreen)
        _resetTimelineOnScreen->IsForeground().Subscribe([this] { ResetDaySelected(); }).AddTo(this);
}

void TimelineModelHolder::OnEnable() {
    PropertyToObserve()
        .Subscribe([this](DateTime now) { _timeModelVariable->SetValue(TimeModel{now}); })
        .AddToOnDisable(this);
}

void TimelineModelHolder::ResetDaySelected() {
    const DateTime now = PropertyToObserve().Value();
    SelectDay(now);
    _timeModelVariable->SetValue(TimeModel{now});
}

void TimelineModelHolder::SelectDay(DateTime day) {
    _currentDay = day;
    const int selected = static_cast<int>(ToDayOfWeekStartingMonday(day.GetDayOfWeek()));
    TimelineModel week{.PreviousWeekCallback = [this] { SelectPreviousWeek(); },
                       .NextWeekCallback = [this] { SelectNextWeek(); }};
    for (int index = 0; index < 7; ++index) {
        // Offsets count from the selected day: for a Wednesday, selected is 2 and they run from -2
        // to 4. Each date keeps the selected one's time of day.
        const DateTime date = day.AddDays(index - selected);
        week.AllDays.push_back({date, index == selected, [this, date] { SelectDay(date); }});
    }
    week.CurrentDay = week.AllDays[selected];
    _timeLineModelVariable->SetValue(std::move(week));
}

void TimelineModelHolder::SelectNextWeek() {
    // From a Wednesday, 7 - 2 = 5 days on is the next Monday; from a Monday it is 7.
    SelectWeekOf(_currentDay.AddDays(7 - static_cast<int>(ToDayOfWeekStartingMonday(_currentDay.GetDayOfWeek()))));
}

void TimelineModelHolder::SelectWeekOf(DateTime day) {
    const DateTime now = PropertyToObserve().Value();
    // Any day in the present week gives way to now, so going back from next Thursday opens today,
    // not this Thursday.
    SelectDay(UserInterfaceUtils::IsFromSameWeek(day, now) ? now : day);
}

}  // namespace paxhaven
