#include "airport/aircraft/aircraft.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/flights/flight_payments.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airport/aircraft/model/aircraft_visual.h"
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/services/service_equipment.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/building_test.h"
#include "airport/camera/camera_rig.h"
#include "airport/camera/player_camera.h"
#include "airport/camera/scene_object_focuser.h"
#include "airport/vehicles/vehicle.h"
#include "airport/vehicles/vehicle_kinds.h"
#include "economy/wallet/currency_manager.h"
#include "engine/animation/spline_container.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "foundation/events/messenger_events.h"
#include "foundation/helpers/geometry/bezier_curve.h"
#include "save/rows/contract_rows.h"
#include "save/rows/flight_rows.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/aircraft/general_aviation_engine_aircraft.h"
#include "simulation/apron/air_paths.h"
#include "simulation/apron/aircraft_tracker.h"
#include "simulation/apron/taxiway_override.h"
#include "simulation/apron/taxiway_traffic_computer.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_global_vehicle_manager.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/navigation/apron_chunk.h"
#include "simulation/navigation/trajectory.h"
#include "simulation/runway/runway_reservation_manager.h"
#include "simulation/vehicles/engine_ramp_vehicles.h"
#include "simulation/vehicles/engine_service_trucks.h"

namespace paxhaven {
namespace {

using enum AircraftStatus;

class AircraftTest : public BuildingTest {
protected:
    static constexpr int kTakeOffPayment = 1000;

    void SetUp() override {
        BuildingTest::SetUp();
        // So that a flight of some hours ago finds the airport built.
        GameDate::Current().Set(GameDate::Now() + 5 * 3600);
    }

    static RunwayReservationManager& Reservations() { return RunwayReservationManager::Instance(); }
    static Ptr<EngineRamp> RampAt(int index) { return SimulationEngine::Data().EngineRamps[index]; }

    /// Its passengers pay nothing.
    static Ptr<CommercialFlight> Plan(std::int64_t secondsFromNow, int ramp = 0,
                                      std::vector<ContractServiceRow> services = {}, std::string model = {}) {
        const bool isMedium = RampAt(ramp)->GetHaulType() == HaulType::MediumHaul;
        const ContractInfoRow terms{
            .ContractId = fmt::format("test{}", ContractManager::Instance()->GeneratedContracts.Count()),
            .AirlineId = isMedium ? "rosalia" : "coralwing",
            .ContractType = ContractType::Charter,
            .AircraftModelName = !model.empty() ? model
                                 : isMedium     ? "Corvane 120"
                                                : "Tessaro 30",
            .SlotTime = SlotTime::AM,
            .FlightCount = 50,
            .PaymentPerTakeOff = kTakeOffPayment,
            .NecessaryServices = std::move(services)};
        const auto contract =
            ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(terms));
        PlayerContractManager::Instance().AddSignedContract(*contract);
        const auto flight = Make<CommercialFlight>(RampAt(ramp)->UID(), contract, GameDate::Now() + secondsFromNow);
        RampAt(ramp)->Planning.AddNewFlightsToPlanning({flight});
        return flight;
    }

    /// In frames of four game seconds, for five game hours at most.
    static bool RunUntil(const Function<bool()>& condition) {
        for (int frame = 0; frame < 4500 && !condition(); ++frame) RunFrames(1, 1.0 / 3);
        return condition();
    }

    template <class Kind = CommercialEngineAircraft>
    static Ptr<Kind> AwaitAircraft(const Ptr<IFlight>& flight) {
        const auto find = [&]() -> Ptr<Kind> {
            for (const auto& aircraft : SimulationEngine::EngineAircraftList()) {
                if (aircraft->GetFlight() == flight) return aircraft.template As<Kind>();
            }
            return nullptr;
        };
        RunUntil([&] { return find() != nullptr; });
        return find();
    }

