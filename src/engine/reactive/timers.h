#pragma once

#include "engine/reactive/observable.h"

// Streams of moments. Each starts counting when it is subscribed, and each can be awaited in a Task.

namespace paxhaven {

/// Fires once, and never inside Subscribe.
Observable<Unit> Timer(TimeSpan due, TimeBase base = TimeBase::Scaled);
/// Like Timer, but a delay of zero fires at once: awaiting it does not suspend.
Observable<Unit> Delay(TimeSpan delay, TimeBase base = TimeBase::Scaled);
Observable<Unit> DelaySeconds(double seconds, TimeBase base = TimeBase::Scaled);
/// Fires after each period. Add `.StartWith({})` to fire at once as well.
Observable<Unit> Interval(TimeSpan period, TimeBase base = TimeBase::Scaled);
Observable<Unit> Interval(TimeSpan first, TimeSpan period, TimeBase base = TimeBase::Scaled);

/// Frames count as in Scheduler::AfterFrames.
Observable<Unit> TimerFrame(int frames, FramePhase phase = FramePhase::Update);
Observable<Unit> IntervalFrame(int frames, FramePhase phase = FramePhase::Update);
Observable<Unit> NextFrame();
Observable<Unit> EndOfFrame();
Observable<Unit> EveryUpdate();

/// Fires once the condition holds: tested at once, then every frame.
Observable<Unit> WaitUntil(Function<bool()> condition);

/// The value of `read()` at once, then in each frame in which it has changed.
template <class Reader>
auto ObserveEveryValueChanged(Reader read, FramePhase phase = FramePhase::Update) {
    return IntervalFrame(1, phase).StartWith({}).Select(std::move(read)).DistinctUntilChanged();
}

}  // namespace paxhaven
