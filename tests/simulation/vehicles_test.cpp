/*
 * Checks how service vehicles are given to an aircraft, load and unload at their building, and are
 * paid, saved and sold. A test typically makes a building first and then a vehicle that belongs to
 * it, because a request fails when there is no vehicle to send. From there it either asks the
 * engine for a vehicle and steps it second by second, or calls the replay methods, which work out
 * a service from given times. Outcomes are read from the aircraft, the building's stock and
 * Spent(), which falls when money comes in, so that `before - Spent()` is what was earned.
 */
#include <gmock/gmock.h>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airport/buildables/services/service_equipment.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/building_test.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/airport_data.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/startup/airport.h"
#include "app/startup/game_master.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/catch_up/request_computers.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_service_equipment.h"

#include "simulation/upgrades/global_upgrade_manager.h"
#include "simulation/utils/vehicle_helpers.h"
#include "simulation/vehicles/engine_luggage_cart.h"
#include "simulation/vehicles/engine_ramp_vehicles.h"
#include "simulation/vehicles/engine_service_trucks.h"

namespace paxhaven {
namespace {

using enum VehicleStatus;

/// Its aircraft never land: the vehicles come to where they would stand, and only the test steps them.
class VehiclesTest : public BuildingTest {
protected:
    // Keeps the first short-haul contract on offer and signs it, so that NewAircraft can draw its
    // flights from it. The tests rest on the content offering at least one.
    void SetUp() override {
        BuildingTest::SetUp();
        for (const Ptr<ContractInfo>& offer : ContractManager::Instance()->GetAvailableContracts()) {
            if (!_contract && offer->IsOfHaulType(HaulType::ShortHaul)) _contract = offer;
        }
        PlayerContractManager::Instance().AddSignedContract(*_contract);
    }

    // Each call makes a new flight of the same contract, on the first ramp and starting now.
    // Several aircraft can therefore share that ramp in one test.
    Ptr<CommercialEngineAircraft> NewAircraft() const {
        return Make<CommercialEngineAircraft>(
            Make<CommercialFlight>(SimulationEngine::Data().EngineRamps[0]->UID(), _contract, GameDate::Now()));
    }

    static Ref<ServiceEquipment> Building(const std::string& id) { return Spawn<ServiceEquipment>(id, {150, -5, 30}); }

    // The vehicle comes from the depot and is tied to its building before its engine side is
    // handed out as the type the test needs. Without a building the link is set to null, as for
    // stair trucks and luggage carts.
    template <class Twin>
    static Ptr<Twin> Add(VehicleType type, const Ref<ServiceEquipment>& building = nullptr) {
        const Ref<IVehicle> vehicle = Find<VehicleDepot>("vehicle_depot")->AddNewTruck(type);
        vehicle->SetServiceEquipment(building);
        return vehicle->GetEngineVehicle().As<Twin>();
    }

    // Gives the vehicle that takes the job, or null when none can. In that case the reason is left
    // on the aircraft, where FailureOf reads it.
    static auto Ask(const Ptr<IEngineAircraft>& aircraft, VehicleType type, std::string_view service) {
        return SimulationEngine::FindVehicleForAircraftService(
            aircraft, GameDate::Now(), true, SimulationEngine::GetServiceVehicles(type), service, true);
    }

