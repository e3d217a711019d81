#include "ui/framework/lists/scrolling/drag_watcher.h"

#include "engine/ui/events/event_system.h"

namespace paxhaven {

REFLECT(DragWatcher);

void DragWatcher::OnBeginDrag(PointerEvent& event) {
    _pointerId = event.pointerId;
    _isDragging.SetValue(true);
}

void DragWatcher::Update() {
    if (!_isDragging.Value()) return;
    // No end-drag comes here when the gesture has been handed to another object.
    const PointerEvent* pointer = EventSystem::FindPointer(_pointerId);
    if (!pointer || !pointer->dragging || pointer->pointerDrag != &GetSceneObject()) _isDragging.SetValue(false);
}

}  // namespace paxhaven
