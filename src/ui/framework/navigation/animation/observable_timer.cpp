/*
 * Turns frame time into pausable streams, the cumulative one being built on the per-frame one.
 */
#include "ui/framework/navigation/animation/observable_timer.h"

#include "engine/core/time.h"
#include "engine/reactive/timers.h"

namespace paxhaven {

Observable<float> ObservableTimer::IntervalDeltaTimeObservable() const {
    return EveryUpdate().Where([paused = _paused] { return !*paused; }).Select([] { return Time::DeltaTime(); });
}

Observable<float> ObservableTimer::CumulativeTimeObservable(float duration, float start) {
    // All streams of this timer share one pause flag, so starting one resumes the others.
    Resume();
    // With a duration of 1 and frames of 0.4 it gives 0, 0.4, 0.8 and 1, never 1.2.
    return IntervalDeltaTimeObservable()
        .Scan(start, std::plus<float>())
        .StartWith(start)
        .TakeWhile([duration](float time) { return time < duration; })
        .Concat(Observable<float>::Return(duration));
}

}  // namespace paxhaven