    /// As a catch-up does, on an empty airport. What happened until `savedAt` is in the save.
    static Ptr<CommercialEngineAircraft> Replay(const Ptr<CommercialFlight>& flight, std::int64_t savedAt,
                                                std::int64_t now) {
        GameEngine::Instance()->ResetAircraftList();
        SimulationEngine::ResetGlobalTrucks();
        SimulationEngine::ResetEquipments();
        TaxiwayTrafficComputer::Reset();
        Reservations().ClearForSimulation(now);
        const auto aircraft = Make<CommercialEngineAircraft>(flight);
        if (aircraft->RunSimulation(savedAt, now)) SimulationEngine::AddAircraft(aircraft);
        return aircraft;
    }
};

TEST_F(AircraftTest, LandingsQueueForTheRunwayAndOneThatComesTooLateIsCancelled) {
    const auto first = Plan(1000), second = Plan(1030);
    const auto landingOf = [](const auto& flight) {
        return Reservations().FindReservation(*flight)->RealStartTime + flight->FinalApproachDuration();
    };
    EXPECT_EQ(landingOf(first), first->TheoreticalLandingStartTime);
    EXPECT_EQ(landingOf(second), first->TheoreticalTaxiwayInStartTime);
    RampAt(0)->Planning.RemoveFlightFromPlanning(first);
    EXPECT_EQ(landingOf(second), second->TheoreticalLandingStartTime);

    const auto late = Plan(-second->MaxDelayBeforeFlightCancellation() - 1);
    RunFrames(2, 1.0 / 3);
    EXPECT_TRUE(late->IsCancelled);
    EXPECT_EQ(late->CancelReason, FlightCancelReason::RunwaySaturated);
    EXPECT_TRUE(SimulationEngine::EngineAircraftList().IsEmpty());
    EXPECT_EQ(Reservations().NextReservationToStart().Value()->Flight, second);
}

TEST_F(AircraftTest, TheControllerSaysOnceWhichReservationItWaitsFor) {
    struct ShowAllLines {
        ShowAllLines() { Log::SetFilter(LogType::Log); }
        ~ShowAllLines() { Log::SetFilter(wasShown ? LogType::Log : LogType::Error); }
        bool wasShown = Log::IsEnabled(LogType::Log);
    } const showAll;
    std::vector<std::string> waits;
    const LogListener listener([&](const LogEntry& entry) {
        if (entry.message.find("Waiting for reservation time for: ") != std::string::npos)
            waits.push_back(entry.message);
    });
    const auto flight = Plan(1000);
    RunFrames(3, 1.0 / 3);
    ASSERT_EQ(waits.size(), 1U);
    EXPECT_NE(waits[0].find(Reservations().FindReservation(*flight)->ToString()), std::string::npos);
}

TEST_F(AircraftTest, AFlightWithoutItsServicesLeavesOnTimeSaysWhyAndNeverJumps) {
    const auto flight = Plan(600, 0, {{.ServiceId = "catering"}, {.ServiceId = "fuel"}});
    const auto aircraft = AwaitAircraft(flight);
    Vector3 last = aircraft->Position();
    ASSERT_TRUE(RunUntil([&] {
        const float step = glm::distance(std::exchange(last, aircraft->Position()), aircraft->Position());
        const bool isOnApron = aircraft->Status().Value() >= TaxiwayIn && aircraft->Status().Value() <= TaxiwayOut;
        EXPECT_LT(step, isOnApron ? 4.5F : 20) << ToString(aircraft->Status().Value());
        if (isOnApron) EXPECT_NEAR(last.y, Aircraft::RunwayPositionY, 0.01);
        return aircraft->Is(Gone);
    }));
    using enum AircraftPopupTimerStyleType;
    EXPECT_EQ(aircraft->GetAircraftPopupStatusOfType(Catering)->StatusKey, AircraftPopupStatus::NoEquipment);
    EXPECT_EQ(aircraft->GetAircraftPopupStatusOfType(Fuel)->StatusKey, AircraftPopupStatus::Blocked);
    EXPECT_FALSE(aircraft->GetAircraftPopupStatusOfType(Inspection));
    EXPECT_LE(aircraft->GetCurrentDelay(), 0);
    EXPECT_EQ(Spent(), -kTakeOffPayment);
    EXPECT_TRUE(GameEngine::Instance()->AircraftList.IsEmpty());
    EXPECT_FALSE(Reservations().FindReservation(*flight));
}

TEST_F(AircraftTest, OneWhoseFlightLeavesThePlanningAtItsRampLeavesTheAirportAndTheRampToTheNext) {
    const auto flight = Plan(600);
    const Weak<CommercialEngineAircraft> aircraft = AwaitAircraft(flight);
    ASSERT_TRUE(RunUntil([&] { return aircraft.Lock()->Is(Boarding); }));
    ASSERT_TRUE(RampAt(0)->IsCurrentlyUsed().Value());

    // As a cancelled contract takes it away.
    RampAt(0)->Planning.RemoveFlightFromPlanning(flight);
    RunFrames(2, 1.0 / 3);
    EXPECT_TRUE(SimulationEngine::EngineAircraftList().IsEmpty());
    EXPECT_TRUE(GameEngine::Instance()->AircraftList.IsEmpty());
    EXPECT_FALSE(RampAt(0)->IsCurrentlyUsed().Value());
    EXPECT_FALSE(Reservations().FindReservation(*flight));
    const auto next = AwaitAircraft(Plan(600));
    ASSERT_TRUE(next);
    EXPECT_TRUE(RunUntil([&] { return next->Is(Disembarking); })) << ToString(next->Status().Value());
}

TEST_F(AircraftTest, ATruckAtWorkOnAnAircraftWhoseFlightLeavesThePlanningGoesOnToTheNext) {
    // The stairs at the door of a boarding airliner, and the tug that pushes one back.
    EngineRunway::First()->HaulTypeCompatibility()->ForceUpgrade(2);
    RunFrames(2, 1.0 / 3);
    ASSERT_TRUE(RunUntil([] {
        return !LightSimulation::SimulationIsRunning().Value() && !GameEngine::TimeManager().SkippingTime.Value();
    }));
    Spawn<BoardingDesk>("boarding_desk_simple", {-10, 0, 5})
        ->LinkToNewRamp(Spawn<Ramp>("ramp_medium_haul", {-20, -5, -24}));
    GameDate::Current().Set(GameDate::Now() + 5 * 3600);
    Find<VehicleDepot>("vehicle_depot")->AddNewTruck(VehicleType::StairTruck);
    const std::array<std::pair<int, AircraftStatus>, 2> cases{{{1, Boarding}, {0, Pushback}}};
    for (const auto& [ramp, status] : cases) {
        SCOPED_TRACE(ToString(status));
        const auto flight = Plan(300, ramp);
        const Weak<CommercialEngineAircraft> aircraft = AwaitAircraft(flight);
        ASSERT_TRUE(RunUntil([&] { return aircraft.Lock()->Is(status); }));
        const Ptr<EngineRampVehicle> truck =
            status == Boarding ? Ptr<EngineRampVehicle>(SimulationEngine::GetAllUsableStairTrucks().front())
                               : Ptr<EngineRampVehicle>(SimulationEngine::GetAllUsablePushbackTrucks().front());
        ASSERT_TRUE(truck->Is(VehicleStatus::ActionAtRamp));

        RampAt(ramp)->Planning.RemoveFlightFromPlanning(flight);
        RunFrames(2, 1.0 / 3);
        EXPECT_FALSE(truck->Is(VehicleStatus::ActionAtRamp));
        const auto next = AwaitAircraft(Plan(300, ramp));
        ASSERT_TRUE(next);
        // Boarded at the stairs, and pushed back by the tug.
        EXPECT_TRUE(RunUntil([&] { return next->Status().Value() >= Pushback; })) << ToString(next->Status().Value());
    }
}

TEST_F(AircraftTest, OneTugPushesOneAircraftAtATime) {
    Spawn("ramp_short_haul", {-60, -5, -24});
    const auto firstFlight = Plan(600), secondFlight = Plan(600, 1);
    const auto first = AwaitAircraft(firstFlight), second = AwaitAircraft(secondFlight);
    EXPECT_TRUE(RunUntil([&] {
        EXPECT_FALSE(first->IsPushback() && second->IsPushback());
        return first->Is(Gone) && second->Is(Gone);
    }));
    EXPECT_GE(std::abs(first->TakeOffStartTime - second->TakeOffStartTime),
              AircraftConfigData::FlowInfo().MinTimeBetweenTwoTakeOffs());
}

TEST_F(AircraftTest, AnAircraftQueuedForTheTugWaitsWhileTheTugWaitsAtAnother) {
    Spawn<BoardingDesk>("boarding_desk_simple", {-50, 0, 5})
        ->LinkToNewRamp(Spawn<Ramp>("ramp_short_haul", {-60, -5, -24}));
    const auto whole = Replay(Plan(-4 * 3600), 0, GameDate::Now());
    // The tug waits at the first, whose boarding ends in 30 s; the second, due a minute earlier, is queued behind it.
    const std::int64_t sinceLanding = whole->EndOfBoarding - 30 - whole->LandingStartTime;
    const auto first = Replay(Plan(-sinceLanding), 0, GameDate::Now());
    const auto second = Make<CommercialEngineAircraft>(Plan(-sinceLanding - 60, 1));
    Reservations().ClearForSimulation(GameDate::Now());
    ASSERT_TRUE(second->RunSimulation(0, GameDate::Now()));
    SimulationEngine::AddAircraft(second);
    ASSERT_TRUE(first->Is(Boarding) && second->Is(Boarding));

    EXPECT_TRUE(RunUntil([&] {
        EXPECT_FALSE(second->IsPushback() && first->Status().Value() < Pushback);
        return first->Is(Gone) && second->Is(Gone);
    }));
    EXPECT_GT(second->PushbackStartTime, first->PushbackStartTime);
}

TEST_F(AircraftTest, TheFramesFinishAReplayFromWhereverItStopsAndItIsPaidOnce) {
    // A whole replay tells when each phase begins, counted from the landing.
    const auto whole = Replay(Plan(-4 * 3600), 0, GameDate::Now());
    ASSERT_TRUE(whole->Is(Gone));
    const struct {
        AircraftStatus status;
        std::int64_t time;
    } stops[] = {
        {FinalApproaching, whole->LandingStartTime - 60},
        {LandingOnRunway, whole->LandingStartTime + 30},
        {TaxiwayIn, whole->TaxiwayInStartTime + 100},
        {Parking, whole->ParkingStartTime + 100},
        {Disembarking, whole->DisembarkationStartTime + 20},
        {Boarding, whole->EndOfBoarding - 100},
        {Pushback, whole->PushbackStartTime + 100},
        {TaxiwayOut, whole->TaxiwayOutStartTime + 100},
        {TaxiwayOut, whole->TakeOffAuthorizedTime - 5},
        {TaxiwayOut, whole->TakeOffAuthorizedTime + 5},
        {TakingOff, whole->TakeOffStartTime + 5},
        {TakingOff, whole->EndOfTakeOff - 5},
        {Climbing, whole->EndOfTakeOff + 30},
    };
    for (const auto& [status, time] : stops) {
        SCOPED_TRACE(fmt::format("{} after {} s", ToString(status), time - whole->LandingStartTime));
        const auto aircraft = Replay(Plan(whole->LandingStartTime - time), 0, GameDate::Now());
        ASSERT_EQ(aircraft->Status().Value(), status);
        // The middle of the stay is the same from wherever it is reached.
        const AircraftStatus goal = status < Boarding ? BeingInspected : Gone;
        const std::int64_t before = Spent();
        ASSERT_TRUE(RunUntil([&] { return aircraft->Is(goal); }));
        EXPECT_EQ(before - Spent(), goal == Gone ? kTakeOffPayment : 0);
        EXPECT_FALSE(Reservations().FindReservation(*aircraft->GetFlight()));
    }
}

TEST_F(AircraftTest, AnApproachBeginsOneSmallStepAlongItsAirPathEndingOnTheTouchdownPoint) {
    const auto flight = Plan(3600);
    const auto aircraft = Replay(flight, 0, flight->TheoreticalFinalApproachStartTime);
    ASSERT_TRUE(aircraft->Is(FinalApproaching));
    const Ref<SplineContainer> path = flight->LandingAirPath()->AirPath;
    const Vector3 touchdown = EngineRunway::First()->GetEnteringPositionFromLanding(aircraft->GetHaulType());
    const Vector3 start = path->EvaluatePosition(0) + touchdown - path->EvaluatePosition(1);
    // Its set-up is a move of 0.1 a second for a hundredth of a second.
    EXPECT_NEAR(glm::distance(aircraft->Position(), start), 0.001F, 0.0002F);
}

// A pushback ends on the side of the stand away from where the way leaves the ramp's mouth, so that the aircraft sets
// off nose first towards it. The first ramp's mouth lets out onto the taxilane, which goes on the same way: with the
// pushback moved along the lane until the mouth and the next step's way out lie on either side of it, the two tell
// the pushback to turn opposite ways.
TEST_F(AircraftTest, APushbackEndsAwayFromWhereTheWayLeavesTheRampsMouth) {
    const Ref<BezierCurve>& curve = RampAt(0)->PushbackCurve();
    const Ptr<ApronConnector> mouth =
        curve->GetComponentInParent<ApronChunkNavigationHolder>()->GetApronChunk()->ConnectorsOut().at(0);
    Transform& pushback = curve->GetTransform();
    pushback.SetPosition(pushback.Position() + Vector3(mouth->Position().x - curve->GetPoint(0).x - 10, 0, 0));
    const float stand = curve->GetPoint(0).x;
    ASSERT_GT(mouth->Position().x, stand);

    const auto live = AwaitAircraft(Plan(60));
    ASSERT_TRUE(RunUntil([&] { return live->IsPushback(); }));
    EXPECT_LT(curve->GetPoint(1).x, stand);
}

TEST_F(AircraftTest, AnAirlinerStandsAtItsRampFromTheEndOfItsRollOntoItUntilItsPushbackAndAReplayLeavesItStanding) {
    // In play it rolls along the ramp's way in through its parking, and stands once it serves.
    const auto live = AwaitAircraft(Plan(60));
    ASSERT_TRUE(RunUntil([&] { return live->IsParking(); }));
    EXPECT_FALSE(live->StandsAtItsRamp());
    ASSERT_TRUE(RunUntil([&] { return live->Status().Value() > Parking; }));
    EXPECT_TRUE(live->StandsAtItsRamp());
    ASSERT_TRUE(RunUntil([&] { return live->IsPushback(); }));
    EXPECT_FALSE(live->StandsAtItsRamp());

    // A replay puts it at the end of that way from the start of its parking, and on the taxiway before.
    const auto whole = Replay(Plan(-4 * 3600), 0, GameDate::Now());
    const struct {
        AircraftStatus status;
        std::int64_t time;
        bool stands;
    } stops[] = {
        {TaxiwayIn, whole->TaxiwayInStartTime + 100, false},
        {Parking, whole->ParkingStartTime + 10, true},
        {Disembarking, whole->DisembarkationStartTime + 20, true},
        {TaxiwayOut, whole->TaxiwayOutStartTime + 100, false},
    };
    for (const auto& [status, time, stands] : stops) {
        SCOPED_TRACE(ToString(status));
        const auto aircraft = Replay(Plan(whole->LandingStartTime - time), 0, GameDate::Now());
        ASSERT_EQ(aircraft->Status().Value(), status);
        EXPECT_EQ(aircraft->StandsAtItsRamp(), stands);
    }
}

TEST_F(AircraftTest, TheParkingServiceLineFillsUpToThePlannedBoardingHoweverLateTheDisembarkation) {
    const auto whole = Replay(Plan(-4 * 3600), 0, GameDate::Now());
    const auto aircraft =
        Replay(Plan(whole->LandingStartTime - whole->DisembarkationStartTime - 20), 0, GameDate::Now());
    ASSERT_TRUE(aircraft->Is(Disembarking));
    const auto progress = [&] {
        return aircraft->GetAircraftPopupStatusOfType(AircraftPopupTimerStyleType::ParkingService)->Progress;
    };
    const std::int64_t start = aircraft->DisembarkationStartTime;
    EXPECT_NEAR(progress(), 20.0 / static_cast<double>(aircraft->Flight()->TheoreticalBoardingTime - start), 1e-4);
    // Landed so late that it began to disembark after the planned boarding.
    aircraft->Flight()->TheoreticalBoardingTime = start - 60;
    EXPECT_EQ(progress(), 1);
}

TEST_F(AircraftTest, AReplayPaysAFlightSavedDuringItsClimbAndWearsNothingTwice) {
    const auto flight = Plan(-4 * 3600);
    const std::int64_t endOfRoll = Replay(flight, 0, GameDate::Now())->EndOfTakeOff;
    const auto resistance = [] {
        return RampAt(0)->CurrentWearResistance() + EngineTaxiway::First()->CurrentWearResistance();
    };
    const int worn = resistance();
    ASSERT_EQ(Spent(), -kTakeOffPayment);

    // A save made during the climb holds neither the money nor the time of the take-off.
    flight->RealTakeOffEndTime = 0;
    Replay(flight, endOfRoll + 1, GameDate::Now());
    EXPECT_EQ(Spent(), -2 * kTakeOffPayment);
    EXPECT_NE(flight->RealTakeOffEndTime, 0);
    EXPECT_EQ(resistance(), worn);
}

TEST_F(AircraftTest, AReplayTellsALandingAfterTheSaveWithItsDelayFirstAndOneBeforeTheSaveNotAtAll) {
    const auto flight = Plan(-4 * 3600);
    const std::int64_t landing = Replay(flight, 0, GameDate::Now())->LandingStartTime;
    const struct {
        std::int64_t savedAt;
        std::vector<std::string> told;
    } cases[] = {
        {landing - 1, {"delay", "landed"}},
        {landing, {}},
    };
    for (const auto& [savedAt, expected] : cases) {
        std::vector<std::string> told;
        const Subscription delay = Messenger::AddListener(
            MessengerEvents::LandingDelayUpdated, [&](const std::string&, std::int64_t) { told.push_back("delay"); });
        const Subscription landed =
            Messenger::AddListener(MessengerEvents::FlightLanded, [&](IAircraftModel&) { told.push_back("landed"); });
        flight->RealTakeOffEndTime = 0;
        Replay(flight, savedAt, GameDate::Now());
        EXPECT_EQ(told, expected) << savedAt - landing;
    }
}

TEST_F(AircraftTest, APlacementOnAChunkThatItsPathLacksIsToldOfAndLeavesTheAircraftWhereItIs) {
    const auto whole = Replay(Plan(-4 * 3600), 0, GameDate::Now());
    const auto arrival = Replay(Plan(whole->LandingStartTime - (whole->TaxiwayInStartTime + 100)), 0, GameDate::Now());
    ASSERT_TRUE(arrival->OnTaxiwayIn());
    ASSERT_EQ(arrival->Agent().IndexOnPath([](const ApronChunkNavigation& chunk) {
        return ApronChunkCirculation::SelectOverrideType(chunk) ==
               ApronChunkCirculationOverride::HoldingPositionForRunway;
    }),
              -1)
        << "no arrival passes a runway holding point";
    const int index = arrival->Agent().CurrentPathIndex();

    arrival->PlaceAircraftOnApronChunk(true, ApronChunkCirculationOverride::HoldingPositionForRunway);
    EXPECT_EQ(arrival->Agent().CurrentPathIndex(), index);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("Cannot Warp Agent because it cannot find the chunk in the path"), std::string::npos)
        << errors[0];
}

