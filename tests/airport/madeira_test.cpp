#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/generation/contract_generation.h"
#include "airport/apron/apron_config.h"
#include "airport/apron/apron_constructor.h"
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/airside/pavements.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/airside/ramp_hooks.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/builder/worksite.h"
#include "airport/building_test.h"
#include "airport/passengers/luggage_manager.h"
#include "app/config/airport_data.h"
#include "app/content/airport_extension.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_master.h"
#include "economy/wallet/finance_utils.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/assets/assets.h"
#include "foundation/helpers/geometry/bezier_curve.h"
#include "liveops/airports/airports_holder.h"
#include "progression/missions/mission.h"
#include "progression/missions/mission_pool.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/aircraft/general_aviation_engine_aircraft.h"
#include "simulation/apron/apron_navigation.h"
#include "simulation/apron/runway_connectors.h"
#include "simulation/apron/taxiway_override.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/equipment/engine_pavements.h"
#include "support/planned_airport.h"

namespace paxhaven {
namespace {

/// A new game that travels from Faro to Madeira, as the hub will take the player there.
class Madeira : public BuildingTest {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
        Enter();
    }

    static void Enter() {
        const Ref<AirportData> madeira = GameData::GetAirport("madeira_airport");
        ASSERT_TRUE(madeira);
        AirportsHolder::Instance()->UnlockAirport(madeira->DatabaseId(), "debug");
        Travel(madeira);
        arrivalBalance = CurrencyManager::GetAmount(CurrencyType::Dollar);
        CurrencyManager::SetAmount(CurrencyType::Dollar, kFortune);
    }

    static void Travel(const Ref<AirportData>& airport) {
        using Status = GameInitializationStatus;
        GameMaster::Instance()->Reload(airport);
        for (int frame = 0; frame < 4000 && !(Status::GameReady().Value() && Airport::Loaded() == airport); ++frame)
            RunFrames();
        ASSERT_TRUE(Status::GameReady().Value() && Airport::Loaded() == airport);
    }

    static inline std::int64_t arrivalBalance = 0;

    static const MadeiraRunwayConnectors& Connectors() { return *FindObjectOfType<MadeiraRunwayConnectors>(); }
    static Runway& TheRunway() { return *Manager().All<Runway>()[0]; }
    static std::vector<Ptr<ApronChunkNavigation>> GraphRunwayChunks() {
        std::vector<Ptr<ApronChunkNavigation>> found;
        for (const auto& chunk : {Connectors().Start->GetApronChunk(), Connectors().StartForLongHaul->GetApronChunk(),
                                  Connectors().End->GetApronChunk()}) {
            if (std::ranges::count(ApronNavigation::Instance().Chunks(), chunk) > 0) found.push_back(chunk);
        }
        return found;
    }

    static void ReachLevel(int level) {
        PlayerLevelManager& levels = *PlayerLevelManager::Instance();
        levels.SetExperience(levels.Settings()->GetXpFromLevel(level), false);
        RunFrames(2);
    }
};

TEST_F(Madeira, IsEnteredWithItsOwnRunwayAndApron) {
    EXPECT_EQ(TheRunway().BuildableId(), "madeira_runway");
    EXPECT_EQ(Airport::Loaded()->DatabaseId(), 2);
    EXPECT_TRUE(AirportsHolder::Instance()->IsAirportUnlocked("madeira_airport"));
    // The runway starts with light aircraft alone: medium haul is its first upgrade, long haul its second.
    EXPECT_FALSE(TheRunway().HasMediumHaulUpgrade());
    TheRunway().Twin().HaulTypeCompatibility()->ForceUpgrade(2);
    EXPECT_TRUE(TheRunway().HasMediumHaulUpgrade());
    EXPECT_FALSE(TheRunway().IsHaulEligible(HaulType::ShortHaul));
    EXPECT_FALSE(TheRunway().HasLongHaulUpgrade());
}

// A new airport opens with its content's dollars, as the first one opens with the wallet's initial value: an opening
// balance, not an earning. Booked as an operation, it was counted as the month's profit on the planet hub and in the
// finances, where it did not add up to how far the balance had moved since the airport opened.
TEST_F(Madeira, TheFirstArrivalIsFundedOnceAndNotCountedAsEarned) {
    const Ref<AirportData> madeira = GameData::GetAirport("madeira_airport");
    ASSERT_GT(madeira->StartingDollars(), 0);
    EXPECT_EQ(arrivalBalance, madeira->StartingDollars());
    const auto earned = [] {
        std::int64_t sum = 0;
        for (const FinancialOperation& operation : FinanceUtils::GetDailyFinancialOperations())
            if (operation.Value > 0) sum += operation.Value;
        return sum;
    };
    EXPECT_EQ(earned(), 0);
    // Back from Faro, the wallet is the one it left, and nothing is paid again.
    Travel(GameData::GetAirport("faro_airport"));
    Travel(madeira);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), kFortune);
    EXPECT_EQ(earned(), 0);
}

