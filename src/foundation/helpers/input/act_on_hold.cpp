#include "foundation/helpers/input/act_on_hold.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace paxhaven {

REFLECT(ActOnHold, _onStartHolding, _onSuccessfulHolding, _onEarlyStop, _holdDuration, METHOD(ReleaseAction));

void ActOnHold::OnPointerDown(PointerEvent&) {
    _pressedInside = true;
    _timer = 0;
    _onStartHolding.Invoke();
}

void ActOnHold::ReleaseAction() {
    // A lifted finger also leaves, and a mouse leaves without ever pressing: only a hold under way can stop early.
    if (std::exchange(_pressedInside, false) && _timer < _holdDuration) _onEarlyStop.Invoke();
}

void ActOnHold::Update() {
    if (!_pressedInside) return;
    if (_timer <= _holdDuration) {
        _timer += Time::DeltaTime();
        return;
    }
    _pressedInside = false;
    const Action onHold = _onHold;
    if (onHold) onHold();
    _onSuccessfulHolding.Invoke();
    if (!onHold) Log::Error("Please initialize ActOnHold on object " + GetSceneObject().Name());
}

}  // namespace paxhaven
