#pragma once

#include <cstdint>

namespace paxhaven {

/// The frame clock. It only moves when the engine runs a frame, so a test decides how fast time passes.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02F;
    /// A longer frame counts as this long.
    static constexpr float kMaximumDeltaTime = 0.25F;

    static std::int64_t FrameCount();

    /// Seconds that this frame covers, scaled. During a fixed step it is kFixedDeltaTime.
    static float DeltaTime();
    static float UnscaledDeltaTime();

    /// The sums of those two since the start.
    static double Now();
    static double UnscaledNow();
    /// Seconds since the start at this frame, never clamped: it includes the time spent away.
    static double RealtimeSinceStartup();

    static float TimeScale();
    static void SetTimeScale(float scale);

private:
    friend class Engine;

    static void BeginFrame(double realSeconds);
    /// Enters the next fixed step; false when this frame has none left.
    static bool NextFixedStep();
};

}  // namespace paxhaven