TEST_F(AircraftTest, AnAircraftWaitsForItsStairsAndAReplayWithoutAnyCancelsIt) {
    EngineRunway::First()->HaulTypeCompatibility()->ForceUpgrade(2);
    // The new runway skips an hour on the next frame, and that clears the apron: let it pass first.
    RunFrames(2, 1.0 / 3);
    ASSERT_TRUE(RunUntil([] {
        return !LightSimulation::SimulationIsRunning().Value() && !GameEngine::TimeManager().SkippingTime.Value();
    }));
    for (const float x : {-20.0F, -60.0F}) {
        Spawn<BoardingDesk>("boarding_desk_simple", {x + 10, 0, 5})
            ->LinkToNewRamp(Spawn<Ramp>("ramp_medium_haul", {x, -5, -24}));
    }
    GameDate::Current().Set(GameDate::Now() + 5 * 3600);
    const auto stranded = Plan(-3600, 1);
    Replay(stranded, 0, GameDate::Now());
    EXPECT_TRUE(stranded->IsCancelled);
    EXPECT_EQ(stranded->CancelReason, FlightCancelReason::NoStairTruck);

    // One truck for two: it is at the first until its pushback.
    Find<VehicleDepot>("vehicle_depot")->AddNewTruck(VehicleType::StairTruck);
    const auto first = Replay(Plan(-3 * 3600, 1), 0, GameDate::Now());
    ASSERT_TRUE(first->Is(Boarding));
    const auto second = AwaitAircraft(Plan(300, 2));
    // The truck's arrival starts the disembarkation there and then, before the aircraft's own next step.
    const Ptr<EngineStairTruck> truck = SimulationEngine::GetAllUsableStairTrucks().at(0);
    ASSERT_TRUE(RunUntil([&] {
        return truck->CurrentAircraftValue() == second && truck->Is(VehicleStatus::GoingToRamp) &&
               GameEngine::GetTime() > first->PushbackStartTime;
    }));
    ASSERT_TRUE(second->Is(WaitingForDisembarkation));
    for (int step = 0; step < 1000 && truck->Is(VehicleStatus::GoingToRamp); ++step) truck->InGameSimulation(1);
    EXPECT_TRUE(second->Is(Disembarking));
    EXPECT_EQ(second->DisembarkationStartTime, GameEngine::GetTime());
    ASSERT_TRUE(RunUntil([&] { return second->Status().Value() >= Disembarking; }));
    EXPECT_GT(second->DisembarkationStartTime, first->PushbackStartTime);
    EXPECT_GT(first->PushbackStartTime, second->ParkingStartTime + IEngineAircraft::ParkingDuration);
    EXPECT_TRUE(RunUntil([&] { return first->Is(Gone) && second->Is(Gone); }));

    // In one replay the truck is still at the first, so the second waits for it at its ramp until it comes.
    const auto holder = Replay(Plan(-3 * 3600, 1), 0, GameDate::Now());
    const auto waiting = Make<CommercialEngineAircraft>(Plan(-2400, 2));
    if (waiting->RunSimulation(0, GameDate::Now())) SimulationEngine::AddAircraft(waiting);
    ASSERT_TRUE(holder->Is(Boarding));
    ASSERT_TRUE(waiting->Is(WaitingForDisembarkation));
    ASSERT_TRUE(RunUntil([&] { return waiting->Status().Value() >= Disembarking; }));
    EXPECT_GT(waiting->DisembarkationStartTime, holder->PushbackStartTime);
}

