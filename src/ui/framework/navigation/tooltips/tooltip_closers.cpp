/*
 * Taps and drags end up in a closer's Close, which hides the panel and then signals its
 * subscribers, while the catcher has the manager close the tooltip and then passes the click on.
 */
#include "ui/framework/navigation/tooltips/tooltip_closers.h"

#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/event_system.h"
#include "ui/framework/navigation/tooltips/tooltip_manager.h"

namespace paxhaven {

REFLECT(TooltipBackgroundCloser);
REFLECT(TooltipDefaultCloser);
REFLECT(TooltipScrollRectCloser);
REFLECT(TooltipCatcher);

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

void TooltipCatcher::OnPointerClick(PointerEvent& event) {
    TooltipManager& tooltips = TooltipManager::Instance();
    // Read before the close, because the manager reports no owner once its panel is cleared.
    const Ref<SceneObject> owner = tooltips.Owner();
    tooltips.CloseActive();
    EventSystem::PassClick(event, owner);
}

}  // namespace paxhaven
