#include "ui/worlditems/elements/builder_elements.h"

#include "airport/buildables/airside/ramp.h"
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
    // Air between the building and its nearest button, in pixels.
    constexpr float kAir = 16;
    const std::optional<Rect> buttons = UIElementDisplayer::DrawnRect(GetSceneObject());
    const std::optional<Vector2> anchor = Anchor();
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    if (!buttons || !anchor || !displayer) return true;
    const Buildable& placed = *AssociatedBuildable();
    const Rect ghost = UIElementDisplayer::ScreenBoxOf(placed);
    // The buttons around their point as they stand over it: those under it are the same, upside down.
    const Vector2 point(GetTransform().Position());
    Rect over = Rect::FromMinMax(buttons->Min() - point, buttons->Max() - point);
    if (_below) over = Rect::FromMinMax({over.x, -over.Max().y}, {over.Max().x, -over.y});
    const Rect under = Rect::FromMinMax({over.x, -over.Max().y}, {over.Max().x, -over.y});
    // A ramp's only ever come down from the arc over its point: its tall bridge at one end would lift them far from its
    // ground. Any other building lifts them clear of its top too, as a fuel station's canopy seen from close above
    // reaches over the arc. Each button clears what of the model is drawn under it, as the far edge of a deep roof,
    // which stands higher on the screen than the middle of its top.
    std::optional<float> toTop;
    for (const Ref<Button>& button : {rotateButton, cancelButton, confirmButton}) {
        if (!button->GetSceneObject().ActiveSelf()) continue;
        const Rect drawn = RectTransform::Of(*button)->WorldRect();
        const float low = _below ? point.y - drawn.Max().y : drawn.y - point.y;
        const std::optional<float> top = UIElementDisplayer::ScreenTopBetween(placed, drawn.x, drawn.Max().x);
        if (!top) continue;
        const float clear = *top + kAir - low - anchor->y;
        toTop = toTop ? std::max(*toTop, clear) : clear;
    }
    // Where none of it is drawn under them, its box tells.
    if (!toTop) toTop = UIElementDisplayer::ScreenTopOf(placed).y + kAir - over.y - anchor->y;
    const float shiftOver = dynamic_cast<const GenericRamp*>(&placed) ? std::min(0.0F, *toTop) : *toTop;
    const float shiftUnder = ghost.y - kAir - under.Max().y - anchor->y;
    const auto at = [&](const Rect& around, float shift) {
        const Vector2 offset = *anchor + Vector2(0, shift);
        return Rect::FromMinMax(around.Min() + offset, around.Max() + offset);
    };
    // They stay over what is placed, where they are read as its own: under it, they were taken for those of the
    // building in front. A neighbour's bubble that they come near steps aside for them meanwhile. Only where the
    // HUD's top bar would cover the arc over it, and there is room under it, do they go under.
    const Rect room = displayer->ScreenLeftByHud();
    const Rect overArea = at(over, shiftOver), belowArea = at(under, shiftUnder);
    const bool below = overArea.Max().y > room.Max().y && belowArea.y >= room.y;
    if (below != _below) {
        _below = below;
        ArrangeButtons();
    }
    SetShift({0, below ? shiftUnder : shiftOver});
    return true;
}

void UIElementBuildableInteractiveMenu::CanPlace(bool canPlace) {
    confirmButton->SetInteractable(canPlace);
}

void UIElementBuildableInteractiveMenu::CanRotate(bool canRotate) {
    _canRotate = canRotate;
    _below = false;
    ArrangeButtons();
}

void UIElementBuildableInteractiveMenu::ArrangeButtons() {
    constexpr float kStep = 360.0F / MaxBuildableInteractiveButtons;
    const float radius = GetRectTransform().Size().y;
    // Under the point, the arc turns over and the turning button stays on the left.
    const auto place = [&](const Button& button, float degrees) {
        PositionInUiCircle(button, radius, _below ? 180 - degrees : degrees);
    };
    rotateButton->GetSceneObject().SetActive(_canRotate);
    place(*rotateButton, -kStep);
    place(*cancelButton, _canRotate ? 0 : -kStep / 2);
    place(*confirmButton, _canRotate ? kStep : kStep / 2);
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