TEST_F(AircraftTest, AnArrivalThatWaitsForItsRampLeavesTheTaxilaneToTheAircraftThere) {
    const auto object = SceneObject::Create("Hold");
    object->AddComponent<ApronChunkCirculationHolder>()->Kind =
        ApronChunkCirculationOverride::HoldingPositionForTaxilane;
    const auto arrival = Replay(Plan(-400), 0, GameDate::Now());
    ASSERT_TRUE(arrival->OnTaxiwayIn());
    const auto hold = ApronChunkCirculationFactory::Construct(
        *object->AddComponent<ApronChunkNavigationHolder>()->GetApronChunk(), *arrival);
    const CommercialEngineAircraft departure(Plan(9000));
    EngineTaxiway& taxiway = *EngineTaxiway::First();
    RampAt(0)->SetSnappedToTaxilane(true);
    RampAt(0)->SetIsCurrentlyUsed(true);

    hold->OnPassed();
    EXPECT_FALSE(hold->IsOpen());
    EXPECT_TRUE(taxiway.Rules().CanStartPushback(departure));
    taxiway.TryAddToTaxilaneOut(departure);
    RampAt(0)->SetIsCurrentlyUsed(false);
    EXPECT_FALSE(hold->IsOpen());
    taxiway.TryRemoveFromTaxilaneOut(departure);
    EXPECT_TRUE(hold->IsOpen());
    EXPECT_FALSE(taxiway.Rules().CanStartPushback(departure));
}

