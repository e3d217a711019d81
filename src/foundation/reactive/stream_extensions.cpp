/*
 * Reduces the latest values of several boolean streams to one, and hooks plain actions to a
 * boolean stream.
 */
#include "foundation/reactive/stream_extensions.h"

#include <algorithm>

#include "engine/reactive/combine.h"

namespace paxhaven {

Observable<bool> Any(const std::vector<Observable<bool>>& streams) {
    // Recounts the latest values at each change: false, true, false counts one true and gives
    // true.
    return CombineLatest(streams).Select(
        [](const std::vector<bool>& values) { return std::ranges::count(values, true) > 0; });
}

Observable<bool> All(const std::vector<Observable<bool>>& streams) {
    // A single false is enough to fail: true, false counts one.
    return CombineLatest(streams).Select(
        [](const std::vector<bool>& values) { return std::ranges::count(values, false) == 0; });
}

Subscription SubscribeWithTwoActions(const Observable<bool>& source, Action onTrue, Action onFalse) {
    return source.Subscribe([onTrue, onFalse](bool value) {
        if (const Action& action = value ? onTrue : onFalse) action();
    });
}

Subscription WhereTrueOnceSubscribe(const Observable<bool>& source, Action action) {
    return source.WhereTrueOnce().Subscribe(std::move(action));
}

Subscription WhereTrueOnceSubscribeAtEndOfFrame(const Observable<bool>& source, Action action) {
    // Zero frames still postpone the action, to the end-of-frame phase.
    return source.WhereTrueOnce().DelayFrame(0, FramePhase::EndOfFrame).Subscribe(std::move(action));
}

}  // namespace paxhaven
