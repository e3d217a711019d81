#include "progression/pins/pin_actions.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

TEST(PinFuelOrder, OrdersWhatTheDepotsTakeAndTheMoneyPays) {
    struct Case {
        int capacity;
        float fuel;
        std::int64_t money;
        int price, quantity;
    };
    for (const Case& each : {
             Case{800, 120.5f, 1000, 3, 333},                            // the money is short of the free 679.5
             Case{800, 120.5f, 100000, 3, 679},                          // the depots are
             Case{800, 0, 50, 100, 0}, Case{800, 799.5f, 100000, 3, 0},  // full to the last unit
             Case{800, 300, 0, 0, 0}, Case{800, 300, 10, 0, 500},        // fuel for nothing
         }) {
        SCOPED_TRACE(testing::Message() << each.capacity << " " << each.fuel << " " << each.money << " " << each.price);
        EXPECT_EQ(FuelQuantityToOrder(each.capacity, each.fuel, each.money, each.price), each.quantity);
    }
}

}  // namespace
}  // namespace paxhaven
