/*
 * Adds up the time for equal steps of the way, each at the mean of the speeds at its two ends.
 */
#include "foundation/helpers/geometry/speed_curve.h"

#include "engine/animation/animation_curve.h"
#include "engine/core/math.h"

namespace paxhaven {

std::int64_t AnimationCurveExtensions::Duration(const AnimationCurve& curve, float maxSpeed, float totalDistance,
                                                int stepsCount) {
    const auto steps = static_cast<float>(stepsCount);
    float seconds = 0;
    for (int step = 0; step < stepsCount; ++step) {
        const float from = curve.Evaluate(static_cast<float>(step) / steps);
        const float to = curve.Evaluate(static_cast<float>(step + 1) / steps);
        // With a curve of 1 throughout, top speed 2, distance 10 and 5 steps, each step takes 2 /
        // 2 = 1 second, 5 in all. A speed of zero at just one end still gives a finite time.
        seconds += totalDistance / steps / ((from + to) * maxSpeed * 0.5F);
    }
    if (!std::isfinite(seconds)) throw std::overflow_error("The speed curve stands still, so the way takes for ever");
    return ToInt64(RoundHalfToEven(seconds));
}

}  // namespace paxhaven
