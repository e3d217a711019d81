/*
 * Draws the header's day cells and its week indicator from the published week and clock. One
 * binder turns a new week, a change of day, or the start or end of a drag into cells, through the
 * factory beside it, and hands them to the list adapter; the other builds the indicator's label,
 * actions and transition. A click runs a callback carried by the week, which publishes another
 * week, and that comes back through the same subscriptions.
 */
#include "planning/screen/timeline/week_header.h"

#include "engine/core/date_time.h"
#include "engine/core/function.h"
#include "engine/core/math.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/observable.h"
#include "engine/scene/behaviour.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/ui/calendar.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "foundation/reactive/models/view_model.h"
#include "planning/screen/funnel_utils.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/planning_interfaces.h"
#include "planning/screen/timeline/timeline_model.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/binding/tweens/trigger_holders.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

// Chooses a cell's colours, text and action from a day, the present time and whether a flight is
// held. It keeps nothing between calls: the colours set on it are its only other input.
class DayViewModelFactory final : public Behaviour {
    REFLECTED(DayViewModelFactory, Behaviour);

public:
    DayViewModel GetDayViewModel(const DayModel& day, TimeModel now, bool isDraggingFlight) const {
        DayViewModel cell;
        const DateTime& at = day.Value;
        // The time of day is that at which the week was built, so selecting a day later gives the
        // cells new identities, while a drag or a change of day over the same week leaves them as
        // they were.
        cell.Identity = fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}_{}", at.Month(), at.Day(), at.Year(),
                                    at.Hour(), at.Minute(), at.Second(), day.Active ? "selected" : "not_selected");
        cell.Day = day.Value.GetDayOfWeek();
        cell.Label = LocalizedString::FromKey("WeekDays/" + ToString(cell.Day));
        // Today is outlined whether or not it is selected; an alpha of 0 hides the outline
        // elsewhere.
        cell.OutlineColor = day.Value.Date() == now.Value.Date() ? _todayColor : Color{0, 0, 0, 0};
        cell.Color = day.Active ? _selectedBackground : _notSelectedBackground;
        // Measured against midnight, so today never counts as past: a cell built at 09:00 still
        // accepts the drag's colour at 18:00.
        const bool refuses = isDraggingFlight && day.Value < now.Value.Date();
        // Only the selected day can show the refusal; other past days keep the default colour
        // during a drag.
        cell.TextColor = !day.Active ? _defaultTextColor : refuses ? _invalidColor : _highlightColor;
        if (!day.Active) cell.PrimaryAction = day.SelectCallback;
        return cell;
    }

private:
    Color _highlightColor{1, 1, 0.5F, 1}, _defaultTextColor = Color::White(), _invalidColor = Colors::NegativeValue;
    Color _todayColor{1, 1, 0.5F, 1}, _selectedBackground, _notSelectedBackground;
};
REFLECT(DayViewModelFactory, _highlightColor, _defaultTextColor, _invalidColor, _todayColor, _selectedBackground,
        _notSelectedBackground);

class WeekDaysAdapter final : public SingleViewTypeAdapter<DayViewModel> {
    REFLECTED(WeekDaysAdapter, SingleViewTypeAdapter);

    bool HasStableIds() const override { return true; }

    void OnBindViewHolder(ViewHolder& holder, int position) override {
        SingleViewTypeAdapter::OnBindViewHolder(holder, position);
        // The flights monitor's week, which no tutorial points at, is given no references at all.
        if (_funnelReferences.empty()) return;
        const DayOfWeek day = GetItemAt(position).Get<DayViewModel>()->Day;
        const auto index = static_cast<std::size_t>(ToDayOfWeekStartingMonday(day));
        // The list must run from Monday, so Sunday reads entry 6. A list too short or an empty
        // entry is logged, and the cell stays bound without its reference.
        if (index < _funnelReferences.size() && _funnelReferences[index]) {
            FunnelUtils::InitializeFunnelUIButtonIfNeeded(holder, _funnelReferences[index]);
        } else {
            Logs::Planning.Error().Write("No FunnelUISelectableReference found for {}.", ToString(day));
        }
    }

    /// For the tutorial, from Monday to Sunday.
    std::vector<Ref<FunnelUISelectableReference>> _funnelReferences;
};
REFLECT(WeekDaysAdapter, _funnelReferences);

class WeekDaysBinder final : public Behaviour {
    REFLECTED(WeekDaysBinder, Behaviour);

