/*
 * Shows and hides the signs over buildables: timers, warnings, hygiene, stock, takings and amounts
 * of money. Most calls go to Toggle or ToggleOnce with the buildable as key, so a sign is found
 * again in _items and taken down by the same key. Amounts shown at a bare position have no key;
 * they are taken straight from the pool. The construction timer's LateUpdate gathers the floating
 * bubbles of several controllers, also those of passengers and pins, and keeps them apart in one
 * pass.
 */
#include "ui/worlditems/controllers/buildable_controllers.h"

#include "airport/buildables/buildable.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/equipment_info.h"
#include "engine/reflect/reflect.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_buildable.h"
#include "ui/worlditems/controllers/actor_controllers.h"
#include "ui/worlditems/elements/buildable_signs.h"
#include "ui/worlditems/elements/construction_timer.h"
#include "ui/worlditems/elements/money_bubbles.h"
#include "ui/worlditems/pools/ui_world_item_pooler.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {

REFLECT(UIWorldItemConstructionTimerController, _identifier);
REFLECT(UIWorldItemBuildableCloseController, _identifier);
REFLECT(UIWorldItemFuelDepotStockController, _identifier);
REFLECT(UIWorldItemFuelStationSupplyController, _identifier);
REFLECT(UIWorldItemGreyModeBuildableController, _identifier);
REFLECT(UIWorldItemHygieneBubbleController, _identifier);
REFLECT(UIWorldItemInaccessibleEquipmentController, _identifier);
REFLECT(UIWorldItemOutsideAoeWarningController, _identifier);
REFLECT(UIWorldItemShopTapToCollectController, _identifier);
REFLECT(UIWorldItemTruckNotAssignedController, _identifier);
REFLECT(UIWorldItemMicroInformationBuilderController, _identifier);
REFLECT(UIWorldItemMoneyEarningPaxController, _identifier);

void UIWorldItemConstructionTimerController::SetBuildableConstructionElement(const Ref<Buildable>& buildable,
                                                                             BuilderStatus newStatus) {
    // The status alone decides: the timer is shown in those that IsShownIn accepts, and any other
    // takes it down, so callers can report every change of status.
    Toggle<UIElementBuildableConstructionTimer>(buildable, UIElementBuildableConstructionTimer::IsShownIn(newStatus));
}

// Reaches the timers that exist now. They stay in _items while hidden, and one created later is
// not affected by an earlier call.
void UIWorldItemConstructionTimerController::SetAllVisible(bool isVisible) {
    for (const auto& [buildable, timer] : _items) timer->SetVisible(isVisible);
}

void UIWorldItemConstructionTimerController::PlayAdGaugeAnimation(const Ref<Buildable>& buildable, float startingValue,
                                                                  float endValue) {
    // A buildable without a timer is passed over, so the caller need not know whether one is on
    // show.
    if (const auto timer = Find<UIElementBuildableConstructionTimer>(buildable))
        timer->PlayAdGaugeAnimation(startingValue, endValue);
}

