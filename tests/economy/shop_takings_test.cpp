// The three counts of a shop's money: what its coin pays into the wallet, what its accounts say of the day, and what
// the missions that follow the shops add. Each customer's spending waits in the till; the tap pays it with an extra of
// 35 cents a customer, rounded down, and the day's figures start again at midnight while the till does not.

#include "airport/buildables/terminal/shop.h"
#include "airport/building_test.h"
#include "app/content/game_data.h"
#include "economy/wallet/financial_operation_id.h"
#include "economy/wallet/micro_info.h"
#include "engine/core/time.h"
#include "progression/missions/mission_manager.h"
#include "save/tables/financial_operation_table.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pax_services.h"
#include "support/planned_airport.h"

namespace paxhaven {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kCoffee = 6;

class ShopTakings : public BuildingTest {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
        // The main line's Shopkeeper, and a mission of test content that adds what the taps collect.
        MissionManager::StartMission(Assets::Load<MissionData>("main_shop_sales"));
        WriteContent("t/test_shop_gains.asset.yaml",
                     "type: TapOnShopGainsMissionData\nid: test_shop_gains\n"
                     "titleKey: Missions/SecondaryShopGains/Title\n"
                     "descriptionKey: Missions/SecondaryShopGains/Description\nvariable: 1000000\n");
        const Ref<MissionData> gains = Assets::Load<MissionData>("test_shop_gains");
        GameData::Get().AllMissions.push_back(gains);
        MissionManager::StartMission(gains);
        _shop = Spawn<Shop>("coffee_kiosk", {-4, 0, 12});
        RunFrames(2);
    }

