#pragma once

#include <optional>
#include <vector>

#include "engine/animation/tween.h"

namespace paxhaven {

/// What a Tween is a handle to: the timing that all kinds share. Whoever calls it keeps it alive meanwhile.
class TweenNode {
public:
    /// A place on the timeline, as a sequence passes it on to its parts.
    struct Moment {
        double time = 0;
        /// How many incremental passes of enclosing sequences lie behind.
        int increments = 0;
        /// Off while a loop runs backwards or is rewound.
        bool notify = true;
    };

    TweenNode(Ref<Object> owner, double passDuration, Ease ease)
        : owner(owner), ease(ease), _passDuration(passDuration) {}
    virtual ~TweenNode() = default;

    /// Infinite for an endless loop.
    double Duration() const;
    bool IsPlaying() const { return IsAlive() && !paused && !_completed; }
    bool IsAlive() const { return !killed && OwnersExist(); }

    /// The next three are for a tween that is not part of a sequence.
    void Advance(float deltaTime) { MoveTo(_elapsed + deltaTime); }
    void Complete();
    void Restart();

    /// Shows the state at a time that is counted from before the delay. It may lie behind the last one.
    void Seek(Moment moment);
    void Kill();

    Ref<Object> owner;
    std::vector<Ref<Object>> links;
    Ease ease;
    std::optional<AnimationCurve> curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    AxisConstraint axis = AxisConstraint::None;
    bool unscaledTime = false, snapping = false, autoKill = true, paused = false, nested = false, killed = false;
    std::vector<Action> onStart, onUpdate, onStepComplete, onComplete, onKill;
    /// Told once, even if the owner is gone, whether the tween completed or was killed.
    std::vector<Function<void(bool completed)>> waiters;

protected:
    virtual void Begin() {}
    /// Here `moment.time` lies within one pass, or is negative for the state before it.
    virtual void Show(Moment moment) = 0;
    /// Prepares for a pass that starts afresh.
    virtual void Rewind(int /*increments*/) {}
    virtual void KillParts() {}

    /// The eased progress at a time within a pass.
    float Progress(double time) const;
    float Eased(float t) const { return curve ? curve->Evaluate(t) : Evaluate(ease, t); }

    double _passDuration;

private:
    bool OwnersExist() const;
    void MoveTo(double elapsed);
    void ShowPass(int pass, double time, Moment moment);
    void Notify(const std::vector<Action>& callbacks);
    void ReleaseWaiters(bool completed);

    double _elapsed = 0;
    int _pass = 0;
    bool _started = false, _beforeStart = true, _completed = false;
    /// Counts seeks, so that one which a callback has overtaken can stop.
    unsigned _seeks = 0;
};

}  // namespace paxhaven