// All bubbles must go into one list and one call, since separate calls would not see each other's.
// The order in the list matters, because later bubbles give way to earlier ones: timers come
// first, then hygiene, shops, thoughts, fuel station labels and pins. Controllers that do not
// exist are skipped. The list holds plain pointers and is built anew at each frame, so none
// outlives the call.
void UIWorldItemConstructionTimerController::LateUpdate() {
    std::vector<FloatingElement*> bubbles;
    for (const auto& [buildable, timer] : _items) {
        // Elements of _items that do not float cannot be moved aside and are left out.
        if (const Ref<FloatingElement> element = timer.As<FloatingElement>()) bubbles.push_back(element.Get());
    }
    // A shop's button to collect its takings stands where the shop's hygiene does, and that button, or a passenger's
    // thought beside a shop, would lie over the bubbles of the buildings beside it: all of them are kept apart
    // together, a building's hygiene first on its point.
    if (const auto& hygiene = UIWorldItemHygieneBubbleController::Instance())
        std::ranges::copy(hygiene->Bubbles(), std::back_inserter(bubbles));
    if (const auto& shops = UIWorldItemShopTapToCollectController::Instance())
        std::ranges::copy(shops->Bubbles(), std::back_inserter(bubbles));
    if (const auto& thoughts = UIWorldItemPaxThoughtController::Instance())
        std::ranges::copy(thoughts->Bubbles(), std::back_inserter(bubbles));
    // A pin flown out over a fuel station would lie over the station's label of its tanks in range: the label keeps
    // its place and the pin, coming after it, stands above it.
    if (const auto& supplies = UIWorldItemFuelStationSupplyController::Instance())
        std::ranges::copy(supplies->Bubbles(), std::back_inserter(bubbles));
    if (const auto& pins = UIWorldItemPinController::Instance())
        std::ranges::copy(pins->Bubbles(), std::back_inserter(bubbles));
    // The ways are read after the bubbles are gathered and in the same frame, so the bubbles are
    // placed with regard to the amounts visible now.
    FloatingElement::KeepApart(bubbles, UIWorldItemMicroInformationBuilderController::Ways());
}

void UIWorldItemBuildableCloseController::BuildableClosedFeedback(const Ref<Buildable>& buildable, bool enable) {
    ToggleOnce<UIElementBuidableClosed>(buildable, enable);
}

void UIWorldItemFuelDepotStockController::FuelDepotStockFeedback(const Ref<Buildable>& fuelDepot, bool enable) {
    Toggle<UIElementFuelDepotStock>(fuelDepot, enable);
}

void UIWorldItemFuelStationSupplyController::FuelStationSupplyFeedback(const Ref<Buildable>& buildable, bool enable,
                                                                       int amountOfSuppliers) {
    // The number of suppliers goes along with the switch, so a caller reports a changed number by
    // calling again with enable set.
    Toggle<UIElementFuelStationSupply>(buildable, enable, amountOfSuppliers);
}

std::vector<FloatingElement*> UIWorldItemFuelStationSupplyController::Bubbles() const {
    return ElementsOf<FloatingElement>();
}

void UIWorldItemGreyModeBuildableController::ShowGreyModeBuildableInfoBubble(bool enable,
                                                                             const Ref<Buildable>& buildable,
                                                                             bool autoKill) {
    // All three must hold: the bubble is wanted, it is to end by itself, and the buildable has a
    // text. If any fails, the call counts as switching off and takes down a bubble already on
    // show.
    Toggle<UIElementGreyModeBubbleInfo>(buildable,
                                        enable && autoKill && UIElementGreyModeBubbleInfo::HasText(*buildable));
}

void UIWorldItemHygieneBubbleController::ShowHygieneBubble(bool enable, const Ref<Buildable>& buildable) {
    Toggle<UIElementHygieneBubble>(buildable, enable);
}

void UIWorldItemHygieneBubbleController::ShowWhatItCleans(const Ref<Buildable>& buildable) {
    // Values below 1 end the call, so choosing a buildable that does not clean shows nothing. One
    // with a value of 2 shows its own bubble and then that of each buildable below 0; neutral
    // ones, at 0, stay bare.
    if (UIElementHygieneBubble::ValueOf(*buildable) < 1) return;
    ShowHygieneBubble(true, buildable);
    for (const Ref<Buildable>& other : GameEngine::BuildableManager().Buildables()) {
        if (UIElementHygieneBubble::ValueOf(*other) < 0) ShowHygieneBubble(true, other);
    }
}

