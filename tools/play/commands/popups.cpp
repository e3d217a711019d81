// Giving the information popups something to act on.

#include "airport/buildables/equipment.h"
#include "app/config/aircraft/service.h"
#include "play/command.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/orders/order_delivery_manager.h"
#include "ui/equipmentpopups/kinds/fuel_order_popup.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven::play {
namespace {

// Puts wear, garbage and fuel into the state that a popup needs, or opens the fuel order popup
// directly. The handlers change the live simulation objects at once and run no frame themselves.
// Garbage and fuel amounts apply to each building separately, and nothing happens where there is
// none.
void SetWear(Player&, Arguments& arguments) {
    const std::string id = arguments.Text();
    // The cast comes before the division, so 75 becomes 0.75 where integer division would give 0.
    const float wear = static_cast<float>(arguments.Integer()) / 100;
    // Without this check a mistyped id would match nothing in the loop and pass unnoticed.
    if (GameEngine::BuildableManager().GetActiveBuildableCount(id, true) == 0) throw Failure("there is no " + id);
    for (const Ref<Equipment>& equipment : GameEngine::BuildableManager().All<Equipment>()) {
        if (equipment->BuildableId() == id) equipment->SetWearPercentage(wear, true);
    }
}

void GrantGarbage(Player&, Arguments& arguments) {
    const auto amount = static_cast<float>(arguments.Integer());
    // With three centres, an amount of 50 adds 150 in all.
    for (const auto& centre : SimulationEngineData::Instance().EngineCabinCleaningBuildings)
        centre->CurrentStock().Add(amount);
}

void UseFuel(Player&, Arguments& arguments) {
    const auto amount = static_cast<float>(arguments.Integer());
    for (const auto& depot : SimulationEngineData::Instance().EngineFuelDepots) depot->CurrentFuel().Reduce(amount);
}

void OfferFuel(Player&, Arguments& arguments) {
    const int quantity = arguments.Integer();
    const FuelServiceGlobalInfo& terms = OrderDeliveryManager::Instance()->FuelSettings();
    const Ref<FuelOrderPopup> popup = UIManager::Instance()->Get<FuelOrderPopup>();
    // The order is filled in before the popup opens. Its price grows with the quantity, so 200
    // units at 3 each cost 600, while the duration is the same for any quantity.
    popup->SetNewOrder(quantity, terms.OrderDurationInSeconds(), quantity * terms.RefuelPricePerFuelUnit());
    UIPopup::Container()->OpenUiPopup(popup);
}

const Command commands[] = {
    {"set-wear", "ID PERCENT", "Wears out the buildings of that kind", SetWear},
    {"grant-garbage", "N", "Adds to the garbage of each cleaning centre", GrantGarbage},
    {"use-fuel", "N", "Takes that much from each fuel depot", UseFuel},
    {"offer-fuel", "N", "Asks whether to order that much fuel", OfferFuel},
};

}  // namespace
}  // namespace paxhaven::play
