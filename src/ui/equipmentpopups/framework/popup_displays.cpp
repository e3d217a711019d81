/*
 * Holds the reusable parts of the popups: the hourly speed, the condition with its repair, the
 * sale, and the upgrade row. Each is wired to its buttons once and then given an equipment, a
 * buildable or an upgrade, which can be replaced later. Repair and sale ask before they act, by
 * swapping the normal view for a question, and the outcome goes back to the confirming button as a
 * bool. A bought upgrade refreshes its own row and then the sale price, because the refund changes
 * with it.
 */
#include "ui/equipmentpopups/framework/popup_displays.h"

#include "airport/buildables/buildable.h"
#include "airport/buildables/equipment.h"
#include "airport/buildables/terminal/equipment_with_queue.h"
#include "app/config/buildables/buildable_configuration.h"
#include "economy/wallet/currency_operation_info.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/log.h"
#include "engine/locale/format.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/text_builders.h"
#include "simulation/core/game_date.h"
#include "simulation/equipment/engine_equipment_with_queue.h"
#include "simulation/upgrades/upgrade.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/abbreviation_utility.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

namespace {

// Differs only in the speed it reads; the counting of action points and the following of upgrades
// are inherited.
class EquipmentSpeedWithLuggageDisplay final : public EquipmentSpeedDisplay {
    REFLECTED(EquipmentSpeedWithLuggageDisplay, EquipmentSpeedDisplay);

    float SpeedOf(const EquipmentWithQueue& equipment) const override {
        return equipment.PAXSpeedWithLuggage(GameDate::Now());
    }
};
REFLECT(EquipmentSpeedWithLuggageDisplay);

// Sets the object's activity both ways, since a row is filled again after each purchase and a text
// that was empty may come back.
void ShowUnlessEmpty(Text& label, const std::string& text) {
    label.GetSceneObject().SetActive(!text.empty());
    label.SetText(text);
}

}  // namespace

REFLECT(EquipmentSpeedDisplay, _equipmentSpeed);
// The optional parts serve the question before a repair. ShowRepairDetails uses `_normal` and
// `_validation` unchecked, so a display without them must be initialized as being on the airport
// screen before its wear is shown.
REFLECT(EquipmentRepairDisplay, _wearValueText, _priceRepairText, _fillImage, _repairButton,
        OPTIONAL(_repairButtonCancel), OPTIONAL(_repairButtonConfirm), _wearPercentageGradient, OPTIONAL(_normal),
        OPTIONAL(_validation));
REFLECT(PopupInfoDismantle, _openButton, _cancelButton, _dismantleValidation, _confirmButton, _sellPrice);
REFLECT(PopupInfoUpgrade, _upgradeName, _upgradeCurrentValue, _upgradeGain, _upgradeCost, _descriptionText,
        _additionalDailyCosts, _arrowObject, _maxUpgradeParent, _currentSlider, _nextSlider, _button);

// The figure comes in per minute and is shown per hour: 2.5 passengers a minute read as 150.
std::string EquipmentSpeedDisplay::Describe(float passengersPerMinute) {
    return PopupTexts::Localize("Config/Upgrades/Speed/Display",
                                {{"#SPEED", std::to_string(Numbers::ReallyRoundToInt(passengersPerMinute * 60))}});
}

float EquipmentSpeedDisplay::SpeedOf(const EquipmentWithQueue& equipment) const {
    return equipment.PAXSpeed(GameDate::Now());
}

void EquipmentSpeedDisplay::InitSpeedDisplay(const Ref<EquipmentWithQueue>& equipment) {
    const auto show = [this, equipment] {
        // Equipment without action points counts as having one, so its speed does not show as 0.
        // At 2.5 passengers a minute, three points give 7.5, shown as 450 an hour.
        const auto actionPoints = std::max<std::size_t>(equipment->Twin().ActionPoints().size(), 1);
        _equipmentSpeed->SetText(Describe(SpeedOf(*equipment) * static_cast<float>(actionPoints)));
    };
    _upgrades = equipment->Twin().EngineEquipmentPAXSpeed()->OnUpgraded().Subscribe(show);
    show();
}

void EquipmentRepairDisplay::OnCreate() {
    _repairButton->OnClick()
        .Subscribe([this] {
            // Looked up at each click rather than when wired, so Initialize may come after
            // OnCreate.
            if (_fromAirportScreen)
                TryRepair();
            else
                ShowRepairDetails(true);
        })
        .AddTo(this);
    // Without the question there are no confirm and cancel buttons to wire.
    if (!_validation) return;
    _repairButtonConfirm->SetCallback([this] { return TryRepair(); });
    _repairButtonCancel->OnClick().Subscribe([this] { ShowRepairDetails(false); }).AddTo(this);
}

void EquipmentRepairDisplay::SetRepairAction(const Ref<Equipment>& equipment) {
    if (!equipment->CanWearOut())
        return Log::Error("Attempted to set repair actions on an equipment that cannot wear out!");
    _equipment = equipment;
}

