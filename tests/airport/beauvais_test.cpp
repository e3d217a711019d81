#include "airlines/flights/commercial_flight.h"
#include "airport/aircraft/aircraft.h"
#include "airport/apron/apron_constructor.h"
#include "airport/apron_test.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/airside/ramp_hooks.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/builder/builder_area.h"
#include "airport/builder/catalog/builder_content_manager.h"
#include "airport/passengers/luggage_manager.h"
#include "airport/vehicles/vehicle_kinds.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "app/startup/scene_controllers.h"
#include "economy/wallet/player_level_manager.h"
#include "liveops/airports/airports_holder.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/aircraft/general_aviation_engine_aircraft.h"
#include "simulation/apron/taxiway_override.h"
#include "simulation/apron/taxiway_traffic_computer.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/runway/runway_reservation_manager.h"
#include "support/planned_airport.h"

namespace paxhaven {
namespace {

/// A new game that goes to Beauvais as the hub takes the player there.
class Beauvais : public ApronTest {
protected:
    // Five hours into the day, a flight planned four hours ago on the first ramp, which stands on the ramps' lane:
    // by now it has left. Empty if the ramp is off the lane.
    Ptr<CommercialFlight> PlanADepartureFromTheLane() {
        PlannedAirport::AddGate(-20);
        RunFrames(5);
        GameDate::Current().Set(GameDate::Now() + 5 * 3600);
        EngineRamp& ramp = *SimulationEngine::Data().EngineRamps[0];
        if (!ramp.IsOnTaxilane()) return {};
        PlannedAirport::Plan(ramp, 1, GameDate::Now() - 4 * 3600, {}, {});
        return SimulationEngine::FlightList()[0].As<CommercialFlight>();
    }

    void SetUp() override {
        ApronTest::SetUp();
        const Ref<AirportData> beauvais = GameData::GetAirport("beauvais_airport");
        ASSERT_TRUE(beauvais);
        AirportsHolder::Instance()->UnlockAirport(beauvais->DatabaseId(), "hub");
        GameMaster::Instance()->Reload(beauvais);
        const auto arrived = [&] {
            return GameInitializationStatus::GameReady().Value() && Airport::Loaded() == beauvais;
        };
        for (int frame = 0; frame < 4000 && !arrived(); ++frame) RunFrames();
        ASSERT_TRUE(arrived());
        CurrencyManager::SetAmount(CurrencyType::Dollar, kFortune);
    }

