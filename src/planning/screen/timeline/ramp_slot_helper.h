#pragma once

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/time_span.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/subject.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

class UIPlanningInfo;

/// Converts between the times of one day and places along its own rectangle, which is as wide as the ramps' rows.
class RampSlotHelper final : public UiBehaviour {
    REFLECTED(RampSlotHelper, UiBehaviour);

public:
    float DropZoneStepSizeInPixels() const;
    /// Once for each real change of the row's width: layout passes that keep it, to within a millionth, say nothing.
    Observable<Unit> RampDropZoneSizedUpdated() const { return _sized; }

    /// A little less, so that neighbouring cards do not touch.
    float GetSizeFromDuration(TimeSpan duration) const;
    /// These fall on a step inside the row.
    Vector3 GetLocalPositionInsideRamp(TimeSpan timeOfDay) const;
    Vector3 GetScreenPositionInsideRamp(TimeSpan timeOfDay) const;
    /// Negative for a negative duration.
    float GetOffsetInRampFromDuration(TimeSpan duration) const;

    /// A place beside the row gives a time of the day before or after.
    DateTime GetDateTimeRoundedToNearestStepFromPosition(Vector2 screenPosition, DateTime day) const;
    int RoundNearestStepSizeInMinute(int minutes) const;

private:
    void OnCreate() override;
    void RefreshWidth();
    int StepCount() const;

    Ref<UIPlanningInfo> _config;
    float _previousWidth = 0;
    Subject<> _sized;
};

}  // namespace paxhaven
