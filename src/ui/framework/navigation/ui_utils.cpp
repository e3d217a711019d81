/*
 * Small helpers for canvases, colours and the selected input field, and a component that keeps its
 * object across scene loads.
 */
#include "ui/framework/navigation/ui_utils.h"

#include "engine/reactive/timers.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/graphic.h"

namespace paxhaven {

REFLECT(SceneObjectKeeper);

void Canvases::SetActive(const Ref<CanvasGroup>& group, bool active) {
    // All three change together, since a group with only its alpha at 0 would still catch taps.
    // The object itself is not deactivated.
    group->SetAlpha(active ? 1 : 0);
    group->SetInteractable(active);
    group->SetBlocksRaycasts(active);
}

Ref<Canvas> Canvases::GetRootCanvas(SceneNode node) {
    if (!node.Get()) return {};
    const std::vector<Ref<Canvas>> canvases = node.Get()->GetComponentsInParent<Canvas>();
    // The search runs upwards from the node, so the last canvas found is the outermost.
    return canvases.empty() ? nullptr : canvases.back();
}

void UIComponents::SetRGB(const Ref<Graphic>& graphic, Color color) {
    graphic->SetColor(color.WithAlpha(graphic->GetColor().a));
}

bool InputTextFieldUtils::HasSceneObjectAnyInputTextField(const Ref<SceneObject>& object) {
    return object && object->GetComponent<InputField>();
}

bool InputTextFieldUtils::IsInputTextFieldSelected() {
    return HasSceneObjectAnyInputTextField(EventSystem::Selected());
}

Observable<bool> InputTextFieldUtils::ObserveInputTextFieldSelected() {
    // The selected object is watched, not the answer, so moving from one input field to another
    // gives true again.
    return ObserveEveryValueChanged(&EventSystem::Selected).Select(&HasSceneObjectAnyInputTextField);
}

void SceneObjectKeeper::OnCreate() {
    SceneManager::KeepAcrossLoads(this);
}

}  // namespace paxhaven