TEST_F(Madeira, TheRunwayRefusesShortHaulAndGivesLongHaulTheWholeLength) {
    const MadeiraRunwayConnectors& runway = Connectors();
    const auto start = runway.Start->GetApronChunk(), farStart = runway.StartForLongHaul->GetApronChunk();
    const auto end = runway.End->GetApronChunk();
    ASSERT_NE(start, farStart);
    EXPECT_LT(farStart->Position().x, start->Position().x);
    EXPECT_GT(end->Position().x, start->Position().x);

    for (const int unknown : {0, 4}) {
        EXPECT_THROW(runway.GetClosestEnter(static_cast<HaulType>(unknown), {}, 3), std::out_of_range) << unknown;
    }
    const struct {
        HaulType haul;
        Ptr<ApronChunkNavigation> entry;
    } entries[] = {{HaulType::MediumHaul, start}, {HaulType::GeneralAviation, start}, {HaulType::LongHaul, farStart}};
    for (const auto& [haul, entry] : entries) {
        SCOPED_TRACE(ToString(haul));
        EXPECT_EQ(runway.GetClosestEnter(haul, end->Position(), 3), entry);
        for (const int level : {1, 2, 3}) EXPECT_EQ(runway.GetClosestExit({-100, -5, -24}, haul, level), end);
        EXPECT_EQ(runway.GetEnteringPositionFromLanding(haul, 2), start->Position());
        EXPECT_EQ(runway.GetEnteringPositionFromLanding(haul, 3), farStart->Position());
        EXPECT_EQ(runway.GetExitingPositionToTakeOff(haul, 3), end->Position());
    }
}

TEST_F(Madeira, TheLongHaulUpgradeAddsTheRunwaysExtensionToTheGraph) {
    EXPECT_EQ(GraphRunwayChunks().size(), 2U);
    TheRunway().Twin().HaulTypeCompatibility()->ForceUpgrade(2);
    RunFrames(4, 0.25);
    EXPECT_EQ(GraphRunwayChunks().size(), 2U);

    TheRunway().Twin().HaulTypeCompatibility()->ForceUpgrade(3);
    RunFrames(4, 0.25);
    EXPECT_EQ(GraphRunwayChunks().size(), 3U);
    Reboot();
    EXPECT_EQ(Airport::Loaded()->Id(), "madeira_airport");
    EXPECT_EQ(GraphRunwayChunks().size(), 3U);
    EXPECT_EQ(ApronConstructor::Instance()->ActiveExpansions().size(), 2U);
}

// No expansion is for sale that would lift the taxilane's rules: whatever is unlocked, a commercial aircraft waits for
// the taxilane, and a light one away from it never does.
TEST_F(Madeira, TheTaxilaneIsAlwaysTakenInTurns) {
    const Ptr<EngineRamp> ramp = SimulationEngine::Data().EngineRamps[0];
    const ContractInfoRow terms{.ContractId = "madeira_test",
                                .AirlineId = "glacia",
                                .ContractType = ContractType::Charter,
                                .AircraftModelName = "Corvane 150",
                                .SlotTime = SlotTime::AM,
                                .FlightCount = 5,
                                .PaymentPerTakeOff = 1000};
    const auto contract = ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(terms));
    PlayerContractManager::Instance().AddSignedContract(*contract);
    const auto flight = Make<CommercialFlight>(ramp->UID(), contract, GameDate::Now() + 9000);
    ramp->Planning.AddNewFlightsToPlanning({flight});
    const CommercialEngineAircraft departure(flight), arrival(flight);

    EngineTaxiway& taxiway = *EngineTaxiway::First();
    for (const char* name : {"MadeiraMain", "MadeiraLongRunway", ""}) taxiway.UnlockedExpansions.Add(name);
    ramp->SetSnappedToTaxilane(true);
    EXPECT_TRUE(taxiway.Rules().CanStartPushback(departure));
    taxiway.TryAddToTaxilaneIn(arrival);
    EXPECT_FALSE(taxiway.Rules().CanStartPushback(departure));
    // Off the taxilane, a commercial aircraft still waits.
    ramp->SetSnappedToTaxilane(false);
    EXPECT_FALSE(taxiway.Rules().CanStartPushback(departure));
    // A light aircraft on a ramp beside the taxiway leaves while the arrival is still on the taxilane.
    const Taxiway::SnapPoint& place = Taxiway::First()->GetGeneralAviationSnapPoints().at(0);
    ASSERT_FALSE(place.IsOnTaxilane);
    const Ref<GeneralAviationRamp> light = Spawn<GeneralAviationRamp>("ramp_general_aviation", place.Position);
    light->Activate();
    ASSERT_FALSE(light->Twin().Flights().IsEmpty());
    const GeneralAviationEngineAircraft visitor(light->Twin().Flights()[0]);
    EXPECT_TRUE(taxiway.Rules().CanStartPushback(visitor));
    taxiway.TryRemoveFromTaxilaneIn(arrival);
    EXPECT_TRUE(taxiway.Rules().CanStartPushback(departure));
}

