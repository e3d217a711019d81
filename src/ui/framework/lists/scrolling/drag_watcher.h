/*
 * A reactive flag turns true when a drag begins, and false when it ends or the component is
 * disabled. A check in each update also clears it once the remembered pointer no longer drags this
 * object.
 */
#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"

namespace paxhaven {

/// Tells whether the player is dragging its object.
class DragWatcher final : public Behaviour, public IDragHandler {
    REFLECTED(DragWatcher, Behaviour);

public:
    const ReadOnlyReactiveProperty<bool>& Dragging() const { return _isDragging; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent&) override {}
    void OnEndDrag(PointerEvent&) override { _isDragging.SetValue(false); }

private:
    void Update() override;
    void OnDisable() override { _isDragging.SetValue(false); }

    ReactiveProperty<bool> _isDragging;
    // Means something only while the flag is true.
    int _pointerId = 0;
};

}  // namespace paxhaven
