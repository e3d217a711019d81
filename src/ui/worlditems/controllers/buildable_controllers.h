#pragma once

#include "save/rows/builder_status.h"
#include "ui/worlditems/controllers/ui_world_item_controller.h"

namespace paxhaven {

class Buildable;
class FloatingElement;

template <class TSelf>
using BuildableItemController = UIWorldItemController<TSelf, Ref<Buildable>>;

class UIWorldItemConstructionTimerController final
    : public BuildableItemController<UIWorldItemConstructionTimerController> {
    REFLECTED(UIWorldItemConstructionTimerController, BehaviourSingleton);

public:
    /// The timer reads the time left and the progress from its buildable.
    void SetBuildableConstructionElement(const Ref<Buildable>& buildable, BuilderStatus newStatus);
    void SetAllVisible(bool isVisible);
    void PlayAdGaugeAnimation(const Ref<Buildable>& buildable, float startingValue, float endValue);

private:
    /// Buildings finished side by side would have their bubbles over each other, a shop's button beside them over
    /// their ticks, a shop's button over its own hygiene, a passenger beside a shop its thought over the shop's bubble,
    /// a fuel station's pin over its label of the tanks in range, and a passenger's thought a price that rises from a
    /// building beside it.
    void LateUpdate() override;
};

class UIWorldItemBuildableCloseController final : public BuildableItemController<UIWorldItemBuildableCloseController> {
    REFLECTED(UIWorldItemBuildableCloseController, BehaviourSingleton);

public:
    void BuildableClosedFeedback(const Ref<Buildable>& buildable, bool enable);
};

class UIWorldItemFuelDepotStockController final : public BuildableItemController<UIWorldItemFuelDepotStockController> {
    REFLECTED(UIWorldItemFuelDepotStockController, BehaviourSingleton);

public:
    void FuelDepotStockFeedback(const Ref<Buildable>& fuelDepot, bool enable);
};

class UIWorldItemFuelStationSupplyController final
    : public BuildableItemController<UIWorldItemFuelStationSupplyController> {
    REFLECTED(UIWorldItemFuelStationSupplyController, BehaviourSingleton);

public:
    void FuelStationSupplyFeedback(const Ref<Buildable>& buildable, bool enable, int amountOfSuppliers);
    /// The stations' labels, kept apart from the pins over the same stations.
    std::vector<FloatingElement*> Bubbles() const;
};

class UIWorldItemGreyModeBuildableController final
    : public BuildableItemController<UIWorldItemGreyModeBuildableController> {
    REFLECTED(UIWorldItemGreyModeBuildableController, BehaviourSingleton);

public:
    /// Only a bubble that removes itself is ever seen.
    void ShowGreyModeBuildableInfoBubble(bool enable, const Ref<Buildable>& buildable, bool autoKill);
};

class UIWorldItemHygieneBubbleController final : public BuildableItemController<UIWorldItemHygieneBubbleController> {
    REFLECTED(UIWorldItemHygieneBubbleController, BehaviourSingleton);

public:
    void ShowHygieneBubble(bool enable, const Ref<Buildable>& buildable);
    /// If it cleans: its own bubble, and those of the working buildings that soil.
    void ShowWhatItCleans(const Ref<Buildable>& buildable);
    /// Over every working building that has an effect on hygiene.
    void ShowAll();
    void HideAll() { RemoveAll(); }
    /// Kept apart from the other bubbles over the same buildings, as a shop's button to collect its takings.
    std::vector<FloatingElement*> Bubbles() const;
};

class UIWorldItemInaccessibleEquipmentController final
    : public BuildableItemController<UIWorldItemInaccessibleEquipmentController> {
    REFLECTED(UIWorldItemInaccessibleEquipmentController, BehaviourSingleton);

public:
    void CreateOrUpdateInaccessibleEquipmentIcon(const Ref<Buildable>& equipment, bool enable);
};

class UIWorldItemOutsideAoeWarningController final
    : public BuildableItemController<UIWorldItemOutsideAoeWarningController> {
    REFLECTED(UIWorldItemOutsideAoeWarningController, BehaviourSingleton);

public:
    void UpdateAoeWarningElement(const Ref<Buildable>& buildable, bool enable, Color color);
};

class UIWorldItemShopTapToCollectController final
    : public BuildableItemController<UIWorldItemShopTapToCollectController> {
    REFLECTED(UIWorldItemShopTapToCollectController, BehaviourSingleton);

public:
    void ShopEarningsTapToCollect(const Ref<Buildable>& shop, bool enable);
    /// The shops' buttons, kept apart from the finished buildings' ticks beside them.
    std::vector<FloatingElement*> Bubbles() const;
};

class UIWorldItemTruckNotAssignedController final
    : public BuildableItemController<UIWorldItemTruckNotAssignedController> {
    REFLECTED(UIWorldItemTruckNotAssignedController, BehaviourSingleton);

public:
    void TruckNotAssignedFeedback(const Ref<Buildable>& buildable, bool enable);
};

/// Money that floats up from the airport. A price or an amount of 0 shows nothing.
class UIWorldItemMicroInformationBuilderController final
    : public BuildableItemController<UIWorldItemMicroInformationBuilderController> {
    REFLECTED(UIWorldItemMicroInformationBuilderController, BehaviourSingleton);

public:
    /// Its price, unless that is showing already.
    void Show(const Ref<Buildable>& buildable);
    /// Dollars that came in there.
    void Show(Vector3 worldPosition, std::int64_t amountToDisplay);
    /// Where the prices and amounts that show pass on the screen, in pixels: a passing thought is not drawn there
    /// until they have gone, and they find their ways clear of the bubbles that stand.
    static std::vector<Rect> Ways();
};

class UIWorldItemMoneyEarningPaxController final : public BehaviourSingleton<UIWorldItemMoneyEarningPaxController> {
    REFLECTED(UIWorldItemMoneyEarningPaxController, BehaviourSingleton);

public:
    /// An amount of 0 shows the coin alone.
    void DisplayNewEarning(std::int64_t shopEarningAmount, Vector3 worldSpacePosition);

private:
    Ref<UIWorldItemIdentifier> _identifier;
};

}  // namespace paxhaven
