/*
 * Builds one-shot timers and countdowns from the engine's delay and interval streams. Countdown is
 * the core: TickObservable runs it once with one unit, while AdaptiveTickObservable chains
 * several, each starting from the value at which the one before it stopped. The conversions at the
 * end place the borders between those stages.
 */
#include "foundation/reactive/stream_timers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"

namespace paxhaven {
namespace {

constexpr int kFarthestDueDays = 46;

TimeBase BaseOf(bool ignoreTimeScale) {
    return ignoreTimeScale ? TimeBase::Real : TimeBase::Scaled;
}

/// Zero for Milliseconds.
TimeSpan LengthOf(TimeUnit unit) {
    switch (unit) {
        case TimeUnit::Seconds: return TimeSpan::FromSeconds(1);
        case TimeUnit::Minutes: return TimeSpan::FromMinutes(1);
        case TimeUnit::Hours: return TimeSpan::FromHours(1);
        case TimeUnit::Days: return TimeSpan::FromDays(1);
        default: return {};
    }
}

// Gives one component, not a total: 1:30:15 in Minutes is 30, not 90.
int ComponentOf(TimeSpan duration, TimeUnit unit) {
    switch (unit) {
        case TimeUnit::Seconds: return duration.Seconds();
        case TimeUnit::Minutes: return duration.Minutes();
        case TimeUnit::Hours: return duration.Hours();
        default: return duration.Days();
    }
}

Observable<TimeSpan> Countdown(TimeSpan due, TimeUnit unit, TimeSpan end, bool ignoreTimeScale) {
    const auto now = ignoreTimeScale ? &Time::RealtimeSinceStartup : &Time::Now;
    // Deferred so that each subscription reads its own start time; a later stage of a chain must
    // count from when it begins.
    return Observable<TimeSpan>::Defer([=] {
        const TimeSpan period = LengthOf(unit);
        // Ticks are counted by the clock, because none is delivered while the game is away.
        const auto count = [=, start = now()](std::int64_t ticks, Unit) {
            // Adding at least one keeps the count moving when a tick comes slightly early. After a
            // gap the clock wins: in Seconds, with 5 ticks counted and 15 seconds elapsed, the
            // count jumps to 15.
            return std::max(ticks + 1, TimeSpan::FromSeconds(now() - start).Ticks() / period.Ticks());
        };
        return Interval(period, BaseOf(ignoreTimeScale))
            .Scan(std::int64_t{0}, count)
            .StartWith(0)
            .Select([=](std::int64_t ticks) { return due - TimeSpan::FromTicks(ticks * period.Ticks()); })
            .TakeWhile([end](TimeSpan left) { return left > end; });
    });
}

}  // namespace

Observable<Unit> DueTimeObservable(std::optional<DateTime> due, std::optional<DateTime> now, bool skipIfPast,
                                   bool ignoreTimeScale) {
    if (!due) return {};
    const TimeSpan delay = *due - (now ? *now : WallClock::Now());
    if ((skipIfPast && delay < TimeSpan::Zero()) || delay.Days() >= kFarthestDueDays) return {};
    return Delay(delay, BaseOf(ignoreTimeScale));
}

Observable<TimeSpan> TickObservable(TimeSpan due, TimeUnit unit, double end, bool ignoreTimeScale) {
    // Countdown divides by the unit's length, so a zero length must not reach it.
    if (LengthOf(unit) == TimeSpan::Zero())
        throw std::invalid_argument(fmt::format("TickObservable doesn't support {}", ToString(unit)));
    return Countdown(due, unit, GetTimeSpanFrom(end, unit), ignoreTimeScale);
}

Observable<TimeSpan> AdaptiveTickObservable(TimeSpan due, bool ignoreTimeScale) {
    std::vector<Observable<TimeSpan>> stages;
    const auto tickDownTo = [&](TimeSpan end, TimeUnit unit) {
        // The stage counts down from the old due, and the exchange leaves its end as the start of
        // the next stage.
        stages.push_back(Countdown(std::exchange(due, end), unit, end, ignoreTimeScale));
    };
    // A coarser unit starts just as its digit changes.
    const auto synchronise = [&](TimeUnit unit) { tickDownTo(due - GetRemainingTimeAs(due, unit), unit); };
    // A stage stops at its first tick that is not above its end. Off the unit's grid that tick lies below the end,
    // and the next stage starts from there, so that no value is shown twice and the last lands on the due time.
    const auto tick = [&](TimeUnit unit) {
        const std::int64_t period = LengthOf(unit).Ticks();
        const std::int64_t end = GetTimeSpanFrom(GetEndTickFor(unit), unit).Ticks();
        // Rounds up to whole steps: from 1:29:59 down to 1:00:00 in Minutes takes 30, ending at
        // 0:59:59. When due is already at or below the end, there are no steps and the stage shows
        // nothing.
        const std::int64_t steps = due.Ticks() > end ? (due.Ticks() - end + period - 1) / period : 0;
        tickDownTo(TimeSpan::FromTicks(due.Ticks() - steps * period), unit);
    };

    if (due >= LengthOf(TimeUnit::Hours)) {
        // From 1:30:15 this takes off 16 seconds, showing 1:30:15 to 1:30:00 and handing 1:29:59
        // to the minutes.
        synchronise(TimeUnit::Seconds);
        if (due >= LengthOf(TimeUnit::Days)) {
            synchronise(TimeUnit::Minutes);
            tick(TimeUnit::Hours);
        }
        tick(TimeUnit::Minutes);
    }
    tick(TimeUnit::Seconds);
    return Concat(stages);
}

double GetTimeAs(TimeSpan duration, TimeUnit unit) {
    const double length = LengthOf(unit).TotalMilliseconds();
    return length == 0 ? 0 : duration.TotalMilliseconds() / length;
}

TimeSpan GetTimeSpanFrom(double amount, TimeUnit unit) {
    return TimeSpan::FromMilliseconds(amount * LengthOf(unit).TotalMilliseconds());
}

TimeSpan GetRemainingTimeAs(TimeSpan duration, TimeUnit unit) {
    return GetTimeSpanFrom(ComponentOf(duration, unit) + 1, unit);
}

double GetEndTickFor(TimeUnit unit) {
    // One day and one hour in the unit itself, the same limits that AdaptiveTickObservable tests.
    if (unit == TimeUnit::Hours) return 24;
    return unit == TimeUnit::Minutes ? 60 : 0;
}

}  // namespace paxhaven
