/*
 * Converts between durations, times of the day and places along the row, all through one unit: the
 * width of a step, which is the row's present width divided by the steps in a planning day. That
 * width is read afresh at each call, so a position kept elsewhere goes stale once the row is
 * resized. The watch set up at creation tells subscribers when to convert again.
 */
#include "planning/screen/timeline/ramp_slot_helper.h"

#include "app/config/settings/planning_settings.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/time_span.h"
#include "engine/reactive/observable.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/ui/user_interface_utils.h"

namespace paxhaven {

REFLECT(RampSlotHelper, _config);

int RampSlotHelper::StepCount() const {
    return _config->HoursInPlanningDay() * _config->AdditionalStepsPerHour();
}

float RampSlotHelper::DropZoneStepSizeInPixels() const {
    return GetRectTransform().Size().x / static_cast<float>(StepCount());
}

void RampSlotHelper::OnCreate() {
    RefreshWidth();
    GetRectTransform().SizeChanged().Subscribe([this] { RefreshWidth(); }).AddTo(this);
}

// Compares with the width last announced, not the last one seen, so tiny changes add up until they
// count. The new width is stored before the trigger, so a refresh set off by a subscriber already
// compares with it.
void RampSlotHelper::RefreshWidth() {
    const float width = GetRectTransform().Size().x;
    if (Approximately(width, _previousWidth)) return;
    _previousWidth = width;
    _sized.Trigger();
}

// Unlike an offset, a size is neither rounded to a step nor clamped to the row.
float RampSlotHelper::GetSizeFromDuration(TimeSpan duration) const {
    const auto steps = static_cast<float>(_config->AdditionalStepsPerHour() * duration.TotalHours());
    return DropZoneStepSizeInPixels() * steps - UserInterfaceUtils::PlanningFlightObjectWidthPrecisionDelta;
}

// Rounds to whole steps and stays within one row's width either way. With 96 steps in the day, six
// hours give 24 steps, while two days, 192 steps, are held at 96.
float RampSlotHelper::GetOffsetInRampFromDuration(TimeSpan duration) const {
    const int steps = Numbers::ReallyRoundToInt(static_cast<float>(duration.TotalDays() * StepCount()));
    return DropZoneStepSizeInPixels() * static_cast<float>(std::clamp(steps, -StepCount(), StepCount()));
}

// Local places count from the pivot, so midnight lies left of it by the pivot's share of the
// width: on a row 960 wide with its pivot at 0.5, midnight is at -480 and noon at 0.
Vector3 RampSlotHelper::GetLocalPositionInsideRamp(TimeSpan timeOfDay) const {
    const RectTransform& row = GetRectTransform();
    return {GetOffsetInRampFromDuration(timeOfDay) - row.Size().x * row.Pivot().x, 0, 0};
}

Vector3 RampSlotHelper::GetScreenPositionInsideRamp(TimeSpan timeOfDay) const {
    return GetTransform().TransformPoint(GetLocalPositionInsideRamp(timeOfDay));
}

DateTime RampSlotHelper::GetDateTimeRoundedToNearestStepFromPosition(Vector2 screenPosition, DateTime day) const {
    // Taking midnight's place away makes x the distance from the row's left edge, whatever the
    // pivot.
    const float x = GetTransform().InverseTransformPoint({screenPosition, 0}).x - GetLocalPositionInsideRamp({}).x;
    const float minutes = x / DropZoneStepSizeInPixels() * static_cast<float>(_config->StepSizeInMinutes());
    return day.Date().AddMinutes(RoundNearestStepSizeInMinute(Numbers::ReallyRoundToInt(minutes)));
}

// An exact half goes up: with a step of 10, 14 gives 10 and 15 gives 20.
int RampSlotHelper::RoundNearestStepSizeInMinute(int minutes) const {
    const int step = _config->StepSizeInMinutes();
    const int before = minutes / step * step;
    return 2 * (minutes - before) < step ? before : before + step;
}

}  // namespace paxhaven
