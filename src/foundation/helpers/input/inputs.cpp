/*
 * Builds tap and swipe streams out of the cursor's state, polled each frame or read after a delay.
 */
#include "foundation/helpers/input/inputs.h"

#include "engine/reactive/timers.h"

namespace paxhaven {

Observable<Unit> Inputs::ObserveTapDown(int delayMilliseconds) {
    const Observable<Unit> taps = EveryUpdate().Where([] { return CursorPressed(); });
    // A burst ends when no tap has come for the delay. With 100 ms, taps at 0 and 60 form one
    // burst of two that closes at 160 and is dropped.
    return taps.Buffer(taps.Throttle(TimeSpan::FromMilliseconds(delayMilliseconds)))
        .Where([](const std::vector<Unit>& burst) { return burst.size() < 2; })
        .AsUnit();
}

Observable<bool> Gestures::ObserveSwipeVertical(int delayMilliseconds, float verticalThreshold,
                                                float horizontalThreshold) {
    // The start is captured when this function is called, not when someone subscribes, so call it
    // as the gesture begins.
    return Timer(TimeSpan::FromMilliseconds(delayMilliseconds)).Select([=, start = Inputs::CursorPosition()] {
        const Vector2 distance = glm::abs(Inputs::CursorPosition() - start);
        return distance.x < horizontalThreshold && distance.y > verticalThreshold;
    });
}

}  // namespace paxhaven
