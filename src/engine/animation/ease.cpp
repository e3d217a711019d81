/*
 * Turns time into progress for each kind of easing. A family is one accelerating function, which
 * Out mirrors and InOut joins to its mirror image. Evaluate settles both ends before it picks a
 * formula, so the formulas only see values strictly between 0 and 1.
 */
#include "engine/animation/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace paxhaven {
namespace {

// Each family is given by its accelerating form.
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(Quad(t));
}
float Quint(float t) {
    return Quart(t) * t;
}
float Expo(float t) {
    // This is about 0.001 at 0, not 0. The early return in Evaluate supplies the exact start.
    return std::exp2(10 * (t - 1));
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float Elastic(float t) {
    // The cosine is 1 at the end, so the swings grow up to exactly 1. InOut halves the time scale,
    // and the wide form has a longer period to make up for part of that.
    return Expo(t) * std::cos((t - 1) * 2 * kPi / 0.3F);
}
float WideElastic(float t) {
    return Expo(t) * std::cos((t - 1) * 2 * kPi / 0.45F);
}

// Overshoots by a tenth; the wide form does so when it is squeezed into half of the range.
constexpr float kOvershoot = 1.70158F;
float Back(float t) {
    // Dips to about -0.1 near t = 0.42. The wide form dips to about -0.2, which InOut halves.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}
float WideBack(float t) {
    return t * t * ((kOvershoot * 1.525F + 1) * t - kOvershoot * 1.525F);
}

float Bounce(float t) {
    // Time is counted back from the end, so the hops grow towards it: their peaks are 1/64, 1/16
    // and 1/4, and the last rise reaches 1. Neighbouring pieces meet at 0.
    const float x = (1 - t) * 2.75F;
    if (x < 1) return 1 - Quad(x);
    if (x < 2) return 0.25F - Quad(x - 1.5F);
    if (x < 2.5F) return 0.0625F - Quad(x - 2.25F);
    return 0.015625F - Quad(x - 2.625F);
}

float ThereBackAndThere(float t) {
    // A triangle wave that is 1 at a third, 0 at two thirds and 1 at the end. Halfway, 3 * 0.5 =
    // 1.5 gives 0.5.
    return 1 - std::abs(1 - Repeat(3 * t, 2));
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    // The halves meet at 0.5 because every family reaches 1 at its end. With Quad, 0.25 gives
    // 0.125 and 0.75 gives 0.875.
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The negated test sends NaN to 0 as well. It is the time that is clamped, not the result: the
    // back and elastic forms leave 0..1 on the way.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Unset: return Out(Quad, t);
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart: return Quart(t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::InQuint: return Quint(t);
        case Ease::OutQuint: return Out(Quint, t);
        case Ease::InOutQuint: return InOut(Quint, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InOutExpo: return InOut(Expo, t);
        case Ease::InCirc: return Circ(t);
        case Ease::OutCirc: return Out(Circ, t);
        case Ease::InOutCirc: return InOut(Circ, t);
        case Ease::InElastic: return Elastic(t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::InOutElastic: return InOut(WideElastic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(WideBack, t);
        case Ease::InBounce: return Bounce(t);
        case Ease::OutBounce: return Out(Bounce, t);
        case Ease::InOutBounce: return InOut(Bounce, t);
        case Ease::Flash: return ThereBackAndThere(t);
        case Ease::InFlash: return Quad(ThereBackAndThere(t));
        case Ease::OutFlash: return Out(Quad, ThereBackAndThere(t));
        case Ease::InOutFlash: return InOut(Quad, ThereBackAndThere(t));
    }
    return t;
}

}  // namespace paxhaven