    // Steps one game second at a time, 10,000 at most, so a vehicle that gets stuck fails the test
    // instead of hanging it. A vehicle that already has the status is not stepped at all.
    static bool StepUntil(EngineVehicle& vehicle, VehicleStatus status) {
        for (int second = 0; second < 10'000 && !vehicle.Is(status); ++second) vehicle.InGameSimulation(1);
        return vehicle.Is(status);
    }

    // Returns the live stock, so a test can empty or fill it as well as read it. The cast to a
    // reference throws for a building that keeps no stock.
    static Stock& StockOf(const Ref<ServiceEquipment>& building) {
        return dynamic_cast<EngineServiceEquipmentWithStock&>(building->Twin()).CurrentStock();
    }
    // Only the latest failure counts, which lets one aircraft be refused several times in a row.
    // With no failure the text is empty.
    static std::string FailureOf(const IEngineAircraft& aircraft) {
        return aircraft.EngineTruckFailures().empty() ? "" : aircraft.EngineTruckFailures().back().FailureReason;
    }

    Ptr<ContractInfo> _contract;
};

// The two buildings get different flow levels, 2 for the truck's own and 4 for the one it left, so
// the amount loaded tells which of them the truck reads.
TEST_F(VehiclesTest, ATruckLoadsAtTheFlowOfItsOwnBuildingNotOfOneThatItHasLeft) {
    const auto left = Building("catering_building"), own = Building("catering_building");
    const Ref<IVehicle> vehicle = Find<VehicleDepot>("vehicle_depot")->AddNewTruck(VehicleType::CateringTruck);
    vehicle->SetServiceEquipment(left);
    vehicle->SetServiceEquipment(own);
    own->Twin().Flow()->ForceUpgrade(2);
    left->Twin().Flow()->ForceUpgrade(4);

    const auto aircraft = NewAircraft();
    ASSERT_TRUE(Ask(aircraft, VehicleType::CateringTruck, "catering"));
    const auto truck = vehicle->GetEngineVehicle().As<EngineVehicle>();
    const float full = StockOf(own).Value();
    // Stops at the first step that changes the stock. The difference is then the flow of a single
    // second, 0.7 at level 2, however long the truck took to start loading.
    for (int second = 0; second < 10'000 && StockOf(own).Value() == full; ++second) truck->InGameSimulation(1);
    EXPECT_NEAR(full - StockOf(own).Value(), 0.7F, 0.001F);
}

TEST_F(VehiclesTest, ANewLevelIsReportedOnceInALoadedGame) {
    Add<EngineVehicle>(VehicleType::FuelTruck, Building("fuel_station"));
    Reboot();
    GlobalUpgradeManager::FindEngineVehicleUpgrade(VehicleType::FuelTruck).ForceUpgrade(2);
    GlobalUpgradeManager::FindEngineVehicleUpgrade(VehicleType::StairTruck).ForceUpgrade(2);
    // A file that cannot be read counts as empty text, so the test fails at the match below.
    const std::string events = TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or("");
    EXPECT_THAT(events, testing::ContainsRegex(R"("fuel_truck_amount","1".*"fuel_truck_level","2")"));
    // The first and the last occurrence are the same, so the text appears no more than once
    // although two kinds were upgraded.
    EXPECT_EQ(events.find("_truck_upgrade"), events.rfind("_truck_upgrade"));
}

TEST_F(VehiclesTest, TheFirstLevelsServeAShortHaulAndNoLevelServesAnything) {
    const Ptr<CommercialEngineAircraft> aircraft = NewAircraft();
    EXPECT_TRUE(VehicleHelpers::IsInspectionCarLevelSufficient(*aircraft->GetAircraftModel().AircraftType()));
    EXPECT_TRUE(VehicleHelpers::IsCabinCleaningTruckLevelSufficient(*aircraft->GetAircraftModel().AircraftType()));

    // With the game unloaded there is no level of either vehicle. The aircraft's type went with the content, so a
    // blank one stands in: the check answers before it reads the type.
    Restart();
    EXPECT_FALSE(VehicleHelpers::GetInspectionCarInfo());
    EXPECT_FALSE(VehicleHelpers::GetCabinCleaningTruckInfo());
    EXPECT_FALSE(VehicleHelpers::IsInspectionCarLevelSufficient(CommercialAircraftTypeInfo()));
    // Loads the game again, so that the test ends with one running, as it began.
    Boot();
}

TEST_F(VehiclesTest, BetweenTwoAirportsEveryKindIsFoundWithNoLevelReachedUntilTheNextRestoresIt) {
    GlobalUpgradeManager::FindEngineVehicleUpgrade(VehicleType::FuelTruck).ForceUpgrade(2);
    const Ref<AirportData> faro = Airport::Current();
    bool left = false;
    GameMaster::Instance()->UnloadAirport([&] { left = true; }, false);
    // Unloading takes a number of frames and reports its end through the callback. The limit of
    // 600 frames is ten seconds at the default frame length.
    for (int frame = 0; frame < 600 && !left; ++frame) RunFrames();
    ASSERT_TRUE(left);

    // Only the first level, which every kind has always had.
    const EngineVehicleLevel& fuel = GlobalUpgradeManager::FindEngineVehicleUpgrade(VehicleType::FuelTruck);
    EXPECT_EQ(fuel.Level(), 1);
    EXPECT_EQ(fuel.GetVehicleUpgradeInfo().Level(), 1);
    EXPECT_EQ(GlobalUpgradeManager::GlobalUpgrades().at(fuel.Id()), 1);
    // Looking up a level while no airport is loaded must not log an error either.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});

    GameMaster::Instance()->LoadAirport(faro);
    RunFrames();
    using Status = GameInitializationStatus;
    for (int frame = 0; frame < 4000 && !Status::GameReady().Value(); ++frame) RunFrames();
    ASSERT_TRUE(Status::GameReady().Value());
    // The fuel truck's level 2 comes back with the airport. The stair truck was not upgraded and
    // stays at 1, so the restored level does not spill over to another kind.
    EXPECT_EQ(GlobalUpgradeManager::FindEngineVehicleUpgrade(VehicleType::FuelTruck).Level(), 2);
    EXPECT_EQ(GlobalUpgradeManager::FindEngineVehicleUpgrade(VehicleType::StairTruck).Level(), 1);
}

TEST_F(VehiclesTest, ACleaningTruckBringsBackTheGarbageOfEveryAircraftOfItsTrip) {
    const auto building = Building("cabin_cleaning_building");
    const auto truck = Add<EngineCabinCleaningTruck>(VehicleType::CabinCleaningTruck, building);
    const auto first = NewAircraft(), second = NewAircraft();
    const int garbage = first->GarbageCount() + second->GarbageCount();
    // Both loads have to fit into one truck. Otherwise the second request could not join the first
    // one's trip, and the checks below would mean nothing.
    ASSERT_LE(garbage, truck->Capacity());
    const std::int64_t before = Spent();
    ASSERT_EQ(Ask(first, VehicleType::CabinCleaningTruck, "cabin_cleaning"), truck);
    // The same truck is expected again: a truck that already has a job takes a second aircraft on
    // the same trip.
    ASSERT_EQ(Ask(second, VehicleType::CabinCleaningTruck, "cabin_cleaning"), truck);

    // At this point both cabins are done and the garbage is still on board. It reaches the
    // building's stock only by the time the truck is available again.
    ASSERT_TRUE(StepUntil(*truck, GoingToServiceBuilding));
    EXPECT_TRUE(first->CabinCleaned() && second->CabinCleaned());
    EXPECT_EQ(truck->CurrentLoad(), garbage);
    ASSERT_TRUE(StepUntil(*truck, Available));
    EXPECT_NEAR(StockOf(building).Value(), garbage, 0.01);
    EXPECT_EQ(before - Spent(), 2 * first->GetAircraftModel().AircraftType()->CabinCleaningPrice());
}

// Meets three refusals in turn, each with its own reason: no truck at all, a truck whose kitchen
// is empty, and a truck whose garbage building is full.
TEST_F(VehiclesTest, AnAircraftLearnsWhyNoVehicleComes) {
    const auto aircraft = NewAircraft();
    EXPECT_FALSE(Ask(aircraft, VehicleType::CateringTruck, "catering"));
    EXPECT_EQ(FailureOf(*aircraft), AircraftPopupStatus::NoEquipment);

    const auto kitchen = Building("catering_building");
    Add<EngineCateringTruck>(VehicleType::CateringTruck, kitchen);
    StockOf(kitchen).Set(0);
    EXPECT_FALSE(Ask(aircraft, VehicleType::CateringTruck, "catering"));
    EXPECT_EQ(FailureOf(*aircraft), AircraftPopupStatus::NotEnoughToRefill);

    const auto tip = Building("cabin_cleaning_building");
    Add<EngineCabinCleaningTruck>(VehicleType::CabinCleaningTruck, tip);
    // For a cleaning building the stock is the garbage it holds, so a full stock leaves no room
    // for more, while a kitchen is short when its stock is empty.
    StockOf(tip).Fill(GameDate::Now());
    EXPECT_FALSE(Ask(aircraft, VehicleType::CabinCleaningTruck, "cabin_cleaning"));
    EXPECT_EQ(FailureOf(*aircraft), AircraftPopupStatus::TooMuchGarbage);
}

TEST_F(VehiclesTest, TrucksTakeTurnsAtTheirBuildingAndGiveBackWhatIsNotDelivered) {
    const auto kitchen = Building("catering_building");
    // With a single action point left, three trucks have to queue for it.
    kitchen->Twin().ActionPoints.resize(1);
    StockOf(kitchen).Fill(GameDate::Now());
    const float meals = StockOf(kitchen).Value();
    std::vector<Ptr<EngineServiceVehicle>> trucks;
    for (int count = 0; count < 3; ++count) {
        Add<EngineCateringTruck>(VehicleType::CateringTruck, kitchen);
        trucks.push_back(Ask(NewAircraft(), VehicleType::CateringTruck, "catering"));
    }
    const EngineVehicleActionPoint& point = *kitchen->Twin().ActionPoints[0];
    // The trucks are stepped one after the other, not together. The first is already at the point
    // when the second sets out, which fixes the order of the queue.
    for (const auto& truck : trucks) ASSERT_TRUE(StepUntil(*truck, Waiting));
    EXPECT_EQ(trucks[0]->Position(), point.Position());
    EXPECT_EQ(trucks[0]->CurrentLoad(), trucks[0]->CurrentAircraftValue()->CateringNeeded());
    // All three have the status Waiting but stand in different places: the first at the action
    // point with its meals loaded, the second at the waiting point, and the third still where it
    // parks.
    EXPECT_EQ(trucks[1]->Position(), point.WaitingPoints[0].Position());
    EXPECT_EQ(trucks[2]->Position(), trucks[2]->ParkingPosition());

    // Cancelling the flights leaves the loaded meals without a taker. The trucks are now stepped
    // together, so that one can move up when another frees the point.
    for (const auto& truck : trucks) truck->CurrentAircraftValue()->GetFlight()->IsCancelled = true;
    for (int second = 0; second < 5000; ++second) {
        for (const auto& truck : trucks) truck->InGameSimulation(1);
    }
    for (const auto& truck : trucks) EXPECT_TRUE(truck->IsAvailable());
    // Back to the stock from before the first truck loaded, so no meal is lost or counted twice.
    EXPECT_NEAR(StockOf(kitchen).Value(), meals, 0.01);
}

// The vehicles are called at the very second the aircraft should start to taxi out, and the replay
// looks back from 5000 seconds later. No time is left for any work.
TEST_F(VehiclesTest, AReplayedVehicleThatComesTooLateNeitherCarriesNorEarns) {
    const auto truck =
        Add<EngineCabinCleaningTruck>(VehicleType::CabinCleaningTruck, Building("cabin_cleaning_building"));
    const auto cart = Add<EngineLuggageCart>(VehicleType::LuggageCart);
    const auto loader = Add<EngineBeltLoader>(VehicleType::BeltLoader);
    const auto aircraft = NewAircraft();
    const std::int64_t late = aircraft->GetFlight()->TheoreticalTaxiwayOutStartTime, now = late + 5000;
    const std::int64_t before = Spent();

    truck->LightSimulate(now, late, aircraft, 40);
    loader->LightSimulateCall(now, late, aircraft);
    cart->LightSimulate(now, late, aircraft, 20, LuggageCartTask::Unload);
    EXPECT_EQ(aircraft->CabinCleaningPercentage.Value(), 0);
    EXPECT_EQ(aircraft->LuggageUnloadPercentage.Value(), 0);
    // Their work ends where it began, not before they came.
    EXPECT_EQ(aircraft->CabinCleaningServiceEndTime, aircraft->CabinCleaningServiceStartTime);
    EXPECT_GE(aircraft->CabinCleaningServiceStartTime, late);
    EXPECT_EQ(aircraft->LuggageUnloadServiceEndTime, aircraft->LuggageUnloadServiceStartTime);
    EXPECT_GE(aircraft->LuggageUnloadServiceStartTime, late);
    // Three calls leave two failures on the aircraft, not one for each vehicle.
    EXPECT_EQ(aircraft->EngineTruckFailures().size(), 2);
    EXPECT_EQ(Spent(), before);
    EXPECT_TRUE(truck->IsAvailable() && cart->IsAvailable() && loader->IsAvailable());
}

TEST_F(VehiclesTest, AReplayedCleaningCutShortAfterALongWaitIsPaidOnlyForTheCleaningDone) {
    const auto truck =
        Add<EngineCabinCleaningTruck>(VehicleType::CabinCleaningTruck, Building("cabin_cleaning_building"));
    const auto aircraft = NewAircraft();
    const std::int64_t start = GameDate::Now(), before = Spent();
    // The truck is at the hook point long before the parking ends, and the aircraft leaves a second after it.
    struct Replayed : IEngineAircraft {
        using IEngineAircraft::LightSimulateParking;
    };
    // LightSimulateParking is not open to the test, so Replayed republishes it with a using
    // declaration. The member pointer taken through Replayed still belongs to IEngineAircraft and
    // can be called on any aircraft. The end of taxiing in is set first, for the parking to start
    // from.
    aircraft->TaxiwayInEndTime = start + 5000;
    ((*aircraft).*(&Replayed::LightSimulateParking))(0, start + 100'000);
    const std::int64_t parked = aircraft->EndOfParking().Value();
    const auto& info = dynamic_cast<const ServiceVehicleInfo&>(truck->GetVehicleInfo());
    // The truck stops work a set time before taxiing out, so that time is added back to leave
    // exactly one second. If it were 60, taxiing out would be due at parked + 61 and work would
    // stop at parked + 1.
    aircraft->GetFlight()->TheoreticalTaxiwayOutStartTime = parked + 1 + info.AbortRefillXSecondsBeforeTaxiwayOut();

    truck->LightSimulate(parked + 10'000, start, aircraft, 40);
    EXPECT_LT(aircraft->CabinCleaningPercentage.Value(), 1);
    EXPECT_FALSE(aircraft->CabinCleaned());
    EXPECT_EQ(FailureOf(*aircraft), AircraftPopupStatus::AircraftLeft);
    // The truck was called about 5000 seconds before the aircraft had parked. Were that wait
    // counted as cleaning, the full price would be paid.
    EXPECT_LT(before - Spent(), aircraft->GetAircraftModel().AircraftType()->CabinCleaningPrice());
}

// The kitchen holds one meal and the aircraft needs more, so the service can only be partial. The
// meals are requested first and delivered once the replayed parking ends.
TEST_F(VehiclesTest, AReplayedTruckFromAShortKitchenServesAndEarnsOnlyItsShare) {
    const auto kitchen = Building("catering_building");
    const auto truck = Add<EngineCateringTruck>(VehicleType::CateringTruck, kitchen);
    StockOf(kitchen).Set(1);
    const auto aircraft = NewAircraft();
    const int need = aircraft->CateringNeeded();
    ASSERT_GT(need, 1);
    const std::int64_t start = GameDate::Now() + 60, now = start + 3000, earned = Spent();

    // The replay reads this shared state, so the result and the running flag are in place before
    // the request is made. Only EXPECT checks come before both are cleared, and as these do not
    // leave the test, the clearing is always reached.
    LightSimulation::SetResult(Make<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    RequestComputers::Init(start);
    MealsRequestComputer::LightSimulateCateringService(now, aircraft, start);
    EXPECT_EQ(truck->CurrentLoad(), 1);
    // Its parking ends in the replay, which sends the truck to it.
    struct Replayed : IEngineAircraft {
        using IEngineAircraft::LightSimulateParking;
    };
    aircraft->TaxiwayInEndTime = start + 600;
    ((*aircraft).*(&Replayed::LightSimulateParking))(0, now);
    LightSimulation::SimulationIsRunning().SetValue(false);
    LightSimulation::ClearSimulationResult();

    // One meal out of those needed: with a need of 20 the share would be 0.05.
    EXPECT_NEAR(aircraft->CateringPercentage.Value(), 1.0F / static_cast<float>(need), 1e-4);
    EXPECT_FALSE(aircraft->Catered());
    // One meal is paid as one meal.
    EXPECT_NEAR(earned - Spent(), ContractGeneration::Config().MealSellPrice(), 1);
}

// Cuts the same inspection off at 23 moments, from 100 seconds before the call to 2100 after it,
// and lets the ordinary steps finish the rest. Wherever the cut falls, the price is paid exactly
// once.
TEST_F(VehiclesTest, TheFramesFinishAReplayFromWhereverItStopsAndItIsPaidOnce) {
    const auto car = Add<EngineInspectionCar>(VehicleType::InspectionCar, Building("inspection_building"));
    const std::int64_t start = GameDate::Now();
    for (std::int64_t now = start - 100; now < start + 2200; now += 100) {
        const auto aircraft = NewAircraft();
        const std::int64_t before = Spent();
        // The building and the car are used again in each round, so both are cleared of the round
        // before. The aircraft is new each time.
        car->AssociatedServiceEquipment()->Reset();
        car->Reset();
        car->LightSimulate(now, start, aircraft, aircraft->Model().DataCapacity());
        // Puts the car where the replay left it, so that stepping goes on from there. The offset
        // printed with each check tells which cut failed.
        car->SetFinalPositionAfterSimulation();
        ASSERT_TRUE(StepUntil(*car, Available)) << now - start;
        EXPECT_TRUE(aircraft->Inspected()) << now - start;
        EXPECT_FALSE(car->ServingAircraft().Value()) << now - start;
        EXPECT_EQ(before - Spent(), aircraft->GetAircraftModel().AircraftType()->InspectionPrice()) << now - start;
    }
}

TEST_F(VehiclesTest, APushbackIsReplayedFromTheLaterOfBoardingAndArrival) {
    using Result = EnginePushbackTruck::SimulationResultState;
    const auto truck = SimulationEngine::GetAllUsablePushbackTrucks().at(0);
    const auto aircraft = NewAircraft();
    truck->SimulateCall(5000, 1000, aircraft);
    // Set after the call, to stand for a boarding that ends later than the truck arrives. The
    // pushback then runs from 2000 for 270 seconds: at 1999 it has not begun, at 2270 it is in its
    // last second, and at 2271 it is over.
    truck->MinimumPushbackTime = 2000;
    EXPECT_EQ(truck->Simulate(1999, *aircraft, 270), Result::GoingToRamp);
    EXPECT_EQ(truck->Simulate(2270, *aircraft, 270), Result::DoingPushback);
    EXPECT_EQ(truck->Simulate(2271, *aircraft, 270), Result::PushbackFinished);
    EXPECT_TRUE(truck->Is(BackToParkingPosition));
}

TEST_F(VehiclesTest, VehiclesAreSavedWithTheirBuildingAndSoldOnce) {
    const auto station = Building("fuel_station");
    Add<EngineFuelTruck>(VehicleType::FuelTruck, station);
    Add<EngineFuelTruck>(VehicleType::FuelTruck, station);
    Add<EngineStairTruck>(VehicleType::StairTruck);
    // The only stair truck cannot be sold, while one of two fuel trucks can.
    EXPECT_FALSE(VehicleHelpers::GetVehiclesById("stair_truck").at(0)->CanBeSold());

    const std::int64_t before = Spent();
    VehicleHelpers::GetVehiclesById("fuel_truck").at(0)->Sell();
    EXPECT_EQ(before - Spent(), 2500);
    EXPECT_EQ(station->AssignedVehicleCount(), 1);

    Reboot();
    // Three were bought and one was sold, so two come back from the save: a fuel truck and the
    // stair truck.
    EXPECT_EQ(VehicleHelpers::GetVehicles().size(), 2);
    EXPECT_TRUE(SimulationEngine::GetServiceVehicles(VehicleType::FuelTruck).at(0)->IsOperational().Value());
    EXPECT_EQ(SimulationEngine::GetAllUsableStairTrucks().size(), 1);
}

}  // namespace
}  // namespace paxhaven
