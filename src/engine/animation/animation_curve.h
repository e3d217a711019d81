#pragma once

#include <vector>

#include "engine/reflect/codec.h"

namespace paxhaven {

/// The tangents are slopes, in value per unit of time. An infinite one holds the value until the next key.
struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A value over time, through key frames. It holds its end values outside the keys; with no key it is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// The keys may come in any order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Straight lines between the keys, whatever their tangents.
    static AnimationCurve Polyline(std::vector<Keyframe> keys);
    /// A rounded line through the keys that never overshoots them, and is flat at both ends.
    static AnimationCurve Smooth(std::vector<Keyframe> keys);

    /// NaN gives the first value.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

/// A number, `[[time, value], ...]` joined by straight lines, `{smooth: [[time, value], ...]}`, or
/// `[[time, value, inTangent, outTangent], ...]`.
DECLARE_CODEC(AnimationCurve, Other);

}  // namespace paxhaven
