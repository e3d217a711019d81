/*
 * Runs the overlay of a maintenance item: its construction icon, its gauge and the buttons that
 * fit its builder status. SetBuildable ties the buttons to one buildable and must come before
 * Refresh, which decides what is visible. Update rewrites just the gauge and the prices, so it
 * suits repeated calls while time passes. A rewarded ad leads to PartialSpeedup, which speeds the
 * construction up and plays the gain on the gauge.
 */
#include "ui/maintenance/construction_overlay.h"

#include "airport/buildables/equipment.h"
#include "airport/camera/player_camera.h"
#include "engine/animation/ui_tweens.h"
#include "engine/art/sprite.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/ad_buttons.h"
#include "ui/equipmentpopups/buildable_speed_up_popup.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {
namespace {

// True for active equipment that is not operative. For other buildables the cast gives null, so
// they never count as lacking any.
bool LacksEquipment(const Buildable& buildable) {
    const auto* equipment = dynamic_cast<const Equipment*>(&buildable);
    return buildable.IsActive() && equipment && !equipment->IsOperative();
}

}  // namespace

REFLECT(MaskLayout, _maskLayout, _normalColor, _validateColor, _addMissingEquipmentColor, _disabledColor,
        _speedUpColor);
REFLECT(GoToBuildableButton);
REFLECT(BuildableConstructionIcon, _image, _doneIcon, _inConstructionIcon, _actionRequiredIcon);
REFLECT(EquipmentConstructionGauge, _constructionTimeLeft, _gaugeFill, _adFill, _gaugeGradient);
REFLECT(UIMaintenanceItemConstructionOverlay, _constructionIcon, _constructionGauge, _validateButton,
        _addEquipmentButton, _speedUpButton, _speedUpButtonText, _speedUpCost, _showSpeedUpButtonObject,
        _speedUpConstruction, _maskLayout, _speedUpBuildableWithAdButton, _adOffer, METHOD(SetSpeedUpLayout),
        METHOD(ValidateConstruction));

void MaskLayout::SetColor(ColorState colorState) {
    switch (colorState) {
        case ColorState::Normal: return _maskLayout->SetColor(_normalColor);
        case ColorState::Validate: return _maskLayout->SetColor(_validateColor);
        case ColorState::AddMissingEquipment: return _maskLayout->SetColor(_addMissingEquipmentColor);
        case ColorState::Disabled: return _maskLayout->SetColor(_disabledColor);
        case ColorState::Special: return _maskLayout->SetColor(_speedUpColor);
    }
    // Reached only by a value that no case handles. The mask gets the normal colour before the
    // throw, so that it does not keep an earlier state's.
    _maskLayout->SetColor(_normalColor);
    throw std::out_of_range("colorState");
}

void GoToBuildableButton::OnClick() {
    if (!_buildable) return;
    PlayerCamera::Instance()->MoveToBuildable(_buildable->GetTransform().Position(), _buildable->IsInterior());
}

void BuildableConstructionIcon::Refresh(const Buildable& buildable) {
    if (buildable.CurrentBuilderStatus().Value() == BuilderStatus::BeingConstructed)
        return _image->SetSprite(_inConstructionIcon);
    _image->SetSprite(LacksEquipment(buildable) ? _actionRequiredIcon : _doneIcon);
}

void EquipmentConstructionGauge::Refresh(const Buildable& buildable) {
    // Checked before the builder status, as equipment that is active but not operative would
    // otherwise read as done. It gets a full gauge in the colour at the gradient's start.
    if (LacksEquipment(buildable)) {
        _constructionTimeLeft->SetText(Translations::Translate("Menus/Maintenance/RequireBoardingDesk"));
        _gaugeFill->SetFillAmount(1);
        return _gaugeFill->SetColor(_gaugeGradient.Evaluate(0));
    }
    const bool isBuilding = buildable.CurrentBuilderStatus().Value() == BuilderStatus::BeingConstructed;
    _constructionTimeLeft->SetText(isBuilding ? buildable.ConstructionTimeLeftAsString()
                                              : Translations::Translate("Menus/Maintenance/Done"));
    // A running ad animation owns the fill, and a write here would make it jump. The colour below
    // still follows the fill shown at that moment.
    if (!Tween::IsTweening(_gaugeFill))
        _gaugeFill->SetFillAmount(isBuilding ? buildable.ConstructionTimeLeftAsFill() : 1);
    _gaugeFill->SetColor(_gaugeGradient.Evaluate(_gaugeFill->FillAmount()));
}

