/*
 * Carries out the taps on pins that point to a problem at the airport. The BuildablePinAction
 * kinds open a popup, the builder or the maintenance screen; the PopupPinAction kinds act at once,
 * except the one for a missing fuel depot, which goes to the builder too. The actions keep no
 * state: they find their target at the tap, by the payload's id, by a search of the buildables or
 * by walking up from the pin. When a building or a popup is not found, the tap does nothing.
 */
#include "progression/pins/pin_actions.h"

#include "airport/buildables/services/fuel.h"
#include "airport/buildables/services/service_buildings.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/builder/catalog/ui_builder.h"
#include "airport/builder/selection/action_button_info.h"
#include "app/config/aircraft/service.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/content/game_data.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/math.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/time/times.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/orders/order_delivery_manager.h"
#include "simulation/orders/player_order_data.h"
#include "ui/equipmentpopups/assign_counter.h"
#include "ui/equipmentpopups/kinds/service_popup_info.h"
#include "ui/feedback/redirections/builder_redirections.h"
#include "ui/maintenance/ui_airport.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

// The first match in the manager's order wins. Empty references are skipped before the test sees
// them, and nullptr means that none passed.
template <class Kind, class Test>
Ref<Kind> FirstOf(Test test) {
    for (const Ref<Kind>& each : GameEngine::BuildableManager().All<Kind>())
        if (each && test(*each)) return each;
    return nullptr;
}

template <class Kind>
Ref<Kind> WithId(const std::optional<std::string>& payload) {
    if (!payload) return nullptr;
    return FirstOf<Kind>([&](const Kind& each) { return each.UID() == *payload; });
}

// Takes the result of a search as it is: with no buildable, or no UI manager, nothing opens.
void OpenInformation(const Ref<Buildable>& buildable, BuildableInfoPopupTab tab) {
    if (buildable && UIManager::Instance()) UIManager::Instance()->OpenBuildableInformationPopup(buildable, tab);
}

/// Closes what is open and shows the builder on the card of the first buildable of that kind that it offers, wherever
/// the catalogue keeps it.
template <class Kind>
void OpenBuilderOn() {
    const Ref<UIManager>& ui = UIManager::Instance();
    if (!ui) return;
    // Kept in a local because the iterator found below points into it.
    const GameData::Buildables all = GameData::AllBuildableConfigurations();
    const auto offered = std::ranges::find_if(all, [](const Ref<BuildableConfiguration>& each) {
        return each && !each->Hidden() && each->DisplayMode() != BuildableConfiguration::BuilderDisplayMode::Hidden &&
               each->GetBuildable().Is<Kind>();
    });
    ui->CloseAllUiPopups(false, false);
    // With nothing to offer, the builder opens without a card; the popups are closed by then
    // either way.
    if (offered == all.end()) return ui->OpenBuilderScreen();
    OpenBuilderOnItem(**offered);
}

/// One more truck, from the trucks' counter of the popup that holds the pin. A kitchen's popup has a second counter,
/// of the meals it makes, which the pin leaves alone.
void AssignOneMoreTruck(const Ref<SceneObject>& pin) {
    // The counter is found from the pin's place in the scene, so no id is needed. A missing pin,
    // popup or counter ends it quietly.
    const Ref<ServicePopupInfo> popup = pin ? pin->GetComponentInParent<ServicePopupInfo>() : nullptr;
    if (const Ref<AssignCounter> counter = popup ? popup->TrucksAssignCount() : nullptr) counter->IncreaseFromPin();
}

}  // namespace

REFLECT(PinAction);
REFLECT(CateringBuildingTruckUnassignedButOwnedBuildablePinAction);
REFLECT(CateringBuildingTruckUnassignedButOwnedPopupPinAction);
REFLECT(CateringBuildingTruckUnassignedNoVehicleDepotBuildablePinAction);
REFLECT(CateringBuildingTruckUnassignedParkingSlotAvailableBuildablePinAction);
REFLECT(CateringBuildingTruckUnassignedParkingSlotBuyableBuildablePinAction);
REFLECT(FuelDepotEmptyBuildablePinAction);
REFLECT(FuelDepotEmptyPopupPinAction);
REFLECT(FuelDepotMissingBuildablePinAction);
REFLECT(FuelDepotMissingPopupPinAction);
REFLECT(FuelStationTruckUnassignedButOwnedBuildablePinAction);
REFLECT(FuelStationTruckUnassignedButOwnedPopupPinAction);
REFLECT(WearConditionBuildablePinAction);
REFLECT(WearConditionPopupPinAction);

// With a capacity of 1000, 250 of fuel and a price of 4, a balance of 2000 orders 500, and one of
// 10000 orders 750, the free space. Fuel above the capacity gives a negative result, which the
// caller turns away.
int FuelQuantityToOrder(int capacity, float fuel, std::int64_t money, int price) {
    const float free = static_cast<float>(capacity) - fuel;
    // Dividing by a price of 0 gives infinity or, for 0 over 0, no number at all, so this case is
    // settled first.
    if (price == 0) return money == 0 ? 0 : ToInt(free);
    // Rounded down, so that the order does not cost more than there is: 10 at a price of 4 pays
    // for 2.
    const double affordable = std::floor(static_cast<double>(money) / price);
    // The minimum is taken before the conversion, so a balance that pays for more units than an
    // int can hold is first cut to the free space.
    return ToInt(std::min(affordable, static_cast<double>(free)));
}

