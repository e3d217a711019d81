#include "ui/framework/navigation/tooltips/tooltip_closers.h"

#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/event_system.h"

namespace paxhaven {

REFLECT(TooltipBackgroundCloser);
REFLECT(TooltipDefaultCloser);
REFLECT(TooltipScrollRectCloser);

void TooltipDefaultCloser::Close() {
    GetSceneObject().SetActive(false);
    TooltipBackgroundCloser::Close();
}

void TooltipScrollRectCloser::OnBeginDrag(PointerEvent& event) {
    if (!_scrollRect) return;
    event.pointerDrag = &_scrollRect->GetSceneObject();
    EventSystem::Send(_scrollRect, &IDragHandler::OnBeginDrag, event);
    Close();
}

}  // namespace paxhaven
