/*
 * Ties service orders to columns and brings their deliveries forward. The original time stays as
 * it was and the reductions add up: an order due at 10000 that is sped up by 600 and then by 300
 * is due at 9100. Both kinds of order work this way, but the garbage order also announces its new
 * time to screens.
 */
#include "save/rows/order_rows.h"

#include "engine/locale/format.h"
#include "engine/reflect/reflect.h"
#include "save/tables/service_order_tables.h"

namespace paxhaven {

REFLECT(ServiceOrderRow, COLUMN(OriginalDeliveryTime, "delivery_time"), COLUMN(TimeReduction, "time_reduction"),
        COLUMN(AirportId, "airport_id"));
REFLECT(FuelOrderRow, COLUMN(FuelQuantity, "fuel_quantity"));
REFLECT(GarbageCleanOrderRow, COLUMN(GarbageCleanQuantity, "garbage_clean_quantity"));

// The reduction is not named and so starts at 0. The named fields must stay in the order in which
// ServiceOrderRow declares them.
FuelOrderRow::FuelOrderRow(int quantity, std::int64_t deliveryTime, int airportId)
    : ServiceOrderRow{.OriginalDeliveryTime = deliveryTime, .AirportId = airportId}, FuelQuantity(quantity) {}

void FuelOrderRow::SpeedUpDelivery(std::int64_t seconds) {
    TimeReduction += seconds;
    // Comes after the addition because the table is handed this row and must find the new total in
    // it.
    Saved<ServiceOrderTables>().UpdateCurrentFuelOrderTimeReduction(*this);
}

std::string FuelOrderRow::ToString() const {
    return Format("- Fuel quantity: {0} | Delivery time: {1:g}", FuelQuantity,
                  DateTime::FromUnixSeconds(DeliveryTime()));
}

GarbageCleanOrderRow::GarbageCleanOrderRow(int quantity, std::int64_t deliveryTime, int airportId)
    : ServiceOrderRow{.OriginalDeliveryTime = deliveryTime, .AirportId = airportId},
      GarbageCleanQuantity(quantity),
      ReactiveDeliveryTime(deliveryTime) {}

void GarbageCleanOrderRow::SpeedUpDelivery(std::int64_t seconds) {
    TimeReduction += seconds;
    Saved<ServiceOrderTables>().UpdateCurrentGarbageCleanOrderTimeReduction(*this);
    // Has to follow the change of TimeReduction, from which DeliveryTime is worked out. Without
    // this line, screens would go on showing the earlier time.
    ReactiveDeliveryTime.SetValue(DeliveryTime());
}

std::string GarbageCleanOrderRow::ToString() const {
    return Format("- Garbage clean quantity: {0} | Delivery time: {1:g}", GarbageCleanQuantity,
                  DateTime::FromUnixSeconds(DeliveryTime()));
}

}  // namespace paxhaven
