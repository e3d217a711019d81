/*
 * Places fuel and garbage orders and checks what is paid, what is delivered and what survives a
 * restart. Each stock gets a capacity of 1000 from a small asset written before the game boots.
 * Deliveries are either forced at once or awaited by running the clock past the due time. The last
 * test follows a changed stock into the saved tables.
 */
#include "economy/wallet/currency_manager.h"
#include "engine/assets/assets.h"
#include "engine/io/preferences.h"
#include "engine/reflect/reflect.h"
#include "foundation/core/velkor_player_prefs.h"
#include "running_game_test.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/orders/player_order_data.h"

namespace paxhaven {
namespace {

using Amounts = std::vector<float>;

class Orders : public RunningGameTest {
protected:
    Orders() {
        // Written before Boot, so the game starts with this asset among its content.
        WriteContent("test/tank.asset.yaml", "{ type: CapacityInfo, id: tank, upgradeLevels: [{ capacity: 1000 }] }");
        Boot();
    }

    static void Fill(Stock& stock, float amount) {
        // The capacity has to be set first. The amount may still exceed it: some cases start a
        // depot at 1050 of 1000.
        stock.SetCapacityUpgrade(Make<EngineEquipmentCapacity>(Assets::Load<CapacityInfo>("test/tank"), ""));
        stock.Set(amount);
    }
    static std::int64_t In(int seconds) { return WallClock::UtcNow().ToUnixSeconds() + seconds; }
    static std::int64_t Dollars() { return CurrencyManager::GetAmount(CurrencyType::Dollar); }
};

// The order screen announces what the depots took, not what was ordered.
TEST_F(Orders, FuelIsSharedAsFarAsTheDepotsHaveRoomAndWhatTheyTookIsAnnounced) {
    // First case: 900 over three depots is 300 each. The second has room for only 100, so the 200
    // left over are split again: 0 + 400, 900 + 100 and 500 + 400. In the third case the overfull
    // depot comes down to 1000 and its 50 go to the other, 450 + 450 + 50 = 950, which is still
    // 900 taken in all.
    const struct {
        Amounts before, after;
        int announced;
    } cases[] = {
        {{0, 900, 500}, {400, 1000, 900}, 900},
        {{900, 900}, {1000, 1000}, 200},
        {{0, 1050}, {950, 1000}, 900},
        {{1050}, {1000}, 0},
        {{}, {}, 0},
    };
    auto& depots = SimulationEngineData::Instance().EngineFuelDepots;
    for (const auto& [before, after, announced] : cases) {
        depots.Clear();
        // Each knows its capacity before it joins the airport, as a built one does.
        for (const float fuel : before) {
            const auto depot = Make<EngineFuelDepot>();
            Fill(depot->CurrentFuel(), fuel);
            depots.Add(depot);
        }
        ASSERT_TRUE(PlayerOrderData::CreateFuelOrder(900, In(60), 1));
        // Delivers at once although the order is due only in a minute, so no time has to be played
        // for each case.
        PlayerOrderData::DeliverFuelOrder(GameDate::Now(), true);
        Amounts delivered;
        for (const auto& depot : depots) delivered.push_back(depot->CurrentFuel().Value());
        EXPECT_EQ(delivered, after);
        EXPECT_EQ(Preferences::GetInt(VelkorPlayerPrefs::FuelOrderKey), announced);
        EXPECT_TRUE(PlayerOrderData::FuelIsNullEmpty());
    }
}

TEST_F(Orders, AnOrderIsPaidOnceOutlastsARestartAndArrivesOnTime) {
    const std::int64_t dollars = Dollars(), due = In(60);
    // Costs one dollar more than there is, so it is refused. The errors it leaves are cleared, so
    // that the count further down covers the second order alone.
    EXPECT_FALSE(PlayerOrderData::CreateGarbageCleanOrder(100, due, dollars + 1));
    TakeErrors();
    EXPECT_TRUE(PlayerOrderData::CreateGarbageCleanOrder(100, due, 200));
    EXPECT_FALSE(PlayerOrderData::CreateGarbageCleanOrder(100, due, 200));
    EXPECT_EQ(TakeErrors().size(), 1U);

    // Everything checked from here on comes from the save. The buildings are added after the
    // restart for the same reason: those of the running game would be gone.
    Reboot();
    EXPECT_EQ(Dollars(), dollars - 200);
    EXPECT_EQ(PlayerOrderData::CurrentGarbageCleanOrder().Value()->ReactiveDeliveryTime.Value(), due);
    auto& buildings = SimulationEngineData::Instance().EngineCabinCleaningBuildings;
    for (const float garbage : {100.0F, 300.0F}) {
        buildings.Add(Make<EngineCabinCleaningBuilding>());
        Fill(buildings.Items().back()->CurrentStock(), garbage);
    }
    // The order is due after 60 seconds: at 30 it must still be pending, and at 62 it must have
    // come.
    RunFor(TimeSpan::FromSeconds(30), 0.25);
    EXPECT_FALSE(PlayerOrderData::GarbageCleanIsNullEmpty());
    RunFor(TimeSpan::FromSeconds(32), 0.25);
    // 100 units are taken from 400 in all, a quarter, and each building gives up the same share:
    // 100 loses 25 and 300 loses 75.
    EXPECT_EQ(buildings[0]->CurrentStock().Value(), 75);
    EXPECT_EQ(buildings[1]->CurrentStock().Value(), 225);

    // A second restart shows that the delivered order was removed from the save too, so it can't
    // come again.
    Reboot();
    EXPECT_TRUE(PlayerOrderData::GarbageCleanIsNullEmpty());
}

TEST_F(Orders, AStockThatChangesIsSavedWithinItsPeriod) {
    CateringBuildingRow row;
    row.UID = row.TemplateId = "kitchen";
    row.AirportId = 1;
    row.BuilderStatus = BuilderStatus::Active;
    // The row must be in the table under the same UID as the kitchen, since saving the stock
    // updates a row that exists.
    Saved<BuildableTables>().AddBuildable(row);
    const auto kitchen = Make<EngineCateringBuilding>();
    kitchen->SetUID(row.UID);
    Fill(kitchen->CurrentStock(), 0);
    SimulationEngineData::Instance().EngineCateringBuildings.Add(kitchen);

    kitchen->CurrentStock().Add(40);
    RunFor(TimeSpan::FromSeconds(31), 0.25);
    EXPECT_EQ(Saved<BuildableTables>().FetchBuildables<CateringBuildingRow>(false).back().CurrentMeals, 40);
    // The flag has to be cleared by the save, otherwise the same amount would be written again in
    // each period.
    EXPECT_FALSE(kitchen->CurrentStock().IsDirty().Value());
}

}  // namespace
}  // namespace paxhaven
