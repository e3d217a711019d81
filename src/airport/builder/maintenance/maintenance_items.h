/*
 * Declares the rows of the maintenance lists as a small hierarchy. The base holds what the rows
 * share, such as the name, the switch, the mask and the choice between two layouts, and the
 * derived rows add speed, costs or shop figures. Callers use Initialize; the protected virtual
 * methods are where a derived row joins in.
 */
#pragma once

#include "airport/buildables/buildable.h"

namespace paxhaven {

class Equipment;
class EquipmentCostDisplay;
class EquipmentOpenCloseSwitchToggle;
class EquipmentPerformanceDisplay;
class GoToBuildableButton;
class MaskLayout;
class Text;
class UIMaintenanceItemConstructionOverlay;

/// A row of a maintenance list.
class UIMaintenanceItem : public Behaviour {
    REFLECTED(UIMaintenanceItem, Behaviour);

public:
    /// It may be called again, for another building.
    virtual void Initialize(const Ref<Buildable>& buildable);
    const Ref<Buildable>& GetBuildable() const { return _buildable; }
    /// Empty if its building is none.
    Ref<Equipment> GetEquipment() const;

protected:
    // Called by Initialize when the building is an equipment. An override must call the base,
    // which makes the subscriptions that drive UpdateLayout.
    virtual void SetEquipment(Equipment& equipment);
    /// Runs when the status changes, and when the building is opened or closed.
    virtual void UpdateLayout(BuilderStatus status);

    // The base never fills it: the final rows choose between a cost and revenues.
    Ref<EquipmentCostDisplay> _costPerDay;

private:
    // The callbacks hold a plain pointer to this row, so they must not outlive it.
    void OnDestroy() override { _following.Clear(); }

    Ref<Text> _equipmentName;
    Ref<EquipmentPerformanceDisplay> _performance;
    Ref<SceneObject> _normalLayout;
    Ref<EquipmentOpenCloseSwitchToggle> _switchToggle;
    Ref<GoToBuildableButton> _locateButton;
    Ref<UIMaintenanceItemConstructionOverlay> _constructionLayout;
    Ref<MaskLayout> _maskLayout;

    Ref<Buildable> _buildable;
    CompositeDisposable _following;
};

class UITerminalItem : public UIMaintenanceItem {
    REFLECTED(UITerminalItem, UIMaintenanceItem);

protected:
    void SetEquipment(Equipment& equipment) override;

private:
    Ref<Text> _speed;
};

class UITerminalItemService final : public UITerminalItem {
    REFLECTED(UITerminalItemService, UITerminalItem);

    void UpdateLayout(BuilderStatus status) override;
};

class UITerminalItemDutyFree final : public UITerminalItem {
    REFLECTED(UITerminalItemDutyFree, UITerminalItem);

    void UpdateLayout(BuilderStatus status) override;

    Ref<Text> _dailyCustomer, _attractiveness;
};

}  // namespace paxhaven