    void OnEnable() override {
        // CombineLatest waits for a value from each source, so a constant false stands in where
        // there is no flight variable; without it no cells would be drawn.
        const auto dragging = _flightModelVariable
                                  ? _flightModelVariable->Property().Select(
                                        [](const OptionalFlight& flight) { return flight.has_value(); })
                                  : Observable<bool>::Return(false);
        // Only the start and end of a drag matter to the cells, so changes to the held flight in
        // between are dropped.
        const auto days = CombineLatest(ObserveTimeline(*_timeLineModelVariable), ObserveEveryDay(*_timeModelVariable),
                                        dragging.DistinctUntilChanged());
        // The window is first drawn with its days, which it opens with: a window opens at the end of a frame, and the
        // end of the next one comes after it is drawn. Later changes a frame later: a cell's own click would replace
        // it.
        days.Take(1)
            .Subscribe([this](const TimelineModel& week, TimeModel now, bool dragged) { Fill(week, now, dragged); })
            .AddToOnDisable(this);
        days.SkipFirst()
            .DelayFrame(1)
            .Subscribe([this](const TimelineModel& week, TimeModel now, bool dragged) { Fill(week, now, dragged); })
            .AddToOnDisable(this);
    }

    void Fill(const TimelineModel& week, TimeModel now, bool isDragging) {
        std::vector<DayViewModel> cells;
        for (const DayModel& day : week.AllDays)
            cells.push_back(GetComponent<DayViewModelFactory>()->GetDayViewModel(day, now, isDragging));
        GetComponent<WeekDaysAdapter>()->ReplaceImmediate(std::move(cells));
    }

    Ref<TimeModelReactiveVariable> _timeModelVariable;
    Ref<TimelineModelReactiveVariable> _timeLineModelVariable;
    Ref<FlightModelReactiveVariable> _flightModelVariable;
};
REFLECT(WeekDaysBinder, _timeModelVariable, _timeLineModelVariable, OPTIONAL(_flightModelVariable));

/// The player can go one week either way.
struct WeekIndicatorViewModel final : ViewModel, ILocalizedLabel, IAnimationTrigger<PlanningAnimationTrigger> {
    VIEW_MODEL(WeekIndicatorViewModel);
    bool HasPreviousWeek() const { return static_cast<bool>(PreviousWeekAction); }
    bool HasNextWeek() const { return static_cast<bool>(NextWeekAction); }

    // Left empty when that step is not offered, which is what the two bools above report.
    Action PreviousWeekAction, NextWeekAction;
};
SELECTOR(EngineActionSelector, WeekIndicatorViewModel, PreviousWeekAction);
SELECTOR(EngineActionSelector, WeekIndicatorViewModel, NextWeekAction);
SELECTOR(BoolSelector, WeekIndicatorViewModel, HasPreviousWeek);
SELECTOR(BoolSelector, WeekIndicatorViewModel, HasNextWeek);

class WeekIndicatorBinder final : public Behaviour {
    REFLECTED(WeekIndicatorBinder, Behaviour);

    void OnEnable() override {
        // Forgotten on enable, so the first refresh plays no transition for a day that changed
        // while the indicator was off.
        _previousDate.reset();
        CombineLatest(ObserveTimeline(*_timeLineModelVariable), ObserveEveryDay(*_timeModelVariable))
            .Subscribe([this](const TimelineModel& week, TimeModel now) { Refresh(week, now.Value); })
            .AddToOnDisable(this);
    }

    void Refresh(const TimelineModel& week, DateTime now) {
        const DateTime day = week.CurrentDay.Value.Date();
        const bool thisWeek = UserInterfaceUtils::IsFromSameWeek(now, day);
        WeekIndicatorViewModel indicator;
        // The week is tested first because day is a midnight: today at 00:00 is already before
        // now, yet belongs to this week.
        indicator.Label = LocalizedString::FromKey(thisWeek    ? "Time/ThisWeek"
                                                   : day < now ? "Time/PreviousWeek"
                                                               : "Time/NextWeek");
        // From next week only the way back is offered, and from last week only the way forward.
        if (thisWeek || day > now) indicator.PreviousWeekAction = week.PreviousWeekCallback;
        if (thisWeek || day < now) indicator.NextWeekAction = week.NextWeekCallback;
        // On the first refresh value_or gives day itself, so nothing is triggered. Afterwards,
        // Monday to Wednesday triggers the next-day transition and the reverse the previous-day
        // one. Midnight passing over an unchanged selection triggers none, though it can change
        // the label.
        const DateTime previous = std::exchange(_previousDate, day).value_or(day);
        if (day != previous)
            indicator.Trigger = day > previous ? PlanningAnimationTrigger::NextDayTransition
                                               : PlanningAnimationTrigger::PreviousDayTransition;
        GetComponent<ModelHolder>()->SetModel(indicator);
    }

    Ref<TimeModelReactiveVariable> _timeModelVariable;
    Ref<TimelineModelReactiveVariable> _timeLineModelVariable;
    std::optional<DateTime> _previousDate;
};
REFLECT(WeekIndicatorBinder, _timeModelVariable, _timeLineModelVariable);

}  // namespace paxhaven
