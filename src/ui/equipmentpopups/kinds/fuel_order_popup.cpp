/*
 * Shows one proposed fuel order against the airport's stock and places it when the player accepts.
 * SetNewOrder has to run before the popup opens, because OpenActions writes its texts from the
 * stored values and CreateOrder submits the same ones. Closing sets all three back to zero, so
 * that no order carries over.
 */
#include "ui/equipmentpopups/kinds/fuel_order_popup.h"

#include "airport/buildables/services/fuel.h"
#include "engine/locale/format.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/time/times.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/orders/player_order_data.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

REFLECT(FuelOrderPopup, _airportCapacity, _quantityOrdered, _deliveryTime, _capacitySlider, METHOD(CreateOrder));

void FuelOrderPopup::SetNewOrder(int quantity, std::int64_t delay, int price) {
    _quantity = quantity;
    _delivery = delay;
    _price = price;
}

void FuelOrderPopup::OpenActions() {
    float fuel = 0, capacity = 0;
    // Closed depots count too.
    for (const Ptr<EngineFuelDepot>& depot : SimulationEngine::Data().EngineFuelDepots)
        fuel += depot->CurrentFuel().Value();
    for (const Ref<FuelDepot>& depot : GameEngine::BuildableManager().All<FuelDepot>())
        capacity += static_cast<float>(depot->Capacity());
    const std::string icon = TextIconSheetExtensions::ToSpriteTag(TextIconSheet::Fuel);
    _airportCapacity->SetText(Format("{0:F1} / {1:F1} {2}", fuel, capacity, icon));
    // Without depots the capacity is 0, and the gauge stays empty instead of dividing by it.
    _capacitySlider->SetFillAmount(capacity > 0 ? fuel / capacity : 0);
    _deliveryTime->SetText(Times::DisplayTimeFromSecondsWithoutSeconds(_delivery));
    _quantityOrdered->SetText(fmt::format("+ {} {}", _quantity, icon));
}

void FuelOrderPopup::CreateOrder() {
    // The delay counts from acceptance, not from opening. A refused order leaves the popup open
    // with its values intact.
    if (PlayerOrderData::CreateFuelOrder(_quantity, Times::GetCurrentIrlTimestamp() + _delivery, _price)) Close();
}

}  // namespace paxhaven
