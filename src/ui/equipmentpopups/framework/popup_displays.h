#pragma once

#include "engine/animation/gradient.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class BooleanButton;
class Buildable;
class Button;
class Equipment;
class EquipmentWithQueue;
class Image;
class Text;
class Upgrade;
enum class FinancialOperationCategory;

/// How many passengers an equipment serves in an hour, at all its action points.
class EquipmentSpeedDisplay : public Component {
    REFLECTED(EquipmentSpeedDisplay, Component);

public:
    /// Halves round up.
    static std::string Describe(float passengersPerMinute);
    /// It follows the upgrades of this equipment, and no longer those of the last.
    void InitSpeedDisplay(const Ref<EquipmentWithQueue>& equipment);

private:
    virtual float SpeedOf(const EquipmentWithQueue& equipment) const;

    Ref<Text> _equipmentSpeed;
    Subscription _upgrades;
};

/// The condition of something that wears out, and the button that repairs it.
class EquipmentRepairDisplay final : public Behaviour {
    REFLECTED(EquipmentRepairDisplay, Behaviour);

public:
    /// In a popup the button asks first; in the airport's list it repairs at once.
    void Initialize(bool fromAirportScreen) { _fromAirportScreen = fromAirportScreen; }
    /// The equipment that the button repairs. One that cannot wear out is refused, and the button keeps its own.
    void SetRepairAction(const Ref<Equipment>& equipment);
    /// Also takes the question back, whose price may no longer hold.
    void UpdateWearInfo(const Ref<Equipment>& equipment);
    bool TryRepair();

private:
    void OnCreate() override;
    void ShowRepairDetails(bool show);

    Ref<Text> _wearValueText, _priceRepairText;
    Ref<Image> _fillImage;
    Ref<Button> _repairButton, _repairButtonCancel;
    Ref<BooleanButton> _repairButtonConfirm;
    Gradient _wearPercentageGradient;
    Ref<SceneObject> _normal, _validation;

    Ref<Equipment> _equipment;
    bool _fromAirportScreen = false;
};

/// Sells the buildable of the popup, after asking.
class PopupInfoDismantle final : public Behaviour {
    REFLECTED(PopupInfoDismantle, Behaviour);

public:
    void Init(const Ref<Buildable>& buildable);
    void Close() { Ask(false); }
    void UpdateSellPrice();

private:
    void OnCreate() override;
    void Ask(bool ask);
    bool Sell();

    Ref<Button> _openButton, _cancelButton;
    Ref<SceneObject> _dismantleValidation;
    Ref<BooleanButton> _confirmButton;
    Ref<Text> _sellPrice;

    Ref<Buildable> _buildable;
};

/// One upgrade: its level, what the next one gives, and the button that buys it.
class PopupInfoUpgrade final : public Behaviour {
    REFLECTED(PopupInfoUpgrade, Behaviour);

public:
    /// The upgrade must outlive the row's showing. A sale refunds upgrades, so `sellButton` is kept up to date.
    void Init(Upgrade& upgrade, const Ref<PopupInfoDismantle>& sellButton, FinancialOperationCategory category,
              bool isVehicleUpgrade);

private:
    void UpdateValues(const Upgrade& upgrade, bool isVehicleUpgrade);

    Ref<Text> _upgradeName, _upgradeCurrentValue, _upgradeGain, _upgradeCost, _descriptionText, _additionalDailyCosts;
    Ref<SceneObject> _arrowObject, _maxUpgradeParent;
    Ref<Image> _currentSlider, _nextSlider;
    Ref<BooleanButton> _button;

    Subscription _purchases;
};

}  // namespace paxhaven
