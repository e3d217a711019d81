/*
 * Checks the simulation side of airport equipment: upgrades, queues, wear, fuel, shops, daily
 * costs and service flows. Most tests describe a building in YAML and let the fixture load, name
 * and register it, so that engine-wide calls reach it too; simpler ones make the object directly.
 * Time matters throughout: tests set the game date or pass a time in, and compare the wallet or
 * the building's state before and after.
 */
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/startup/game_initialization_status.h"
#include "economy/economy_test.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/scene/behaviour.h"
#include "save/rows/buildable_rows.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_baggage_carousel.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_pax_services.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/upgrades/service_flow.h"
#include "simulation/vehicles/engine_luggage_cart.h"

namespace paxhaven {
namespace {

// The field has the base type, and the type key in the YAML names the class that is created, so
// one holder serves all the buildings here.
class TwinHolder final : public Behaviour {
    REFLECTED(TwinHolder, Behaviour);

public:
    Ptr<EngineEquipment> twin;
};
REFLECT(TwinHolder, twin);

// A desk with three speed levels, of which the first is free and the third costs more than the
// tests can pay. The extra daily costs add up over the levels: 120 at first, 150 with the second
// and 220 with all three. It has room for two in the queue, three action points and two exits.
constexpr char kDesk[] = R"(
      type: EngineSecurityGate
      engineBuildableInfo:
        type: EquipmentInfo
        baseDailyCost: 120
        speedModifierWithLuggage: 0.5
        speedInfo:
          id: speed
          upgradeLevels:
            - { speedInMin: 2 }
            - { speedInMin: 4, additionalDailyCost: 30, purchasePrice: { currency: Dollar, value: 1000 } }
            - { speedInMin: 6, additionalDailyCost: 70, purchasePrice: { currency: Dollar, value: 900000 } }
      queueInfo: { queueCapacity: 2, distanceMaxToWaitingPoint: 3 }
      waitingPoints: [{ point: $self }]
      actionPoints: [{ point: $self }, { point: $self }, { point: $self }]
      exitPoints: [{ point: $self }, { point: $self }])";

constexpr char kFuelDepot[] = R"(
      type: EngineFuelDepot
      engineBuildableInfo: { type: EngineFuelDepotInfo, capacityInfo: { upgradeLevels: [{ capacity: 100 }] } })";

class Equipment : public EconomyTest {
protected:
    /// A registered twin with these fields, as a prefab would give them.
    template <class Twin>
    Ptr<Twin> Build(std::string_view fields) {
        // The counter gives each building its own asset name, which also becomes its UID, so
        // several can be built in one test.
        const std::string name = fmt::format("twin{}", ++_count);
        // The fields are pasted right after "twin:". A block must therefore start with a line
        // break and be indented deeper than that key, and a one-line mapping must start with a
        // space.
        WriteContent(name + ".prefab.yaml", fmt::format("components:\n  TwinHolder:\n    twin:{}\n", fields));
        const Ptr<EngineEquipment> twin = Instantiate(Assets::Load<TwinHolder>(name))->twin;
        twin->SetUID(name);
        // Gives the building its first levels before it is registered and used. The levels date
        // from the current game time, so a test that needs the building time reads the clock
        // around this call.
        twin->InitializeUpgrades();
        SimulationEngine::Data().AddNewEngineBuildable(twin);
        return twin.As<Twin>();
    }

private:
    int _count = 0;
};

