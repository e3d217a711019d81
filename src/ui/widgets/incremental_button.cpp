/*
 * A press gives the first threshold's step at once and starts an interval, whose ticks after the
 * delay give the current threshold's step. Passing the last threshold, a release, a disable or a
 * button no longer interactable ends the hold.
 */
#include "ui/widgets/incremental_button.h"

#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"

namespace paxhaven {

REFLECT(IncrementThreshold, HoldTime, IncrementValue);
REFLECT(IncrementalButtonSettings, _tickInterval, _delayOnStartHolding, _setToMaxOnLastThreshold, _defaultMaxValue,
        _thresholds);
REFLECT(IncrementalButton, _settings);

void IncrementalButtonSettings::CheckContent(ContentCheck& check) const {
    check.Require(!_thresholds.empty(), "it needs a threshold");
}

void IncrementalButton::OnPointerDown(PointerEvent&) {
    if (!GetComponent<Button>()->Interactable()) return;
    // Starts below zero: with a delay of 0.5 and ticks of 0.25 the timer reads -0.25, 0, 0.25, so
    // the third tick gives the first repeat.
    _timer = -_settings->_delayOnStartHolding;
    _thresholdIndex = 0;
    // Subscribed before the first step goes out, so a listener that disables this component still
    // ends the hold.
    _holding = Interval(TimeSpan::FromSeconds(_settings->_tickInterval)).Subscribe([this] { Step(); });
    _onIncrement.OnNext(_settings->_thresholds.front().IncrementValue);
}

void IncrementalButton::Step() {
    _timer += _settings->_tickInterval;
    if (_timer <= 0) return;
    if (!GetComponent<Button>()->Interactable()) return _holding.Dispose();
    const auto& thresholds = _settings->_thresholds;
    // Moves on by at most one threshold per tick; HoldTime counts from the end of the delay.
    if (_timer > thresholds[_thresholdIndex].HoldTime) ++_thresholdIndex;
    if (_thresholdIndex < thresholds.size()) return _onIncrement.OnNext(thresholds[_thresholdIndex].IncrementValue);
    _holding.Dispose();
    if (_settings->_setToMaxOnLastThreshold) _onMaxReached.OnNext(Max());
}

}  // namespace paxhaven
