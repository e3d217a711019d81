#pragma once

#include <memory>

#include "engine/animation/animation_curve.h"
#include "engine/animation/ease.h"
#include "engine/animation/gradient.h"
#include "engine/core/function.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

class TweenNode;

/// How each new pass of a loop begins. Incremental goes on from where the last one ended.
ENUM(LoopType, Restart, Yoyo, Incremental);
/// When a tween advances. A manual one waits for Tween::AdvanceManual.
ENUM(UpdateType, Normal, Late, Fixed, Manual);
ENUM(AxisConstraint, None = 0, X = 2, Y = 4, Z = 8, W = 16);

/// A handle to a value that changes over time. It plays from the next tween update on, and is killed when it
/// completes or when its owner is destroyed. On an empty or killed handle every call does nothing.
///
///     TweenScale(icon, Vector3(1.2F), 0.4F).SetEase(Ease::InOutSine).SetLoops(Tween::kEndless, LoopType::Yoyo);
///
/// Any callback may kill tweens or destroy objects. None runs once the owner, or a linked object, is gone.
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;

    /// Moves a float, a vector or a colour to `end`. The start is read when the tween starts, after its delay.
    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
    static Tween To(Ref<Object> owner, Get get, Set set, std::type_identity_t<T> end, float duration) {
        return MakeMove(owner, Wrap<T>(std::move(get), std::move(set)), Pack(end), duration);
    }
    /// Reports a number that runs between two values.
    static Tween Value(Ref<Object> owner, float from, float to, float duration, Function<void(float)> set);
    /// Runs through a gradient's colours, evenly unless it is given an ease.
    static Tween Colors(Ref<Object> owner, Gradient gradient, float duration, Function<void(Color)> set);
    /// Swings a vector out by `punch`, then about its start ever less, `vibrato` times a second. `elasticity`, from
    /// 0 to 1, is how far it swings past the start.
    template <class Get, class Set>
    static Tween Punch(Ref<Object> owner, Get get, Set set, Vector3 punch, float duration, int vibrato = 10,
                       float elasticity = 1) {
        return MakePunch(owner, Wrap<Vector3>(std::move(get), std::move(set)), punch, duration, vibrato, elasticity);
    }
    /// Jolts a vector about its start, and ends there. `randomness` is how many degrees a jolt may stray from the
    /// opposite of the last.
    template <class Get, class Set>
    static Tween Shake(Ref<Object> owner, Get get, Set set, Vector3 strength, float duration, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true) {
        return MakeShake(owner, Wrap<Vector3>(std::move(get), std::move(set)), strength, duration, vibrato, randomness,
                         fadeOut);
    }
    static Tween DelayedCall(Ref<Object> owner, float delay, Action callback);

    /// Kills the tweens and sequences of this owner, but not the parts of another owner's sequence.
    static void KillAll(Ref<Object> owner, bool complete = false);
    static bool IsTweening(Ref<Object> owner);
    static void AdvanceManual(float deltaTime);

    /// The default is OutQuad, and Linear for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetEase(AnimationCurve curve) const;
    /// Waited once, before the first pass.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    Tween SetUpdate(UpdateType type) const;
    Tween SetUnscaledTime(bool unscaled = true) const;
    /// Writes whole numbers only.
    Tween SetSnapping(bool snapping = true) const;
    /// Leaves the other axes alone.
    Tween SetAxis(AxisConstraint axis) const;
    /// Also ends the tween with this object: link the `this` of a callback that could outlive it.
    Tween SetLink(Ref<Object> object) const;
    /// Off keeps a completed tween, for Restart.
    Tween SetAutoKill(bool autoKill) const;

    /// Callbacks add up, and run in the order in which they were given.
    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnStepComplete(Action callback) const;
    Tween OnComplete(Action callback) const;
    Tween OnKill(Action callback) const;
    /// Gives one value when the tween completes. If it is killed first, or is no longer active, the stream just ends.
    Observable<Unit> OnCompleteAsObservable() const;

    Tween Play() const;
    Tween Pause() const;
    /// Plays again from the start value that was first read.
    void Restart() const;
    /// Jumps to the end, with its callbacks. An endless tween has none, and goes on.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// Not empty and not killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    /// Of all passes, without the delay.
    float Duration() const;

protected:
    /// Hands a new tween to the frame loop.
    explicit Tween(std::shared_ptr<TweenNode> node);
    static std::shared_ptr<TweenNode> NodeOf(const Tween& tween);

private:
    friend class ValueTween;

    /// Every kind of value is tweened as four numbers.
    struct Property {
        Function<Vector4()> get;
        Function<void(Vector4)> set;
    };

    static Vector4 Pack(float value) { return {value, 0, 0, 0}; }
    static Vector4 Pack(Vector2 value) { return {value, 0, 0}; }
    static Vector4 Pack(Vector3 value) { return {value, 0}; }
    static Vector4 Pack(Vector4 value) { return value; }
    static Vector4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

    template <class T, class Get, class Set>
    static Property Wrap(Get get, Set set) {
        return {[get] { return Pack(get()); },
                [set](Vector4 value) {
                    if constexpr (std::is_same_v<T, float>)
                        set(value.x);
                    else if constexpr (std::is_same_v<T, Color>)
                        set(Color{value.x, value.y, value.z, value.w});
                    else
                        set(T(value));
                }};
    }

    static Tween MakeMove(Ref<Object> owner, Property property, Vector4 end, float duration);
    static Tween MakePunch(Ref<Object> owner, Property property, Vector3 punch, float duration, int vibrato,
                           float elasticity);
    static Tween MakeShake(Ref<Object> owner, Property property, Vector3 strength, float duration, int vibrato,
                           float randomness, bool fadeOut);

    std::weak_ptr<TweenNode> _node;
};

/// Tweens, pauses and callbacks on one timeline. A tween that is added plays by the sequence's clock from then on;
/// give it its delay and loops first. One whose own owner is destroyed drops out, and the rest goes on.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create(Ref<Object> owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float time, Action callback) const;

private:
    using Tween::Tween;
};

}  // namespace paxhaven
