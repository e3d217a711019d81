/*
 * Turns times of day into horizontal positions and widths. Both GetWidth overloads and the
 * Unix-seconds overload end in the first GetPositionFromTime, which holds the scale.
 */
#include "planning/timeline/time_utility.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/numbers/numbers.h"

namespace paxhaven {

float TimeUtility::GetPositionFromTime(DateTime time, const RectTransform& container) {
    // The date is dropped: 06:00 of any day lies at 200 in a container 800 wide.
    return Numbers::Remap(static_cast<float>(time.TimeOfDay().Ticks()), 0.0F,
                          static_cast<float>(TimeSpan::kTicksPerDay), 0.0F, container.Size().x);
}

float TimeUtility::GetPositionFromTime(std::int64_t unixSeconds, const RectTransform& container) {
    return GetPositionFromTime(DateTime::FromUnixSeconds(unixSeconds), container);
}

float TimeUtility::GetWidth(DateTime start, DateTime end, const RectTransform& container) {
    if (start.TimeOfDay() >= end.TimeOfDay())
        Log::Error("[TimeSpreadSaturationMarker] Start time must be smaller than end time.");
    return GetPositionFromTime(end, container) - GetPositionFromTime(start, container);
}

float TimeUtility::GetWidth(float seconds, const RectTransform& container) {
    // The epoch is a midnight, so the seconds serve directly as a time of day: 21,600 gives a
    // quarter of the container's width.
    return GetWidth(DateTime::UnixEpoch(), DateTime::UnixEpoch().AddSeconds(seconds), container);
}

DateTime TimeUtility::RandomTime() {
    constexpr std::int64_t kFirstDayOf2020 = 1'577'836'800;
    return DateTime::FromUnixSeconds(kFirstDayOf2020 + Random::Range(0, 24 * 60) * 60);
}

}  // namespace paxhaven