TEST_F(Equipment, AnUpgradeHoldsFromItsPurchaseOnAndSurvivesARestore) {
    const auto desk = Build<EngineDesk>(kDesk);
    const std::int64_t built = GameDate::Now();
    const std::int64_t dollars = Dollars();
    // Sets the purchase apart from the building time, so that the two levels have different start
    // times.
    GameDate::Current().Set(built + 100);
    EngineEquipmentSpeed& speed = *desk->EngineEquipmentPAXSpeed();

    EXPECT_TRUE(speed.TryUpgrade(FinancialOperationCategory::Default));
    EXPECT_FALSE(speed.TryUpgrade(FinancialOperationCategory::Default)) << "too dear";
    EXPECT_EQ(Dollars(), dollars - 1000);
    // The new level counts from the very second of its purchase: 2 at 99 s after building, 4 at
    // 100 s.
    EXPECT_EQ(std::pair(desk->PAXSpeed(built + 99), desk->PAXSpeed(built + 100)), std::pair(2.0F, 4.0F));
    EXPECT_EQ(std::pair(desk->DailyCost(), desk->MaximumDailyCost()), std::pair(150, 220));
    EXPECT_EQ(speed.GetRefundValue(), 1000);

    EquipmentRow row;
    row.Upgrades = speed.Save();
    // Starts the upgrades over, so that the second level found afterwards can come only from the
    // saved rows.
    desk->InitializeUpgrades();
    desk->RestoreUpgrades(row);
    // The first level keeps the building time as its start, and the second the time of its
    // purchase.
    EXPECT_EQ(desk->EngineEquipmentPAXSpeed()->UpgradeTimes(), (std::vector{built, built + 100}));
    desk->RestoreUpgrades({});
    EXPECT_EQ(desk->PAXSpeed(built), 2) << "without rows it has its first level";
}

