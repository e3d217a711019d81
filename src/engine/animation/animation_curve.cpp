/*
 * Builds curves as lists of keys sorted by time and reads them by cubic Hermite interpolation. The
 * factories differ in the tangents they set, and all of them pass through the sorting constructor.
 * Evaluate relies on that order for its binary search.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace paxhaven {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // The sort is stable, so two keys at one time keep their given order and make a step: with (1,
    // 0) and then (1, 5) between other keys, the curve arrives at 0 and goes on from 5.
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({Keyframe{0, value}});
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Smooth({{startTime, startValue}, {endTime, endValue}});
}

AnimationCurve AnimationCurve::Polyline(std::vector<Keyframe> keys) {
    AnimationCurve curve(std::move(keys));
    auto& sorted = curve._keys;
    for (size_t i = 1; i < sorted.size(); ++i)
        sorted[i - 1].outTangent = sorted[i].inTangent = Slope(sorted[i - 1], sorted[i]);
    return curve;
}

AnimationCurve AnimationCurve::Smooth(std::vector<Keyframe> keys) {
    AnimationCurve curve(std::move(keys));
    auto& sorted = curve._keys;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const float before = i > 0 ? Slope(sorted[i - 1], sorted[i]) : 0;
        // A missing neighbour counts as slope 0, which makes the product 0 and the end flat. So
        // does a change of sign, at a peak or a dip. Slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5.
        const float after = i + 1 < sorted.size() ? Slope(sorted[i], sorted[i + 1]) : 0;
        // The harmonic mean keeps each piece monotonic.
        sorted[i].inTangent = sorted[i].outTangent = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The negated test also catches NaN. Past both checks the time lies strictly inside the keys,
    // so the search below has a key on either side and the span is above 0.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    const Keyframe& to = *next;
    const Keyframe& from = *(next - 1);
    // This must come before the formula, where infinity times 0 would give NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;

    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace paxhaven
