#pragma once

#include "engine/core/subscription.h"
#include "engine/core/time_span.h"

namespace paxhaven {

/// The steps of a frame, in order. Within one, behaviours go first, then scheduled actions, then FrameHooks.
enum class FramePhase {
    Input,
    FixedUpdate,  ///< Once for each fixed step: any number of times in a frame.
    Update,       ///< Timers and routines run here, after the behaviours.
    Animation,
    LateUpdate,
    Layout,
    Draw,  ///< Skipped in a frame that is not drawn.
    EndOfFrame,
};

/// Which of the frame clock's times a timer follows.
enum class TimeBase { Scaled, Unscaled, Real };

/// Runs actions later, on the main thread, in the order they were scheduled. What they throw is logged.
class Scheduler {
public:
    /// Runs in `phase` of the frame that is `frames` after this one. Zero means the next time that phase begins,
    /// except for Update, which is never reached in the calling frame.
    static Subscription AfterFrames(int frames, FramePhase phase, Action action);
    static Subscription AtEndOfFrame(Action action) {
        return AfterFrames(0, FramePhase::EndOfFrame, std::move(action));
    }
    /// Runs every `period` frames, first as AfterFrames would with `period - 1` (Update: with `period`).
    static Subscription EveryFrames(int period, FramePhase phase, Action action);

    /// Runs in the first Update at which the delay has passed, and never before the call returns.
    static Subscription After(TimeSpan delay, Action action, TimeBase base = TimeBase::Scaled);
    /// Keeps its rhythm, but runs at most once in a frame.
    static Subscription Every(TimeSpan first, TimeSpan period, Action action, TimeBase base = TimeBase::Scaled);

private:
    friend class Engine;

    static void Run(FramePhase phase);
    static void CancelAll();
};

/// A namespace-scope object by which a part of the engine joins the frame. Lower `order` runs first.
class FrameHook {
public:
    FrameHook(FramePhase phase, void (*callback)(), int order = 0);
};

}  // namespace paxhaven