// With 0.4 before and 0.7 after, the ad fill stands at 0.7 at once while the gauge runs up to it,
// then drops to 0 when the gauge arrives. Earlier tweens are killed, so a second ad starts from
// its own startFill.
void EquipmentConstructionGauge::PlayAdGaugeAnimation(float startFill, float endFill) {
    Tween::KillAll(_gaugeFill);
    _adFill->SetFillAmount(endFill);
    _gaugeFill->SetFillAmount(startFill);
    TweenFillAmount(_gaugeFill, endFill, 1).SetEase(Ease::OutQuint).OnComplete([this] { _adFill->SetFillAmount(0); });
}

void UIMaintenanceItemConstructionOverlay::SetBuildable(const Ref<Buildable>& buildable) {
    _buildable = buildable;
    // A newly set buildable starts without the speed-up question, even if it was open for the one
    // before.
    _showInConstruction = false;
    // The callback holds its own reference and checks it at the tap, since the buildable may be
    // gone by then.
    _speedUpButton->SetCallback([buildable] { return buildable && buildable->TrySpeedUp(); });
    _addEquipmentButton->SetBuildable(buildable);
    _adSpeedupDisposable = _speedUpBuildableWithAdButton->RewardedAdSeen().Subscribe([this] { PartialSpeedup(); });
}

void UIMaintenanceItemConstructionOverlay::Update() {
    if (!_buildable) return;
    _constructionGauge->Refresh(*_buildable);
    const std::string price = std::to_string(_buildable->GetSpeedUpCost()) + TextIconSheet::GetHardCurrencySpriteTag();
    _speedUpCost->SetText(Translations::Translate("Menus/Maintenance/FinishConstruction") + "\n<size=55>" + price +
                          "</size>");
    _speedUpButtonText->SetText(Translations::Translate("Menus/Maintenance/SpeedUp") + "\n<size=44>" + price +
                                "</size>");
}

// Needs a live buildable to have been set. During construction it shows either the gauge with the
// speed-up button and the ad offer or, after SetSpeedUpLayout(true), the speed-up panel in their
// place, never both. In any other status _showInConstruction has no effect here.
void UIMaintenanceItemConstructionOverlay::Refresh() {
    const BuilderStatus status = _buildable->CurrentBuilderStatus().Value();
    const bool isBuilding = status == BuilderStatus::BeingConstructed;
    const bool isAsking = isBuilding && _showInConstruction;
    _constructionIcon->Refresh(*_buildable);
    _constructionGauge->GetSceneObject().SetActive(!isAsking);
    _showSpeedUpButtonObject->SetActive(isBuilding && !isAsking);
    _adOffer->SetActive(isBuilding && !isAsking);
    _speedUpConstruction->SetActive(isAsking);
    _validateButton->GetSceneObject().SetActive(status == BuilderStatus::ReadyToActivate);
    _addEquipmentButton->GetSceneObject().SetActive(status == BuilderStatus::Active);
    Update();
}

void UIMaintenanceItemConstructionOverlay::SetSpeedUpLayout(bool show) {
    _showInConstruction = show;
    _maskLayout->SetColor(show ? MaskLayout::ColorState::Special : MaskLayout::ColorState::Disabled);
    Refresh();
}

void UIMaintenanceItemConstructionOverlay::PartialSpeedup() {
    if (!_buildable) return;
    // Taken before the speed-up changes it, as the animation needs the old fill to start from.
    const float fillBefore = _buildable->ConstructionTimeLeftAsFill();
    const bool finished = SpeedUpByAd(*_buildable, *_speedUpBuildableWithAdButton);
    // A worksite is gone once it is finished.
    if (!_buildable) return;
    // Finishing changes which buttons apply. Refresh may already put the gauge at its final fill,
    // so it comes first and the animation then sets the gauge back to fillBefore.
    if (finished) Refresh();
    _constructionGauge->PlayAdGaugeAnimation(fillBefore, _buildable->ConstructionTimeLeftAsFill());
}

void UIMaintenanceItemConstructionOverlay::ValidateConstruction() {
    if (_buildable) _buildable->Activate();
}

}  // namespace paxhaven