    static float Progress(std::string_view id) {
        for (const Ptr<Mission>& mission : MissionManager::GetActiveMissions())
            if (mission->Data().Id() == id) return mission->Progress().Value();
        ADD_FAILURE() << id << " is not in play";
        return -1;
    }
    /// What Finances counts under the shops' sales.
    static int Booked() {
        return Saved<FinancialOperationTable>().SumFinancialOperationValues(
            {ToString(FinancialOperationId::ShopSales)});
    }
    EngineShop& Till() const { return _shop->Twin(); }
    void Sell(int customers) const {
        for (int customer = 0; customer < customers; ++customer) Till().MakeInGamePurchase();
    }
    /// The game clock runs on to that time, as the player waits.
    static void RunTo(std::int64_t time) {
        for (int frame = 0; frame < 200'000 && GameDate::Now() < time; ++frame) RunFrames(1, Time::kMaximumDeltaTime);
        ASSERT_GE(GameDate::Now(), time);
    }

    Ref<Shop> _shop;
};

TEST_F(ShopTakings, ATappedCoinPaysTheTillWithItsExtraAndTheDaysSalesAndTheMissionsAgree) {
    // The Shopkeeper counts what the customers spend, as they buy; its text says so.
    EXPECT_EQ(Assets::Load<MissionData>("main_shop_sales")->Description(),
              "Sell 2,000 more dollars' worth in the shops.");
    Sell(20);
    // Sold, not yet paid: the till holds it, the shop missions count it, the wallet and the day's sales wait.
    EXPECT_EQ(Till().UncollectedEarnings.Value(), 20 * kCoffee);
    EXPECT_EQ(Till().DailyCustomers.Value(), 20);
    EXPECT_EQ(Till().DailyCashEarned.Value(), 0);
    EXPECT_EQ(Spent(), 0);
    EXPECT_EQ(Progress("main_shop_sales"), 20 * kCoffee);
    EXPECT_FALSE(_shop->ReadyToCollectGains()) << "the coin shows once the shop's cooldown is over";

    RunTo(GameDate::Now() + 2 * kHour);
    ASSERT_TRUE(_shop->ReadyToCollectGains());
    _shop->CollectAccumulatedGains();
    constexpr std::int64_t kPaid = 20 * kCoffee + 7;
    EXPECT_EQ(Spent(), -kPaid);
    EXPECT_EQ(Booked(), kPaid);
    EXPECT_EQ(Till().DailyCashEarned.Value(), kPaid);
    EXPECT_EQ(Till().UncollectedEarnings.Value(), 0);
    EXPECT_EQ(Progress("main_shop_sales"), 20 * kCoffee) << "the tap's extra is no sale";
    EXPECT_EQ(Progress("test_shop_gains"), kPaid);
    EXPECT_FALSE(_shop->ReadyToCollectGains());

    // A second tap before anyone buys again pays nothing, and shows no coin to tap.
    _shop->CollectAccumulatedGains();
    EXPECT_EQ(Spent(), -kPaid);
}

// The save keeps the day's customers and the till, not what the taps paid: after a restart the day's takings are
// still what the day's accounts booked for the shop, the taps' extras with them, and the till still waits.
TEST_F(ShopTakings, TheDaysTakingsOutlastARestartAsTheAccountsBookedThem) {
    for (const int customers : {20, 10}) {
        Sell(customers);
        RunTo(GameDate::Now() + 2 * kHour);
        ASSERT_TRUE(_shop->ReadyToCollectGains());
        _shop->CollectAccumulatedGains();
    }
    Sell(3);
    ASSERT_EQ(Booked(), 30 * kCoffee + 7 + 3);
    ASSERT_EQ(Till().DailyCashEarned.Value(), Booked());

    Reboot();
    _shop = Find<Shop>("coffee_kiosk");
    EXPECT_EQ(Till().DailyCashEarned.Value(), Booked());
    EXPECT_EQ(Till().DailyCustomers.Value(), 33);
    EXPECT_EQ(Till().UncollectedEarnings.Value(), 3 * kCoffee);
}

// Customers of the evening whose money waits in the till over midnight are yesterday's customers; the tap after
// midnight pays them today, so that the day's sales hold more than today's customers times their spending.
TEST_F(ShopTakings, ATillCollectedAfterMidnightIsPaidInTodayForYesterdaysCustomers) {
    const std::int64_t evening = GameDate::Now() / kDay * kDay + 23 * kHour;
    RunTo(evening);
    Sell(6);
    RunTo(evening + 2 * kHour);
    ASSERT_TRUE(_shop->ReadyToCollectGains());
    EXPECT_EQ(Till().DailyCustomers.Value(), 0) << "a new day has begun";
    EXPECT_EQ(Till().UncollectedEarnings.Value(), 6 * kCoffee) << "the till kept its takings";
    Sell(4);

    _shop->CollectAccumulatedGains();
    constexpr std::int64_t kPaid = 10 * kCoffee + 3;
    EXPECT_EQ(Booked(), kPaid);
    EXPECT_EQ(Till().DailyCashEarned.Value(), kPaid);
    EXPECT_EQ(Till().DailyCustomers.Value(), 4);
    EXPECT_EQ(Progress("main_shop_sales"), 10 * kCoffee);
}

// At the end of the day the shops pay their rent, and the amounts that float under the money say what was paid, each
// dollar once: the rent is no sale of the day.
TEST_F(ShopTakings, TheNoticesOfADaysEndAddUpToTheRentThatItPaid) {
    Spawn<Shop>("newsstand", {0, 0, 14});
    RunTo(GameDate::Now() / kDay * kDay + 23 * kHour);
    std::int64_t shown = 0;
    const Subscription listening = MicroInfoManager::OnFinancialOperation().Subscribe(
        [&](const CurrencyMicroInfo& notice) { shown += notice.Amount; });
    const std::int64_t spent = Spent();

    RunTo(GameDate::Now() + 2 * kHour);
    EXPECT_EQ(spent - Spent(), 300 + 200) << "the coffee bar's rent and the newsstand's";
    EXPECT_EQ(shown, spent - Spent());
}

// What the shop sells in skipped time is paid at once, without a coin: the day's sales, its customers and the shop
// missions take it in as the skip ends, the till keeps only what was sold before it.
TEST_F(ShopTakings, WhatASkipSellsIsPaidAtOnceAndCountedOnceEverywhere) {
    PlannedAirport::AddServices();
    RunFrames(2);
    PlannedAirport::Plan(*SimulationEngineData::Instance().EngineRamps[0], 2, GameDate::Now() + kHour);
    Sell(3);
    const std::int64_t booked = Booked();
    GameEngine::SkipTime(6 * kHour);
    for (int frame = 0; frame < 20'000 && (LightSimulation::SimulationIsRunning().Value() ||
                                           GameEngine::TimeManager().SkippingTime.Value());
         ++frame)
        RunFrames(1, 0.25);
    RunFrames(2);

    const std::int64_t sold = Till().DailyCustomers.Value() - 3;
    ASSERT_GT(sold, 0) << "passengers bought at the coffee bar during the skip";
    EXPECT_EQ(Booked() - booked, sold * kCoffee);
    EXPECT_EQ(Till().DailyCashEarned.Value(), sold * kCoffee);
    EXPECT_EQ(Till().UncollectedEarnings.Value(), 3 * kCoffee);
    EXPECT_EQ(Progress("main_shop_sales"), (sold + 3) * kCoffee);
}

}  // namespace
}  // namespace paxhaven