TEST_F(Equipment, ASpeedAskedBeforeTheBuildingExistedIsItsFirstLevelAndLogged) {
    const auto desk = Build<EngineDesk>(kDesk);
    const std::int64_t built = GameDate::Now();
    EXPECT_EQ(desk->PAXSpeed(built - 1), 2);
    // Taking the errors also clears them, so the empty list below shows that asking for the exact
    // building time is not logged.
    EXPECT_EQ(TakeErrors(), std::vector{fmt::format("Attempting to check engine speed in the past! Buildable {}, "
                                                    "time is {}",
                                                    desk->UID(), built - 1)});
    EXPECT_EQ(desk->PAXSpeed(built), 2);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

TEST_F(Equipment, AQueueHoldsPassengersBackAndHandsOutFreePlaces) {
    const auto desk = Build<EngineDesk>(kDesk);
    QueueingPassenger first, second{.HasLuggage = true}, third;
    desk->AssignPassengerToBestWaitingPoint(first);
    // With one of two places taken, a newcomer may walk on; the second assignment fills the queue
    // and the same question gets the opposite answer.
    EXPECT_FALSE(desk->WaitingPassengerShouldStop(third, 2));
    desk->AssignPassengerToBestWaitingPoint(second);
    EXPECT_TRUE(desk->WaitingPassengerShouldStop(third, 2));
    // Once the lines are full, those kept out stand a metre apart, in the order in which they chose the desk; those
    // in a line do not count.
    QueueingPassenger keptOut, alsoKeptOut;
    for (QueueingPassenger* passenger : {&first, &keptOut, &alsoKeptOut, &third}) desk->AddCurrentPassenger(*passenger);
    // The stopping distance is the 3 of the queue info plus one for each person kept out earlier.
    // For the first it is 3, so 3.5 is still far enough to walk on; for the second it is 4, so 3.5
    // means stop; for the third it is 5, so 4.9 means stop and exactly 5 does not.
    EXPECT_EQ(
        std::tuple(desk->WaitingPassengerShouldStop(keptOut, 3.5F), desk->WaitingPassengerShouldStop(alsoKeptOut, 3.5F),
                   desk->WaitingPassengerShouldStop(third, 4.9F), desk->WaitingPassengerShouldStop(third, 5)),
        std::tuple(false, true, true, false));
    for (QueueingPassenger* passenger : {&first, &keptOut, &alsoKeptOut, &third})
        desk->RemoveCurrentPassenger(*passenger);
    // The second passenger is held up by the first one ahead, and may move as soon as that place
    // is given up.
    EXPECT_TRUE(desk->PassengerInWaitingPointMustStop(second, 1.3F, 0.4F));
    desk->RemovePassengerFromWaitingPoint(first);
    EXPECT_FALSE(desk->PassengerInWaitingPointMustStop(second, 1.3F, 0.4F));

    // With the first action point taken, the next free one is handed out.
    desk->ActionPoints()[0].IsOccupied = true;
    EXPECT_EQ(&desk->GetBestActionPoint(*second.CurrentWaitingPoint), &desk->ActionPoints()[1]);
    EXPECT_EQ(desk->GetBestExitPoint(desk->ActionPoints()[1]), &desk->ExitPoints()[0]);
    EXPECT_EQ(desk->GetBestExitPoint(desk->ActionPoints()[2]), &desk->ExitPoints()[1]);
    // A speed of 2 a minute gives 60 / 2 = 30 seconds. The luggage modifier of 0.5 adds half of
    // that again, which makes 45.
    EXPECT_EQ(desk->TimeAtActionPoint(GameDate::Now(), &first), 30);
    EXPECT_EQ(desk->TimeAtActionPoint(GameDate::Now(), &second), 45);
}

TEST_F(Equipment, ResistanceAbsorbsWearUntilItIsUsedUp) {
    const auto taxiway = Build<EngineTaxiway>(R"(
      type: EngineTaxiway
      engineBuildableInfo:
        type: TaxiwayInfo
        canWearOut: true
        wearResistance: 1
        wearByType: [{ _type: short_haul_wear, wearIncrease: 4 }]
        asphaltInfo: { upgradeLevels: [{ resistanceBonus: 1 }] }
        wearReductionInfo: { upgradeLevels: [{ reductionPercentage: 0.25 }] })");
    // Fills the resistance to its maximum, which is 1 from the taxiway itself and 1 from the
    // asphalt level, so 2.
    taxiway->RepairAndMaxWearResistance();
    std::string saved;
    const Subscription wear = taxiway->OnSaveWear().Subscribe([&] { saved += "wear "; });
    const Subscription resistance = taxiway->OnSaveWearResistance().Subscribe([&] { saved += "resistance "; });

    // The first two wears each use up one point of resistance and leave no wear. The third finds
    // none left and counts 4 less 25 percent, so 3 percent. Each kind of save is announced once
    // for the whole batch, resistance first.
    taxiway->IncreaseWearIfNeeded(std::vector(3, Assets::Load<WearType>("short_haul_wear")), true);
    EXPECT_EQ(taxiway->CurrentWearResistance(), 0);
    EXPECT_FLOAT_EQ(taxiway->WearPercentage().Value(), 0.03F);
    EXPECT_EQ(saved, "resistance wear ");
    EXPECT_THROW(Build<EngineDesk>(kDesk)->SetWearPercentage(0, false), InvalidOperationError);
}

TEST_F(Equipment, ARampUnlinksOneDeskAtATime) {
    const auto ramp = Make<EngineRamp>();
    const auto first = Make<EngineBoardingDesk>(), second = Make<EngineBoardingDesk>();
    ramp->InitEngineBoardingDesks({first, second});
    // The desk is now listed twice: first, second, first. Removal takes out the earliest entry
    // alone, which leaves second, first.
    ramp->AddBoardingDesk(first);
    ramp->RemoveBoardingDesk(first);
    EXPECT_EQ(ramp->BoardingDesks(), (std::vector{second, first}));
    // Removing a desk that is not linked changes nothing.
    ramp->RemoveBoardingDesk(Make<EngineBoardingDesk>());
    EXPECT_EQ(ramp->BoardingDesks().size(), 2U);
}

TEST_F(Equipment, ACarouselResetKeepsItsCart) {
    const auto carousel = Make<EngineBaggageCarousel>();
    const Ptr<IEngineVehicle> cart = Make<EngineLuggageCart>();
    // Gives the carousel a cart, a stock and a next time, so that the reset has something to clear
    // and something to keep.
    carousel->StartLoading(nullptr, cart);
    carousel->AddBagsInStock(3);
    carousel->NextTimeItIsAvailable = 500;
    carousel->Reset();
    EXPECT_EQ(carousel->LuggageCart(), cart) << "it lets go of the carousel itself";
    EXPECT_EQ(std::pair(carousel->AvailableBagsInStock().Value(), carousel->NextTimeItIsAvailable),
              (std::pair<int, std::int64_t>(0, 0)));
}

TEST_F(Equipment, FullerDepotsMakeUpForThoseThatRunDry) {
    const auto station =
        Build<EngineFuelStation>(" { type: EngineFuelStation, engineBuildableInfo: { type: ServiceEquipmentInfo } }");
    std::vector<Ptr<EngineFuelDepot>> depots;
    for (const float fuel : {100.0F, 10.0F, 50.0F}) {
        depots.push_back(Build<EngineFuelDepot>(kFuelDepot));
        depots.back()->CurrentFuel().Set(fuel);
        depots.back()->AddFuelStationIfPossible(*station);
    }
    station->InitFuelDepots();

    // Equal shares would be 30 each, but the second depot holds just 10. The other two cover the
    // missing 20 with 10 more each, so they go from 100 to 60 and from 50 to 10.
    EXPECT_EQ(station->RemoveFromCapacity(90), 90);
    EXPECT_EQ(std::pair(depots[0]->CurrentFuel().Value(), depots[2]->CurrentFuel().Value()), std::pair(60.0F, 10.0F));
    // Only 60 and 10 are left, so the station hands out 70 of the 90 and returns what it really
    // got.
    EXPECT_EQ(station->RemoveFromCapacity(90), 70);
    // A negative take is a delivery. The depot is empty by now and holds 100, so 100 of the 150 go
    // in and the result keeps the negative sign.
    EXPECT_EQ(depots[0]->CurrentFuel().Take(-150), -100) << "a delivery stops at the capacity";
}

TEST_F(Equipment, AStockThatFillsUpMustBeSaved) {
    Stock& stock = Build<EngineFuelDepot>(kFuelDepot)->CurrentFuel();
    stock.Set(90);
    // Would make 120, but stops at the capacity of 100. The stock is still marked for saving, as
    // its value has changed.
    stock.Add(30);
    EXPECT_EQ(std::pair(stock.Value(), stock.IsDirty().Value()), std::pair(100.0F, true));
    stock.SetClean();
    // The stock is already full, so nothing changes and it stays clean.
    stock.Add(5);
    EXPECT_FALSE(stock.IsDirty().Value());
    stock.Reduce(30);
    EXPECT_EQ(std::pair(stock.Value(), stock.IsDirty().Value()), std::pair(70.0F, true)) << "as a clean-up leaves it";
}

TEST_F(Equipment, AResetEmptiesAServiceAndANewCatchUpForgetsTheLastOnesPurchases) {
    const auto service = Build<EnginePAXService>(
        " { type: EnginePAXService, engineBuildableInfo: { type: PAXServiceInfo, paxLimit: 1 } }");
    const auto shop = Build<EngineShop>(" { type: EngineShop, engineBuildableInfo: { type: ShopInfo } }");
    // Fills the service to its limit of 1, so that it has room again only if the reset empties it.
    service->PassengerCount = 1;
    shop->MakeSimulationPurchase(0);
    SimulationEngine::ResetEquipments();
    EXPECT_TRUE(service->IsNotFull());
    shop->SetupForSimulation();
    // Neither the reset nor the setup clears the purchases; the start of a new catch-up does.
    EXPECT_EQ(shop->SimulationShopPurchasesCount.size(), 1U) << "kept through the stretches of one catch-up";
    SimulationEngine::StartCatchUp();
    EXPECT_TRUE(shop->SimulationShopPurchasesCount.empty());
}

TEST_F(Equipment, TheEveningOfAReplayedDayStartsTheShopsNextDayWithTheSalesAlreadyReplayedForIt) {
    const auto shop = Build<EngineShop>(R"(
      type: EngineShop
      engineBuildableInfo:
        type: ShopInfo
        baseDailyCost: 50
        tilesCount: 2
        incomeByPax: { currency: Dollar, value: 15, id: ShopSales })");
    constexpr std::int64_t kDayOne = 86'400;
    using DayFigures = std::pair<std::int64_t, std::int64_t>;
    // One sale on day 0 and three on day 1, so that the figures show which day was picked.
    shop->MakeSimulationPurchase(0);
    for (int sale = 0; sale < 3; ++sale) shop->MakeSimulationPurchase(kDayOne);
    // Read after the sales, so that the difference below holds just what the evening itself pays.
    const std::int64_t dollars = Dollars();

    // The last minute of day 0 sets the figures for day 1: three customers at 15 dollars each, so
    // 45.
    SimulationEngine::PayEquipmentsDailyCostsAndGetRentEarnings(kDayOne - 60, false);
    EXPECT_EQ(std::pair(shop->DailyCustomers.Value(), shop->DailyCashEarned.Value()), DayFigures(3, 45));
    EXPECT_EQ(Dollars() - dollars, 200) << "the rent of two tiles";

    // The evening of day 1 moves on to day 2, and the figures of day 1 must not linger.
    SimulationEngine::PayEquipmentsDailyCostsAndGetRentEarnings(2 * kDayOne - 60, false);
    EXPECT_EQ(std::pair(shop->DailyCustomers.Value(), shop->DailyCashEarned.Value()), DayFigures(0, 0))
        << "no sale is known yet for the day after";
}

TEST_F(Equipment, TheRunningClockPaysEachDayOnceEvenWhenAFrameStepsOverTheLastMinute) {
    Instantiate(Assets::Load<SceneObject>("simulation/game_engine"));
    GameInitializationStatus::GameReady().SetValue(true);
    // Daily costs are not charged at the first levels, so the player is given enough experience to
    // pay them.
    PlayerLevelManager::Instance()->SetExperience(1'000'000, false);
    RunFrames(2);
    TakeErrors();  // Nobody is logged in, so the backend refuses the new level.
    const auto desk = Build<EngineDesk>(kDesk);
    const std::int64_t dollars = Dollars();
    // Returns the total paid since the start of the test, not the payment of one day, so an
    // unchanged figure means that nothing was paid.
    const auto paidAfterTheEveningOf = [&](int day) {
        // 86,330 s into the day is 70 s before midnight. At speed 1000 a frame covers 250 game
        // seconds, so the first one ends 180 s into the next day, past the whole last minute.
        GameDate::Current().Set(GameDate::Current().GameStartOriginalDate().Date().AddDays(day).ToUnixSeconds() +
                                86'330);
        RunFrames(3, 0.25);
        return dollars - Dollars();
    };
    GameEngine::UpdateGameSpeed(1000);

    EXPECT_EQ(paidAfterTheEveningOf(0), 120);
    desk->Closed.SetValue(true);
    // The clock stands a few minutes into day 1, so the closing falls early on day 3. The evening
    // of day 3 is still paid, which makes 2 x 120 = 240, and the evening of day 4 is not.
    desk->ClosedToggleDate = GameDate::Now() + 2 * 86'400;
    EXPECT_EQ(paidAfterTheEveningOf(3), 240) << "the days jumped over are not paid, and the day of closing is";
    EXPECT_EQ(paidAfterTheEveningOf(4), 240);
}

// A building's flow is a rate, or the fixed time that any volume takes; a flow of neither kind is refused.
TEST_F(Equipment, AServiceFlowIsARateOrAFixedTimeAndNothingElse) {
    const struct {
        std::string_view type;
        float rate;
        std::int64_t seconds;
    } cases[] = {{"UnitPerSeconds", 8, 12}, {"FixedTimeInSeconds", 12.5F, 8}, {"2", 0, 0}};
    for (const auto& [type, rate, seconds] : cases) {
        SCOPED_TRACE(type);
        // The type is part of the name, so each case loads its own asset.
        const std::string name = fmt::format("test/flow_{}", type);
        WriteContent(
            name + ".asset.yaml",
            fmt::format("{{ type: FlowUpgradeInfo, id: flow, _type: {}, upgradeLevels: [{{ flow: 8 }}] }}", type));
        ServiceFlow flow(Make<EngineServiceFlow>(Assets::Load<FlowUpgradeInfo>(name), ""));
        // The rate of a fixed-time flow depends on the volume, so this must be set before the rate
        // is asked for.
        flow.SetVolume(100);
        if (rate == 0) {
            EXPECT_THROW(flow.GetFlowRate(), std::out_of_range);
            EXPECT_THROW(flow.GetTimeFromVolume(100), std::out_of_range);
            continue;
        }
        EXPECT_EQ(flow.GetFlowRate(), rate);
        EXPECT_EQ(flow.GetTimeFromVolume(100), seconds);
    }
}

}  // namespace
}  // namespace paxhaven
