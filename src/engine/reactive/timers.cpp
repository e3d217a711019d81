/*
 * Turns scheduler callbacks and the end of an owner into streams of Unit. The functions in
 * `stream` build untyped sources, and the free functions below wrap them as Observables or combine
 * those. Nothing is scheduled until someone subscribes, and each subscription schedules its own
 * callback and adds it to the sink, so that disposing the sink cancels it.
 */
#include "engine/reactive/timers.h"

#include "engine/core/object.h"

namespace paxhaven {
namespace {

Action Tick(const stream::SinkPtr& out) {
    return [observer = Observer<Unit>(out)] { observer.OnNext({}); };
}

Action LastTick(const stream::SinkPtr& out) {
    return [observer = Observer<Unit>(out)] { observer.Finish({}); };
}

/// A subscription for an owner to keep. Its end, while the sink still listens, is the sink's one value.
Subscription SignalOnEnd(const stream::SinkPtr& out) {
    Subscription signal(LastTick(out));
    // When the sink is disposed first, this share ends the signal as well. The sink has set its
    // stopped flag by then, so the tick goes nowhere.
    out->Add(signal.Share());
    return signal;
}

}  // namespace

stream::Source stream::Timer(TimeSpan due, TimeBase base) {
    return [=](const SinkPtr& out) { out->Add(Scheduler::After(due, LastTick(out), base)); };
}

stream::Source stream::Interval(TimeSpan first, TimeSpan period, TimeBase base) {
    return [=](const SinkPtr& out) { out->Add(Scheduler::Every(first, period, Tick(out), base)); };
}

stream::Source stream::TimerFrame(int frames, FramePhase phase) {
    return [=](const SinkPtr& out) { out->Add(Scheduler::AfterFrames(frames, phase, LastTick(out))); };
}

stream::Source stream::IntervalFrame(int frames, FramePhase phase) {
    return [=](const SinkPtr& out) { out->Add(Scheduler::EveryFrames(frames, phase, Tick(out))); };
}

stream::Source stream::WhenDestroyed(const AnyRef& owner) {
    return [owner](const SinkPtr& out) { SignalOnEnd(out).AddTo(owner); };
}

stream::Source stream::WhenDisabled(const AnyRef& owner) {
    // With no owner there is nothing to wait for, so the signal comes at once.
    return [owner](const SinkPtr& out) { owner ? SignalOnEnd(out).AddToOnDisable(owner) : LastTick(out)(); };
}

Observable<Unit> Timer(TimeSpan due, TimeBase base) {
    return Observable<Unit>(stream::Timer(due, base));
}

Observable<Unit> Delay(TimeSpan delay, TimeBase base) {
    // A zero or negative delay skips the scheduler and gives its value inside the subscribing
    // call.
    return delay > TimeSpan::Zero() ? Timer(delay, base) : Observable<Unit>::Return();
}

Observable<Unit> DelaySeconds(double seconds, TimeBase base) {
    return Delay(TimeSpan::FromSeconds(seconds), base);
}

Observable<Unit> Interval(TimeSpan period, TimeBase base) {
    // The first tick comes after one full period, not at once.
    return Interval(period, period, base);
}

Observable<Unit> Interval(TimeSpan first, TimeSpan period, TimeBase base) {
    return Observable<Unit>(stream::Interval(first, period, base));
}

Observable<Unit> TimerFrame(int frames, FramePhase phase) {
    return Observable<Unit>(stream::TimerFrame(frames, phase));
}

Observable<Unit> IntervalFrame(int frames, FramePhase phase) {
    return Observable<Unit>(stream::IntervalFrame(frames, phase));
}

Observable<Unit> NextFrame() {
    return TimerFrame(1);
}

Observable<Unit> EndOfFrame() {
    return TimerFrame(0, FramePhase::EndOfFrame);
}

Observable<Unit> EveryUpdate() {
    return IntervalFrame(1);
}

Observable<Unit> WaitUntil(Function<bool()> condition) {
    // StartWith stands before Where so that the condition is also tested on subscribing, and not
    // first at the next update. If it already holds, the stream gives its value and completes
    // right there. Otherwise it is tested at each update until it holds, and Take(1) then ends the
    // updates.
    return EveryUpdate().StartWith({}).Where(std::move(condition)).Take(1);
}

}  // namespace paxhaven
