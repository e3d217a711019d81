/*
 * Answers whether input lands on UI in two ways: the tap stream is filtered by the event system's
 * current selection, while the point test casts into the UI and looks at the canvases above each
 * hit.
 */
#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"
#include "foundation/helpers/input/inputs.h"

namespace paxhaven {
namespace {

bool SelectedSceneObjectIsInteractableUI() {
    const Ref<SceneObject> selected = EventSystem::Selected();
    return selected && selected->GetComponent<Selectable>();
}

}  // namespace

Observable<Unit> Inputs::ObserveTapDownOverNonInteractableUI(int delayMilliseconds) {
    return ObserveTapDown(delayMilliseconds).Where([] { return !SelectedSceneObjectIsInteractableUI(); }).Share();
}

std::vector<Ref<SceneObject>> Inputs::GetEventSystemRaycastResults(Vector2 point) {
    return EventSystem::RaycastAll(point);
}

bool Inputs::IsPointerOverUiElement(Vector2 point) {
    return std::ranges::any_of(GetEventSystemRaycastResults(point), [](const Ref<SceneObject>& hit) {
        const auto canvases = hit->GetComponentsInParent<Canvas>();
        // all_of is true for an empty range, so a hit without a parent canvas has to be ruled out
        // first.
        return !canvases.empty() && std::ranges::all_of(canvases, &Canvas::Enabled);
    });
}

}  // namespace paxhaven
