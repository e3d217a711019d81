/*
 * Counts the clicks of one chosen mouse button and reports the series when the wait after a click
 * runs out, or at once on the third.
 */
#include "foundation/helpers/input/custom_click_controller.h"

namespace paxhaven {

REFLECT(CustomClickController, _timeLimit, _button, OnAtLeastOneClick, OnSingleClick, OnDoubleClick, OnTripleClick);

void CustomClickController::OnPointerClick(PointerEvent& event) {
    // Indexed by ClickButton, so it must keep that enum's order.
    constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
    if (event.button != kButtons[static_cast<int>(_button)]) return;
    if (++_clickCount == 3) return Report(OnTripleClick);

    _delayedClick = Scheduler::After(TimeSpan::FromSeconds(_timeLimit),
                                     [this] { Report(_clickCount == 1 ? OnSingleClick : OnDoubleClick); });
    _delayedClick.Share().AddTo(this);
    if (_clickCount == 1) OnAtLeastOneClick.Invoke();
}

void CustomClickController::Report(const Event<>& clicks) {
    _delayedClick.Dispose();
    // Cleared before the event is raised, so that a click made by a listener begins a new series.
    _clickCount = 0;
    clicks.Invoke();
}

}  // namespace paxhaven
