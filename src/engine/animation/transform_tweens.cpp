/*
 * Builds tweens that read and write one property of a scene object's transform. Each public
 * function pairs the object with an Aspect, and the resulting Access serves as both getter and
 * setter for Move, Turn, Punch or Shake, which hand it to the Tween factories. The transform is
 * the owner of each tween, which is how KillTransformTweens finds them again.
 */
#include "engine/animation/transform_tweens.h"

namespace paxhaven {
namespace {

// A getter and setter pair, so that one set of helpers serves every property. Both must speak of
// the same space, or a tween would write back a value it did not read.
struct Aspect {
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};
constexpr Aspect kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Aspect kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Aspect kAngles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Aspect kLocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Aspect kScale{&Transform::LocalScale, &Transform::SetLocalScale};

/// Reads one aspect of a transform when called with nothing, and writes it when called with a value.
struct Access {
    Access(SceneNode object, Aspect aspect) : transform(&Ref(object.Get())->GetTransform()), aspect(aspect) {}

    Vector3 operator()() const { return (*transform.*aspect.get)(); }
    void operator()(Vector3 value) const { (*transform.*aspect.set)(value); }

    Ref<Transform> transform;
    Aspect aspect;
};

Tween Move(const Access& access, Vector3 end, float duration) {
    return Tween::To(access.transform, access, access, end, duration);
}

Tween Turn(const Access& access, Vector3 degrees, float duration, RotateMode mode) {
    // No wrapping here: from 350 to 10 degrees the angle runs back through 340 degrees.
    if (mode == RotateMode::Full) return Move(access, degrees, duration);
    if (mode == RotateMode::Add) {
        // Shared by both lambdas, since the setter needs the angles that the getter found when the
        // tween started.
        const auto start = std::make_shared<Vector3>();
        const auto begin = [=] {
            *start = access();
            // The tween itself runs from zero to the turn, and the setter adds the start: from
            // 350, a turn of 90 writes 350 up to 440.
            return Vector3();
        };
        return Tween::To(access.transform, begin, [=](Vector3 turn) { access(*start + turn); }, degrees, duration);
    }
    // Shifts each starting angle by whole turns until it lies nearest its target, so that plain
    // interpolation takes the short way. From 350 to 10 the difference is 20, so the start becomes
    // -10.
    const auto nearestStart = [=] {
        Vector3 start = access();
        for (int i = 0; i < 3; ++i) start[i] = degrees[i] - DeltaAngle(start[i], degrees[i]);
        return start;
    };
    return Tween::To(access.transform, nearestStart, access, degrees, duration);
}

Tween Punch(const Access& access, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Tween::Punch(access.transform, access, access, punch, duration, vibrato, elasticity);
}

Tween Shake(const Access& access, Vector3 strength, float duration, int vibrato, float randomness) {
    return Tween::Shake(access.transform, access, access, strength, duration, vibrato, randomness);
}

}  // namespace

Tween TweenMove(SceneNode object, Vector3 end, float duration) {
    return Move({object, kPosition}, end, duration);
}

Tween TweenLocalMove(SceneNode object, Vector3 end, float duration) {
    return Move({object, kLocalPosition}, end, duration);
}

Tween TweenScale(SceneNode object, Vector3 end, float duration) {
    return Move({object, kScale}, end, duration);
}

Tween TweenScale(SceneNode object, float end, float duration) {
    return TweenScale(object, Vector3(end), duration);
}

Tween TweenRotate(SceneNode object, Vector3 degrees, float duration, RotateMode mode) {
    return Turn({object, kAngles}, degrees, duration, mode);
}

Tween TweenLocalRotate(SceneNode object, Vector3 degrees, float duration, RotateMode mode) {
    return Turn({object, kLocalAngles}, degrees, duration, mode);
}

Tween PunchPosition(SceneNode object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch({object, kLocalPosition}, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(SceneNode object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch({object, kLocalAngles}, punch, duration, vibrato, elasticity);
}

Tween PunchScale(SceneNode object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch({object, kScale}, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(SceneNode object, Vector3 strength, float duration, int vibrato, float randomness) {
    return Shake({object, kLocalPosition}, strength, duration, vibrato, randomness);
}

Tween ShakeRotation(SceneNode object, Vector3 strength, float duration, int vibrato, float randomness) {
    return Shake({object, kLocalAngles}, strength, duration, vibrato, randomness);
}

void KillTransformTweens(SceneNode object, bool complete) {
    // An empty node has no transform to look up, so it is passed over.
    if (object.Get()) Tween::KillAll(&object.Get()->GetTransform(), complete);
}

}  // namespace paxhaven