void CateringBuildingTruckUnassignedButOwnedBuildablePinAction::ActionOnTap(const std::optional<std::string>& payload,
                                                                            const Ref<SceneObject>&) {
    OpenInformation(WithId<CateringBuilding>(payload), BuildableInfoPopupTab::General);
}

void CateringBuildingTruckUnassignedButOwnedPopupPinAction::ActionOnTap(const std::optional<std::string>&,
                                                                        const Ref<SceneObject>& pin) {
    AssignOneMoreTruck(pin);
}

void CateringBuildingTruckUnassignedNoVehicleDepotBuildablePinAction::ActionOnTap(const std::optional<std::string>&,
                                                                                  const Ref<SceneObject>&) {
    OpenBuilderOn<VehicleDepot>();
}

// The payload goes unused, as any depot with a slot to spare will do: 3 trucks in 4 slots pass, 4
// in 4 do not. If the last slot has been filled by the time of the tap, nothing opens.
void CateringBuildingTruckUnassignedParkingSlotAvailableBuildablePinAction::ActionOnTap(
    const std::optional<std::string>&, const Ref<SceneObject>&) {
    OpenInformation(FirstOf<VehicleDepot>(
                        [](const VehicleDepot& depot) { return depot.AllTrucks().Count() < depot.ParkingSlotCount(); }),
                    BuildableInfoPopupTab::Details);
}

// Looks for a depot that can still grow: 4 slots of at most 6 pass, 6 of 6 do not. Whether the
// slots are in use plays no part.
void CateringBuildingTruckUnassignedParkingSlotBuyableBuildablePinAction::ActionOnTap(const std::optional<std::string>&,
                                                                                      const Ref<SceneObject>&) {
    OpenInformation(FirstOf<VehicleDepot>([](const VehicleDepot& depot) {
                        return depot.ParkingSlotCount() < depot.MaxParkingSlotCount();
                    }),
                    BuildableInfoPopupTab::Details);
}

void FuelDepotEmptyBuildablePinAction::ActionOnTap(const std::optional<std::string>& payload, const Ref<SceneObject>&) {
    OpenInformation(WithId<FuelDepot>(payload), BuildableInfoPopupTab::Details);
}

// One order serves the depots together: two of 500 that hold 100 and 50 add up to a capacity of
// 1000 and 150 of fuel, which leaves room for 850.
void FuelDepotEmptyPopupPinAction::ActionOnTap(const std::optional<std::string>&, const Ref<SceneObject>&) {
    int capacity = 0;
    float fuel = 0;
    for (const Ref<FuelDepot>& depot : GameEngine::BuildableManager().All<FuelDepot>()) {
        capacity += depot->Capacity();
        fuel += depot->Twin().CurrentFuel().Value();
    }
    const auto& settings = OrderDeliveryManager::Instance()->FuelSettings();
    const int price = settings.RefuelPricePerFuelUnit();
    const int quantity = FuelQuantityToOrder(capacity, fuel, CurrencyManager::GetAmount(CurrencyType::Dollar), price);
    // Full depots, too little money for one unit and an airport without depots all end here,
    // before an order is made.
    if (quantity < 1) return;
    // The quantity is widened before the multiplication, as 1000000 units at 3000 come to
    // 3000000000, which an int of 32 bits cannot hold.
    PlayerOrderData::CreateFuelOrder(quantity, Times::GetCurrentIrlTimestamp() + settings.OrderDurationInSeconds(),
                                     std::int64_t{quantity} * price);
}

void FuelDepotMissingBuildablePinAction::ActionOnTap(const std::optional<std::string>&, const Ref<SceneObject>&) {
    OpenBuilderOn<FuelDepot>();
}

void FuelDepotMissingPopupPinAction::ActionOnTap(const std::optional<std::string>&, const Ref<SceneObject>&) {
    OpenBuilderOn<FuelDepot>();
}

void FuelStationTruckUnassignedButOwnedBuildablePinAction::ActionOnTap(const std::optional<std::string>& payload,
                                                                       const Ref<SceneObject>&) {
    OpenInformation(WithId<FuelStation>(payload), BuildableInfoPopupTab::General);
}

void FuelStationTruckUnassignedButOwnedPopupPinAction::ActionOnTap(const std::optional<std::string>&,
                                                                   const Ref<SceneObject>& pin) {
    AssignOneMoreTruck(pin);
}

void WearConditionBuildablePinAction::ActionOnTap(const std::optional<std::string>&, const Ref<SceneObject>&) {
    // A new flow: the maintenance screen opens over what is there, and closing it goes back there.
    if (const Ref<UIManager>& ui = UIManager::Instance()) ui->Get<UIAirport>()->Display(true);
}

void WearConditionPopupPinAction::ActionOnTap(const std::optional<std::string>&, const Ref<SceneObject>& pin) {
    // The pin inside the maintenance screen repairs at once: its tap is the confirmation.
    if (const Ref<UIAirport> screen = pin ? pin->GetComponentInParent<UIAirport>() : nullptr) screen->RepairAll();
}

}  // namespace paxhaven