TEST_F(AircraftTest, ATaxilaneListHoldsAnAircraftOnceAndTellsOfAWrongCallByItsFlight) {
    const CommercialEngineAircraft aircraft(Plan(9000));
    EngineTaxiway& taxiway = *EngineTaxiway::First();
    const std::string flight = aircraft.GetFlight()->FlightId();
    const struct {
        bool (EngineTaxiway::*add)(const IEngineAircraft&);
        bool (EngineTaxiway::*remove)(const IEngineAircraft&);
        std::string list;
    } lists[] = {
        {&EngineTaxiway::TryAddToTaxilaneIn, &EngineTaxiway::TryRemoveFromTaxilaneIn, "\"taxiway in\""},
        {&EngineTaxiway::TryAddToTaxilaneOut, &EngineTaxiway::TryRemoveFromTaxilaneOut, "\"taxiway out\""},
    };
    for (const auto& [add, remove, list] : lists) {
        EXPECT_TRUE((taxiway.*add)(aircraft)) << list;
        EXPECT_FALSE((taxiway.*add)(aircraft)) << list;
        EXPECT_TRUE((taxiway.*remove)(aircraft)) << list;
        EXPECT_FALSE((taxiway.*remove)(aircraft)) << list;
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 2U) << list;
        EXPECT_NE(errors[0].find("duplicate aircraft to the list of " + list), std::string::npos) << errors[0];
        EXPECT_NE(errors[1].find(list + " but the aircraft is not in the list"), std::string::npos) << errors[1];
        for (const std::string& error : errors)
            EXPECT_NE(error.find("aircraft is Tessaro 30 - " + flight), std::string::npos) << error;
    }
    EXPECT_TRUE(taxiway.CanUseTaxilaneIn() && taxiway.CanUseTaxilaneOut());
}

TEST_F(AircraftTest, AChunkCountsAnAircraftOnceAndTellsOfAWrongCall) {
    const CommercialEngineAircraft aircraft(Plan(9000));
    const auto object = SceneObject::Create("Chunk");
    object->AddComponent<ApronChunkAircraftTrackerHolder>();
    const auto tracker =
        object->AddComponent<ApronChunkNavigationHolder>()->GetApronChunk()->GetComponent<ApronChunkAircraftTracker>();
    ASSERT_TRUE(tracker);

    tracker->RegisterAircraft(aircraft);
    tracker->RegisterAircraft(aircraft);
    EXPECT_EQ(tracker->AircraftCount(), 1);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("(FlightId=" + aircraft.GetFlight()->FlightId() + ") twice"), std::string::npos)
        << errors[0];

    tracker->UnregisterAircraft(aircraft);
    tracker->UnregisterAircraft(aircraft);
    EXPECT_FALSE(tracker->IsOccupied());
}

TEST_F(AircraftTest, ATapSelectsAnAirlinerOnTheMoveAndAtItsRamp) {
    for (const int sinceLanding : {400, 5000}) {
        const Vector3 place = Replay(Plan(-sinceLanding), 0, GameDate::Now())->Position();
        RunFrames(2);
        const Camera& camera = *PlayerCamera::Instance()->MainCamera();
        Placer().PlayerTouchTap({place + Vector3(0, 100, 0), {0, -1, 0}}, camera.WorldToScreenPoint(place));
        EXPECT_EQ(SceneObjectFocuser::ObjectSelected().Value(), GameEngine::Instance()->AircraftList[0]->Focusable());
    }
}

// A loaded machine's picture lags: the player clicks a taxiing airliner where they saw it, and the mouse may just miss
// it at the far zoom, where it is a few pixels long.
TEST_F(AircraftTest, ATapReachesAnAirlinerOnTheMoveWhereItWasDrawnWithinThePicturesLagAndJustBeside) {
    Replay(Plan(-400), 0, GameDate::Now());
    RunFrames(2);
    const Ref<Aircraft> airliner = GameEngine::Instance()->AircraftList[0];
    const Camera& camera = *PlayerCamera::Instance()->MainCamera();
    // The middle of the ball that a moving aircraft is reached by.
    const Ref<SphereCollider> ball = airliner->GetComponent<SphereCollider>();
    const auto seen = [&] { return Vector2(camera.WorldToScreenPoint(ball->GetBounds().center)); };
    const auto selects = [&](Vector2 point) {
        SceneObjectFocuser::ClearSelection();
        Placer().PlayerTouchTap(camera.ScreenPointToRay(point), point);
        const bool selected = SceneObjectFocuser::ObjectSelected().Value() == airliner->Focusable();
        SceneObjectFocuser::ClearSelection();
        return selected;
    };
    const Vector2 before = seen();
    RunFrames(20, 0.1);
    const Vector2 now = seen();
    const float reach = airliner->Focusable()->DrawnPlaces().back().Radius;
    const float slack = FocusableSceneObject::SlackShareOfHeight * static_cast<float>(Screen::Height());
    // Two seconds on, it has moved clear of where it was drawn then.
    ASSERT_GT(glm::distance(now, before), reach + slack) << reach << " px, slack " << slack;
    // Square to its way, off the places it was drawn on since.
    const Vector2 along = glm::normalize(now - before), across(-along.y, along.x);
    EXPECT_TRUE(selects(before));
    EXPECT_TRUE(selects(now));
    EXPECT_TRUE(selects(now + across * (reach + slack * 0.8F)));
    EXPECT_FALSE(selects(now + across * (reach + slack * 1.5F)));
    // Longer ago than a picture lags, that place no longer counts.
    RunFrames(30, 0.1);
    for (const DrawnPlace& place : airliner->Focusable()->DrawnPlaces())
        ASSERT_GT(glm::distance(place.Center, before), place.Radius + slack);
    EXPECT_FALSE(selects(before));
}