// An arrival comes along the gates on the taxilane, and while it does, no airliner may push back, whatever is bought.
TEST_F(Madeira, AnArrivalAlongTheGatesHoldsTheDeparturesUntilItParks) {
    TheRunway().Twin().HaulTypeCompatibility()->ForceUpgrade(2);
    RunFrames(4, 0.25);
    PlannedAirport::Plan(*SimulationEngine::Data().EngineRamps[0], 1, GameDate::Now() + 600, {}, {},
                         {"glacia", "corvane_150"});
    EngineTaxiway& taxiway = *EngineTaxiway::First();
    for (const char* name : {"MadeiraMain", "MadeiraLongRunway"}) taxiway.UnlockedExpansions.Add(name);
    const auto parked = [] {
        const auto& aircraft = SimulationEngine::EngineAircraftList();
        return !aircraft.IsEmpty() && aircraft[0]->Is(AircraftStatus::Parking);
    };
    bool heldADeparture = false;
    for (int frame = 0; frame < 12000 && !parked(); ++frame) {
        RunFrames(1, 1.0 / 3);
        if (taxiway.CanUseTaxilaneOut()) continue;
        EXPECT_FALSE(taxiway.Rules().CanStartPushback(*SimulationEngine::EngineAircraftList()[0]));
        heldADeparture = true;
    }
    ASSERT_TRUE(parked());
    EXPECT_TRUE(heldADeparture);
    EXPECT_TRUE(taxiway.CanUseTaxilaneOut());
}

// Neither kind of ramp is fitted to the apron beyond what its place gives it.
TEST_F(Madeira, ItsRampsKeepThePathsAndTheTaxilaneThatTheirPlacesGiveThem) {
    ReachLevel(16);
    const Ref<Ramp> wide = Spawn<Ramp>("ramp_long_haul", {-180, -5, -24});
    wide->Activate();
    for (const Ref<Ramp>& ramp : Manager().All<Ramp>())
        EXPECT_FALSE(ramp->Twin().IsOnTaxilane()) << ramp->BuildableId();

    const GeneralAviationRampOnPlace& hook = *Airport::Current()->GetApronConfig()->OnGeneralAviationRampPlaced;
    const Vector3 place = Taxiway::First()->GetGeneralAviationSnapPoints().at(0).Position;
    // Where Beauvais's hook would turn the pushback of the two turned ramps, this keeps every curve as it is.
    for (const float yaw : {0.F, 90.F, 180.F}) {
        const Ref<GeneralAviationRamp> ramp =
            Manager().SpawnBuildable("ramp_general_aviation", place, {0, yaw, 0}).As<GeneralAviationRamp>();
        hook.OnPlace(*ramp);
        EXPECT_GT(ramp->Twin().PushbackCurve()->GetTransform().LocalScale().x, 0) << yaw;
        EXPECT_GT(ramp->Twin().AircraftPathCurve()->GetTransform().LocalScale().x, 0) << yaw;
    }
}

TEST_F(Madeira, EveryDeskOfTheHallSendsItsBagsStraightBackToTheSortingBelt) {
    const Ref<CheckinBaggageBehaviourOverride>& belts = Airport::Current()->CheckinBaggageBehaviour();
    ASSERT_TRUE(belts);
    std::vector<Vector3> places{{2, 0, 46}, {-30, 0, 54}};
    for (const Ref<CheckInDesk>& desk : Manager().All<CheckInDesk>()) places.push_back(desk->GetTransform().Position());
    ASSERT_EQ(places.size(), 3U);
    for (const Vector3& place : places) {
        const Vector3 exit = place + Vector3(0.5F, 0.35F, -4.3F);
        EXPECT_EQ(belts->FindCheckinBaggageDestination(place, exit), Vector3(exit.x, exit.y, 38)) << place.x;
    }
}

