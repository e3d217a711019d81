/*
 * Puts a full-canvas blocker behind a popup and reports the tap that lands on it. An enabled
 * InputBlockerHandler takes an idle blocker from the root canvas, lets alterations adjust it, then
 * activates it. A tap or OnDisable gives it back, and being inactive is what marks a blocker as
 * idle, so blockers are reused.
 */
#include "ui/framework/navigation/input/input_blocker.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "ui/framework/navigation/logs.h"
#include "ui/framework/navigation/ui_utils.h"

namespace paxhaven {

REFLECT(InputBlocker);
REFLECT(InputBlockerHandler, _backgroundColor);

Ref<InputBlocker> InputBlocker::Get(SceneNode node) {
    const SceneObject& root = Canvases::GetRootCanvas(node)->GetSceneObject();
    for (const SceneObject* child : root.Children()) {
        const Ref<InputBlocker> blocker = child->GetComponent<InputBlocker>();
        if (blocker && !child->ActiveSelf()) return blocker;
    }
    const Ref<SceneObject> object = SceneObject::Create("InputBlocker", root);
    object->SetActive(false);
    object->AddComponent<Canvas>()->SetOverrideSorting(true);
    object->AddComponent<Image>();
    return object->AddComponent<InputBlocker>();
}

void InputBlocker::Activate(const Canvas& objectCanvas, Action onClick, Color backgroundColor) {
    GetSceneObject().SetActive(true);
    // One below the popup: with the popup at 30000 the blocker sorts at 29999.
    GetComponent<Canvas>()->SetSortingOrder(objectCanvas.SortingOrder() - 1);
    GetComponent<Image>()->SetColor(backgroundColor);
    _hide = std::move(onClick);
}

void InputBlocker::OnPointerClick(PointerEvent&) {
    // Deactivated before the callback, so a popup opened from the callback can already reuse this
    // blocker.
    Deactivate();
    if (_hide) _hide();
}

void InputBlockerHandler::OnCreate() {
    GetComponent<Canvas>()->SetOverrideSorting(true);
    SetToHighestSortingOrderValue();
}

void InputBlockerHandler::OnEnable() {
    _inputBlocker = InputBlocker::Get(this);
    // Alterations come before Activate, which then sets the sorting order, colour and click action
    // over whatever they chose.
    for (const auto& alteration : GetComponents<IInputBlockerAlteration>())
        alteration->AlterInputBlocker(*_inputBlocker);
    const auto onClick = [this] {
        // Dropped before the trigger: a listener may disable this handler, and OnDisable must not
        // deactivate a blocker that another popup has taken meanwhile.
        _inputBlocker = nullptr;
        _clickOnBlocker.Trigger();
    };
    _inputBlocker->Activate(*GetComponent<Canvas>(), onClick, _backgroundColor);
}

void InputBlockerHandler::OnDisable() {
    if (const auto blocker = std::exchange(_inputBlocker, nullptr)) blocker->Deactivate();
}

void InputBlockerHandler::SetToHighestSortingOrderValue() {
    constexpr int kLastOrder = 32767;
    int order = SortingOrder;
    for (const auto& canvas : GetComponentsInParent<Canvas>()) order = std::max(order, canvas->SortingOrder() + 1);
    // A parent canvas at 32767 asks for 32768, which is logged and then clamped, so both share the
    // last order.
    if (order > kLastOrder) {
        pintora::Logs::InputBlocker.Warning().Write(
            "Multiple canvas are present on the last possible sorting order value");
    }
    GetComponent<Canvas>()->SetSortingOrder(std::min(order, kLastOrder));
}

}  // namespace paxhaven