// The tug pushes an airliner back from under its nose. A click on the airliner's cabin, from its wing to its flight
// deck, selects the airliner however the tug has turned it, and so does one just beside it where the tug was drawn a
// moment before; once the tug has let go, a click on it selects the tug.
TEST_F(AircraftTest, ATapOnAnAirlinerBeingPushedBackOrJustBesideItSelectsItAndOneOnTheTugAloneSelectsTheTug) {
    const auto twin = AwaitAircraft(Plan(600));
    ASSERT_TRUE(RunUntil([&] { return twin->IsPushback(); }));
    const Ref<Aircraft> airliner = GameEngine::Instance()->AircraftList[0];
    const Ref<PushbackTruck> tug = GameEngine::GlobalVehicleManager().PushbackTrucks().front();
    const Camera& camera = *PlayerCamera::Instance()->MainCamera();
    const auto selected = [&](const Ray& ray, Vector2 point) {
        SceneObjectFocuser::ClearSelection();
        Placer().PlayerTouchTap(ray, point);
        const Ref<FocusableSceneObject> object = SceneObjectFocuser::ObjectSelected().Value();
        SceneObjectFocuser::ClearSelection();
        return object;
    };
    const auto at = [&](Vector3 world) {
        const auto point = Vector2(camera.WorldToScreenPoint(world));
        return selected(camera.ScreenPointToRay(point), point);
    };
    // Its drawn slices, from the tail to the nose: the cabin ahead of the wing is in the front ones.
    const SceneObject& visual = airliner->GetAircraftVisual()->GetSceneObject();
    std::vector<Ref<BoxCollider>> slices = visual.GetComponents<BoxCollider>();
    std::ranges::sort(slices, {}, [](const Ref<BoxCollider>& slice) { return slice->Center().z; });
    ASSERT_GE(slices.size(), 8U);
    int moments = 0, besides = 0;
    for (; twin->IsPushback(); RunFrames(10, 0.1), ++moments) {
        // Along its cabin from the wing to the flight deck, halfway up its side and along its roof.
        for (std::size_t slice = slices.size() / 2; slice + 1 < slices.size(); ++slice) {
            for (const float up : {0.0F, 0.8F}) {
                const Vector3 middle = slices[slice]->Center();
                const Vector3 cabin =
                    visual.GetTransform().TransformPoint({0, middle.y + up * slices[slice]->Size().y / 2, middle.z});
                ASSERT_EQ(at(cabin), airliner->Focusable()) << moments << " s, slice " << slice << " from the tail";
            }
        }
        // Just beyond its edge towards the tug, within the mouse's slack, where the tug's place is the nearer.
        const std::span<const DrawnPlace> places = airliner->Focusable()->DrawnPlaces();
        const std::span<const DrawnPlace> tugs = tug->Selectable()->DrawnPlaces();
        if (places.empty() || tugs.empty()) continue;
        const double now = Time::RealtimeSinceStartup();
        const float slack = FocusableSceneObject::SlackShareOfHeight * static_cast<float>(Screen::Height());
        const Vector2 towards = glm::normalize(tugs.back().Center - places.back().Center);
        const Vector2 beside = places.back().Center + towards * (places.back().Radius + slack * 0.9F);
        const auto fromAirliner = NearestDrawnPlace(places, beside, now, slack);
        const auto fromTug = NearestDrawnPlace(tugs, beside, now, slack);
        if (!fromAirliner || !fromTug || *fromTug >= *fromAirliner) continue;
        // A ray that meets nothing: only what was drawn there answers.
        EXPECT_EQ(selected({Vector3(0, 1000, 0), Vector3(0, 1, 0)}, beside), airliner->Focusable()) << moments << " s";
        ++besides;
    }
    EXPECT_GT(moments, 5);
    EXPECT_GT(besides, 0);
    // Driving back on its own, the middle of what is drawn of it.
    const float length = slices.back()->Center().z - slices.front()->Center().z;
    ASSERT_TRUE(RunUntil(
        [&] { return glm::distance(tug->GetTransform().Position(), airliner->GetTransform().Position()) > length; }));
    const std::vector<Ref<MeshRenderer>> renderers = tug->GetSceneObject().GetComponentsInChildren<MeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    Bounds drawn = renderers.front()->GetBounds();
    for (const Ref<MeshRenderer>& renderer : renderers) drawn.Encapsulate(renderer->GetBounds());
    EXPECT_EQ(at(drawn.center), tug->Selectable());
}

// On a loaded machine a click is handled a slow frame after the player saw the airliner being pushed back: it has gone
// on tail first meanwhile, and its tug has come onto where its cabin was drawn. Zoomed out as far as the view goes,
// where the tug is a few pixels beside the nose, and from as near as it comes, a click on any length of the airliner,
// from its tail to its nose, selects the airliner, and so does one on the tug zoomed out, where the two overlap.
TEST_F(AircraftTest, ATapOnAnAirlinerBeingPushedBackSelectsItOnASlowFrameFromTailToNoseAtEveryZoom) {
    const auto twin = AwaitAircraft(Plan(600, 0, {}, "Brenna 60"));
    ASSERT_TRUE(RunUntil([&] { return twin->IsPushback(); }));
    const Ref<Aircraft> airliner = GameEngine::Instance()->AircraftList[0];
    const Ref<PushbackTruck> tug = GameEngine::GlobalVehicleManager().PushbackTrucks().front();
    const Camera& camera = *PlayerCamera::Instance()->MainCamera();
    const CameraRig& rig = PlayerCamera::Instance()->Rig();
    const SceneObject& visual = airliner->GetAircraftVisual()->GetSceneObject();
    std::vector<Ref<BoxCollider>> slices = visual.GetComponents<BoxCollider>();
    std::ranges::sort(slices, {}, [](const Ref<BoxCollider>& slice) { return slice->Center().z; });
    ASSERT_GE(slices.size(), 8U);
    const std::vector<Ref<MeshRenderer>> renderers = tug->GetSceneObject().GetComponentsInChildren<MeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    // As far out as the view goes and as near as it comes; the click handled at once, a slow frame later or a few.
    struct View {
        const char* name;
        float height;
        bool tugOverlaps;
        double lag;
    };
    const View views[] = {{"far", rig.ZoomOutLimit(), true, 0},   {"near", rig.ZoomThreshold(), false, 0},
                          {"far", rig.ZoomOutLimit(), true, 0.3}, {"near", rig.ZoomThreshold(), false, 0.3},
                          {"far", rig.ZoomOutLimit(), true, 1},   {"near", rig.ZoomThreshold(), false, 1}};
    int moments = 0;
    for (; twin->IsPushback(); ++moments) {
        const View& view = views[moments % std::size(views)];
        const Vector3 middle = airliner->GetTransform().Position();
        rig.Holder().SetPosition(rig.PositionToFocus(middle, view.height / -rig.Holder().Forward().y, {0.5F, 0.5F}));
        RunFrames(3, 0.1);
        // Where the last frame drew it: along its length, halfway up its side and along its roof.
        std::vector<std::pair<std::string, Vector2>> seen;
        for (std::size_t slice = 0; slice < slices.size(); ++slice) {
            for (const float up : {0.0F, 0.8F}) {
                const Vector3 box = slices[slice]->Center();
                const Vector3 point =
                    visual.GetTransform().TransformPoint({0, box.y + up * slices[slice]->Size().y / 2, box.z});
                seen.emplace_back(fmt::format("slice {} from the tail, {} up", slice, up),
                                  camera.WorldToScreenPoint(point));
            }
        }
        Bounds drawn = renderers.front()->GetBounds();
        for (const Ref<MeshRenderer>& renderer : renderers) drawn.Encapsulate(renderer->GetBounds());
        if (view.tugOverlaps) seen.emplace_back("the tug", camera.WorldToScreenPoint(drawn.center));
        // The click comes down so much later, in slow frames.
        if (const int frames = static_cast<int>(std::round(view.lag / 0.25)); frames > 0)
            RunFrames(frames, view.lag / frames);
        // The tug that has let go meanwhile is the tug.
        if (!twin->IsPushback()) break;
        for (const auto& [what, point] : seen) {
            SceneObjectFocuser::ClearSelection();
            Placer().PlayerTouchTap(camera.ScreenPointToRay(point), point);
            const Ref<FocusableSceneObject> got = SceneObjectFocuser::ObjectSelected().Value();
            EXPECT_EQ(got, airliner->Focusable())
                << view.name << ", " << view.lag << " s late, moment " << moments << ", " << what << ": "
                << (got == tug->Selectable() ? "the tug"
                    : got                    ? "something else"
                                             : "nothing");
        }
        SceneObjectFocuser::ClearSelection();
    }
    EXPECT_GT(moments, 6);
}

