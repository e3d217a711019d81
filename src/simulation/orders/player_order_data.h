#pragma once

#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"
#include "save/rows/order_rows.h"

namespace paxhaven {

class DatabaseUserSave;

/// The loaded airport's one order of fuel and one order of garbage cleaning. Delivery times are on the wall clock.
class PlayerOrderData {
public:
    /// A delivered order leaves a row whose quantity is 0.
    static ReadOnlyReactiveProperty<Ptr<FuelOrderRow>> CurrentFuelOrder();
    static ReadOnlyReactiveProperty<Ptr<GarbageCleanOrderRow>> CurrentGarbageCleanOrder();
    static bool FuelIsNullEmpty();
    static bool GarbageCleanIsNullEmpty();

    /// False, with nothing paid, while one of the kind is pending and when the player cannot afford it.
    static bool CreateFuelOrder(int quantity, std::int64_t deliveryTime, std::int64_t price);
    static bool CreateGarbageCleanOrder(int quantity, std::int64_t deliveryTime, std::int64_t price);

    /// The depots get equal shares as far as they have room; what none can take is lost. With `alert`, the fuel that
    /// the depots took is left in the preferences for the order screen to announce.
    static void DeliverFuelOrder(std::int64_t gameTime, bool alert);
    /// Every building loses the same share of its garbage.
    static void DeliverGarbageCleanOrder(bool alert);

    static void Restore(DatabaseUserSave& save);
};

}  // namespace paxhaven
