/*
 * Advances the clocks once per frame and deals out the scaled time in fixed steps. BeginFrame
 * comes first, then NextFixedStep until it returns false; that last call also makes DeltaTime give
 * the frame's own length again.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace paxhaven {
namespace {

struct FrameClock {
    std::int64_t frame = 0;
    float scale = 1;
    float delta = 0, unscaledDelta = 0;
    double now = 0, unscaledNow = 0, realNow = 0;
    // Scaled seconds not yet used by fixed steps; the remainder carries over to the next frame.
    double unstepped = 0;
    bool inFixedStep = false;
};

Static<FrameClock> frameClock;

}  // namespace

std::int64_t Time::FrameCount() {
    return frameClock->frame;
}
float Time::DeltaTime() {
    return frameClock->inFixedStep ? kFixedDeltaTime : frameClock->delta;
}
float Time::UnscaledDeltaTime() {
    return frameClock->unscaledDelta;
}
double Time::Now() {
    return frameClock->now;
}
double Time::UnscaledNow() {
    return frameClock->unscaledNow;
}
double Time::RealtimeSinceStartup() {
    return frameClock->realNow;
}
float Time::TimeScale() {
    return frameClock->scale;
}
void Time::SetTimeScale(float scale) {
    // Counts from the next BeginFrame, as this frame's delta is already set.
    frameClock->scale = std::max(0.0F, scale);
}

void Time::BeginFrame(double realSeconds) {
    FrameClock& clock = *frameClock;
    const double unscaled = std::clamp<double>(realSeconds, 0, kMaximumDeltaTime);
    const double scaled = unscaled * clock.scale;
    ++clock.frame;
    clock.unscaledDelta = static_cast<float>(unscaled);
    clock.delta = static_cast<float>(scaled);
    // Takes the whole length: after 10 s away at scale 0.5, realNow gains 10, unscaledNow 0.25 and
    // now 0.125.
    clock.realNow += std::max(0.0, realSeconds);
    clock.unscaledNow += unscaled;
    clock.now += scaled;
    clock.unstepped += scaled;
}

bool Time::NextFixedStep() {
    // With 0.05 s waiting, two steps follow and about 0.01 s stays.
    frameClock->inFixedStep = frameClock->unstepped >= kFixedDeltaTime;
    if (frameClock->inFixedStep) frameClock->unstepped -= kFixedDeltaTime;
    return frameClock->inFixedStep;
}

}  // namespace paxhaven