TEST_F(AircraftTest, ARampWithFlightsToComeIsNeitherSoldClosedNorMoved) {
    Spawn<BoardingDesk>("boarding_desk_simple", {-50, 0, 5})
        ->LinkToNewRamp(Spawn<Ramp>("ramp_short_haul", {-60, -5, -24}));
    const Ref<Ramp> ramp = Ramp::Find(RampAt(1)->UID());
    const auto flight = Plan(9000, 1);
    EXPECT_FALSE(ramp->TrySetClosed(true, GameDate::Now()));
    EXPECT_FALSE(ramp->TrySell());
    RampAt(1)->Planning.RemoveFlightFromPlanning(flight);
    EXPECT_TRUE(ramp->TrySetClosed(true, GameDate::Now()));
    EXPECT_TRUE(ramp->IsMovable());

    const auto light = Spawn<GeneralAviationRamp>("ramp_general_aviation", {180, -5, -108});
    light->Activate();
    // A light aircraft's ramp may close while its aircraft comes, which then still leaves.
    ASSERT_TRUE(light->TrySetClosed(true, GameDate::Now()));
    EXPECT_FALSE(light->IsMovable());
    EXPECT_FALSE(light->CanStash());
    EXPECT_FALSE(light->TrySell());
}

TEST_F(AircraftTest, ALightAircraftPaysForItsStayOnceTappedOrNotAndAnotherFollows) {
    Spawn("ramp_general_aviation", {180, -5, -108})->Activate();
    const auto ramp = SimulationEngine::Data().EngineGeneralAviationRamps[0];
    ASSERT_EQ(ramp->Flights().Count(), 1);
    for (const bool isTapped : {true, false}) {
        const Ptr<GeneralAviationFlight> flight = ramp->Flights().Items().back();
        const auto aircraft = AwaitAircraft<GeneralAviationEngineAircraft>(flight);
        const std::int64_t before = Spent();
        aircraft->ForceGoToRunway();
        ASSERT_TRUE(RunUntil([&] { return aircraft->ReadyToCollect().Value(); }));
        EXPECT_EQ(Spent(), before);
        for (int tap = 0; tap < 2 && isTapped; ++tap) Find("ramp_general_aviation")->Select();
        RunFrames(3);
        EXPECT_EQ(aircraft->IsPushback(), isTapped);
        if (!isTapped) {
            // Once the wait has run out a tap comes too late, as it would before it began.
            WallClock::Advance(TimeSpan::FromMinutes(
                AircraftConfigData::GetGeneralAviationInfo()->WaitingTimeBeforeParkingOutInMinutes() + 1));
            aircraft->ForceGoToRunway();
            EXPECT_EQ(Spent(), before);
        }
        ASSERT_TRUE(RunUntil([&] { return aircraft->Is(Gone); }));
        EXPECT_EQ(before - Spent(), flight->GetGeneralAviationParkingPayment() + flight->GetTakeOffPayment());
    }
    ASSERT_EQ(ramp->Flights().Count(), 3);

    const std::string coming = ramp->Flights()[2]->FlightId();
    const std::string model = ramp->Flights()[2]->GetAircraftModel()->Name();
    const std::int64_t stay = ramp->Flights()[2]->ParkingDuration();
    // It comes with the model it was planned with, and so stays as long, however often the game is started again.
    for (int restart = 0; restart < 3; ++restart) {
        SCOPED_TRACE(restart);
        Reboot();
        const auto& restored = SimulationEngine::Data().EngineGeneralAviationRamps[0]->Flights();
        ASSERT_EQ(restored.Count(), 1);
        EXPECT_EQ(restored[0]->FlightId(), coming);
        EXPECT_EQ(restored[0]->GetAircraftModel()->Name(), model);
        EXPECT_EQ(restored[0]->ParkingDuration(), stay);
    }
}

/// A gift factory with one cart.
struct GiftFactory {
    Ref<ServiceEquipment> building;
    Ref<Vehicle> view;
    Ptr<EngineChristmasCart> cart;

    Stock& Gifts() const { return dynamic_cast<EngineChristmasFactory&>(building->Twin()).CurrentStock(); }
};

class ChristmasCartTest : public AircraftTest {
protected:
    static GiftFactory BuildFactory() {
        const auto building = Spawn<ServiceEquipment>("gift_factory", {150, -5, 30});
        const Ref<IVehicle> vehicle = Find<VehicleDepot>("vehicle_depot")->AddNewTruck(VehicleType::ChristmasCart);
        vehicle->SetServiceEquipment(building);
        return {building, vehicle.As<Vehicle>(), vehicle->GetEngineVehicle().As<EngineChristmasCart>()};
    }
};

std::int64_t Tokens() {
    return CurrencyManager::GetAmount(CurrencyType::Event);
}

TEST_F(ChristmasCartTest, AnElfCartWaitsForTheParkingCollectsTheGiftsForTokensAndUnloadsThemAtItsFactory) {
    const GiftFactory factory = BuildFactory();
    const float stock = factory.Gifts().Value();
    const std::int64_t tokens = Tokens();
    const auto aircraft = AwaitAircraft(Plan(60, 0, {{.ServiceId = "christmas_service_elvish"}}));
    ASSERT_TRUE(aircraft);
    const int gifts = aircraft->GiftCount();
    ASSERT_GT(gifts, 0);

    ASSERT_TRUE(RunUntil([&] {
        // It stands at the hook point, empty, while the aircraft parks.
        if (factory.cart->Is(VehicleStatus::ActionAtRamp) && aircraft->Status().Value() <= Parking)
            EXPECT_EQ(factory.cart->CurrentLoad(), 0);
        return factory.cart->Is(VehicleStatus::GoingToServiceBuilding);
    }));
    EXPECT_TRUE(aircraft->GiftsFinished());
    EXPECT_EQ(factory.cart->CurrentLoad(), gifts);
    EXPECT_EQ(factory.cart->CurrentTask(), ChristmasCartTask::Elvish);
    // It is paid once; outside the winter event its tokens are not given.
    EXPECT_FALSE(FlightPayments::Claim(*aircraft->GetFlight(), "christmas_service_elvish"));
    EXPECT_EQ(Tokens(), tokens);
    // Nothing has reached the factory yet: a save now leaves the whole unloading to the replay.
    EXPECT_NEAR(aircraft->Save().GiftsWithdrawn, 0, 0.01);
    // Its bubble tells what it carries, though its aircraft has left its queue.
    EXPECT_EQ(factory.view->GetFormattedCurrentLoadBubbleInfo().rfind(fmt::format("{0}/{0} ", gifts), 0), 0U);
    EXPECT_EQ(factory.view->GetBubbleInfoGaugeFill(), 1);

    ASSERT_TRUE(RunUntil([&] { return factory.cart->IsAvailable(); }));
    EXPECT_NEAR(factory.Gifts().Value(), stock + static_cast<float>(gifts), 0.01);
    EXPECT_EQ(factory.view->GetFormattedCurrentLoadBubbleInfo().rfind("0 ", 0), 0U);
    EXPECT_FALSE(factory.cart->ServingAircraft().Value());
    EXPECT_TRUE(aircraft->EngineTruckFailures().empty());
}

