/*
 * Compares the canvas's visibility with the last check and, on a change, disables the listeners
 * below it or enables again those it had disabled.
 */
#include "ui/framework/navigation/input/canvas_activator.h"

#include "engine/ui/canvas.h"

namespace paxhaven {

REFLECT(CanvasActivator);

void CanvasActivator::CheckEnableChanged() {
    const bool shown = Canvas::Shows(this);
    if (shown == std::exchange(_wasShown, shown)) return;
    if (shown) {
        for (const Ref<Behaviour>& listener : std::exchange(_listeners, {})) {
            if (listener) listener->SetEnabled(true);
        }
        return;
    }
    for (const auto& found : GetComponentsInChildren<ICanvasEnableListener>()) {
        const Ref<Behaviour> listener = found.As<Behaviour>();
        // A listener that was already disabled is not recorded, so showing the canvas won't enable
        // it. Those under a nested activator are left to that one.
        if (!listener || !listener->Enabled() || listener->GetComponentInParent<CanvasActivator>() != this) continue;
        _listeners.push_back(listener);
        listener->SetEnabled(false);
    }
}

}  // namespace paxhaven
