#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/reflect/reflected.h"

namespace paxhaven {

/// An airport always has one order of each kind; a quantity of 0 means that none is running. Times are real time.
struct ServiceOrderRow {
    REFLECTED(ServiceOrderRow);

    std::int64_t DeliveryTime() const { return OriginalDeliveryTime - TimeReduction; }

    std::int64_t OriginalDeliveryTime = 0;
    std::int64_t TimeReduction = 0;
    int AirportId = 0;
};

struct FuelOrderRow : ServiceOrderRow {
    REFLECTED(FuelOrderRow, ServiceOrderRow);

    FuelOrderRow() = default;
    FuelOrderRow(int quantity, std::int64_t deliveryTime, int airportId);

    /// Also saves it.
    void SpeedUpDelivery(std::int64_t seconds);
    std::string ToString() const;

    int FuelQuantity = 0;
};

struct GarbageCleanOrderRow : ServiceOrderRow {
    REFLECTED(GarbageCleanOrderRow, ServiceOrderRow);

    GarbageCleanOrderRow() = default;
    GarbageCleanOrderRow(int quantity, std::int64_t deliveryTime, int airportId);

    /// Also saves it.
    void SpeedUpDelivery(std::int64_t seconds);
    std::string ToString() const;

    int GarbageCleanQuantity = 0;
    /// For screens. In a row read from the file it is 0 until the order is sped up.
    ReactiveProperty<std::int64_t> ReactiveDeliveryTime;
};

}  // namespace paxhaven