    static const BeauvaisRunwayConnectors& Connectors() { return *FindObjectOfType<BeauvaisRunwayConnectors>(); }
    static void Unlock(const std::string& id) { TaxiwayExpansionPurchase::Unlock(Expansion(id)); }
    static void UpgradeRunway(int level) {
        Manager().All<Runway>()[0]->Twin().HaulTypeCompatibility()->ForceUpgrade(level);
        // The works' hour is replayed from the next frame on.
        RunFrames(1);
        for (int frame = 0; frame < 600 && GameEngine::TimeManager().SkippingTime.Value(); ++frame) RunFrames(1);
    }
};

TEST_F(Beauvais, IsTheAirportOfSaveIdZeroAndOutlivesARestart) {
    EXPECT_EQ(Airport::Current()->DatabaseId(), 0);
    EXPECT_EQ(GameData::GetAirport("faro_airport")->DatabaseId(), 1);
    EXPECT_TRUE(AirportsHolder::Instance()->IsAirportUnlocked("beauvais_airport"));
    Reboot();
    EXPECT_EQ(Airport::Current()->Id(), "beauvais_airport");
    EXPECT_EQ(Manager().All<Runway>()[0]->BuildableId(), "long_haul_runway");
}

// The airport's own tug waits on the paved tarmac, clear of the depot, not out on the snow where light aircraft stand.
TEST_F(Beauvais, TheIdleTugWaitsOnTheTarmacBesideTheDepot) {
    const Ref<PushbackTruck>& tug = AirportSceneController::Instance()->DefaultPushbackTruck();
    ASSERT_TRUE(tug);
    Wait(60);
    const Vector3 at = tug->GetTransform().Position();
    // The tug's ground, seen from above, with a metre to spare.
    const Rect ground{at.x - 3, at.z - 5, 6, 10};
    const Ref<BuilderArea> tarmac = BuilderArea::Find("TarmacArea");
    ASSERT_TRUE(tarmac);
    EXPECT_TRUE(tarmac->HoldsOnOneFloor(ground)) << at.x << ", " << at.z;
    EXPECT_FALSE(BuilderArea::Find("GeneralAviationArea")->HoldsOnOneFloor(ground));
    ASSERT_EQ(Manager().All<VehicleDepot>().Count(), 1);
    const Vector3 depot = Manager().All<VehicleDepot>()[0]->GetTransform().Position();
    EXPECT_FALSE(ground.Overlaps({depot.x - 16, depot.z - 12, 32, 24}));
    EXPECT_LT(glm::distance(Vector2(at.x, at.z), Vector2(depot.x, depot.z)), 40);
}

TEST_F(Beauvais, ANewBoardingDeskIsOfferedAtARampWithoutOneBeforeAnotherRampsSecondGate) {
    PlayerLevelManager& levels = *PlayerLevelManager::Instance();
    levels.SetExperience(levels.Settings()->GetXpFromLevel(20), false);
    Spawn<Ramp>("ramp_medium_haul", {60, -5, -24});
    RunFrames(2);
    const Ref<Buildable> first = Take("boarding_desk_simple");
    ASSERT_TRUE(first);
    RunFrames(40, 0.25);
    Placer().TryToPlaceCurrentBuildable();
    Placer().CancelPlacingBuildable();
    ASSERT_TRUE(Manager().IsOwnedByPlayer(first));
    // The medium-haul ramp still has its second gate free, but the wide-body's far down the pier has no desk at all.
    const Ref<Ramp> wide = Spawn<Ramp>("ramp_long_haul", {-180, -5, -24});
    RunFrames(2);
    const Ref<Buildable> second = Take("boarding_desk_double");
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->GetTransform().Position().x, wide->GetCenterOfBuildableZone().x, 12);
    Placer().CancelPlacingBuildable();
}

// A medium-haul ramp takes the single desk at its first gate and the double one at its second; a long-haul ramp takes
// the double desk at both. Each desk snaps to its gate, and only there.
TEST_F(Beauvais, EachGateOfARampTakesTheKindOfDeskOfItsPlace) {
    PlayerLevelManager& levels = *PlayerLevelManager::Instance();
    levels.SetExperience(levels.Settings()->GetXpFromLevel(20), false);
    Spawn<Ramp>("ramp_medium_haul", {60, -5, -24});
    Spawn<Ramp>("ramp_long_haul", {-180, -5, -24});
    RunFrames(2);
    const struct {
        float gateX;
        const char* fits;
    } gates[] = {{70, "boarding_desk_simple"},
                 {50, "boarding_desk_double"},
                 {-170, "boarding_desk_double"},
                 {-190, "boarding_desk_double"}};
    for (const auto& gate : gates) {
        for (const char* desk : {"boarding_desk_simple", "boarding_desk_double"}) {
            const Ref<Buildable> held = Take(desk);
            ASSERT_TRUE(held) << desk;
            // The pier is long: the desk follows the finger for a while.
            for (int drag = 0; drag < 3; ++drag) DragTo(gate.gateX, 5);
            const bool fits = std::string_view(desk) == gate.fits;
            EXPECT_EQ(Placer().CanPlace().Value(), fits) << desk << " at " << gate.gateX;
            if (fits) EXPECT_NEAR(held->GetTransform().Position().x, gate.gateX, 1) << desk;
            Placer().CancelPlacingBuildable();
        }
    }
}

TEST_F(Beauvais, TheCatalogueListsTheRampOfEveryHaulThatItFliesLightAircraftToo) {
    RunFrames(2);
    for (const char* id : {"ramp_short_haul", "ramp_medium_haul", "ramp_long_haul", "ramp_general_aviation"})
        EXPECT_TRUE(BuilderContentManager::Instance()->Visible().Contains(Kind(id))) << id;
}

TEST_F(Beauvais, AircraftOfEveryHaulDriveToAndFromEveryRampAsTheApronGrows) {
    for (const float x : {60.F, 100.F, 140.F, 180.F}) Spawn("ramp_medium_haul", {x, -5, -24});
    for (const float x : {-180.F, -100.F}) Spawn("ramp_long_haul", {x, -5, -24});
    ASSERT_TRUE(Buy("ramp_general_aviation", 376, -32));
    Spawn("ramp_general_aviation", {260, -5, -28});
    ExpectAllServed(1);

    for (const char* id : {"beauvais_rapid_exit", "beauvais_rapid_exit_2", "beauvais_light_holding"}) Unlock(id);
    ExpectAllServed(1);
    UpgradeRunway(2);
    ExpectAllServed(2);
    UpgradeRunway(3);
    ExpectAllServed(3);

    Reboot();
    ExpectAllServed(3);
    EXPECT_EQ(ApronConstructor::Instance()->ActiveExpansions().size(), 6U);
    EXPECT_EQ(Taxiway::First()->GetGeneralAviationSnapPoints().size(), 4U);
}

// The scene's exits lie at x = -140 (the second rapid exit), 20 (the first), 300 (the default end) and 460 (long haul),
// and its entries at -340 (medium and long haul), -260 (the default) and -220 (light aircraft, once bought).
TEST_F(Beauvais, TheRunwayPicksItsWayOffByHaulDistanceAndWhatIsBought) {
    struct Case {
        HaulType haul;
        float rampZ;
        int level;
        float exitX;
    };
    const auto expectExits = [](std::initializer_list<Case> cases) {
        for (const Case& each : cases) {
            const float x = Connectors().GetClosestExit({0, -5, each.rampZ}, each.haul, each.level)->Position().x;
            EXPECT_EQ(x, each.exitX) << ToString(each.haul) << " " << each.rampZ << " " << each.level;
        }
    };
    using enum HaulType;
    expectExits({{GeneralAviation, -68, 1, 300}, {ShortHaul, -68, 1, 300}});
    Unlock("beauvais_rapid_exit");
    Unlock("beauvais_rapid_exit_2");
    // The runway lies at z = -148: within 120 of it, light aircraft take the second exit and airliners the first.
    expectExits({{GeneralAviation, -68, 1, -140},
                 {GeneralAviation, -29, 1, -140},
                 {GeneralAviation, -28, 1, 300},
                 {ShortHaul, -68, 1, 20},
                 {ShortHaul, -28, 1, 300},
                 {MediumHaul, -68, 2, 300},
                 {MediumHaul, -68, 3, 300},
                 {LongHaul, -68, 3, 460}});

    const auto enter = [](HaulType haul, Vector3 from) {
        return Connectors().GetClosestEnter(haul, from, 3)->Position().x;
    };
    const Vector3 lightRamp{300, -5, -28}, halfway{-240, -5, -68};
    EXPECT_EQ(enter(MediumHaul, lightRamp), -340);
    EXPECT_EQ(enter(LongHaul, lightRamp), -340);
    EXPECT_EQ(enter(ShortHaul, lightRamp), -260);
    EXPECT_EQ(enter(GeneralAviation, lightRamp), -260);
    Unlock("beauvais_light_holding");
    EXPECT_EQ(enter(GeneralAviation, lightRamp), -220);
    EXPECT_EQ(enter(GeneralAviation, halfway), -260);
    EXPECT_THROW(Connectors().GetClosestEnter(static_cast<HaulType>(4), lightRamp, 3), std::out_of_range);

    EXPECT_EQ(Connectors().GetEnteringPositionFromLanding(ShortHaul, 1).x, -260);
    EXPECT_EQ(Connectors().GetEnteringPositionFromLanding(ShortHaul, 2).x, -340);
    EXPECT_EQ(Connectors().GetExitingPositionToTakeOff(MediumHaul, 2).x, 300);
    EXPECT_EQ(Connectors().GetExitingPositionToTakeOff(MediumHaul, 3).x, 460);
}

TEST_F(Beauvais, EveryAirlinerRampStandsOnTheTaxilaneAndTheLightRampsTurnTheirWaysBySide) {
    const Ref<Ramp> medium = Spawn<Ramp>("ramp_medium_haul", {60, -5, -24});
    const Ref<Ramp> wide = Spawn<Ramp>("ramp_long_haul", {-100, -5, -24});
    medium->Activate();
    wide->Activate();
    for (const Ref<Ramp>& ramp : Manager().All<Ramp>()) EXPECT_TRUE(ramp->Twin().IsOnTaxilane()) << ramp->BuildableId();

    // The hook only ever turns a curve over, which mirrors it along its ramp. The scene's light ramps stand beside the
    // taxiway, unturned, and keep their ways; the others are turned, or stand further north, as the scene may one day.
    struct Case {
        Vector3 position;
        float yaw, twinZ;
        bool pushbackTurned, pathTurned;
    };
    const GeneralAviationRampOnPlace& hook = *Airport::Current()->GetApronConfig()->OnGeneralAviationRampPlaced;
    for (const Case& each : {Case{{300, -5, -28}, 0, -28, false, false}, Case{{460, -5, -28}, 180, -28, true, true},
                             Case{{460, -5, -28}, 90, -28, true, false}, Case{{460, -5, -28}, 270, 400, true, false},
                             Case{{460, -5, -28}, 180, 400, false, false}}) {
        const Ref<GeneralAviationRamp> ramp =
            Manager()
                .SpawnBuildable("ramp_general_aviation", each.position, {0, each.yaw, 0})
                .As<GeneralAviationRamp>();
        ramp->Twin().SetPosition({each.position.x, each.position.y, each.twinZ});
        hook.OnPlace(*ramp);
        const auto turned = [](const Ref<BezierCurve>& curve) { return curve->GetTransform().LocalScale().x < 0; };
        EXPECT_EQ(turned(ramp->Twin().PushbackCurve()), each.pushbackTurned) << each.yaw << " " << each.twinZ;
        EXPECT_EQ(turned(ramp->Twin().AircraftPathCurve()), each.pathTurned) << each.yaw << " " << each.twinZ;
    }
}

TEST_F(Beauvais, ALightRampPutDownAgainFitsItsWaysFromHowItWasBuilt) {
    // Turned round, the stand's ways are mirrored at the first placement; put down again in the same place they stay
    // so, and moved far north, where nothing needs turning, they are as built again.
    const GeneralAviationRampOnPlace& hook = *Airport::Current()->GetApronConfig()->OnGeneralAviationRampPlaced;
    const Ref<GeneralAviationRamp> ramp =
        Manager().SpawnBuildable("ramp_general_aviation", {460, -5, -28}, {0, 180, 0}).As<GeneralAviationRamp>();
    EngineGeneralAviationRamp& twin = ramp->Twin();
    const auto entry = [&] { return twin.EntryPoint()->LocalPosition(); };
    const auto turned = [](const Ref<BezierCurve>& curve) { return curve->GetTransform().LocalScale().x < 0; };
    const Vector3 built = entry();
    ASSERT_NE(built.x, 0);

    twin.SetPosition({460, -5, -28});
    hook.OnPlace(*ramp);
    const Vector3 fitted = entry();
    EXPECT_FLOAT_EQ(fitted.x, -built.x);
    for (int placement = 0; placement < 2; ++placement) {
        hook.OnPlace(*ramp);
        EXPECT_EQ(entry(), fitted) << placement;
        EXPECT_TRUE(turned(twin.PushbackCurve())) << placement;
    }

    twin.SetPosition({460, -5, 400});
    hook.OnPlace(*ramp);
    EXPECT_EQ(entry(), built);
    EXPECT_FALSE(turned(twin.PushbackCurve()));
    EXPECT_FALSE(turned(twin.AircraftPathCurve()));
}

TEST_F(Beauvais, TheDesksOfTheHallSendTheirBagsStraightBackAndAnyOtherAlongToTheWall) {
    const Ref<CheckinBaggageBehaviourOverride>& belts = Airport::Current()->CheckinBaggageBehaviour();
    ASSERT_TRUE(belts);
    const auto& desks = Manager().All<CheckInDesk>();
    ASSERT_FALSE(desks.IsEmpty());
    for (const Ref<CheckInDesk>& desk : desks) {
        const Vector3 place = desk->GetTransform().Position(), exit = place + Vector3(0.5F, 0.35F, -4.3F);
        EXPECT_EQ(belts->FindCheckinBaggageDestination(place, exit), Vector3(exit.x, exit.y, 38)) << place.x;
    }
    const Vector3 exit{245.5F, 0.35F, 41.7F};
    EXPECT_EQ(belts->FindCheckinBaggageDestination({246, 0, 46}, exit), Vector3(245.5F, 0.35F, 38));
    EXPECT_EQ(belts->FindCheckinBaggageDestination({245, 0, 46}, exit), Vector3(221, 0.35F, 41.7F));
    // Faro's bags end at their own desk's exit.
    const Ref<CheckinBaggageBehaviourOverride>& faro = GameData::GetAirport("faro_airport")->CheckinBaggageBehaviour();
    ASSERT_TRUE(faro);
    EXPECT_EQ(faro->FindCheckinBaggageDestination({246, 0, 46}, exit), exit);
}

// Arrivals wait at the lane's entry while a departure is on it, and departures wait for the arrivals on it, until the
// rapid exit gives the arrivals a way of their own.
TEST_F(Beauvais, TheRampsLaneCarriesOneWayAtATimeUntilTheRapidExitIsBought) {
    for (const float x : {-20.F, 60.F, 140.F}) PlannedAirport::AddGate(x);
    RunFrames(5);
    const auto& ramps = SimulationEngine::Data().EngineRamps;
    ASSERT_EQ(ramps.Count(), 4);
    for (int index = 0; index < ramps.Count(); ++index)
        PlannedAirport::Plan(*ramps[index], 2, GameDate::Now() + 600 + std::int64_t{index} * 900, {}, {});

    EngineTaxiway& taxiway = *EngineTaxiway::First();
    const auto allLeft = [] {
        return std::ranges::all_of(SimulationEngine::FlightList(), [](const Ptr<IFlight>& flight) {
            return !flight.Is<CommercialFlight>() || flight->RealTakeOffEndTime > 0;
        });
    };
    bool bothWays = false, heldADeparture = false;
    for (int frame = 0; frame < 12000 && !allLeft(); ++frame) {
        RunFrames(1, 1.0 / 3);
        bothWays = bothWays || (!taxiway.CanUseTaxilaneIn() && !taxiway.CanUseTaxilaneOut());
        if (heldADeparture || taxiway.CanUseTaxilaneOut()) continue;
        // An arrival is on the lane: no airliner may push back onto it, unless the rapid exit is there.
        const Ptr<IEngineAircraft> any = SimulationEngine::EngineAircraftList()[0];
        EXPECT_FALSE(taxiway.Rules().CanStartPushback(*any));
        taxiway.UnlockedExpansions.Add("BeauvaisRapidExit");
        EXPECT_TRUE(taxiway.Rules().CanStartPushback(*any));
        taxiway.UnlockedExpansions.Remove("BeauvaisRapidExit");
        heldADeparture = true;
    }
    EXPECT_TRUE(heldADeparture);
    EXPECT_FALSE(bothWays);
    EXPECT_TRUE(allLeft());
}

// A replay of the time away records who is on the ramps' lane beside the taxiway's traffic: a departure from its
// pushback until it leaves the lane, and nobody once the next stretch of the replay starts.
TEST_F(Beauvais, AReplayRecordsADepartureOnTheRampsLaneFromItsPushback) {
    const Ptr<CommercialFlight> flight = PlanADepartureFromTheLane();
    ASSERT_TRUE(flight);

    const std::int64_t now = GameDate::Now();
    GameEngine::Instance()->ResetAircraftList();
    SimulationEngine::ResetGlobalTrucks();
    SimulationEngine::ResetEquipments();
    TaxiwayTrafficComputer::Reset();
    RunwayReservationManager::Instance().ClearForSimulation(now);
    const auto aircraft = Make<CommercialEngineAircraft>(flight);
    ASSERT_FALSE(aircraft->RunSimulation(0, now)) << "it has left";

    const auto lane = [](std::int64_t time) {
        return std::pair(TaxiwayTrafficComputer::TaxilaneInAircraftCount().AircraftCount(time),
                         TaxiwayTrafficComputer::TaxilaneOutAircraftCount().AircraftCount(time));
    };
    EXPECT_EQ(lane(aircraft->TaxiwayOutStartTime - 1), std::pair(0, 0));
    EXPECT_EQ(lane(aircraft->TaxiwayOutStartTime), std::pair(0, 1));
    EXPECT_EQ(lane(aircraft->EndOfTakeOff), std::pair(0, 0)) << "off the lane before it takes off";
    EXPECT_EQ(TaxiwayTrafficComputer::GetTaxiwayTotalAircraftCount(aircraft->TaxiwayOutStartTime), 1)
        << "the lane is not counted as more of the taxiway";
    TaxiwayTrafficComputer::Reset();
    EXPECT_EQ(lane(aircraft->TaxiwayOutStartTime), std::pair(0, 0));
}

// A replay that ends while a departure is still on the ramps' lane leaves it on the lane's list; one that ends after
// it has left the lane, on its way to the runway, leaves the lane free for the arrivals.
TEST_F(Beauvais, AReplayLeavesADepartureOnTheRampsLaneOnlyWhileItIsThere) {
    const Ptr<CommercialFlight> flight = PlanADepartureFromTheLane();
    ASSERT_TRUE(flight);
    EngineTaxiway& taxiway = *EngineTaxiway::First();
    const auto replay = [&](std::int64_t now) {
        GameEngine::Instance()->ResetAircraftList();
        SimulationEngine::ResetGlobalTrucks();
        SimulationEngine::ResetEquipments();
        TaxiwayTrafficComputer::Reset();
        RunwayReservationManager::Instance().ClearForSimulation(now);
        flight->RealTakeOffEndTime = 0;
        const auto aircraft = Make<CommercialEngineAircraft>(flight);
        if (aircraft->RunSimulation(0, now)) SimulationEngine::AddAircraft(aircraft);
        return aircraft;
    };
    const auto whole = replay(GameDate::Now());
    std::int64_t offLane = whole->TaxiwayOutStartTime;
    while (TaxiwayTrafficComputer::TaxilaneOutAircraftCount().AircraftCount(offLane) > 0) ++offLane;
    const std::int64_t start = whole->TaxiwayOutStartTime, takeOff = whole->TakeOffStartTime;
    ASSERT_LT(offLane + 1, takeOff) << "the lane ends before the runway";

    const struct {
        std::int64_t now;
        bool onLane;
    } cases[] = {{start + 1, true}, {offLane + 1, false}};
    for (const auto& [now, onLane] : cases) {
        const auto aircraft = replay(now);
        ASSERT_TRUE(aircraft->OnTaxiwayOut()) << now - start;
        EXPECT_EQ(taxiway.IsOnTaxilaneOut(*aircraft), onLane) << now - start;
        EXPECT_EQ(aircraft->OnTaxilane, onLane) << now - start;
        EXPECT_EQ(taxiway.CanUseTaxilaneIn(), !onLane) << now - start;
        aircraft->Reset();
    }
    EXPECT_TRUE(TakeErrors().empty());
}

// The player drags light-aircraft ramps onto every place beside the taxiway, east of the airliners' lane, and opens
// them: light aircraft come to each by themselves, land, taxi to it, park on it, pay once tapped and leave, one after
// another, before the taxiway's expansions and the runway's classes are bought and after.
TEST_F(Beauvais, LightAircraftComeToEveryRampBuiltBesideTheTaxiwayParkOnItPayAndLeave) {
    PlayerLevelManager& levels = *PlayerLevelManager::Instance();
    levels.SetExperience(levels.Settings()->GetXpFromLevel(15), false);
    std::vector<Ref<GeneralAviationRamp>> ramps;
    for (const float x : {380.F, 340.F, 300.F, 260.F}) {
        ramps.push_back(Buy<GeneralAviationRamp>("ramp_general_aviation", x - 4, -36));
        ASSERT_TRUE(ramps.back()) << x;
        EXPECT_EQ(ramps.back()->GetTransform().Position(), Vector3(x, -5, -28));
    }
    Wait(60);
    for (const Ref<GeneralAviationRamp>& ramp : ramps) {
        // Built, a stand waits for the player's tap to open, and no light aircraft comes to it before.
        ASSERT_EQ(ramp->CurrentBuilderStatus().Value(), BuilderStatus::ReadyToActivate);
        EXPECT_TRUE(ramp->Twin().Flights().IsEmpty());
        ramp->Select();
        Wait(0);
        ASSERT_TRUE(ramp->IsActive());
    }

    using enum AircraftStatus;
    struct Visit {
        /// The first of the ramp's flights that has not come yet.
        std::size_t index = 0;
        Ptr<GeneralAviationFlight> flight;
        Ptr<IEngineAircraft> aircraft;
        std::vector<AircraftStatus> statuses;
        float farthestFromTheStand = 0;
        std::int64_t paidOnTap = 0;
    };
    for (const bool expanded : {false, true}) {
        SCOPED_TRACE(expanded ? "with the expansions" : "on the new airport");
        if (expanded) {
            for (const char* id : {"beauvais_rapid_exit", "beauvais_rapid_exit_2", "beauvais_light_holding"})
                Unlock(id);
            UpgradeRunway(2);
            UpgradeRunway(3);
        }
        std::vector<Visit> visits;
        for (const Ref<GeneralAviationRamp>& ramp : ramps) {
            const auto& flights = ramp->Twin().Flights();
            ASSERT_FALSE(flights.IsEmpty());
            const bool lastHasCome = flights.Items().back()->RealFinalApproachStartTime != 0;
            visits.push_back({.index = static_cast<std::size_t>(flights.Count()) - (lastHasCome ? 0 : 1)});
        }
        const auto allGone = [&] {
            return std::ranges::all_of(visits,
                                       [](const Visit& each) { return each.aircraft && each.aircraft->Is(Gone); });
        };
        // Frames of four game seconds, for ten game hours at most.
        for (int frame = 0; frame < 9000 && !allGone(); ++frame) {
            RunFrames(1, 1.0 / 3);
            for (std::size_t index = 0; index < visits.size(); ++index) {
                Visit& visit = visits[index];
                const GeneralAviationRamp& ramp = *ramps[index];
                const auto& flights = ramp.Twin().Flights();
                if (!visit.flight && std::cmp_less(visit.index, flights.Count())) visit.flight = flights[visit.index];
                for (const auto& each : SimulationEngine::EngineAircraftList()) {
                    if (!visit.aircraft && visit.flight && each->GetFlight() == visit.flight) visit.aircraft = each;
                }
                if (!visit.aircraft) continue;
                const AircraftStatus status = visit.aircraft->Status().Value();
                if (visit.statuses.empty() || visit.statuses.back() != status) visit.statuses.push_back(status);
                if (status == BeingInspected) {
                    const Ref<Aircraft> view = GameEngine::Instance()->GetAircraftFromRamp(ramp.Twin());
                    ASSERT_TRUE(view);
                    visit.farthestFromTheStand =
                        std::max(visit.farthestFromTheStand,
                                 glm::distance(view->GetTransform().Position(), ramp.GetTransform().Position()));
                }
                if (visit.aircraft.As<GeneralAviationEngineAircraft>()->ReadyToCollect().Value()) {
                    const std::int64_t before = Spent();
                    ramps[index]->Select();
                    visit.paidOnTap += before - Spent();
                }
            }
        }
        for (std::size_t index = 0; index < visits.size(); ++index) {
            const Visit& visit = visits[index];
            SCOPED_TRACE(ramps[index]->GetTransform().Position().x);
            ASSERT_TRUE(visit.aircraft) << "none came";
            EXPECT_EQ(visit.statuses, (std::vector{FinalApproaching, LandingOnRunway, TaxiwayIn, Parking,
                                                   BeingInspected, Pushback, TaxiwayOut, TakingOff, Climbing, Gone}));
            EXPECT_GT(visit.farthestFromTheStand, 0);
            EXPECT_LT(visit.farthestFromTheStand, 8);
            EXPECT_EQ(visit.paidOnTap, visit.flight->GetGeneralAviationParkingPayment());
        }
    }
}

}  // namespace
}  // namespace paxhaven
