#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "engine/ui/events/pointer_event.h"

namespace paxhaven {

/// Tells single, double and triple clicks apart. The first two are reported once no further click has come in time.
class CustomClickController final : public Behaviour, public IPointerClickHandler {
    REFLECTED(CustomClickController, Behaviour);

public:
    NESTED_ENUM(ClickButton, Left, Right, Middle);

    void OnPointerClick(PointerEvent& event) override;

    Event<> OnAtLeastOneClick, OnSingleClick, OnDoubleClick, OnTripleClick;

private:
    void Report(const Event<>& clicks);

    float _timeLimit = 0.25F;
    ClickButton _button = ClickButton::Left;
    int _clickCount = 0;
    Subscription _delayedClick;
};

}  // namespace paxhaven
