#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "engine/ui/events/pointer_event.h"

namespace paxhaven {

/// Runs an action once its object has been held down for long enough.
class ActOnHold : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerExitHandler {
    REFLECTED(ActOnHold, Behaviour);

public:
    void SetAction(Action action) { _onHold = std::move(action); }
    /// Ends a hold as lifting the finger would.
    void ReleaseAction();

    const Event<>& OnStartHolding() const { return _onStartHolding; }
    const Event<>& OnSuccessfulHolding() const { return _onSuccessfulHolding; }
    const Event<>& OnEarlyStop() const { return _onEarlyStop; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { ReleaseAction(); }
    void OnPointerExit(PointerEvent&) override { ReleaseAction(); }

private:
    void Update() override;
    void OnDisable() override { _pressedInside = false; }

    Event<> _onStartHolding, _onSuccessfulHolding, _onEarlyStop;
    float _holdDuration = 1;
    Action _onHold;
    bool _pressedInside = false;
    float _timer = 0;
};

}  // namespace paxhaven
