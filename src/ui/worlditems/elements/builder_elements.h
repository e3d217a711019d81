#pragma once

#include "ui/worlditems/elements/floating_element.h"

namespace paxhaven {

class Button;
class Image;
class Text;
class UIParticleSystem;

/// Rotate, cancel and confirm, on an arc over what is being placed. The arc's radius is the menu's height. Over a
/// building lower than that, the arc comes down to stand just above it as the camera sees it, so that the buttons are
/// read as its own and not as those of the buildings behind it.
class UIElementBuildableInteractiveMenu final : public BuildableElement {
    REFLECTED(UIElementBuildableInteractiveMenu, BuildableElement);

public:
    static constexpr int MaxBuildableInteractiveButtons = 12;

    void CanPlace(bool canPlace);
    void CanRotate(bool canRotate);

private:
    void OnCreate() override;
    bool StepsAsideFromPlacementControls() const override { return false; }
    bool RefreshContent() override;
    /// On an arc over their point, or under it.
    void ArrangeButtons();

    Ref<Button> rotateButton, confirmButton, cancelButton;
    bool _canRotate = true;
    /// Under what is placed, as the HUD's top bar would cover the arc over it.
    bool _below = false;
};

/// Fills while a finger rests on a building.
class UIElementBuildableHoldFeedback final : public CanvasUIElement {
    REFLECTED(UIElementBuildableHoldFeedback, CanvasUIElement);

public:
    void Initialize() override;
    /// It goes above the point, which the finger hides.
    void SetPosition(Vector2 position) override;
    void UpdateImageFill(float fillPercentage);

private:
    Ref<Image> holdEquipmentRadialFeedback;
};

class UIElementEquipmentExpansionInteractiveMenu final : public CanvasUIElement {
    REFLECTED(UIElementEquipmentExpansionInteractiveMenu, CanvasUIElement);

public:
    void Initialize() override { SetButtonPositions(); }
    void CanPlace(bool canPlace);
    /// Either may be empty.
    void OverrideButtonActions(const Action& confirmAction, const Action& cancelAction);

private:
    void SetButtonPositions();

    Ref<Button> confirmButton, cancelButton;
    Subscription _confirmButtonDisposable, _cancelButtonDisposable;
};

class UIElementBuildableName final : public BuildableElement {
    REFLECTED(UIElementBuildableName, BuildableElement);

    bool RefreshContent() override;

    Ref<Text> _buildableName;
};

/// Waves that spread from the building at which the tutorial points.
class UIElementBuildableFocusHint final : public BuildableElement {
    REFLECTED(UIElementBuildableFocusHint, BuildableElement);

public:
    void SetVisible(bool visible) override;

private:
    Ref<UIParticleSystem> radarWavesParticleSystem;
};

}  // namespace paxhaven