TEST_F(ChristmasCartTest, ASantaCartLoadsAtItsFactoryAndDeliversOnceTheAircraftDisembarks) {
    const GiftFactory factory = BuildFactory();
    const float stock = factory.Gifts().Value();
    const auto aircraft = AwaitAircraft(Plan(60, 0, {{.ServiceId = "christmas_service_santa"}}));
    ASSERT_TRUE(aircraft);
    const auto gifts = static_cast<float>(aircraft->GiftCount());

    ASSERT_TRUE(RunUntil([&] { return factory.cart->Is(VehicleStatus::GoingToRamp); }));
    EXPECT_EQ(factory.cart->CurrentTask(), ChristmasCartTask::Santa);
    EXPECT_EQ(factory.cart->CurrentLoad(), gifts);
    EXPECT_NEAR(factory.Gifts().Value(), stock - gifts, 0.01);
    // What it carries has left the factory already.
    EXPECT_NEAR(aircraft->Save().GiftsWithdrawn, gifts, 0.01);

    ASSERT_TRUE(RunUntil([&] {
        if (factory.cart->Is(VehicleStatus::ActionAtRamp) && aircraft->Status().Value() <= Parking)
            EXPECT_EQ(aircraft->GiftsPercentage.Value(), 0);
        return factory.cart->IsAvailable();
    }));
    EXPECT_TRUE(aircraft->GiftsFinished());
    EXPECT_GE(aircraft->GiftsStartTime, aircraft->ParkingStartTime);
    EXPECT_FALSE(FlightPayments::Claim(*aircraft->GetFlight(), "christmas_service_santa"));
    EXPECT_NEAR(factory.Gifts().Value(), stock - gifts, 0.01);
    EXPECT_TRUE(aircraft->EngineTruckFailures().empty());
}

TEST_F(ChristmasCartTest, ASantaCartWithNothingToLoadLetsItsAircraftGoAndTurnsToTheNextOrHome) {
    const GiftFactory factory = BuildFactory();
    factory.Gifts().Set(0);
    const auto santa = [] {
        return Make<CommercialEngineAircraft>(Plan(4 * 3600, 0, {{.ServiceId = "christmas_service_santa"}}));
    };
    // The first one's time is up before the cart starts on it: it is dropped at once.
    const auto late = santa(), next = santa();
    late->GetFlight()->IsCancelled = true;
    std::vector<int> loads;
    const Subscription watch = factory.cart->OnLoadChanged().Subscribe([&](int load) { loads.push_back(load); });
    for (const auto& aircraft : {late, next}) {
        factory.cart->EnqueueAircraft(GameDate::Now(), aircraft);
        factory.cart->StartProcess();
    }
    EXPECT_EQ(factory.cart->EngineAircraftQueue().size(), 1U);
    EXPECT_EQ(factory.cart->CurrentTask(), ChristmasCartTask::Santa);

    const std::int64_t tokens = Tokens();
    for (int second = 0; second < 10'000 && !factory.cart->IsAvailable(); ++second) factory.cart->InGameSimulation(1);
    EXPECT_TRUE(factory.cart->IsAvailable());
    EXPECT_TRUE(factory.cart->EngineAircraftQueue().empty());
    EXPECT_FALSE(factory.cart->ServingAircraft().Value());
    EXPECT_EQ(factory.cart->CurrentLoad(), 0);
    EXPECT_NE(std::ranges::find(loads, 0), loads.end());
    // A Santa's shortfall in game is told by the aircraft's share alone.
    EXPECT_EQ(next->GiftsPercentage.Value(), 0);
    EXPECT_TRUE(next->EngineTruckFailures().empty());
    EXPECT_EQ(Tokens(), tokens);
}

TEST_F(ChristmasCartTest, ASantaCartLeftAtItsDepotWithWorkFetchesTheGiftsBeforeDriving) {
    const GiftFactory factory = BuildFactory();
    const auto aircraft = Make<CommercialEngineAircraft>(Plan(4 * 3600, 0, {{.ServiceId = "christmas_service_santa"}}));
    // As a replay leaves it: parked, with an aircraft queued and nothing loaded.
    factory.cart->EnqueueAircraft(GameDate::Now(), aircraft);
    ASSERT_TRUE(factory.cart->IsAvailable());

    factory.cart->InGameSimulation(1);
    EXPECT_EQ(factory.cart->CurrentTask(), ChristmasCartTask::Santa);
    EXPECT_TRUE(factory.cart->Is(VehicleStatus::GoingToServiceBuilding));
    for (int second = 0; second < 10'000 && !factory.cart->Is(VehicleStatus::GoingToRamp); ++second)
        factory.cart->InGameSimulation(1);
    EXPECT_EQ(factory.cart->CurrentLoad(), aircraft->GiftCount());
}

TEST_F(ChristmasCartTest, AReplayedCartCollectsOrDeliversTheGiftsOfAFlightThatCameAndWent) {
    const GiftFactory factory = BuildFactory();
    // So that the cart was there when the flights came.
    GameDate::Current().Set(GameDate::Now() + 5 * 3600);
    for (const auto& [service, sign] : {std::pair{"christmas_service_elvish", 1}, {"christmas_service_santa", -1}}) {
        SCOPED_TRACE(service);
        const float stock = factory.Gifts().Value();
        LightSimulation::SetResult(Make<SimulationResult>(0));
        LightSimulation::SimulationIsRunning().SetValue(true);
        const auto aircraft = Replay(Plan(-4 * 3600, 0, {{.ServiceId = service}}), 0, GameDate::Now());
        LightSimulation::SimulationIsRunning().SetValue(false);
        LightSimulation::ClearSimulationResult();
        ASSERT_TRUE(aircraft->Is(Gone));
        EXPECT_EQ(aircraft->GiftsPercentage.Value(), 1);
        EXPECT_GT(aircraft->GiftsEndTime, aircraft->GiftsStartTime);
        EXPECT_NEAR(factory.Gifts().Value(), stock + static_cast<float>(sign * aircraft->GiftCount()), 0.01);
        EXPECT_FALSE(FlightPayments::Claim(*aircraft->GetFlight(), service));
        EXPECT_TRUE(aircraft->EngineTruckFailures().empty());
        EXPECT_TRUE(factory.cart->IsAvailable());
    }
}

}  // namespace
}  // namespace paxhaven
