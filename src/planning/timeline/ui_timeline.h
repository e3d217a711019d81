#pragma once

#include "engine/core/date_time.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Button;
class Image;
class Text;

/// One day's button of a UITimeline.
class UITimelineDay final : public Behaviour {
    REFLECTED(UITimelineDay, Behaviour);

public:
    DateTime GetDateTime() const { return _date; }
    void SetDate(DateTime date);
    void SetSelected(bool selected);

private:
    Ref<Image> _background, _currentDayIndicator;
    Ref<Text> _text;
    Color _defaultColor, _selectedColor;
    DateTime _date;
};

/// The days of one week as buttons, from last week to next week. It starts disabled.
///
/// Its owner calls Initialize once; then, each time it shows it, SetInitialDate and Refresh, and enables it.
class UITimeline final : public Behaviour {
    REFLECTED(UITimeline, Behaviour);

public:
    static constexpr int WeekOffsetLimit = 1;

    void Initialize(DateTime today);
    /// Back to that week, with no day selected until the next Refresh.
    void SetInitialDate(DateTime today);
    void Refresh();

    /// A midnight. Throws while no day is selected.
    DateTime SelectedDate() const { return _selectedDay->GetDateTime(); }
    bool IsInitialDateSelected() const { return _selectedDay && SelectedDate() == _initialDate; }
    /// Once for each change of the selected date.
    Observable<Unit> OnSelectedDayChanged() const { return _selectedDayChanged; }
    void SelectDay(DayOfWeek day);

    bool CanNavigateToPreviousWeek() const { return _currentWeekOffset > -WeekOffsetLimit; }
    bool CanNavigateToNextWeek() const { return _currentWeekOffset < WeekOffsetLimit; }
    /// This week opens on today, next week on its Monday, and last week on the same weekday.
    void NavigateToWeek(int offset);

private:
    void OnCreate() override { SetEnabled(false); }
    void OnEnable() override;
    void OnEngineDayChanged();
    /// Lays the week out with that day selected.
    void Show(DayOfWeek selected);
    std::string GetWeekDisplayText() const;

    /// From Monday to Sunday.
    std::vector<Ref<UITimelineDay>> _days;
    Ref<Text> _currentWeekText;
    Ref<Button> _previousWeekButton, _nextWeekButton;
    bool _displayWeekNumber = false;
    DateTime _initialDate;
    Ref<UITimelineDay> _selectedDay;
    int _currentWeekOffset = 0;
    Subject<> _selectedDayChanged;
};

}  // namespace paxhaven
