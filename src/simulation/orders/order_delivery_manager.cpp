/*
 * Looks once a second for orders whose time has come and has PlayerOrderData deliver them.
 */
#include "simulation/orders/order_delivery_manager.h"

#include "app/config/aircraft/service.h"
#include "app/startup/game_initialization_status.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/time/times.h"
#include "simulation/core/game_date.h"
#include "simulation/core/light_simulation.h"
#include "simulation/orders/player_order_data.h"

namespace paxhaven {

namespace {

void DeliverDueOrders() {
    using Orders = PlayerOrderData;
    // Nothing is delivered while the light simulation runs; a due order waits for a later tick.
    if (LightSimulation::SimulationIsRunning().Value()) return;
    const std::int64_t now = Times::GetCurrentIrlTimestamp();
    // An order is due by the wall clock, but the depots' capacity is asked for in game time. The
    // emptiness test comes first because the row may be null.
    if (!Orders::FuelIsNullEmpty() && now >= Orders::CurrentFuelOrder().Value()->DeliveryTime())
        Orders::DeliverFuelOrder(GameDate::Now(), true);
    if (!Orders::GarbageCleanIsNullEmpty() && now >= Orders::CurrentGarbageCleanOrder().Value()->DeliveryTime())
        Orders::DeliverGarbageCleanOrder(true);
}

}  // namespace

REFLECT(OrderDeliveryManager, _fuelSettings, _cabinCleaningSettings);

void OrderDeliveryManager::OnStart() {
    GameInitializationStatus::ObserveGameStateLoaded()
        .ContinueWith(Interval(TimeSpan::FromSeconds(1)))
        .Subscribe([] { DeliverDueOrders(); })
        .AddToOnDisable(this);
}

}  // namespace paxhaven
