/*
 * Passes a click on as sound, then event, while interactable.
 */
#include "engine/ui/controls/button.h"

namespace paxhaven {

REFLECT(Button, _onClick);

void Button::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    PlaySound();
    _onClick.Invoke();
}

}  // namespace paxhaven