void UIWorldItemHygieneBubbleController::ShowAll() {
    for (const Ref<Buildable>& buildable : GameEngine::BuildableManager().Buildables()) {
        // Not every buildable has an engine object with its info yet, so both are tested before
        // the effect is read. Unlike ShowWhatItCleans, this does not look at whether the effect is
        // good or bad.
        const Ptr<EngineBuildable> twin = buildable->GetEngineBuildable();
        if (twin && twin->HasEngineBuildableInfo() && twin->GetEngineBuildableInfo()->HygieneEffect())
            ShowHygieneBubble(true, buildable);
    }
}

std::vector<FloatingElement*> UIWorldItemHygieneBubbleController::Bubbles() const {
    return ElementsOf<FloatingElement>();
}

void UIWorldItemInaccessibleEquipmentController::CreateOrUpdateInaccessibleEquipmentIcon(
    const Ref<Buildable>& equipment, bool enable) {
    ToggleOnce<UIElementInaccessibleEquipment>(equipment, enable);
}

void UIWorldItemOutsideAoeWarningController::UpdateAoeWarningElement(const Ref<Buildable>& buildable, bool enable,
                                                                     Color color) {
    Toggle<UIElementOutsideAoeWarning>(buildable, enable, color);
}

void UIWorldItemShopTapToCollectController::ShopEarningsTapToCollect(const Ref<Buildable>& shop, bool enable) {
    ToggleOnce<UIElementShopTapToCollect>(shop, enable);
}

std::vector<FloatingElement*> UIWorldItemShopTapToCollectController::Bubbles() const {
    return ElementsOf<FloatingElement>();
}

void UIWorldItemTruckNotAssignedController::TruckNotAssignedFeedback(const Ref<Buildable>& buildable, bool enable) {
    ToggleOnce<UIElementTruckNotAssigned>(buildable, enable);
}

void UIWorldItemMicroInformationBuilderController::Show(const Ref<Buildable>& buildable) {
    // A buildable that costs nothing has no amount to show. One whose bubble is still up keeps it,
    // so a second call does not start it again.
    if (buildable->Configuration()->Price().Value() == 0 || _items.contains(buildable)) return;
    Take<MicroInformationBuilderBubble>(buildable)->SetContent(*buildable);
}

// For an amount that belongs to no buildable. It is taken from the pool without an entry in
// _items, so several can be up at once, even at the same place, and Remove cannot find them.
void UIWorldItemMicroInformationBuilderController::Show(Vector3 worldPosition, std::int64_t amountToDisplay) {
    if (amountToDisplay == 0) return;
    WorldItemLoans::Take(_identifier).As<MicroInformationBuilderBubble>()->SetContent(worldPosition, amountToDisplay);
}

std::vector<Rect> UIWorldItemMicroInformationBuilderController::Ways() {
    std::vector<Rect> ways;
    // Without the displayer there are no amounts to keep clear of, and an empty list is a valid
    // answer for KeepApart.
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    if (!displayer) return ways;
    // An amount is no one building's, and only the pool knows of it.
    for (const auto& bubble : displayer->GetComponentsInChildren<MicroInformationBuilderBubble>()) {
        // The search also meets bubbles that are not in use, so the hidden ones are left out, as
        // are those that have no way to keep clear.
        if (bubble->IsVisible() && bubble->Way()) ways.push_back(*bubble->Way());
    }
    return ways;
}

void UIWorldItemMoneyEarningPaxController::DisplayNewEarning(std::int64_t shopEarningAmount,
                                                             Vector3 worldSpacePosition) {
    // Taken for this one earning and not entered in _items, so earnings that follow each other
    // quickly each get their own element and do not replace one another.
    const auto element = WorldItemLoans::Take(_identifier).As<UIElementMoneyEarningFeedback>();
    element->SetVisible(true);
    // The world position is turned into a screen position once, here, and before the animation
    // starts, so that the animation begins at the right place and not where the element was last
    // used.
    element->SetPosition(UIElementDisplayer::WorldSpaceCoordinatesToScreenPosition(worldSpacePosition));
    element->LaunchAnimation(shopEarningAmount);
}

}  // namespace paxhaven
