/*
 * Keeps the current fuel order and the current garbage order, each in a static reactive property.
 * Creating an order takes the payment and then publishes a new row; delivering it changes the
 * stocks and then publishes a row of quantity 0, which frees the slot for another order. Changes
 * are written to the save only while the light simulation has no pending result. Restore fills
 * both properties from a save.
 */
#include "simulation/orders/player_order_data.h"

#include "economy/wallet/currency_manager.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/statics.h"
#include "engine/io/preferences.h"
#include "engine/locale/translations.h"
#include "foundation/core/velkor_player_prefs.h"
#include "save/gateway/database_user_save.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/service_order_tables.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_service_equipment.h"

namespace paxhaven {

namespace {

Static<ReactiveProperty<Ptr<FuelOrderRow>>> fuelOrder;
Static<ReactiveProperty<Ptr<GarbageCleanOrderRow>>> garbageOrder;

bool PayFor(FinancialOperationId id, std::int64_t price) {
    FinancialOperation payment(id, CurrencyType::Dollar, price, FinancialOperationCategory::Default, true);
    return CurrencyManager::Pay(payment, Translations::Translate("FloatingText/Equipment/OrderError"), true);
}

// Publishes a fresh row instead of changing the old one, so whoever still holds the old row sees
// no change in it.
void SetFuelOrder(int quantity, std::int64_t deliveryTime) {
    fuelOrder->SetValue(Make<FuelOrderRow>(quantity, deliveryTime, DatabaseUtils::CurrentAirportId()));
    if (!LightSimulation::PendingResult()) Saved<ServiceOrderTables>().UpdateCurrentFuelOrder(*fuelOrder->Value());
}

void SetGarbageOrder(int quantity, std::int64_t deliveryTime) {
    garbageOrder->SetValue(Make<GarbageCleanOrderRow>(quantity, deliveryTime, DatabaseUtils::CurrentAirportId()));
    if (!LightSimulation::PendingResult())
        Saved<ServiceOrderTables>().UpdateCurrentGarbageCleanOrder(*garbageOrder->Value());
}

/// Gives how much the depots hold now above what they held.
float ShareOutFuel(float remaining, std::int64_t gameTime) {
    // Negative for a depot that holds more than its capacity at this time.
    const auto roomIn = [=](const Ptr<EngineFuelDepot>& depot) {
        return depot->CurrentFuel().Capacity(gameTime) - depot->CurrentFuel().Value();
    };
    // The fullest first, so that what they cannot take goes to the others.
    auto depots = SimulationEngineData::Instance().EngineFuelDepots.ToList();
    // Least room first. A depot with negative room therefore comes before the others, and its
    // surplus is added to what they share.
    std::ranges::stable_sort(depots, {}, roomIn);
    // Counts the depots still to be served, the current one included. Without depots the loop does
    // not run and the result is 0.
    std::size_t waiting = depots.size();
    float stored = 0;
    for (const auto& depot : depots) {
        // 100 units for rooms of 10, 50 and 80: the first is offered 33.3 and takes 10, the second
        // takes half of the remaining 90, and the third takes the last 45.
        const float share = std::min(roomIn(depot), remaining / static_cast<float>(waiting--));
        // Taking a negative amount adds fuel.
        depot->CurrentFuel().Take(-share);
        remaining -= share;
        stored += share;
    }
    return stored;
}

void RemoveGarbage(float quantity) {
    const auto& buildings = SimulationEngineData::Instance().EngineCabinCleaningBuildings;
    float total = 0;
    for (const auto& building : buildings) total += building->CurrentStock().Value();
    // Removing 30 from stocks of 40 and 80 gives a ratio of 0.25, so they lose 10 and 20. An order
    // that covers the total empties them all, and a total of 0 gives 1 without a division.
    const float ratio = quantity < total ? quantity / total : 1;
    for (const auto& building : buildings) building->CurrentStock().Reduce(building->CurrentStock().Value() * ratio);
}

}  // namespace

ReadOnlyReactiveProperty<Ptr<FuelOrderRow>> PlayerOrderData::CurrentFuelOrder() {
    return *fuelOrder;
}

ReadOnlyReactiveProperty<Ptr<GarbageCleanOrderRow>> PlayerOrderData::CurrentGarbageCleanOrder() {
    return *garbageOrder;
}

bool PlayerOrderData::FuelIsNullEmpty() {
    // Null when there has been no order, quantity 0 once the last one was delivered.
    return !fuelOrder->Value() || fuelOrder->Value()->FuelQuantity == 0;
}

bool PlayerOrderData::GarbageCleanIsNullEmpty() {
    return !garbageOrder->Value() || garbageOrder->Value()->GarbageCleanQuantity == 0;
}

bool PlayerOrderData::CreateFuelOrder(int quantity, std::int64_t deliveryTime, std::int64_t price) {
    if (!FuelIsNullEmpty()) {
        Log::Error("Player already has a fuel order!");
        return false;
    }
    // The payment comes before the row, so a refused one leaves the previous row in place.
    if (!PayFor(FinancialOperationId::FuelOrder, price)) return false;
    SetFuelOrder(quantity, deliveryTime);
    return true;
}

bool PlayerOrderData::CreateGarbageCleanOrder(int quantity, std::int64_t deliveryTime, std::int64_t price) {
    if (!GarbageCleanIsNullEmpty()) {
        Log::Error("Player already has a garbage clean order!");
        return false;
    }
    if (!PayFor(FinancialOperationId::GarbageCleanOrder, price)) return false;
    SetGarbageOrder(quantity, deliveryTime);
    return true;
}

// Fills the depots, then saves them, and only then clears the order.
void PlayerOrderData::DeliverFuelOrder(std::int64_t gameTime, bool alert) {
    if (FuelIsNullEmpty()) return Log::Error("Trying to deliver an empty fuel order!");
    const float stored = ShareOutFuel(static_cast<float>(fuelOrder->Value()->FuelQuantity), gameTime);
    // The order screen announces what came in, which is less than the order when the depots had no room for it all
    // (and nothing when a depot above its capacity gave up more than the order brought).
    if (alert) Preferences::SetInt(VelkorPlayerPrefs::FuelOrderKey, std::max(0, RoundToInt(stored)));
    if (!LightSimulation::PendingResult()) Saved<BuildableTables>().UpdateFuelForTaggedDepots();
    // Marks the order as delivered; otherwise the next tick would deliver it again.
    SetFuelOrder(0, 0);
    Log::Info("Delivered fuel order!");
}

void PlayerOrderData::DeliverGarbageCleanOrder(bool alert) {
    if (GarbageCleanIsNullEmpty()) return Log::Error("Trying to deliver an empty garbage clean order!");
    const int quantity = garbageOrder->Value()->GarbageCleanQuantity;
    // Announces the quantity ordered, even when the buildings held less garbage than that.
    if (alert) Preferences::SetInt(VelkorPlayerPrefs::GarbageCleanOrderKey, quantity);
    RemoveGarbage(static_cast<float>(quantity));
    if (!LightSimulation::PendingResult()) Saved<BuildableTables>().UpdateGarbageForCabinCleaningBuildingsNeeded();
    SetGarbageOrder(0, 0);
    Log::Info("Delivered garbage clean order!");
}

// Replaces both orders with those of the save, or with null where it has none. Nothing is paid or
// written back.
void PlayerOrderData::Restore(DatabaseUserSave& save) {
    ServiceOrderTables& orders = save.Table<ServiceOrderTables>();
    const auto fuel = orders.FetchFuelOrderFromSave();
    fuelOrder->SetValue(fuel ? Make<FuelOrderRow>(*fuel) : nullptr);
    auto garbage = orders.FetchGarbageCleanOrderFromSave();
    // Brought in line with the stored delivery time before the row is published.
    if (garbage) garbage->ReactiveDeliveryTime.SetValue(garbage->DeliveryTime());
    garbageOrder->SetValue(garbage ? Make<GarbageCleanOrderRow>(*garbage) : nullptr);
}

}  // namespace paxhaven
