/*
 * Shows a week of day buttons and a marker for the present time. Clicks on days, week navigation
 * and the engine's change of day all end in Show, which dates the buttons anew from _initialDate
 * and _currentWeekOffset. The selected date is not stored apart: it is read from the selected
 * button, so it changes as soon as that button is dated anew. The marker listens to the clock and
 * to the timeline's selection.
 */
#include "planning/timeline/ui_timeline.h"

#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "planning/timeline/time_utility.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_time_manager.h"

namespace paxhaven {

REFLECT(UITimelineDay, _background, _currentDayIndicator, _text, _defaultColor, _selectedColor);
REFLECT(UITimeline, _days, _currentWeekText, _previousWeekButton, _nextWeekButton, _displayWeekNumber);

namespace {

DateTime GameNow() {
    return GameDate::Current().Date().Value();
}

// Gives the index into _days: Monday, 1, becomes 0 and Sunday, 0, becomes 6.
int DaysSinceMonday(DayOfWeek day) {
    return (static_cast<int>(day) + 6) % 7;
}

}  // namespace

void UITimelineDay::SetDate(DateTime date) {
    _date = date;
    // Only a date at midnight can match here, which Show ensures by counting whole days from
    // _initialDate.
    _currentDayIndicator->SetEnabled(date == GameNow().Date());
    _text->SetTextKey(Format("WeekDays/{0}", date.GetDayOfWeek()));
}

void UITimelineDay::SetSelected(bool selected) {
    _background->SetColor(selected ? _selectedColor : _defaultColor);
    _text->SetColor(selected ? Colors::SelectedColor : Color::White());
}

void UITimeline::Initialize(DateTime today) {
    // The weekday is read at the click, because the same button stands for another date after each
    // change of week.
    for (const Ref<UITimelineDay>& day : _days)
        day->GetComponent<Button>()
            ->OnClick()
            .Subscribe([this, day] { SelectDay(day->GetDateTime().GetDayOfWeek()); })
            .AddTo(this);
    _previousWeekButton->OnClick().Subscribe([this] { NavigateToWeek(_currentWeekOffset - 1); }).AddTo(this);
    _nextWeekButton->OnClick().Subscribe([this] { NavigateToWeek(_currentWeekOffset + 1); }).AddTo(this);
    SetInitialDate(today);
}

void UITimeline::SetInitialDate(DateTime today) {
    _initialDate = today.Date();
    _currentWeekOffset = 0;
    // With no selection, the next Show has no earlier date to compare with and so announces its
    // day even if it is the same as before.
    _selectedDay = nullptr;
    for (const Ref<UITimelineDay>& day : _days) day->SetSelected(false);
}

void UITimeline::OnEnable() {
    // Changes of day are not heard while disabled, hence the need for SetInitialDate before
    // enabling again.
    GameEngine::TimeManager().DayChanged().Subscribe([this] { OnEngineDayChanged(); }).AddToOnDisable(this);
}

void UITimeline::OnEngineDayChanged() {
    // Must be read before _initialDate moves, since it compares the selection with that field.
    const bool followsToday = IsInitialDateSelected();
    // The clock may have skipped several days.
    _initialDate = GameNow().Date();
    // A selection other than today keeps its weekday and week offset. When Sunday turns to Monday,
    // a selected Wednesday of this week thus becomes the Wednesday of the new week.
    followsToday ? Show(_initialDate.GetDayOfWeek()) : Refresh();
}

void UITimeline::Refresh() {
    Show((_selectedDay ? SelectedDate() : _initialDate).GetDayOfWeek());
}

void UITimeline::SelectDay(DayOfWeek day) {
    Show(day);
}

void UITimeline::NavigateToWeek(int offset) {
    _currentWeekOffset = std::clamp(offset, -WeekOffsetLimit, WeekOffsetLimit);
    // The buttons still carry the dates of the week being left, but Refresh takes only the weekday
    // from them.
    if (_currentWeekOffset < 0) return Refresh();
    Show(_currentWeekOffset == 0 ? _initialDate.GetDayOfWeek() : DayOfWeek::Monday);
}

void UITimeline::Show(DayOfWeek selected) {
    // Taken before the loop, which overwrites the date that SelectedDate reads.
    const std::optional<DateTime> before = _selectedDay ? std::optional(SelectedDate()) : std::nullopt;
    _selectedDay = _days.at(DaysSinceMonday(selected));
    // The Monday of the shown week. If today is a Wednesday, offset 1 gives 7 - 2 = 5 days ahead
    // and offset -1 gives 9 days back.
    DateTime date = _initialDate.AddDays(7 * _currentWeekOffset - DaysSinceMonday(_initialDate.GetDayOfWeek()));
    for (const Ref<UITimelineDay>& day : _days) {
        day->SetDate(date);
        day->SetSelected(day == _selectedDay);
        date = date.AddDays(1);
    }
    _currentWeekText->SetText(GetWeekDisplayText());
    _previousWeekButton->SetInteractable(CanNavigateToPreviousWeek());
    _nextWeekButton->SetInteractable(CanNavigateToNextWeek());
    // Comes last, so that listeners find the dates, the text and the buttons already up to date.
    if (before != SelectedDate()) _selectedDayChanged.Trigger();
}

std::string UITimeline::GetWeekDisplayText() const {
    constexpr std::array kKeys = {"Time/PreviousWeek", "Time/ThisWeek", "Time/NextWeek"};
    // Offsets -1 to 1 become indices 0 to 2, so a larger WeekOffsetLimit needs more keys, or at()
    // throws.
    const std::string week = Translations::Translate(kKeys.at(_currentWeekOffset + WeekOffsetLimit));
    if (!_displayWeekNumber) return week;
    // The number is that of the present week, also beside last and next week.
    return Format("{0} ({1})", week, Culture::Current().WeekOfYear(_initialDate));
}

/// Stands at the time of day on a day's axis, while the timeline has today selected.
class UITimelineTimeMarker final : public UiBehaviour {
    REFLECTED(UITimelineTimeMarker, UiBehaviour);

    void OnEnable() override {
        GameDate::Current()
            .Date()
            .AsUnit()
            .Merge(_timeline->OnSelectedDayChanged())
            .Subscribe([this] { Refresh(); })
            .AddToOnDisable(this);
    }

    void Refresh() {
        const bool isToday = _timeline->IsInitialDateSelected();
        CanvasGroupExtensions::SetVisible(*_canvasGroup, isToday, false);
        const std::int64_t minute = GameDate::Current().MinutesOfDay();
        // The exchange runs only while today is selected. Coming back to today within the same
        // minute changes nothing, as text and position still hold; a later minute draws them
        // again.
        if (!isToday || std::exchange(_displayedMinute, minute) == minute) return;
        _timeDisplay->SetText(ToText(GameNow(), "HH:mm"));
        // The position counts from the area's left edge, so that edge is added: with the edge at
        // -400 and a width of 800, 06:00 stands at -200.
        const float x = _timelineArea->GetRect().x + TimeUtility::GetPositionFromTime(GameNow(), *_timelineArea);
        GetTransform().SetLocalPosition({x, GetTransform().LocalPosition().y, 0});
    }

    Ref<CanvasGroup> _canvasGroup;
    Ref<UITimeline> _timeline;
    /// The marker's parent.
    Ref<RectTransform> _timelineArea;
    Ref<Text> _timeDisplay;
    // No minute of the day is -1, so the first refresh with today selected always draws.
    std::int64_t _displayedMinute = -1;
};
REFLECT(UITimelineTimeMarker, _canvasGroup, _timeline, _timelineArea, _timeDisplay);

}  // namespace paxhaven
