#pragma once

#include "engine/animation/gradient.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class BooleanButton;
class Buildable;
class Image;
class SpeedUpBuildableWithAdButton;
class Sprite;
class Text;

/// The colour of a maintenance row.
class MaskLayout final : public Component {
    REFLECTED(MaskLayout, Component);

public:
    NESTED_ENUM(ColorState, Normal, Validate, AddMissingEquipment, Disabled, Special);

    void SetColor(ColorState colorState);

private:
    Ref<Image> _maskLayout;
    Color _normalColor, _validateColor, _addMissingEquipmentColor, _disabledColor, _speedUpColor;
};

class GoToBuildableButton final : public BaseButton {
    REFLECTED(GoToBuildableButton, BaseButton);

public:
    void SetBuildable(const Ref<Buildable>& buildable) { _buildable = buildable; }

private:
    void OnClick() override;

    Ref<Buildable> _buildable;
};

class BuildableConstructionIcon final : public Component {
    REFLECTED(BuildableConstructionIcon, Component);

public:
    void Refresh(const Buildable& buildable);

private:
    Ref<Image> _image;
    Ref<Sprite> _doneIcon, _inConstructionIcon, _actionRequiredIcon;
};

class EquipmentConstructionGauge final : public Component {
    REFLECTED(EquipmentConstructionGauge, Component);

public:
    void Refresh(const Buildable& buildable);
    /// Shows what an ad has gained at once, and lets the gauge catch up with it.
    void PlayAdGaugeAnimation(float startFill, float endFill);

private:
    Ref<Text> _constructionTimeLeft;
    Ref<Image> _gaugeFill, _adFill;
    Gradient _gaugeGradient;
};

/// What a maintenance row shows while its building is being built, waits to be opened, or lacks something.
class UIMaintenanceItemConstructionOverlay final : public Behaviour {
    REFLECTED(UIMaintenanceItemConstructionOverlay, Behaviour);

public:
    void SetBuildable(const Ref<Buildable>& buildable);
    void Refresh();
    void Clear() { _adSpeedupDisposable.Dispose(); }

private:
    void Update() override;
    /// Shows the price and asks, in place of the gauge.
    void SetSpeedUpLayout(bool show);
    void PartialSpeedup();
    void ValidateConstruction();

    Ref<BuildableConstructionIcon> _constructionIcon;
    Ref<EquipmentConstructionGauge> _constructionGauge;
    Ref<Button> _validateButton;
    Ref<GoToBuildableButton> _addEquipmentButton;
    Ref<BooleanButton> _speedUpButton;
    Ref<Text> _speedUpButtonText, _speedUpCost;
    Ref<SceneObject> _showSpeedUpButtonObject, _speedUpConstruction;
    Ref<MaskLayout> _maskLayout;
    Ref<SpeedUpBuildableWithAdButton> _speedUpBuildableWithAdButton;
    /// The ad button hides itself while no ad is left, so the overlay switches this object around it.
    Ref<SceneObject> _adOffer;
    Subscription _adSpeedupDisposable;
    Ref<Buildable> _buildable;
    bool _showInConstruction = false;
};

}  // namespace paxhaven
