#pragma once

#include <cstdint>

namespace paxhaven {

class AnimationCurve;

namespace AnimationCurveExtensions {

/// The whole seconds needed for a distance when the speed at each part of the way is `maxSpeed` times the curve.
/// Throws std::overflow_error when the speed is zero across a step.
std::int64_t Duration(const AnimationCurve& curve, float maxSpeed, float totalDistance, int stepsCount);

}  // namespace AnimationCurveExtensions

}  // namespace paxhaven
