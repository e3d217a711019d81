#pragma once

#include "engine/core/ptr.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

/// Streams of frame time that can be paused. They may outlive the timer.
class ObservableTimer {
public:
    Observable<float> IntervalDeltaTimeObservable() const;
    /// Resumes. Gives `start` at once, the running sum while it is below the duration, and last the duration itself.
    Observable<float> CumulativeTimeObservable(float duration, float start = 0);
    void Pause() { *_paused = true; }
    void Resume() { *_paused = false; }

private:
    Ptr<bool> _paused = Make<bool>(false);
};

}  // namespace paxhaven