// Takes over as the equipment to repair, just as SetRepairAction does.
void EquipmentRepairDisplay::UpdateWearInfo(const Ref<Equipment>& equipment) {
    if (!equipment->CanWearOut())
        return Log::Error("Attempted to update wear infos on an equipment that cannot wear out!");
    _equipment = equipment;
    // Wear runs from 0 for new to 1 for worn out, and the gauge and its gradient take the reverse.
    // A wear of 0.25 fills the gauge to 0.75.
    const float condition = 1 - equipment->WearPercentage();
    _repairButton->SetInteractable(equipment->RepairCost() > 0);
    // Rounded up, so 0 % appears only at full wear: a wear of 0.996 still reads 1 %, and one of
    // 0.004 reads 100 %.
    _wearValueText->SetText(fmt::format("{} %", std::ceil(100 - equipment->WearPercentage() * 100)));
    _priceRepairText->SetText(Utils::DisplayDollarValue(equipment->RepairCost()));
    _fillImage->SetFillAmount(condition);
    _fillImage->SetColor(_wearPercentageGradient.Evaluate(condition));
    if (!_fromAirportScreen) ShowRepairDetails(false);
}

void EquipmentRepairDisplay::ShowRepairDetails(bool show) {
    _normal->SetActive(!show);
    _validation->SetActive(show);
}

// False when there is no equipment or the repair did not go through, and the question then stays
// open. On success the refresh also puts the normal view back.
bool EquipmentRepairDisplay::TryRepair() {
    if (!_equipment || !_equipment->RepairEquipment()) return false;
    UpdateWearInfo(_equipment);
    return true;
}

void PopupInfoDismantle::OnCreate() {
    _openButton->OnClick().Subscribe([this] { Ask(true); }).AddTo(this);
    _cancelButton->OnClick().Subscribe([this] { Close(); }).AddTo(this);
    _confirmButton->SetCallback([this] { return Sell(); });
}

// Closing also sets the open button for the new buildable, so a question left open for the last
// one is not carried over.
void PopupInfoDismantle::Init(const Ref<Buildable>& buildable) {
    _buildable = buildable;
    Close();
}

// Without a buildable the open button stays hidden. The price is read again each time the question
// is put, as it may have changed since.
void PopupInfoDismantle::Ask(bool ask) {
    _dismantleValidation->SetActive(ask);
    // A building that the player may not edit, as the runway, is never sold: its sale would be a confirmation that
    // does nothing.
    const BuildableConfiguration* config = _buildable ? _buildable->Configuration().Get() : nullptr;
    _openButton->GetSceneObject().SetActive(!ask && config && !config->CantSell() && !config->Uneditable());
    if (ask) UpdateSellPrice();
}

void PopupInfoDismantle::UpdateSellPrice() {
    // The button carries the money's picture beside the figure.
    if (_buildable) _sellPrice->SetText("+ " + std::to_string(_buildable->GetRefundOperation().Value));
}

// The popup closes only after a sale that went through, as its buildable is then gone; a refused
// sale leaves the question up.
bool PopupInfoDismantle::Sell() {
    if (!_buildable || !_buildable->TrySell()) return false;
    UIManager::Instance()->CloseBuildableInformationPopup();
    return true;
}

// The button keeps a reference to the upgrade, not a copy. The row is refreshed by the upgrade's
// own event rather than by the click, so a level gained in another way shows as well.
void PopupInfoUpgrade::Init(Upgrade& upgrade, const Ref<PopupInfoDismantle>& sellButton,
                            FinancialOperationCategory category, bool isVehicleUpgrade) {
    _button->SetCallback([&upgrade, category] { return upgrade.TryUpgrade(category); });
    _purchases = upgrade.OnUpgraded().Subscribe([this, &upgrade, sellButton, isVehicleUpgrade] {
        UpdateValues(upgrade, isVehicleUpgrade);
        sellButton->UpdateSellPrice();
    });
    UpdateValues(upgrade, isVehicleUpgrade);
}

void PopupInfoUpgrade::UpdateValues(const Upgrade& upgrade, bool isVehicleUpgrade) {
    const std::string gain =
        isVehicleUpgrade ? upgrade.GetVehicleUpgradeDescription() : upgrade.GetUpgradeGainDescription();
    _upgradeName->SetText(upgrade.Title());
    ShowUnlessEmpty(*_upgradeGain, gain);
    // The arrow leads to a gain, so it goes when there is none; vehicle upgrades do without it
    // even when they have one.
    _arrowObject->SetActive(!isVehicleUpgrade && !gain.empty());
    ShowUnlessEmpty(*_upgradeCurrentValue, isVehicleUpgrade ? "" : upgrade.GetCurrentUpgradeValue());
    // A vehicles' level is told by its name and its figures alone.
    ShowUnlessEmpty(*_descriptionText, isVehicleUpgrade ? "" : upgrade.GetUpgradeDescription());
    ShowUnlessEmpty(*_additionalDailyCosts, isVehicleUpgrade ? "" : upgrade.GetUpgradeAdditionalDailyCosts());

    const bool isLast = upgrade.IsLastUpgrade();
    // Both gauges are shares of all the levels. At level 2 of 5 with 3 as the next index, they
    // stand at 0.4 and 0.6.
    const auto levels = static_cast<float>(upgrade.GetTotalUpgradeCount());
    _currentSlider->SetFillAmount(static_cast<float>(upgrade.Level()) / levels);
    _nextSlider->SetFillAmount(isLast ? 0 : static_cast<float>(upgrade.GetNextUpgradeIndex()) / levels);
    _button->GetSceneObject().SetActive(!isLast);
    _maxUpgradeParent->SetActive(isLast);
    // Without a next cost the old text stays.
    if (const CurrencyOperationInfo* cost = upgrade.GetNextCost())
        _upgradeCost->SetText(cost->Format(AbbreviationMode::Short));
}

}  // namespace paxhaven
