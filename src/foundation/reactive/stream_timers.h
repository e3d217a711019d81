#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

/// The timers refuse Milliseconds, and the conversions give zero for it.
ENUM(TimeUnit, Milliseconds, Seconds, Minutes, Hours, Days);

/// Fires once at the due date, measured from `now` (by default the device's local time) as it is at this call.
/// It never fires for a date that is absent or 46 days or more ahead; a past one fires at once unless it is skipped.
Observable<Unit> DueTimeObservable(std::optional<DateTime> due, std::optional<DateTime> now = {},
                                   bool skipIfPast = false, bool ignoreTimeScale = true);

/// The time left, at once and then after each unit, for as long as it is more than `end` units.
Observable<TimeSpan> TickObservable(TimeSpan due, TimeUnit unit, double end = 0, bool ignoreTimeScale = true);
/// A countdown that ticks every hour while a day is left, every minute while an hour is left, then every second.
Observable<TimeSpan> AdaptiveTickObservable(TimeSpan due, bool ignoreTimeScale = true);

double GetTimeAs(TimeSpan duration, TimeUnit unit);
TimeSpan GetTimeSpanFrom(double amount, TimeUnit unit);
/// The duration's component of that unit, plus one.
TimeSpan GetRemainingTimeAs(TimeSpan duration, TimeUnit unit);
/// The amount at which an adaptive countdown goes over to the next finer unit.
double GetEndTickFor(TimeUnit unit);

}  // namespace paxhaven
