#include "ui/worlditems/elements/builder_elements.h"

#include "airport/builder/buildable_placer.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/navigation/ui_particle_system.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {
namespace {

/// Clockwise from the top, around the middle of its parent.
void PositionInUiCircle(const Button& button, float radius, float degrees) {
    const float angle = glm::radians(degrees);
    RectTransform::Of(button)->SetAnchoredPosition(radius * Vector2(std::sin(angle), std::cos(angle)));
}

}  // namespace

REFLECT(UIElementBuildableInteractiveMenu, rotateButton, confirmButton, cancelButton);
REFLECT(UIElementBuildableHoldFeedback, holdEquipmentRadialFeedback);
REFLECT(UIElementEquipmentExpansionInteractiveMenu, confirmButton, cancelButton);
REFLECT(UIElementBuildableName, _buildableName);
REFLECT(UIElementBuildableFocusHint, radarWavesParticleSystem);

void UIElementBuildableInteractiveMenu::OnCreate() {
    rotateButton->OnClick().Subscribe([] { BuildablePlacer::Instance()->RotateBuildableInDegrees(90); }).AddTo(this);
    cancelButton->OnClick().Subscribe([] { BuildablePlacer::Instance()->CancelPlacingBuildable(); }).AddTo(this);
    confirmButton->OnClick().Subscribe([] { BuildablePlacer::Instance()->TryToPlaceCurrentBuildable(); }).AddTo(this);
}

bool UIElementBuildableInteractiveMenu::RefreshContent() {
    // Air between the building's top and its lowest button, in pixels.
    constexpr float kAir = 16;
    const std::optional<Rect> buttons = UIElementDisplayer::DrawnRect(GetSceneObject());
    const std::optional<Vector2> anchor = Anchor();
    if (!buttons || !anchor) return true;
    const float belowItsPoint = buttons->y - GetTransform().Position().y;
    const float top = UIElementDisplayer::ScreenTopOf(*AssociatedBuildable()).y;
    // Only ever down from the arc over its point: a ramp's tall bridge at one end would lift them far from its ground.
    SetShift({0, std::min(0.0F, top + kAir - belowItsPoint - anchor->y)});
    return true;
}

void UIElementBuildableInteractiveMenu::CanPlace(bool canPlace) {
    confirmButton->SetInteractable(canPlace);
}

void UIElementBuildableInteractiveMenu::CanRotate(bool canRotate) {
    constexpr float kStep = 360.0F / MaxBuildableInteractiveButtons;
    const float radius = GetRectTransform().Size().y;
    rotateButton->GetSceneObject().SetActive(canRotate);
    PositionInUiCircle(*rotateButton, radius, -kStep);
    PositionInUiCircle(*cancelButton, radius, canRotate ? 0 : -kStep / 2);
    PositionInUiCircle(*confirmButton, radius, canRotate ? kStep : kStep / 2);
}

void UIElementBuildableHoldFeedback::Initialize() {
    holdEquipmentRadialFeedback->SetFillAmount(0);
}

void UIElementBuildableHoldFeedback::SetPosition(Vector2 position) {
    CanvasUIElement::SetPosition(position);
    RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2(0, rect.Size().y));
}

void UIElementBuildableHoldFeedback::UpdateImageFill(float fillPercentage) {
    holdEquipmentRadialFeedback->SetFillAmount(fillPercentage + 0.02F);
}

void UIElementEquipmentExpansionInteractiveMenu::SetButtonPositions() {
    const float distance = GetRectTransform().Size().y * 2 / 3;
    PositionInUiCircle(*confirmButton, distance, 90);
    PositionInUiCircle(*cancelButton, distance, -90);
}

void UIElementEquipmentExpansionInteractiveMenu::CanPlace(bool canPlace) {
    confirmButton->SetInteractable(canPlace);
}

void UIElementEquipmentExpansionInteractiveMenu::OverrideButtonActions(const Action& confirmAction,
                                                                       const Action& cancelAction) {
    const auto bind = [](const Button& button, const Action& action) {
        return action ? button.OnClick().Subscribe([action] { action(); }) : Subscription();
    };
    _confirmButtonDisposable = bind(*confirmButton, confirmAction);
    _cancelButtonDisposable = bind(*cancelButton, cancelAction);
}

bool UIElementBuildableName::RefreshContent() {
    _buildableName->SetText(AssociatedBuildable()->BuildableName());
    return true;
}

void UIElementBuildableFocusHint::SetVisible(bool visible) {
    BuildableElement::SetVisible(visible);
    visible ? radarWavesParticleSystem->Show() : radarWavesParticleSystem->Hide();
}

}  // namespace paxhaven
