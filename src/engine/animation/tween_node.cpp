/*
 * Drives one tween through its delay, passes and end. MoveTo records the elapsed time and calls
 * Seek, which works out the pass, plays through the ends of those it skipped and shows the current
 * one through ShowPass. Callbacks run in the middle of this and may seek or kill the same node, so
 * Seek checks after them whether it still holds the floor. Kill is the common end, also after an
 * exception.
 */
#include "engine/animation/tween_node.h"

#include <algorithm>

#include "engine/core/log.h"

namespace paxhaven {
namespace {

// Frame times that add up to a duration must not fall short of it by a rounding error.
constexpr double kTolerance = 1e-6;
// A tiny endless loop must not stall a long frame.
constexpr int kMostPassesPerSeek = 256;

}  // namespace

double TweenNode::Duration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : _passDuration * loops;
}

bool TweenNode::OwnersExist() const {
    return owner && std::ranges::all_of(links, [](const Ref<Object>& link) { return static_cast<bool>(link); });
}

float TweenNode::Progress(double time) const {
    // With no duration there is nothing to divide by: before the start is 0, and from the start on
    // is 1.
    return Eased(_passDuration > 0 ? static_cast<float>(time / _passDuration) : (time < 0 ? 0.0F : 1.0F));
}

void TweenNode::Complete() {
    if (!_completed && std::isfinite(Duration())) MoveTo(delay + Duration());
}

void TweenNode::Restart() {
    _elapsed = 0;
    paused = false;
    // The delay is never negative, so -1 lies before the start and puts the first value back
    // without callbacks.
    Seek({.time = -1, .notify = false});
}

void TweenNode::MoveTo(double elapsed) {
    _elapsed = elapsed;
    Seek({.time = elapsed});
    if (_completed && autoKill) Kill();
}

void TweenNode::Seek(Moment moment) try {
    if (!IsAlive()) return Kill();
    const double time = moment.time - delay;
    const bool before = time < -kTolerance;
    const bool done = time >= Duration() - kTolerance;
    // Repeating either resting state would write the same value and fire the callbacks again.
    if ((before && _beforeStart) || (done && _completed)) return;

    // A callback that seeks again raises the counter, and the outer call then stops instead of
    // overwriting the newer state.
    const unsigned seek = ++_seeks;
    const auto interrupted = [&] { return seek != _seeks || !IsAlive(); };
    _beforeStart = before;
    _completed = false;
    if (!std::exchange(_started, true)) {
        Begin();
        Notify(onStart);
        if (interrupted()) return;
    }

    // With passes of 2 seconds, 3 loops and a time of 4.5, this is pass 2 with 0.5 seconds within
    // it. The end belongs to the last pass, not to one after it.
    const int pass = done ? loops - 1 : (before || _passDuration == 0 ? 0 : ToInt(time / _passDuration));
    // The upper bound also makes a seek backwards drop straight to the earlier pass.
    _pass = std::clamp(_pass, pass - kMostPassesPerSeek, pass);
    while (_pass < pass) {
        // Each skipped pass is shown at its end, so its final value and step callback are not lost
        // in a long frame.
        ShowPass(_pass++, _passDuration, moment);
        if (moment.notify && !interrupted()) Notify(onStepComplete);
        if (interrupted()) return;
        if (loopType != LoopType::Yoyo) Rewind(moment.increments + (loopType == LoopType::Incremental ? _pass : 0));
    }
    const double within = pass > 0 ? time - pass * _passDuration : time;
    ShowPass(pass, before ? -1 : (done ? _passDuration : std::max(within, 0.0)), moment);
    if (moment.notify && !interrupted()) Notify(onUpdate);
    if (!done || interrupted()) return;

    _completed = true;
    if (!moment.notify) return;
    Notify(onStepComplete);
    Notify(onComplete);
    ReleaseWaiters(true);
} catch (...) {
    Log::Exception(std::current_exception(), "a tween");
    Kill();
}

void TweenNode::ShowPass(int pass, double time, Moment moment) {
    const bool backward = loopType == LoopType::Yoyo && pass % 2 == 1;
    // The very start of a backward pass lies before everything, so that parts of no duration are undone too.
    if (backward) time = time < _passDuration ? _passDuration - time : -1;
    Show({time, moment.increments + (loopType == LoopType::Incremental ? pass : 0), moment.notify && !backward});
}

void TweenNode::Notify(const std::vector<Action>& callbacks) {
    // By index and by copy: a callback may add another, or kill the tween.
    for (size_t i = 0; i < callbacks.size() && IsAlive(); ++i) RunGuarded(Action(callbacks[i]), "a tween's callback");
}

void TweenNode::ReleaseWaiters(bool completed) {
    // The list is emptied first, so each waiter is told only once.
    for (const auto& waiter : std::exchange(waiters, {})) RunGuarded([&] { waiter(completed); });
}

void TweenNode::Kill() {
    if (killed) return;
    // Set before anything else runs, so a callback that kills this tween again returns at once.
    killed = true;
    KillParts();
    // Notify would run nothing now that the node is killed, so the owners are tested directly.
    for (const Action& callback : std::exchange(onKill, {}))
        if (OwnersExist()) RunGuarded(callback, "a tween's callback");
    ReleaseWaiters(_completed);
}

}  // namespace paxhaven