TEST_F(Madeira, EachWorksiteOpensItsExtensionWithItsHall) {
    const struct {
        const char *land, *pier;
        GameEngineExtensionEnum extension;
        int level;
        std::int64_t price;
        float hallX;
        const char* ramp;
        float rampX;
    } sites[] = {{"madeira_east_land", "madeira_east_pier", GameEngineExtensionEnum::MadeiraTerminalExtensionG2, 3,
                  30'000, 60, "madeira_ramp", 60},
                 {"madeira_west_land", "madeira_west_pier", GameEngineExtensionEnum::MadeiraTerminalExtensionF2, 6,
                  70'000, -80, "madeira_ramp", -100},
                 // The far west finger is the wide-body's stand.
                 {"madeira_far_west_land", "madeira_far_west_pier", GameEngineExtensionEnum::MadeiraTerminalExtensionF3,
                  9, 140'000, -170, "ramp_long_haul", -180}};

    EXPECT_EQ(Find<Worksite>("madeira_far_west_land")->GetUnlockableState().Reason,
              WorksiteUnavailableReason::LevelTooLow);
    ReachLevel(9);
    EXPECT_EQ(Find<Worksite>("madeira_far_west_land")->GetUnlockableState().Reason,
              WorksiteUnavailableReason::PrerequisiteWorksiteStillExists);
    for (const auto& site : sites) {
        SCOPED_TRACE(site.land);
        const Ref<Worksite> land = Find<Worksite>(site.land);
        ASSERT_TRUE(land);
        EXPECT_EQ(land->Twin().ExtensionType(), site.extension);
        EXPECT_FALSE(Buy("vending_machine", site.hallX, 8));
        const std::int64_t before = Spent();
        land->TryRemove();
        EXPECT_EQ(Spent() - before, site.price);
        EXPECT_EQ(Find(site.pier)->CurrentBuilderStatus().Value(), BuilderStatus::BeingConstructed);
        Wait(land->ConstructionTime());
        land->Select();
        RunFrames(2);
        EXPECT_FALSE(Find(site.land));
        EXPECT_FALSE(Find(site.pier));
        EXPECT_TRUE(Buy("vending_machine", site.hallX, 8));
    }
    // Each ledge takes its ramp, once the one before is built and its workers are free.
    ReachLevel(16);
    CurrencyManager::SetAmount(CurrencyType::Dollar, kFortune);
    for (const auto& site : sites) {
        SCOPED_TRACE(site.land);
        ASSERT_TRUE(Buy(site.ramp, site.rampX, -24));
        Wait(Find(site.ramp)->ConstructionTime());
        Find(site.ramp)->Select();
        RunFrames(2);
    }
    EXPECT_EQ(Manager().All<Ramp>().Count(), 4);
    Reboot();
    for (const auto& site : sites) EXPECT_FALSE(Find(site.land));
    EXPECT_TRUE(Find<Ramp>("ramp_long_haul")->CanHoldFlight(HaulType::LongHaul));
}

// The missions that Madeira draws, some of them Faro's own, speak of no other airport.
TEST_F(Madeira, ItsMissionsSpeakOfNoOtherAirport) {
    const Ref<AirportData> madeira = GameData::GetAirport("madeira_airport");
    for (const auto& pool : {madeira->MainMissions(), madeira->SecondaryMissions(), madeira->DailyMissions()}) {
        ASSERT_TRUE(pool);
        for (const Ptr<MissionPoolItem>& item : pool->Items()) {
            for (const std::string& text : {item->Mission()->Title(), item->Mission()->Description({})})
                EXPECT_EQ(text.find("Faro"), std::string::npos) << item->Mission()->Id() << ": " << text;
        }
    }
}

// Madeira shares Faro's side missions, but flies no short haul: those that only a short-haul contract can do, as
// Coralwing's flights or the short-haul morning plans, would wait there for ever and hold one of the two places.
TEST_F(Madeira, TheSideMissionsThatOnlyShortHaulCanDoAreNotDrawnHere) {
    ReachLevel(10);
    for (const char* id : {"secondary_airline_flights", "secondary_morning_plans"})
        EXPECT_FALSE(Assets::Load<MissionData>(id)->AreConditionsFulfilled()) << id;
    EXPECT_TRUE(Assets::Load<MissionData>("secondary_full_flights")->AreConditionsFulfilled());
}

}  // namespace
}  // namespace paxhaven
