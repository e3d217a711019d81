/*
 * Tests the passengers from the arithmetic of their flow up to the bubbles that show their
 * thoughts. Plain tests check formulas on a fixed flight of 180. The fixture then boots a whole
 * airport, makes a commercial flight and lets passengers in, who are either played frame by frame
 * or moved by the replay methods, which take an end time instead. Most tests reach a state through
 * PlayUntil and then check desks, seats, belts, satisfaction or the screen. Several derived
 * fixtures alter a content file before the airport boots.
 */
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/scoring/flight_report.h"
#include "airport/buildables/equipment.h"
#include "airport/building_test.h"
#include "airport/camera/scene_object_focuser.h"
#include "airport/grid/engine_grid.h"
#include "airport/grid/grid_manager.h"
#include "airport/passengers/hygiene_heat_map.h"
#include "airport/passengers/luggage_manager.h"
#include "airport/passengers/passenger.h"
#include "airport/passengers/passenger_generator.h"
#include "airport/passengers/passengers_engine.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/io/content_folders.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "foundation/constants/service_ids.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "foundation/helpers/geometry/vectors.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_baggage_carousel.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_pax_services.h"
#include "simulation/passengers/game_pax_satisfaction.h"
#include "simulation/passengers/passenger_flow_computers.h"
#include "simulation/passengers/passenger_thought_scheduler.h"
#include "simulation/passengers/pax_density_manager.h"
#include "simulation/passengers/pax_density_map_generator.h"
#include "simulation/passengers/pax_satisfaction.h"
#include "simulation/utils/simulation_utils.h"
#include "ui/shell/ui_manager.h"
#include "ui/simviews/paxoverview/pax_overview_panels.h"
#include "ui/simviews/paxoverview/pax_overview_window_config.h"
#include "ui/worlditems/controllers/actor_controllers.h"
#include "ui/worlditems/controllers/buildable_controllers.h"
#include "ui/worlditems/elements/actor_bubbles.h"
#include "ui/worlditems/elements/construction_timer.h"
#include "ui/worlditems/elements/money_bubbles.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {
namespace {

// Lands at 10'000 and stays for 7200 seconds, so it departs at 17'200. The times expected below
// are all derived from these numbers.
tarmacia::Flight FlightOf180() {
    tarmacia::Flight flight;
    flight.Aircraft.Pax = 180;
    flight.LandingTime = 10'000;
    flight.ParkingDurationSec = 7200;
    return flight;
}

TEST(PassengerFlow, EveryDepartingPassengerComesOnceAtTheRateOfItsGroup) {
    const PassengerFlowComputerOnDeparture computer({}, FlightOf180());
    // The passengers come over 3600 seconds, from 9700 to 13'300. The first 36 take 720 s, one in
    // 20 s, so after 361 s there are 18. At 11'501 the middle group has run for 1081 of its 2160
    // s: 36 + 63 = 99. At 12'941 the last 18 are half in: 162 + 9 = 171.
    const std::pair<std::int64_t, int> cases[] = {{9700, 0}, {10'061, 18}, {11'501, 99}, {12'941, 171}, {13'300, 180}};
    for (const auto& [time, arrived] : cases) EXPECT_EQ(computer.GetPassengersArrived(time), arrived) << time;
    EXPECT_EQ(computer.GetPassengersInAirportOrPlane(17'200), 0);

    const PassengerFlow flow = computer.GetPassengerDepartureFlow(9700, 20'000);
    ASSERT_EQ(flow.N(), 180);
    EXPECT_EQ(flow.Get(179).Value->Id, "S0-180P-2H_179_True");
    EXPECT_EQ(flow.Get(179).Value->ArrivingStatus, PassengerArrivingStatus::Late);
    // 99 of the 180 have come by 11'501, so a flow that starts there must hold just the other 81.
    // That is what lets a flow be taken up in the middle without bringing anybody twice.
    EXPECT_EQ(computer.GetPassengerDepartureFlow(11'501, 20'000).N(), 81);
}

TEST(PassengerFlow, TheWindowSplitsIntoThreeGroupsAndAFlowReadsAsItsTimesOfDay) {
    const PassengerFlowComputerOnDeparture computer({}, FlightOf180());
    // The 3600 seconds split 20, 60 and 20 percent, and the 180 passengers 20, 70 and 10 percent.
    // The limits follow: 9700 + 720 = 10'420 and 10'420 + 2160 = 12'580.
    EXPECT_DOUBLE_EQ(computer.EarlyPeriodDuration(), 720);
    EXPECT_DOUBLE_EQ(computer.NormalPeriodDuration(), 2160);
    EXPECT_DOUBLE_EQ(computer.LatePeriodDuration(), 720);
    EXPECT_DOUBLE_EQ(computer.EarlyPassengers(), 36);
    EXPECT_DOUBLE_EQ(computer.NormalPassengers(), 126);
    EXPECT_DOUBLE_EQ(computer.LatePassengers(), 18);
    EXPECT_DOUBLE_EQ(computer.EarlyTimeLimit(), 10'420);
    EXPECT_DOUBLE_EQ(computer.LateTimeLimit(), 12'580);
    EXPECT_EQ(computer.FlightDeparture(), 17'200);
    // The normal group goes on from where the early one stopped, and hands over to the late one.
    EXPECT_EQ(computer.GetPassengersArrived(10'420), 36);
    EXPECT_EQ(computer.GetPassengersArrived(12'580), 162);

    PassengerFlow flow;
    EXPECT_EQ(flow.ToString(), "");
    flow.Add(7200, nullptr);
    flow.Add(3661, nullptr);
    // 90'000 seconds are 25 hours, which reads as 01h00m00 because only the time of day is shown.
    // The text keeps the order in which the entries were added, not the order of their times.
    flow.Add(90'000, nullptr);
    EXPECT_EQ(flow.ToString(), "02h00m00, 01h01m01, 01h00m00");
}

TEST(PassengerFlow, ArrivalsLeaveOneAfterAnother) {
    PassengerFlowComputerOnArrival::Parameters steady;
    // Equal limits take the randomness out: one passenger gets off every four seconds, so a window
    // of eight seconds holds two of them. Index 0 has left before it.
    steady.MinDisembarkationDuration = steady.MaxDisembarkationDuration = 4;
    const PassengerFlowComputerOnArrival computer(steady, FlightOf180(), true);
    EXPECT_EQ(computer.GetFlowIndexesBetween(10'008, 10'016), (std::vector{1, 2}));
}

TEST(PassengerExpectation, IsMetInProportionBetweenItsBestAndItsWorst) {
    const struct {
        // Best may be the smaller or the larger number. From 5 to 20, 12.5 is halfway and gives
        // 0.5. From 20 down to 10, 30 is better than the best and is capped at 1. When both are
        // equal there is no range to divide by, and the result is 1.
        float best, worst, value, expected;
    } cases[] = {{5, 20, 3, 1},      {5, 20, 12.5F, 0.5F}, {5, 20, 25, 0},
                 {20, 10, 15, 0.5F}, {20, 10, 30, 1},      {5, 5, 5, 1}};
    for (const auto& [best, worst, value, expected] : cases)
        EXPECT_FLOAT_EQ(EnginePassenger::GetExpectationSatisfaction(best, worst, value), expected) << value;
}

TEST(PassengerThought, EachEventOfTheTerminalHasItsFeelingAndSubjectAndAnUnknownOneIsRefused) {
    const struct {
        SatisfactionEvent event;
        std::optional<Area> area;
        PaxThoughtState state;
        // Left empty where the event has no subject to show: a delay at the police control, for
        // example, still has a feeling but no target.
        std::optional<PaxThoughtTarget> target;
    } cases[] = {
        {SatisfactionEvent::DelayWarning, Area::Security, PaxThoughtState::Delay, PaxThoughtTarget::Security},
        {SatisfactionEvent::DelayWarning, Area::PoliceControl, PaxThoughtState::Delay, std::nullopt},
        {SatisfactionEvent::SpeedResult, Area::Boarding, PaxThoughtState::EmotionResult, PaxThoughtTarget::Boarding},
        {SatisfactionEvent::SpeedResult, std::nullopt, PaxThoughtState::EmotionResult, std::nullopt},
        {SatisfactionEvent::PathfindingResult, Area::Gate, PaxThoughtState::EmotionResult,
         PaxThoughtTarget::Pathfinding},
        {SatisfactionEvent::DensityResult, Area::CheckIn, PaxThoughtState::EmotionResult, PaxThoughtTarget::Density},
        {SatisfactionEvent::TimeOutRoll, std::nullopt, PaxThoughtState::Cancelled, PaxThoughtTarget::BoardingTimeOut},
        {SatisfactionEvent::HygieneResult, std::nullopt, PaxThoughtState::EmotionResult, PaxThoughtTarget::Hygiene},
    };
    for (const auto& [event, area, state, target] : cases) {
        const PAXSatisfactionEvent met{.Event = event, .Area = area};
        EXPECT_EQ(met.GetThoughtState(), state) << ToString(event);
        EXPECT_EQ(met.GetThoughtTarget(), target) << ToString(event);
    }
    // 11 is cast to the enumeration without being one of its events, so the lookup must throw
    // instead of giving some default feeling.
    EXPECT_THROW(PAXSatisfactionEvent{.Event = static_cast<SatisfactionEvent>(11)}.GetThoughtState(),
                 std::invalid_argument);
}

class Passengers : public BuildingTest {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
        // Departs four hours from now, which leaves time to play a test before the flight itself
        // moves on. It belongs to the first ramp but isn't in that ramp's planning; tests that
        // need it there add it themselves.
        _flight =
            Make<CommercialFlight>(Data().EngineRamps[0]->UID(),
                                   ContractManager::Instance()->GetAvailableContracts()[0], GameDate::Now() + 4 * 3600);
        RunFrames(10, 0.25);
    }
    void TearDown() override {
        // The flight may be null here, since one test gives its reference away. It is cleared and
        // released before the base class takes the airport down.
        if (_flight) _flight->ClearValues();
        _flight = nullptr;
        BuildingTest::TearDown();
    }

    static SimulationEngineData& Data() { return SimulationEngine::Data(); }

    /// Floats the passenger's bubble of a middling feeling about the crowd.
    static void ShowCrowdedThought(const Ref<Passenger>& passenger) {
        // 0.5 is the middle of the scale. The thought goes straight to the controller that shows
        // bubbles, past the scheduler that would otherwise decide whether it may appear.
        const PAXSatisfactionEvent crowded{.Event = SatisfactionEvent::DensityResult, .Value = 0.5F};
        UIWorldItemPaxThoughtController::Instance()->ShowThought({passenger, crowded, GamePaxSatisfaction::Config()});
    }

    /// The game's own content file, in front of itself with each line as `edit` gives it back, read in order; a line
    /// that it gives nothing for is left out.
    void WriteContentEdited(const std::string& path,
                            const std::function<std::optional<std::string>(const std::string&)>& edit) {
        std::ifstream file(ContentFolders::Source() / path);
        std::string text, line;
        while (std::getline(file, line)) {
            if (const std::optional<std::string> edited = edit(line)) text += *edited + '\n';
        }
        WriteContent(path, text);
    }
    void WriteContentWithout(const std::string& path, const std::function<bool(const std::string&)>& drop) {
        WriteContentEdited(path,
                           [&](const std::string& line) { return drop(line) ? std::nullopt : std::optional(line); });
    }

    /// The targets of the thoughts that the passenger overview shows, of those that the rows hold.
    static std::vector<std::string> ShownInTheOverview(const std::vector<FlightPerformancePaxThoughtRow>& rows) {
        const auto config = Assets::Load<PaxOverviewWindowConfig>("PaxOverviewWindowConfig");
        std::vector<std::string> shown;
        for (const PaxThoughtShare& thought : PaxOverviewThoughtsPanel::Summarize(rows, 1, 0)) {
            const std::optional<PaxThoughtLook> look = PaxOverviewThought::LookOf(thought, *config);
            // A thought counts as shown only with a look, a face and a text. Missing any of these
            // it is left out, as the tests with broken bands rely on.
            if (look && look->Face && !look->Text.empty()) shown.push_back(thought.Target);
        }
        return shown;
    }

    // Adds passengers who are already heading for check-in. The destination is set before
    // AddPassenger, so whoever listens for new passengers sees them on their way. The running
    // index gives each a number of its own within the flight, and the fixed position stands in for
    // a door.
    std::vector<Ptr<EnginePassenger>> LetIn(int count, bool withLuggage = false) {
        std::vector<Ptr<EnginePassenger>> crowd;
        while (std::ssize(crowd) < count) {
            const auto passenger = PassengerGenerator::CreateEnginePassenger({.Flight = _flight,
                                                                              .SpawnTime = GameDate::Now(),
                                                                              .OnDeparture = true,
                                                                              .PassengerIndex = _index++,
                                                                              .Position = {-30, 0, 71}});
            passenger->HasLuggage = withLuggage;
            passenger->GoToCheckInDesk();
            SimulationEngine::AddPassenger(crowd.emplace_back(passenger));
        }
        return crowd;
    }

    /// For at most two game hours.
    static bool PlayUntil(const std::function<bool()>& condition) {
        // 2400 frames of a quarter second are 600 seconds of play, so two game hours mean 12 game
        // seconds for each second and 3 for each frame. The condition is checked before each
        // frame, so one that already holds costs no time.
        for (int frame = 0; frame < 2400 && !condition(); ++frame) RunFrames(1, 0.25);
        return condition();
    }

    static long ThoughtsShown() {
        const auto bubbles = UIElementDisplayer::Instance()->GetComponentsInChildren<UIElementPaxThought>();
        // The displayer also holds bubbles that aren't showing, so only the visible ones are
        // counted.
        return std::ranges::count_if(bubbles, [](const auto& bubble) { return bubble->IsVisible(); });
    }

    /// With a coffee kiosk and toilets, 140 of them come in, until some sit, some are served and some queue.
    void FillTheTerminal() {
        // The kiosk goes to x = -20 and the toilets to x = -4, picked by the first letter of the
        // id.
        for (const char* id : {"coffee_kiosk", "toilets"}) Spawn(id, {id[0] == 'c' ? -20 : -4, 0, 10});
        LetIn(140);
        // An ASSERT here leaves only this function. Callers wrap it in ASSERT_NO_FATAL_FAILURE, so
        // that their test stops as well.
        ASSERT_TRUE(
            PlayUntil([] { return SeatsTaken() > 0 && InServices() > 0 && FirstDesk().WaitingPassengers() > 0; }));
    }
    // Looks at each place where a leaver could still be counted: seats, services, the queue and
    // list of the first desk, its action points and the views. Needs the shop and service that
    // FillTheTerminal spawns, because it reads the first of each.
    static void ExpectNoPlaceTaken() {
        EXPECT_EQ(SeatsTaken(), 0);
        EXPECT_EQ(InServices(), 0);
        const EngineCheckInDesk& desk = FirstDesk();
        EXPECT_EQ(desk.WaitingPassengers(), 0);
        EXPECT_TRUE(desk.CurrentPassengers().empty());
        EXPECT_TRUE(std::ranges::none_of(desk.ActionPoints(), &EnginePassengerActionPoint::IsOccupied));
        EXPECT_TRUE(PassengersEngine::Instance()->Passengers().IsEmpty());
    }
    static const EngineCheckInDesk& FirstDesk() { return *Data().EngineCheckInDesks[0]; }
    static int InServices() {
        return Data().EngineShops[0]->PassengerCount + Data().EnginePAXServices[0]->PassengerCount;
    }

    static int SeatsTaken() {
        return static_cast<int>(
            std::ranges::count_if(Data().EngineWaitingPoints, [](const auto& seat) { return seat->Occupied.Value(); }));
    }

    Ptr<CommercialFlight> _flight;
    int _index = 0;
};

TEST_F(Passengers, OneReplayedBeforeBoardingStrollsBetweenTwoPlacesOfTheGatesThatAWayJoins) {
    const Ptr<EnginePassenger> passenger = LetIn(1)[0];
    // Cleared first, so the check below shows that the replay itself asked for the warp.
    passenger->NeedsWarp = false;
    // A replay step returns true when its end time catches the passenger still inside that step,
    // and false when the step is over and the next may go on. The other replay tests rely on the
    // same meaning.
    ASSERT_TRUE(passenger->SimulateOnDepartureAfterSecurityGate(GameDate::Now()));

    EXPECT_TRUE(passenger->NeedsWarp);
    EXPECT_TRUE(passenger->IsWalking());
    const Vector3 target = passenger->DestinationQuery.Destination();
    EXPECT_NE(passenger->Position(), target);
    // The two places are not enough by themselves: without a complete path between them the
    // passenger could not walk on once the live game takes over.
    EXPECT_TRUE(NavMesh::CalculatePath(passenger->Position(), target).IsComplete());
}

TEST_F(Passengers, OneComesInByTheSameDoorLiveReplayedAndAfterARestart) {
    // With a single door any choice would look the same, so the airport must have more than one.
    ASSERT_GT(std::ranges::count_if(Data().EngineEntries, &EngineEntry::IsEntryPoint), 1);
    const auto flight = Make<CommercialFlight>(
        Data().EngineRamps[0]->UID(), ContractManager::Instance()->GetAvailableContracts()[0], GameDate::Now() + 600);
    std::map<int, Vector3> cameIn;  // By passenger.
    // Records where each one stands at the moment it is added, before a frame can move it from its
    // door.
    const Subscription added = SimulationEngine::EnginePassengers().ObserveAdd().Subscribe([&](const auto& event) {
        if (event.Value->Flight == flight) cameIn[event.Value->PassengerIndex] = event.Value->Position();
    });
    GameEngine::PAXDensityManager().CreatePaxDensityProgress(
        flight, SimulationUtils::GetPassengerFlowOnDeparture(*flight, 0, flight->TheoreticalTakeOffEndTime), -1);
    ASSERT_TRUE(PlayUntil([&] { return cameIn.size() >= 12; }));

    std::set<const EngineEntry*> doors;
    // Each passenger is preceded by a different number of draws. If the door came from the shared
    // generator, its choice would change with them.
    for (const auto& [index, position] : cameIn) {
        // Drawn again, whatever was drawn before it, as the replay or the next start draws it.
        for (int draw = 0; draw < index; ++draw) Random::Range(0, 100);
        const auto again = PassengerGenerator::CreateEnginePassenger(
            {.Flight = flight, .SpawnTime = GameDate::Now(), .OnDeparture = true, .PassengerIndex = index});
        // No position is given this time, so the generator must choose an entry, and that entry
        // must be the one used in the live run.
        ASSERT_TRUE(again->Entry());
        doors.insert(again->Entry().get());
        EXPECT_EQ(again->Entry()->Position(), position) << "passenger " << index;
        again->SimulateGoToCheckInDesk(GameDate::Now());
        EXPECT_EQ(again->Position(), position) << "passenger " << index << ", replayed";
    }
    EXPECT_GT(doors.size(), 1U) << "each draws its own";
    // This flight is the test's own and TearDown doesn't know it, so its flow, its passengers and
    // its values are removed here.
    GameEngine::PAXDensityManager().RemovePaxDensity(*flight);
    SimulationEngine::DestroyDepartingPassengers(*flight, GameDate::Now());
    flight->ClearValues();
}

TEST_F(Passengers, AMissedFlightLeavesNoSeatNoPlaceInAShopAndNoPlaceInAQueueTaken) {
    ASSERT_NO_FATAL_FAILURE(FillTheTerminal());
    // While passengers use the desk it may be neither moved nor sold, since either would take it
    // from under them.
    EXPECT_FALSE(Find("checkin_desk")->IsMovable());
    EXPECT_FALSE(Find("checkin_desk")->TrySell());

    // Called straight away instead of waiting for take-off. The frames that follow let the views
    // go, which ExpectNoPlaceTaken also checks.
    SimulationEngine::DestroyDepartingPassengers(*_flight, GameDate::Now());
    RunFrames();
    ExpectNoPlaceTaken();
}

// The view of one who has left is stepped no more from the end of that frame, and goes back to the pool in the next.
TEST_F(Passengers, TheViewOfOneWhoLeavesIsOffTheListAtTheEndOfTheFrameAndPooledInTheNext) {
    const Ptr<EnginePassenger> passenger = LetIn(1)[0];
    RunFrames(2);
    const auto& views = PassengersEngine::Instance()->Passengers();
    ASSERT_EQ(views.Count(), 1);
    const Ref<Passenger> view = views[0];

    passenger->DestroyPassenger(false);
    RunFrames(1);
    EXPECT_TRUE(views.IsEmpty());
    // Off the list but still active: anything that runs in this frame can still touch the view. It
    // is only switched off in the following one.
    EXPECT_TRUE(view->GetSceneObject().ActiveSelf());
    RunFrames(1);
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
}

TEST_F(Passengers, OneCalledToTwoDesksAtOnceFreesOnlyTheFirstWhenItsFlightLeaves) {
    const Ptr<EnginePassenger> passenger = LetIn(1)[0];
    QueueVisit& gate = passenger->SecurityGate;
    // Both visits are set by hand, since normal play leads to one desk at a time. Check-in comes
    // first in the route, so it is the one that must be freed.
    passenger->CheckIn.Status = EquipmentProcessStatus::GoingToActionPoint;
    gate.Equipment = Data().EngineSecurityGates[0];
    gate.Status = EquipmentProcessStatus::InProgress;
    // A time ahead of the clock can't be mistaken for a moment at which a desk was freed in play,
    // so finding it on a desk proves which one was cleared.
    const std::int64_t gateFreed = gate.Equipment->LastFreedTime, leaves = GameDate::Now() + 1234;

    passenger->ClearCurrentlyUsedEquipments(leaves);
    EXPECT_EQ(passenger->CheckIn.Equipment->LastFreedTime, leaves);
    EXPECT_EQ(gate.Equipment->LastFreedTime, gateFreed);
    // The invented states are taken back, so what runs afterwards doesn't act on visits that never
    // took place.
    passenger->CheckIn.Status = gate.Status = EquipmentProcessStatus::None;
}

TEST_F(Passengers, ThoseOfAFlightTakenOffThePlanningGiveUpTheirPlacesAndNothingKeepsThemOrTheFlight) {
    RampPlanning& planning = Data().EngineRamps[0]->Planning;
    planning.AddNewFlightsToPlanning({_flight});
    ASSERT_NO_FATAL_FAILURE(FillTheTerminal());
    // Weak pointers watch the passengers without keeping them alive, which makes leftover owners
    // visible at the end.
    std::vector<Weak<EnginePassenger>> crowd(SimulationEngine::EnginePassengers().begin(),
                                             SimulationEngine::EnginePassengers().end());

    // As a cancelled contract, or the planning's clear, takes it away.
    const Weak<CommercialFlight> flight = std::exchange(_flight, nullptr);
    planning.RemoveFlightFromPlanning(flight.Lock());
    // The release is spread over a few frames, because views leave the list in one frame and go to
    // the pool in a later one.
    RunFrames(3);
    ExpectNoPlaceTaken();
    EXPECT_TRUE(SimulationEngine::EnginePassengers().IsEmpty());
    // Nothing of the airport holds them any longer, so they do not outlive it.
    EXPECT_EQ(std::ranges::count_if(crowd, [](const auto& passenger) { return !passenger.expired(); }), 0);
    EXPECT_TRUE(flight.expired());
}

TEST_F(Passengers, TheyShareTheDesksAndNeitherAClosedNorAWalledInOneStrandsThem) {
    const Ref<Equipment> second = Spawn<Equipment>("checkin_desk", {-8, 0, 46});
    Spawn("checkin_desk", {4, 0, 46});
    RunFrames(4, 0.25);
    const auto crowd = LetIn(9);
    // Nine passengers over three equal desks make three each, which shows that new ones choose by
    // how many are there already.
    for (const auto& desk : Data().EngineCheckInDesks) EXPECT_EQ(desk->CurrentPassengers().size(), 3U);

    // The desks stand in the order they were added, so index 1 is the one closed here. The four
    // obstacles then box in index 2, at (4, 46): two along x = -1 and x = 9, and two across z = 39
    // and z = 55.
    second->GetEngineBuildable()->Closed.SetValue(true);
    for (const auto& [centre, size] : {std::pair(Vector3(-1, 1, 47), Vector3(1, 2, 16)),
                                       {{9, 1, 47}, {1, 2, 16}},
                                       {{4, 1, 55}, {11, 2, 1}},
                                       {{4, 1, 39}, {11, 2, 1}}}) {
        const Ref<NavMeshObstacle> wall = SceneObject::Create("Wall")->AddComponent<NavMeshObstacle>();
        wall->GetTransform().SetPosition(centre);
        wall->SetSize(size);
    }
    // Passing security means that everyone found another desk, both those in the closed one and
    // those who can't reach the walled one.
    ASSERT_TRUE(PlayUntil([&] { return std::ranges::all_of(crowd, &EnginePassenger::PassedSecurityGate); }));
    for (const auto& desk : Data().EngineCheckInDesks) EXPECT_TRUE(desk->CurrentPassengers().empty());
    for (const auto& passenger : crowd) {
        EXPECT_NE(passenger->CheckIn.Equipment, Data().EngineCheckInDesks[2]);
        // The measured wait must belong to the desk that served them in the end, not to one that
        // they had to give up.
        EXPECT_EQ(passenger->Satisfaction()->AreaSpeedSatisfaction()[Area::CheckIn].Measure,
                  passenger->CheckIn.ExitTime - passenger->CheckIn.EntryTime);
    }
}

TEST_F(Passengers, OneHeldInLineHalfwayFromTheBestWaitToTheWorstSaysItIsLateAndLeavingFirstSaysNothing) {
    // Nobody can be called while each place at the desk is marked as taken, so the passenger is
    // sure to wait until the warning comes.
    for (auto& point : Data().EngineCheckInDesks[0]->ActionPoints()) point.IsOccupied = true;
    const Ptr<EnginePassenger> passenger = LetIn(1)[0];
    ASSERT_TRUE(PlayUntil([&] { return passenger->CheckIn.EntryTime != 0; }));
    const auto& speeds = _flight->GetAirline()->PaxSatisfaction()->TerminalRequestedSpeedPerArea();
    const auto expected = std::ranges::find(speeds, Area::CheckIn, &AirlinePaxSatisfactionTerminalExpectation::GetArea);
    ASSERT_NE(expected, speeds.end());
    const auto late = [&] {
        return std::ranges::any_of(passenger->Satisfaction()->EventsHistory(), [](const PAXSatisfactionEvent& event) {
            return event.Event == SatisfactionEvent::DelayWarning && event.Area == Area::CheckIn;
        });
    };
    ASSERT_TRUE(PlayUntil(late));
    // Best and worst are in minutes. With 5 and 20, for example, the warning would be due after
    // 12.5 minutes, 750 seconds. The tolerance covers the game seconds that pass between two
    // checks.
    const double halfway = (expected->Best() + expected->Worst()) / 2.0 * 60;
    EXPECT_NEAR(static_cast<double>(GameDate::Now() - passenger->CheckIn.EntryTime), halfway, 30);

    // Served in time, the next one leaves the desk before its warning and never hears it.
    for (auto& point : Data().EngineCheckInDesks[0]->ActionPoints()) point.IsOccupied = false;
    const Ptr<EnginePassenger> next = LetIn(1)[0];
    ASSERT_TRUE(PlayUntil([&] { return next->PassedCheckInDesk(); }));
    EXPECT_LT(static_cast<double>(next->CheckIn.ExitTime - next->CheckIn.EntryTime), halfway);
    // Plays on to a minute after the warning would have been due. Checking right after the desk
    // would prove nothing, because its time would not have come yet.
    ASSERT_TRUE(PlayUntil([&] { return GameDate::Now() > next->CheckIn.EntryTime + halfway + 60; }));
    EXPECT_TRUE(std::ranges::none_of(next->Satisfaction()->EventsHistory(), [](const PAXSatisfactionEvent& event) {
        return event.Event == SatisfactionEvent::DelayWarning;
    }));
}

TEST_F(Passengers, AShopThatClosesAndASeatThatGoesSendTheirPassengersOn) {
    Spawn("coffee_kiosk", {-20, 0, 10});
    EngineShop& shop = *Data().EngineShops[0];
    const auto crowd = LetIn(60);
    ASSERT_TRUE(PlayUntil([&] { return shop.PassengerCount > 0 && SeatsTaken() > 0; }));
    shop.Closed.SetValue(true);
    // Works on a copy of the list, since removing equipment changes the collection being read.
    for (const auto& seats : Data().EngineSeatPackages.ToList()) Data().RemoveEquipment(seats);
    RunFrames(2);
    // Both counts matter: those being served and those still in line must let go of the shop.
    EXPECT_EQ(shop.PassengerCount + shop.WaitingPassengers(), 0);
    for (const auto& passenger : crowd)
        EXPECT_TRUE(!passenger->EngineWaitingPoint() && (!passenger->Shopping() || passenger->IsWalking()));
}

TEST_F(Passengers, ALoneShopIsTakenWithoutADrawThatWouldMoveEveryLaterOne) {
    Spawn("coffee_kiosk", {-20, 0, 10});
    Spawn("coffee_kiosk", {-30, 0, 10});
    const Ptr<EnginePassenger> passenger = LetIn(1)[0];
    const auto shops = Data().EngineShops.ToList();
    ASSERT_EQ(shops.size(), 2U);
    // Seeds the generator, runs the step and returns the next value. If the step draws nothing,
    // the value equals the one after an empty step.
    const auto nextDraw = [](const std::function<void()>& between) {
        Random::Seed(17);
        between();
        return Random::Value();
    };
    const float untouched = nextDraw([] {});

    // With one candidate nothing has to be chosen. A draw here would shift every later random
    // result and make live play and replay disagree.
    EXPECT_EQ(nextDraw([&] { EXPECT_EQ(passenger->ChooseBuildableToUse({shops[1]}), shops[1]); }), untouched);
    // Two candidates do need a draw. This also shows that the comparison can detect one.
    EXPECT_NE(nextDraw([&] { passenger->ChooseBuildableToUse(shops); }), untouched);
}

TEST_F(Passengers, AtAShopOneWithNoStepOfItsVisitIsAFaultAndOneWhoseVisitIsOverDoesNothing) {
    Spawn("coffee_kiosk", {-20, 0, 10});
    const Ptr<EnginePassenger> passenger = LetIn(1)[0];
    ASSERT_TRUE(PlayUntil([&] { return passenger->CurrentService.Is(EquipmentProcessStatus::GoingToEntryPoint); }));
    // The passenger is told below that it stands at its destination, so that the arrival branch
    // runs at once without any walking.
    const Vector3 there = passenger->DestinationQuery.Destination();

    // None can't occur during a visit in normal play. It is forced to show that the simulation
    // stops with an error instead of going on in an undefined state.
    passenger->CurrentService.Status = EquipmentProcessStatus::None;
    try {
        passenger->InGameSimulation(there);
        ADD_FAILURE() << "no fault";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Passenger should not be in EquipmentProcessStatus if its Equipment Status is None");
    }

    passenger->CurrentService.Status = EquipmentProcessStatus::Done;
    // The same call with a finished visit must change nothing: no money is spent and the status
    // stays Done.
    passenger->InGameSimulation(there);
    EXPECT_TRUE(passenger->SpendingsByServiceTag().empty());
    EXPECT_TRUE(passenger->CurrentService.Is(EquipmentProcessStatus::Done));
}

TEST_F(Passengers, ABoardedPassengerGoesInOnceWithinReachOfTheDoorInAllThreeAxes) {
    const auto aircraft = Make<CommercialEngineAircraft>(_flight);
    aircraft->DoorPosition = {10, 3, 20};
    // The reach is a distance strictly under 2, in three axes. 1.99 is in and 2 is out, also
    // upwards. (1.5, 0, 1.5) is out although both parts are below 2, because its length is about
    // 2.12.
    const struct {
        Vector3 offset;
        bool goesIn;
    } cases[] = {
        {{1.99F, 0, 0}, true}, {{2, 0, 0}, false},       {{0, 1.99F, 0}, true},
        {{0, 2.5F, 0}, false}, {{1.5F, 0, 1.5F}, false},
    };
    for (const auto& [offset, goesIn] : cases) {
        const Ptr<EnginePassenger> passenger = LetIn(1)[0];
        // The earlier stops are marked as done by hand, so the passenger counts as boarded and the
        // simulation goes directly to the walk to the door.
        for (QueueVisit* visit : {&passenger->CheckIn, &passenger->SecurityGate, &passenger->BoardingDesk})
            visit->Status = EquipmentProcessStatus::Done;
        passenger->CallForBoarding(aircraft, GameDate::Now());
        passenger->InGameSimulation(aircraft->DoorPosition + offset);
        EXPECT_EQ(passenger->NeedsDestroy, goesIn) << offset.x << "," << offset.y << "," << offset.z;
        EXPECT_FALSE(passenger->FlightMissed);
    }

    // With its aircraft gone from the game it is taken off wherever it is, and the fault reported.
    const Ptr<EnginePassenger> stranded = LetIn(1)[0];
    // This one is never called for boarding, so it knows no aircraft. Waiting would keep it in the
    // airport forever, so it must be removed from where it stands, with one error logged.
    for (QueueVisit* visit : {&stranded->CheckIn, &stranded->SecurityGate, &stranded->BoardingDesk})
        visit->Status = EquipmentProcessStatus::Done;
    stranded->InGameSimulation({-30, 0, 71});
    EXPECT_TRUE(stranded->NeedsDestroy);
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("Needs Destroy = False"), std::string::npos);
    EXPECT_FALSE(stranded->FlightMissed);
}

TEST_F(Passengers, WhenBoardingOneWithoutAnAircraftIsReportedAtItsDeskAndOneWhoseAircraftIsLateWaitsOnTheApron) {
    const auto theAircraftIsMissing = [&] {
        // TakeErrors empties the list, so each call counts just the errors since the one before.
        // That is why a 1 appears again at the end and not a 2.
        return std::ranges::count_if(TakeErrors(), [](const std::string& error) {
            return error.find("Theoretical Boarding Time") != std::string::npos;
        });
    };
    const std::vector<Ptr<EnginePassenger>> crowd = LetIn(2);
    for (const auto& passenger : crowd) passenger->BoardingTheoreticalStartTime = GameDate::Now();
    const auto aircraft = Make<CommercialEngineAircraft>(_flight);
    // The aircraft has not reached disembarking yet, so nobody may go aboard. The second passenger
    // knows it, the first has none.
    ASSERT_LT(aircraft->Status().Value(), AircraftStatus::Disembarking);
    crowd[1]->CallForBoarding(aircraft, GameDate::Now());
    EXPECT_EQ(theAircraftIsMissing(), 0);

    ASSERT_TRUE(PlayUntil([&] { return crowd[0]->BoardingDesk.IsInProgress(); }));
    EXPECT_EQ(theAircraftIsMissing(), 1);

    ASSERT_TRUE(PlayUntil([&] { return crowd[1]->BoardingDesk.IsDone(); }));
    const Vector3 apron = Data().EngineRamps[0]->OutsideWarpPoint()->Position();
    // Five seconds of play with the aircraft still not ready: the passenger must stay at the
    // ramp's outside point, counted as boarded but not removed.
    RunFrames(20, 0.25);
    EXPECT_FALSE(crowd[1]->NeedsDestroy);
    EXPECT_TRUE(crowd[1]->CountAsBoarded);
    EXPECT_LT(glm::distance(crowd[1]->Position(), apron), 0.01F);

    // The one without an aircraft is told again on leaving its desk, and goes.
    ASSERT_TRUE(PlayUntil([&] { return crowd[0]->NeedsDestroy; }));
    EXPECT_EQ(theAircraftIsMissing(), 1);
}

TEST_F(Passengers, AnArrivalEntersTheTerminalWithinHalfAUnitOfTheRampsWarpPointOnEachAxis) {
    const auto aircraft = Make<CommercialEngineAircraft>(_flight);
    const Vector3 warp = Data().EngineRamps[0]->OutsideWarpPoint()->Position();
    // Each axis is compared by itself: (0.49, 0.49) enters although it is about 0.69 away. The
    // limit is strict and holds in both directions, so -0.5 stays out.
    const struct {
        Vector3 offset;
        bool entered;
    } cases[] = {
        {{0.49F, 0, 0.49F}, true},
        {{0.3F, 0, -0.3F}, true},
        {{0.6F, 0, 0}, false},
        {{0, 0, -0.5F}, false},
    };
    for (int i = 0; const auto& [offset, entered] : cases) {
        const auto passenger = PassengerGenerator::CreateEnginePassenger(
            {.Flight = _flight, .SpawnTime = GameDate::Now(), .OnDeparture = false, .PassengerIndex = i++});
        passenger->GoToRampFromAircraft(aircraft);
        passenger->InGameSimulation(warp + offset);
        // The exit time of the ramp is set on entering the terminal, so a value other than 0 is
        // the mark that the passenger got in.
        EXPECT_EQ(passenger->RampExitTime != 0, entered) << offset.x << "," << offset.z;
    }
}

TEST_F(Passengers, AShopOrSeatsThatArePickedUpKeepNobody) {
    const Ref<Buildable> kiosk = Spawn("coffee_kiosk", {-20, 0, 10});
    const EngineShop& shop = *Data().EngineShops[0];
    const auto crowd = LetIn(60);
    ASSERT_TRUE(PlayUntil([&] { return shop.PassengerCount > 0 && SeatsTaken() > 0; }));
    // Picking the kiosk up has to empty it within the call, since no frame runs before the count
    // is checked.
    Placer().TriggerEditBuildableMode(kiosk);
    EXPECT_EQ(shop.PassengerCount + shop.WaitingPassengers(), 0);
    Placer().CancelPlacingBuildable();

    const Ref<Buildable> seats = Find("seats");
    const auto& places = seats->GetEngineBuildable().As<EngineSeatPackage>()->EngineWaitingPoints();
    const auto anyIsTaken = [&] {
        return std::ranges::any_of(places, [](const auto& seat) { return seat->Occupied.Value(); });
    };
    ASSERT_TRUE(PlayUntil(anyIsTaken));
    Placer().TriggerEditBuildableMode(seats);
    // The seats are dropped far from where they stood, which separates passengers who moved with
    // them from any left sitting in the air.
    DragTo(-40, 10);
    Placer().TryToPlaceCurrentBuildable();
    ASSERT_LT(seats->GetTransform().Position().x, 0);
    for (const auto& passenger : crowd) {
        if (passenger->State != PassengerState::Sit) continue;
        // Whoever still sits must be at the new place of its seat. The others have got up and are
        // passed over.
        EXPECT_LT(glm::distance(passenger->Position(), passenger->EngineWaitingPoint()->Position()), 1);
    }
    // As many seats are taken as there are passengers holding one, so no seat stays blocked by
    // somebody who left it.
    EXPECT_EQ(SeatsTaken(),
              std::ranges::count_if(crowd, [](const auto& each) { return bool(each->EngineWaitingPoint()); }));
}

TEST_F(Passengers, AtADeskWithoutAnEntryTheWaitCountsFromWhenTheyHeadForIt) {
    // Without its entry point the desk has no spot at which the wait could begin, so the clock
    // must start when the passenger sets out.
    Destroy(&Data().EngineCheckInDesks[0]->EntryPoint()->GetSceneObject());
    RunFrames();
    const std::int64_t start = GameDate::Now();
    const Ptr<EnginePassenger> passenger = LetIn(1)[0];
    ASSERT_TRUE(PlayUntil([&] { return passenger->PassedCheckInDesk(); }));
    // The measured time runs from the moment before the passenger was let in, so the walk to the
    // desk is part of it.
    EXPECT_EQ(passenger->Satisfaction()->AreaSpeedSatisfaction()[Area::CheckIn].Measure,
              passenger->CheckIn.ExitTime - start);
}

TEST_F(Passengers, InTheReplayADeskWithoutAnEntryIsWalkedToFromTheDoorToThePlaceInItsLine) {
    Destroy(&Data().EngineCheckInDesks[0]->EntryPoint()->GetSceneObject());
    RunFrames();
    const std::int64_t now = GameDate::Now();
    const auto passenger = PassengerGenerator::CreateEnginePassenger(
        {.Flight = _flight, .SpawnTime = now, .OnDeparture = true, .PassengerIndex = 0});
    ASSERT_TRUE(passenger->Entry());
    const Vector3 door = passenger->Entry()->Position();
    // False means that this step is already over: with no entry to walk to, the passenger is still
    // at the door and its wait starts at once.
    ASSERT_FALSE(passenger->SimulateGoToCheckInDesk(now + 2));
    EXPECT_EQ(passenger->Position(), door);
    EXPECT_EQ(passenger->CheckIn.EntryTime, now);

    ASSERT_TRUE(passenger->SimulateDeskProcessWithQueue(passenger->CheckIn, now + 2));
    EXPECT_TRUE(passenger->CheckIn.Is(EquipmentProcessStatus::GoingToWaitingPoint));
    // Two seconds are too short to reach the place in line, so the replay must put the passenger
    // on the way there and not yet at the place itself.
    EXPECT_LT(glm::distance(passenger->Position(), door),
              glm::distance(passenger->CurrentWaitingPoint->Position(), door));
}

TEST_F(Passengers, InTheReplayADeskServesAtEachOfItsPlacesAndTheNextTakesTheFirstFreed) {
    const std::int64_t now = GameDate::Now();
    EngineCheckInDesk& desk = *Data().EngineCheckInDesks[0];
    ASSERT_EQ(desk.ActionPoints().size(), 2);
    std::vector<Ptr<EnginePassenger>> crowd;
    for (int index = 0; index < 3; ++index) {
        auto& passenger = crowd.emplace_back(PassengerGenerator::CreateEnginePassenger(
            {.Flight = _flight, .SpawnTime = now, .OnDeparture = true, .PassengerIndex = index}));
        passenger->CheckIn.Equipment = Data().EngineCheckInDesks[0];
        passenger->CheckIn.EntryTime = now;
        // An hour is more than enough for all three, so each visit ends within the replay and its
        // times can be compared.
        ASSERT_FALSE(passenger->SimulateDeskProcessWithQueue(passenger->CheckIn, now + 3600)) << index;
    }
    // The first two come together and are served side by side; the third waits for the first place freed.
    const auto called = [&](int index) { return crowd[index]->CheckIn.GoToActionPointStartTime; };
    const auto left = [&](int index) { return crowd[index]->CheckIn.LeavingActionPointTime; };
    // The second is called before the first leaves, so both places serve at the same time. A
    // replay that used a single place would fail here.
    EXPECT_LT(called(1), left(0));
    // The third gets the place that is freed first, whichever of the two that is, at that very
    // second.
    EXPECT_EQ(called(2), std::min(left(0), left(1)));
}

TEST_F(Passengers, InTheReplayOneLeavesFromTheBeltsSideForAnExitThatItHeadsForAsAPlace) {
    const std::int64_t now = GameDate::Now();
    const EngineBaggageCarousel& carousel = *Data().EngineBaggageCarousels[0];
    ASSERT_FALSE(carousel.ExitPoints().empty());
    const auto passenger = PassengerGenerator::CreateEnginePassenger(
        {.Flight = _flight, .SpawnTime = now - 3600, .OnDeparture = false, .PassengerIndex = 0});
    passenger->HasLuggage = true;
    // The earlier stages are filled in by hand with times in the right order, the police control
    // ten minutes ago and the bag just now, so the replay can begin with the way out.
    passenger->PoliceControl.Equipment = Data().EnginePoliceControls[0];
    passenger->PoliceControl.ExitTime = now - 600;
    passenger->Carousel.Equipment = Data().EngineBaggageCarousels[0];
    passenger->Carousel.ExitTime = now;
    ASSERT_TRUE(passenger->SimulatePassengerGoingToTerminalExit(now));
    // No time is left after taking the bag, so the passenger is still beside the belt while its
    // destination is already the exit.
    EXPECT_LT(glm::distance(passenger->Position(), carousel.FirstWaitingPointPosition()->Position()), 0.01F);
    EXPECT_EQ(passenger->LastExactDestination(), passenger->DestinationQuery.Destination());
    EXPECT_TRUE(passenger->IsWalking());
}

/// Airline profiles that name the food service twice, the first time with another share.
class PassengersWithAServiceExpectedTwice : public Passengers {
protected:
    void SetUp() override {
        // Puts an altered copy in front of each food entry. It reuses the text before the brace,
        // so the indentation and list mark stay valid. The original line follows, which makes the
        // original the later of the two.
        WriteContentEdited("airlines/fleet/passengers.assets.yaml", [](const std::string& line) {
            const std::size_t food = line.find("{ paxService: food_pax_service");
            if (food == std::string::npos) return std::optional(line);
            return std::optional(line.substr(0, food) +
                                 "{ paxService: food_pax_service, ratio: 3, maximumRolls: 4 }\n" + line);
        });
        // The base boots the airport, so the file has to be written before this call. The other
        // fixtures that edit content follow the same order.
        Passengers::SetUp();
    }
};

TEST_F(PassengersWithAServiceExpectedTwice, EachEntryOfTheProfileDrawsItsShareAndTheLaterOneStands) {
    const AirlinePaxSatisfaction& profile = *_flight->GetAirline()->PaxSatisfaction();
    // Without a variance the draws would have no effect on the shares, and a skipped draw could
    // not be noticed.
    ASSERT_GT(profile.ExpectationsVariance(), 0);
    Random::Seed(23);
    std::map<std::string, float> expected;
    // Repeats the constructor's draws. Assigning by id lets a later entry replace an earlier one,
    // yet the earlier one has used up its random value all the same.
    for (const auto& entry : profile.Expectations())
        expected[entry.PaxService()->Id()] = entry.Ratio() * (1 + Random::Value() * profile.ExpectationsVariance());
    ASSERT_LT(expected.size(), profile.Expectations().size());
    // The shares are divided by the sum of those that remain. With 3 and 1, for example, they
    // would become 0.75 and 0.25.
    float sum = 0;
    for (const auto& [id, ratio] : expected) sum += ratio;

    Random::Seed(23);
    const PAXSatisfaction satisfaction(profile, GameDate::Now(), GameDate::Now(), true);
    ASSERT_EQ(satisfaction.Expectations().size(), expected.size());
    for (const auto& [id, expectation] : satisfaction.Expectations()) {
        EXPECT_NEAR(expectation.Ratio, expected.at(id) / sum, 1e-6F) << id;
        // 4 is the limit in the inserted copy, so finding another value proves that the original
        // entry won.
        if (id == "food_pax_service") EXPECT_NE(expectation.MaximumRolls, 4);
    }
}

/// Check-in desks whose passengers leave from the desk itself.
class PassengersAtDesksWithoutExit : public Passengers {
protected:
    void SetUp() override {
        // Drops the one line that lists the exit points, so a passenger is finished at the action
        // point and doesn't walk to an exit first.
        WriteContentWithout("airport/buildables/terminal/checkin_desk.prefab.yaml",
                            [](const std::string& line) { return line.find("exitPoints:") != std::string::npos; });
        Passengers::SetUp();
    }
};

TEST_F(PassengersAtDesksWithoutExit, WhatFollowsTheDeskRunsWhileThePassengerStillHoldsItsPlace) {
    ASSERT_TRUE(Data().EngineCheckInDesks[0]->ExitPoints().empty());
    int checkedIn = 0;
    // Runs inside the message itself, the moment that matters: the visit is already done while the
    // place is still held. Listeners may therefore use the current action point, but must not take
    // it as free.
    const Subscription listener = Messenger::AddListener(MessengerEvents::PaxCheckedIn, [&](EnginePassenger& each) {
        ++checkedIn;
        EXPECT_TRUE(each.CheckIn.IsDone());
        ASSERT_TRUE(each.CurrentActionPoint);
        EXPECT_TRUE(each.CurrentActionPoint->IsOccupied);
    });
    const auto crowd = LetIn(3);
    ASSERT_TRUE(PlayUntil([&] { return std::ranges::all_of(crowd, &EnginePassenger::PassedCheckInDesk); }));
    EXPECT_EQ(checkedIn, 3);
    // Once everybody is through, each place has been given back, so holding it during the message
    // delays the release but doesn't prevent it.
    for (const auto& passenger : crowd) EXPECT_FALSE(passenger->CurrentActionPoint);
    const EngineCheckInDesk& desk = *Data().EngineCheckInDesks[0];
    EXPECT_TRUE(std::ranges::none_of(desk.ActionPoints(), &EnginePassengerActionPoint::IsOccupied));
    EXPECT_TRUE(desk.CurrentPassengers().empty());
}

/// The satisfaction settings without their EmotionResult state, as when its icons are missing from the content.
class PassengersWithoutEmotionBands : public Passengers {
protected:
    void SetUp() override {
        // The state is the last of its list, and its lines run up to the next list.
        bool emotions = false;
        // The lambda remembers whether it is inside the state's lines. This works because the file
        // is read from top to bottom, one call for each line.
        WriteContentWithout("airport/passengers/satisfaction.assets.yaml", [&](const std::string& line) {
            if (line.find("- type: EmotionResult") != std::string::npos) emotions = true;
            if (line.find("targetThoughtTypeList:") != std::string::npos) emotions = false;
            return emotions;
        });
        Passengers::SetUp();
    }
};

TEST_F(PassengersWithoutEmotionBands, AFlightsReportSaysSoAndRecordsNoThoughtsInsteadOfCrashing) {
    ASSERT_EQ(GamePaxSatisfaction::Config().GetElement(PaxThoughtState::EmotionResult), nullptr);
    // A second state must still be there, which shows that the edit removed only the intended part
    // of the settings.
    ASSERT_NE(GamePaxSatisfaction::Config().GetElement(PaxThoughtState::Delay), nullptr);
    // Empties the list of errors left by starting up with the reduced settings, so the next count
    // covers the report alone.
    TakeErrors();
    FlightReport report;
    report.AddPassengers(*_flight);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("EmotionResult"), std::string::npos) << errors[0];
    EXPECT_TRUE(report.SatisfactionBands.empty());

    // Gives the report a passenger with a real feeling. Without bands there is nothing to sort it
    // into, so no row may come of it.
    report.Passengers.push_back({.CountAsBoarded = true, .Emotions = {{PaxThoughtTarget::Density, Area::Gate, 0.1F}}});
    FlightPerformanceRow row;
    report.AggregatePaxThoughts(row);
    EXPECT_TRUE(row.PaxThoughts.empty());

    // What earlier flights recorded has no face to show either, and each thought says so once.
    EXPECT_TRUE(ShownInTheOverview({{"f", "Food", "Gate", 1, 3}, {"f", "Density", "Gate", 2, 3}}).empty());
    EXPECT_EQ(TakeErrors().size(), 2U);
}

/// The satisfaction settings with one band that lacks its icon and without the top band, as in settings older or newer
/// than the flights recorded.
class PassengersWithBrokenEmotionBands : public Passengers {
protected:
    void SetUp() override {
        WriteContentEdited("airport/passengers/satisfaction.assets.yaml",
                           [](std::string line) -> std::optional<std::string> {
                               // Leaving out this line removes the top band altogether. The line
                               // below it is kept but loses its icon, so the two kinds of damage
                               // are present side by side.
                               if (line.find("Icon: SP_PaxThought_Delighted, MaxValue: 2,") != std::string::npos)
                                   return std::nullopt;
                               const std::string icon = "Icon: SP_PaxThought_Pleased, ";
                               if (const auto at = line.find(icon); at != std::string::npos)
                                   line.erase(at, icon.size());
                               return line;
                           });
        Passengers::SetUp();
    }
};

TEST_F(PassengersWithBrokenEmotionBands, OnlyTheThoughtsOfTheBrokenBandsAreLeftOut) {
    ASSERT_EQ(GamePaxSatisfaction::Config().GetElement(PaxThoughtState::EmotionResult)->IconPerValues().size(), 4U);
    // The band without an icon may already have been reported while the settings were loaded, so
    // the count starts anew here.
    TakeErrors();
    FlightReport report;
    report.AddPassengers(*_flight);
    // The report needs only the bands' limits, so even the band without an icon keeps its thoughts.
    report.Passengers.push_back({.CountAsBoarded = true,
                                 .Emotions = {{PaxThoughtTarget::Density, Area::Gate, 0.1F},
                                              {PaxThoughtTarget::Food, Area::Gate, 0.5F},
                                              {PaxThoughtTarget::Comfort, Area::Gate, 0.7F}}});
    FlightPerformanceRow row;
    row.FlightId = "f";
    report.AggregatePaxThoughts(row);
    std::vector<int> bands;
    for (const FlightPerformancePaxThoughtRow& thought : row.PaxThoughts) bands.push_back(thought.ThoughtSatisfaction);
    // 0.1 falls into band 0, 0.5 into band 2 and 0.7 into band 3, the one without an icon. The
    // number of a band is its position in the list.
    EXPECT_EQ(bands, (std::vector{0, 2, 3}));
    EXPECT_TRUE(TakeErrors().empty());

    // A flight of the time when the top band was there.
    row.PaxThoughts.push_back({"e", "Shopping", "Gate", 4, 1});
    // Comfort is in the band without an icon and Shopping in the missing one. Each is left out
    // with an error of its own while the two whole bands are still shown.
    EXPECT_EQ(ShownInTheOverview(row.PaxThoughts), (std::vector<std::string>{"Density", "Food"}));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_NE(errors[0].find("Comfort at satisfaction level 3"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Shopping at satisfaction level 4"), std::string::npos) << errors[1];
}

TEST_F(Passengers, TheBagThatLeavesAHandAtCheckInIsTheOneThatRidesTheBeltAway) {
    const auto& onBelts = LuggageManager::Instance()->Bags();
    for (int turn = 0; turn < 3; ++turn) {
        const Ptr<EnginePassenger> passenger = LetIn(1, true)[0];
        const auto& views = PassengersEngine::Instance()->Passengers();
        // The newest view is the last of the list. Its bag's look is noted now, because the bag
        // leaves the hand at the desk.
        const Ref<Passenger> view = views[views.Count() - 1];
        const LuggageLook look = view->GetComponentInChildren<LuggageObject>()->Look;
        ASSERT_TRUE(PlayUntil([&] { return !onBelts.empty(); }));
        EXPECT_FALSE(view->GetComponentInChildren<LuggageObject>());
        EXPECT_EQ(onBelts[0]->Look, look);
        // The belt must be empty before the next turn, or index 0 would still be the previous
        // passenger's bag. Three turns make it unlikely that equal looks are a coincidence.
        ASSERT_TRUE(PlayUntil([&] { return onBelts.empty(); }));
    }
}

/// Faro as it would be with no belts behind its desks.
class PassengersWithoutCheckInBelts : public Passengers {
protected:
    void SetUp() override {
        WriteContentWithout("remote/airports/faro_airport.asset.yaml", [](const std::string& line) {
            return line.find("checkinBaggageBehaviour:") != std::string::npos;
        });
        Passengers::SetUp();
    }
};

TEST_F(PassengersWithoutCheckInBelts, TheBagsLeftAtCheckInRideNoBelt) {
    ASSERT_FALSE(Airport::Current()->CheckinBaggageBehaviour());
    const Ptr<EnginePassenger> passenger = LetIn(1, true)[0];
    bool sawABag = false;
    ASSERT_TRUE(PlayUntil([&] {
        // Looks in each frame, since a bag could ride the belt and be gone again before the
        // passenger has passed the desk.
        sawABag = sawABag || !LuggageManager::Instance()->Bags().empty();
        return passenger->PassedCheckInDesk();
    }));
    // Five more seconds of play, in case a bag were to appear only after its owner has left the
    // desk.
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1, 0.25);
        sawABag = sawABag || !LuggageManager::Instance()->Bags().empty();
    }
    EXPECT_FALSE(sawABag);
}

TEST_F(Passengers, ADaysDensityCountsThoseWhoComeAndThoseWhoAreThere) {
    // The density counts planned flights under signed contracts, so the flight gets both before
    // the map is made.
    PlayerContractManager::Instance().AddSignedContract(*_flight->GetContractInfo());
    Data().EngineRamps[0]->Planning.AddNewFlightsToPlanning({_flight});
    using enum PaxDensityMapConfiguration::MapType;
    const DateTime today = DateTime::FromUnixSeconds(GameDate::Now()).Date();
    // Asks for two maps, one in steps of an hour and one in steps of a minute. The finished maps
    // are looked up by that step, as with 60 below.
    const PaxDensityData data = PaxDensityMapGenerator(today).GetPaxDensityData({{Flow, 3600}, {Volume, 60}});

    const int pax = _flight->GetAircraftModel()->Pax();
    EXPECT_EQ(data.flightsPerHaulType.at(HaulType::ShortHaul), 1);
    EXPECT_EQ(data.paxPerHaulType.at(HaulType::ShortHaul), pax);
    const auto& present = data.maps.at(60).TotalPassengersByStartTimestamp;
    // lower_bound gives the first minute at or after the time asked for. When boarding starts
    // everyone is present, and when take-off starts nobody is.
    EXPECT_EQ(present.lower_bound(_flight->TheoreticalBoardingTime)->second, pax);
    EXPECT_EQ(present.lower_bound(_flight->TheoreticalTakeOffStartTime)->second, 0);
    EXPECT_EQ(PaxDensityMapGenerator(today.AddDays(1)).GetPaxDensityData({}).flightsPerHaulType.at(HaulType::ShortHaul),
              0);
}

TEST_F(Passengers, BagsThatComeUpTogetherKeepApartOnTheCarousel) {
    EngineBaggageCarousel& carousel = *Data().EngineBaggageCarousels[0];
    carousel.StartLoading(_flight, nullptr);
    carousel.AddBagsInStock(6);
    // 40 seconds of play, enough for all six bags to come out and settle on the belt.
    RunFrames(160, 0.25);
    const auto& bags = LuggageManager::Instance()->Bags();
    ASSERT_EQ(bags.size(), 6U);
    for (std::size_t i = 0; i < bags.size(); ++i) {
        // Compares each pair once. Bags given the same place on the belt would be at distance 0.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(glm::distance(bags[i]->GetTransform().Position(), bags[j]->GetTransform().Position()), 0.6F);
    }
}

// While the catch-up replays the belt, the bags shown stay as they were; its end lays out the bags that it left.
TEST_F(Passengers, TheBeltKeepsItsBagsThroughTheCatchUpAndLaysThemOutAfreshAfter) {
    EngineBaggageCarousel& carousel = *Data().EngineBaggageCarousels[0];
    const auto& bags = LuggageManager::Instance()->Bags();
    const std::int64_t now = GameDate::Now();
    carousel.StartLoading(_flight, nullptr);
    carousel.AddBagsInStock(2);
    carousel.LightSimulateTransfer(now, now + 1800);
    ASSERT_EQ(bags.size(), 2U);
    const std::vector<Ref<LuggageObject>> before = bags;

    // A result is set before the running flag, because the catch-up is expected to have one as
    // soon as it counts as running.
    LightSimulation::SetResult(Make<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    EXPECT_EQ(bags, before) << "the catch-up has begun";
    carousel.AddBagsInStock(3);
    carousel.LightSimulateTransfer(now + 1800, now + 3600);
    // The belt's own count has gone up to five while the list of bags shown still holds the two
    // from before.
    ASSERT_EQ(carousel.AvailableBagsOnBelt().Value(), 5);
    EXPECT_EQ(bags, before) << "the catch-up has moved bags onto the belt";

    // Clearing the flag is what lays the bags out again, so their number now matches the belt's
    // count.
    LightSimulation::SimulationIsRunning().SetValue(false);
    EXPECT_EQ(bags.size(), 5U);
}

TEST_F(Passengers, WithEveryReclaimCellTakenAnArrivalWaitsOnTheFirstWithoutADraw) {
    EngineTerminalGrid& grid = *GridManager::GetEngineTerminalGrid();
    const EngineTerminalGrid::CellList cells = grid.LuggageReclaimCells();
    ASSERT_GT(cells.size(), 1U);
    // With no free cell left there is nothing to choose from, which leads to the fixed choice of
    // the first cell.
    for (const EngineGridCell* cell : cells) grid.SetOccupied(grid.GetXZ(cell->WorldPosition), true);
    const auto passenger = PassengerGenerator::CreateEnginePassenger({.Flight = _flight, .PassengerIndex = 0});
    Random::Seed(5);
    const float untouched = Random::Value();
    Random::Seed(5);
    passenger->SimulateWaitingForCarousel();
    // The generator still gives its first value after the seed, so the call has drawn nothing and
    // later random results stay in step.
    EXPECT_EQ(Random::Value(), untouched);
    EXPECT_LT(glm::distance(passenger->Position(), cells.front()->WorldPosition), 0.01F);
}

TEST_F(Passengers, AnArrivalWaitsOnTheCentreOfTheOneFreeReclaimCellThoughSomethingStandsThere) {
    EngineTerminalGrid& grid = *GridManager::GetEngineTerminalGrid();
    const EngineTerminalGrid::CellList cells = grid.LuggageReclaimCells();
    ASSERT_GT(cells.size(), 2U);
    // Deliberately not the first cell. The case above falls back on that one, so a free cell at
    // index 1 shows that the free cell is really looked for.
    const EngineGridCell& free = *cells[1];
    for (const EngineGridCell* cell : cells) {
        if (cell != &free) grid.SetOccupied(grid.GetXZ(cell->WorldPosition), true);
    }
    // The obstacle takes the walkable ground around the cell's centre. The passenger must still be
    // put on that centre, not on the nearest walkable point.
    const Ref<NavMeshObstacle> crate = SceneObject::Create("Crate")->AddComponent<NavMeshObstacle>();
    crate->GetTransform().SetPosition(free.WorldPosition + Vector3(0, 1, 0));
    crate->SetSize({3, 2, 3});
    RunFrames(2, 0.25);
    const auto passenger = PassengerGenerator::CreateEnginePassenger({.Flight = _flight, .PassengerIndex = 0});
    passenger->SimulateWaitingForCarousel();
    EXPECT_LT(glm::distance(passenger->Position(), free.WorldPosition), 0.01F);
}

TEST_F(Passengers, OnlyOneWhoStartsAwayFromTheOriginSetsOutFromAPrecisePoint) {
    const struct {
        Vector3 start;
        bool precise;
    } cases[] = {{{0, 0, 0}, false}, {{5e-6F, 0, 0}, false}, {{0, 0, -2e-5F}, true}, {{-30, 0, 71}, true}};
    for (int i = 0; const auto& [start, precise] : cases) {
        const auto passenger = PassengerGenerator::CreateEnginePassenger({.Flight = _flight,
                                                                          .SpawnTime = GameDate::Now(),
                                                                          .OnDeparture = true,
                                                                          .PassengerIndex = i++,
                                                                          .Position = start});
        EXPECT_EQ(passenger->LastExactDestination().has_value(), precise) << start.x << "," << start.z;
    }
}

TEST_F(Passengers, OneWaitingForItsBagStrollsOnOnlyOnceItStandsOnTheSpotThatItChose) {
    const Vector3 spot{26, 0, 37};
    const struct {
        Vector3 offset;
        bool strollsOn;
    } cases[] = {{{0.2F, 0, 0}, false}, {{0, 0, -0.3F}, false}, {{0.005F, 0, -0.005F}, true}};
    for (int i = 0; const auto& [offset, strollsOn] : cases) {
        const auto passenger = PassengerGenerator::CreateEnginePassenger(
            {.Flight = _flight, .SpawnTime = GameDate::Now(), .OnDeparture = false, .PassengerIndex = i++});
        passenger->HasLuggage = true;
        passenger->RampExitTime = GameDate::Now();
        passenger->PoliceControl.Status = EquipmentProcessStatus::Done;
        // Starts three units away, so the destination is set while the passenger isn't there yet.
        // The call below then tells it the position under test.
        passenger->SetPosition(spot + Vector3(3, 0, 0));
        passenger->ChangeDestination(spot, false);
        passenger->InGameSimulation(spot + offset);
        EXPECT_EQ(passenger->DestinationQuery.Destination() != spot, strollsOn) << offset.x << "," << offset.z;
    }
}

TEST_F(Passengers, ArrivalsWaitForTheirBagsAndThoseWhoseBagNeverComesLeaveWithout) {
    std::vector<Ptr<EnginePassenger>> crowd;
    for (int index = 0; index < 5; ++index) {
        const auto passenger = PassengerGenerator::CreateEnginePassenger(
            {.Flight = _flight, .PassengerIndex = index, .Position = {26, 0, 37}});
        passenger->HasLuggage = true;
        passenger->RampExitTime = GameDate::Now();
        // The police control is marked as passed, so these arrivals are already in the hall
        // waiting for their bags.
        passenger->PoliceControl.Status = EquipmentProcessStatus::Done;
        passenger->ChangeDestination(passenger->Position(), false);
        SimulationEngine::AddPassenger(crowd.emplace_back(passenger));
    }
    RunFrames(200, 0.25);
    // 50 seconds without any unloading: nobody may give up, since the bags could still come.
    ASSERT_EQ(SimulationEngine::EnginePassengers().Count(), 5);

    EngineBaggageCarousel& carousel = *Data().EngineBaggageCarousels[0];
    carousel.StartLoading(_flight, nullptr);
    _flight->SetLuggageUnloadState(CommercialFlight::LuggageUnloadStatus::Started);
    carousel.AddBagsInStock(3);
    // Ending the loading with three bags for five passengers is the signal that no more will come.
    // Before it, the two without a bag would have to go on waiting.
    carousel.EndLoading(GameDate::Now());
    ASSERT_TRUE(PlayUntil([] { return LuggageManager::Instance()->Bags().size() == 3; }));
    ASSERT_TRUE(PlayUntil([] { return SimulationEngine::EnginePassengers().IsEmpty(); }));
    // Three took a bag and two left with empty hands. The belt and the carousel's list of
    // passengers must be empty as well.
    EXPECT_EQ(std::ranges::count_if(crowd, [](const auto& each) { return each->CarryingLuggage().Value(); }), 3);
    EXPECT_TRUE(LuggageManager::Instance()->Bags().empty());
    EXPECT_TRUE(carousel.CurrentPassengers().empty());
}

TEST_F(Passengers, InTheReplayALineFormsBehindTheDeskAndABagTakenIsNotTakenAgain) {
    const std::int64_t now = GameDate::Now();
    const auto arrival = [&](int index) {
        auto passenger = PassengerGenerator::CreateEnginePassenger({.Flight = _flight, .PassengerIndex = index});
        passenger->HasLuggage = true;
        return passenger;
    };

    EnginePoliceControl& desk = *Data().EnginePoliceControls[0];
    // Each place is taken for another hour, beyond the replay's end, so all three passengers are
    // bound to be still in line.
    for (auto& point : desk.ActionPoints()) point.OccupiedUntil = now + 3600;
    const struct {
        float yaw;
        Vector3 step;
    } facings[] = {{0, {0, 0, -1}}, {180, {0, 0, 1}}, {90, {-1, 0, 0}}, {270, {1, 0, 0}}};
    for (const auto& [yaw, step] : facings) {
        desk.SetRotation(FromEuler({0, yaw, 0}));
        std::vector<Ptr<EnginePassenger>> line;
        for (int index = 0; index < 3; ++index) {
            auto& passenger = line.emplace_back(arrival(index));
            passenger->PoliceControl.Equipment = Data().EnginePoliceControls[0];
            passenger->PoliceControl.EntryTime = now - 600;
            ASSERT_TRUE(passenger->SimulateDeskProcessWithQueue(passenger->PoliceControl, now));
        }
        // Each stands behind the head of its line, idle; the first in a line at its head, still walking onto it.
        EXPECT_EQ(line[0]->Position(), line[0]->CurrentWaitingPoint->Position()) << yaw;
        EXPECT_EQ(line[2]->CurrentWaitingPoint, line[0]->CurrentWaitingPoint) << yaw;
        for (const auto& passenger : line) {
            const Vector3 behind = passenger->Position() - passenger->CurrentWaitingPoint->Position();
            // Holds only when the offset points along the step, whatever its length. An offset to
            // the side or to the front of the desk would give a distance above zero.
            EXPECT_NEAR(glm::distance(behind, glm::length(behind) * step), 0, 1e-3F) << yaw;
            EXPECT_EQ(passenger->State, behind == Vector3(0) ? PassengerState::Walking : PassengerState::Idle) << yaw;
        }
        EXPECT_EQ(line[2]->State, PassengerState::Idle) << yaw;
        EXPECT_GE(glm::length(line[2]->Position() - line[0]->Position()), 1) << yaw;
        // Empties the line before the desk is turned, or the next three would queue behind the
        // ones from this rotation.
        for (auto& passenger : line) desk.RemovePassengerFromWaitingPoint(*passenger);
    }

    // Replayed in two stretches, the one that took the last bag keeps it and its way out.
    EngineBaggageCarousel& carousel = *Data().EngineBaggageCarousels[0];
    carousel.StartLoading(_flight, nullptr);
    carousel.AddBagsInStock(1);
    carousel.LightSimulateTransfer(now, now + 1800);
    ASSERT_EQ(carousel.AvailableBagsOnBelt().Value(), 1);
    const auto passenger = arrival(9);
    passenger->PoliceControl.Equipment = Data().EnginePoliceControls[0];
    passenger->PoliceControl.ExitTime = now;
    std::optional<std::int64_t> exit;
    // The second stretch begins with the state that the first one left. The count taken must stay
    // at 1 and the exit time must not change, or a replay cut into pieces would differ from one in
    // a single run.
    for (const std::int64_t end : {now + 1800, now + 2400}) {
        ASSERT_FALSE(passenger->SimulateGoToCarousel(end, now));
        ASSERT_FALSE(passenger->SimulateCarouselProcessWithQueue(end));
        EXPECT_TRUE(passenger->CarryingLuggage().Value());
        EXPECT_EQ(carousel.BagsTakenByPassengers().Value(), 1);
        EXPECT_EQ(exit.value_or(passenger->Carousel.ExitTime), passenger->Carousel.ExitTime);
        EXPECT_GT(passenger->Carousel.ExitTime, passenger->Carousel.EntryTime);
        exit = passenger->Carousel.ExitTime;
    }
}

TEST_F(Passengers, SatisfactionAddsUpItsSharesAndIsKeptUntilItIsRecalculated) {
    PAXSatisfaction satisfaction(*_flight->GetAirline()->PaxSatisfaction(), 0, 0, true);
    const auto terminal = static_cast<float>(satisfaction.PointsTerminal());
    EXPECT_FLOAT_EQ(satisfaction.PathfindingRatio() + satisfaction.SpeedRatio() + satisfaction.DensityRatio(), 1);
    const float walking = satisfaction.GetTotalSatisfaction(false);
    // At the start only the way through the terminal counts, and it counts in full. Speed, density
    // and services add nothing yet.
    EXPECT_FLOAT_EQ(walking, satisfaction.PathfindingRatio() * terminal);

    satisfaction.SetDensitySatisfaction(Area::CheckIn, 9, 0.5F);
    satisfaction.SetDensitySatisfaction(Area::Security, 2, 1);
    // The service is taken from a roll that is still pending. A value equal to its maximum number
    // of rolls gives that wish its full share of the service points.
    const auto& wish = satisfaction.Expectations().at(satisfaction.NextPendingRoll()->TargetPaxService->Id());
    satisfaction.AddEvent({.Event = SatisfactionEvent::RollSatisfied,
                           .Value = static_cast<float>(wish.MaximumRolls),
                           .PaxService = wish.PaxService});
    // Asked with false, the total is still the old one: the new scores enter it only when it is
    // asked for again with true.
    EXPECT_FLOAT_EQ(satisfaction.GetTotalSatisfaction(false), walking);
    EXPECT_FLOAT_EQ(satisfaction.GetTotalSatisfaction(true),
                    walking + 0.75F * satisfaction.DensityRatio() * terminal +
                        wish.Ratio * static_cast<float>(satisfaction.PointsServices()));
}

TEST_F(Passengers, TheServicesOfASatisfactionAddUpInTheOrderOfTheGamesServicesWhateverTheOrderOfItsWishes) {
    // Its wishes end with facilities then entertainment; the game lists entertainment first.
    const auto profile = Assets::Load<AirlinePaxSatisfaction>("leisure_passengers");
    PAXSatisfaction satisfaction(*profile, 0, 0, false);
    std::vector<std::string> wishes;
    for (const auto& [id, expectation] : satisfaction.Expectations()) wishes.push_back(id);
    ASSERT_GE(wishes.size(), 2U);
    ASSERT_EQ(wishes.rbegin()[1], "facilities_pax_service");
    ASSERT_EQ(wishes.back(), "entertainment_pax_service");
    // Scores one wish and returns what it adds to the total, as weighted by its share, so the sums
    // below are built from the real parts.
    const auto score = [&](const char* id, float value) {
        const auto& wish = satisfaction.Expectations().at(id);
        satisfaction.AddEvent(
            {.Event = SatisfactionEvent::RollSatisfied, .Value = value, .PaxService = wish.PaxService});
        return satisfaction.GetSatisfactionForEvent(*wish.PaxService);
    };
    // A share so large that a small one added to it is lost, and one that nearly takes it back.
    const float shopping = score("shopping_pax_service", 1e7F), facilities = score("facilities_pax_service", -2e7F / 3);
    const float entertainment = score("entertainment_pax_service", 0.25F);
    const float terminal = satisfaction.PathfindingRatio() * static_cast<float>(satisfaction.PointsTerminal());
    // Makes sure that the numbers do their work: if both orders gave the same float, the last
    // check could not tell them apart.
    ASSERT_NE((shopping + entertainment) + facilities, (shopping + facilities) + entertainment);
    // Compares exactly, not nearly, because the point is the order of the additions. The
    // terminal's share is added last.
    EXPECT_EQ(satisfaction.GetTotalSatisfaction(true), ((shopping + entertainment) + facilities) + terminal);
}

TEST_F(Passengers, AJudgementOrRollTellsOnlyTheFollowerWhoAskedAndAnAreaJudgedAgainKeepsItsPlace) {
    PAXSatisfaction satisfaction(*_flight->GetAirline()->PaxSatisfaction(), 0, 0, true);
    // Judged before anyone listens, so it must not show up in the list of what was heard.
    satisfaction.SetSpeedSatisfaction(Area::Security, 60, 0.25F);
    std::vector<std::pair<Area, std::int64_t>> heard;
    const Subscription judgements = satisfaction.AreaSpeedSatisfaction().ObserveSet().Subscribe(
        [&](const PAXSatisfaction::Judgements::Entry& entry) {
            heard.emplace_back(entry.first, entry.second.Measure);
        });
    satisfaction.SetSpeedSatisfaction(Area::CheckIn, 30, 1);
    satisfaction.SetSpeedSatisfaction(Area::Security, 600, 0);

    std::vector<Area> areas;
    for (const auto& [area, judgement] : satisfaction.AreaSpeedSatisfaction()) areas.push_back(area);
    // Security was judged first and again last, yet it stays in front. The notices below come in
    // the order of the calls, with the new value.
    EXPECT_EQ(areas, (std::vector{Area::Security, Area::CheckIn}));
    EXPECT_EQ(heard, (std::vector<std::pair<Area, std::int64_t>>{{Area::CheckIn, 30}, {Area::Security, 600}}));
    // The check-in gave 1 and security now gives 0, so the mean is 0.5. The earlier 0.25 has been
    // replaced, not averaged in.
    EXPECT_FLOAT_EQ(satisfaction.GetSpeedSatisfaction(),
                    0.5F * satisfaction.SpeedRatio() * static_cast<float>(satisfaction.PointsTerminal()));
    EXPECT_THROW(satisfaction.AreaSpeedSatisfaction()[Area::Gate], std::out_of_range);

    PAXSatisfactionRoll& roll = *satisfaction.NextPendingRoll();
    int changes = 0;
    const Subscription rolls = roll.ObserveChange().Subscribe([&] { ++changes; });
    satisfaction.UpdateRoll(roll, RollState::Success, 0.8F, "coffee_kiosk");
    // The same outcome again doesn't change the roll and so announces nothing, but the visit
    // itself still counts, which is why there are two uses for one change.
    satisfaction.UpdateRoll(roll, RollState::Success, 0.8F, "coffee_kiosk");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(roll.IsPending());
    EXPECT_EQ(satisfaction.UsesOf("coffee_kiosk"), 2);
}

TEST_F(Passengers, HygieneFollowsTheBuildingsAndAMoveUnblocksOnlyItsOwnFloor) {
    const GamePaxSatisfaction& map = *GamePaxSatisfaction::Instance();
    const int dirtAtFirst = map.TotalDirtiness().Value();
    const Ref<Buildable> cafe = Spawn("coffee_kiosk", {-40, 0, 10});
    EXPECT_GT(map.TotalDirtiness().Value(), dirtAtFirst);
    const float uncleaned = map.GetOverallHygiene();
    Spawn("recycling_bins", {-33, 0, 10});
    EXPECT_GT(map.GetOverallHygiene(), uncleaned);

    const Ref<Buildable> toilets = Spawn("toilets", {-60, 0, 10});
    // Moves the building by hand, in the order that a move needs: off the grid, to its new place,
    // and then the notice with the place and rotation that it came from.
    toilets->RemoveFromBuilderGrid();
    toilets->GetTransform().SetPosition({-20, 0, 10});
    GamePaxSatisfaction::OnBuildableMoved(*toilets, {-60, 0, 10}, FromEuler({}));
    // The old floor is free and the new one blocked. The café at -40 stands between them and must
    // stay blocked, which it would not if a move cleared more than its own floor.
    for (const auto& [x, blocked] : {std::pair(-60, false), {-40, true}, {-20, true}})
        EXPECT_EQ(GamePaxSatisfaction::IsHygieneBlockedAtPos({x, 0, 10}), blocked) << x;
}

TEST_F(Passengers, TheHallsHygieneIsJudgedAtTheBoardingDeskAndADirtyHallCostsSatisfactionAndIsReported) {
    const AirlinePaxSatisfaction& profile = *_flight->GetAirline()->PaxSatisfaction();
    const auto hygiene = std::ranges::find(profile.Expectations(), std::string(ServiceIds::HygienePaxServiceId),
                                           [](const auto& expectation) { return expectation.PaxService()->Id(); });
    ASSERT_NE(hygiene, profile.Expectations().end()) << "the airline's passengers do not mind the dirt";
    const GamePaxSatisfaction& map = *GamePaxSatisfaction::Instance();
    const auto aircraft = Make<CommercialEngineAircraft>(_flight);
    const auto judged = [&] {
        const Ptr<EnginePassenger> passenger = LetIn(1)[0];
        // Boarding is due at once and the call follows directly. The verdict about the hall is
        // then already in the passenger's history, without a frame being played.
        passenger->BoardingTheoreticalStartTime = GameDate::Now();
        passenger->CallForBoarding(aircraft, GameDate::Now());
        return passenger;
    };
    struct Hall {
        const char* Name;
        std::function<void()> Change;
    };
    // The changes add up: the last hall has both the kiosk and the bins. Their order matters, as
    // the checks at the end compare the three results by position.
    const Hall halls[] = {
        {"spotless", [] {}},
        {"soiled by a kiosk", [&] { Spawn("coffee_kiosk", {-40, 0, 10}); }},
        {"with bins beside the kiosk", [&] { Spawn("recycling_bins", {-33, 0, 10}); }},
    };
    std::vector<float> hygieneSeen;
    std::vector<int> scores;
    for (const Hall& hall : halls) {
        hall.Change();
        const float h = map.GetOverallHygiene();
        const Ptr<EnginePassenger> passenger = judged();
        const PAXSatisfaction& satisfaction = *passenger->Satisfaction();
        const auto event = std::ranges::find(satisfaction.EventsHistory(), SatisfactionEvent::HygieneResult,
                                             &PAXSatisfactionEvent::Event);
        ASSERT_NE(event, satisfaction.EventsHistory().end()) << hall.Name;
        EXPECT_EQ(event->Value, h) << hall.Name;
        EXPECT_EQ(event->PaxService->Id(), ServiceIds::HygienePaxServiceId) << hall.Name;
        ASSERT_TRUE(satisfaction.HygieneScore()) << hall.Name;
        // The score is the hygiene times the airline's share for it times the service points,
        // rounded. With 0.5, 0.2 and 100, for example, it would be 10.
        EXPECT_EQ(*satisfaction.HygieneScore(),
                  RoundToInt(h * hygiene->Ratio() * static_cast<float>(profile.PointsServices())))
            << hall.Name;
        hygieneSeen.push_back(h);
        scores.push_back(*satisfaction.HygieneScore());
    }
    // A clean hall is exactly 1 and the kiosk alone brings it down to exactly 0, so the bins can
    // only improve it.
    EXPECT_EQ(hygieneSeen[0], 1);
    EXPECT_EQ(hygieneSeen[1], 0);
    EXPECT_GT(hygieneSeen[2], 0);
    EXPECT_GT(scores[0], scores[1]);
    EXPECT_GT(scores[2], scores[1]);

    // The flight's report scores the hall as the passengers last saw it.
    FlightReport report;
    report.AddPassengers(*_flight);
    const Ptr<FlightPerformanceRow> row = FlightPerformanceRow::OfFlownFlight(*_flight, report);
    EXPECT_TRUE(row->AverageSatisfactionByTag.contains(ServiceIds::HygienePaxServiceId));
    const auto need = std::ranges::find(row->PaxNeeds, std::string(ServiceIds::HygienePaxServiceId),
                                        &FlightPerformancePaxNeedsRow::ServiceTag);
    ASSERT_NE(need, row->PaxNeeds.end());
    // Three passengers saw three different halls. The report gives the last value and not their
    // mean.
    EXPECT_FLOAT_EQ(need->ServiceScore, hygieneSeen.back());
}

TEST_F(Passengers, CountingTheDirtWritesTheTotalThenWhatIsCleaned) {
    std::vector<std::string> lines;
    const LogListener listener([&](const LogEntry& entry) {
        if (entry.message.find("dirtiness: ") != std::string::npos) lines.push_back(entry.message);
    });
    // Ordinary messages are let through while the buildings go up and shut off again afterwards,
    // so the listener hears the two totals.
    Log::SetFilter(LogType::Log);
    Spawn("coffee_kiosk", {-40, 0, 10});
    Spawn("recycling_bins", {-33, 0, 10});
    Log::SetFilter(LogType::Error);
    const GamePaxSatisfaction& map = *GamePaxSatisfaction::Instance();
    ASSERT_GE(lines.size(), 2U);
    EXPECT_GT(map.SolvedDirtiness().Value(), 0);
    // The second to last line must be the total and the last the part that is cleaned, both with
    // the values that hold at the end.
    EXPECT_EQ(lines[lines.size() - 2], fmt::format("Total dirtiness: {}", map.TotalDirtiness().Value()));
    EXPECT_EQ(lines.back(), fmt::format("Solved dirtiness: {}", map.SolvedDirtiness().Value()));
}

TEST_F(Passengers, ABuildingBlocksTheWholeCellsOfItsFootprintOneColumnWiderThanItIs) {
    // A coffee kiosk is 6 wide and 7 deep: x from -23 to -17 both included, z from 6 up to 13.
    Spawn("coffee_kiosk", {-20, 0, 10});
    const struct {
        float x, z;
        // Along x both -23 and -17 are taken, seven columns for a width of six. Along z, 10 - 3.5
        // = 6.5 goes down to 6 and 13.5 to 13, which is left out, so seven rows from 6 to 12.
        bool blocked;
    } cases[] = {{-23, 10, true}, {-24, 10, false}, {-17, 10, true}, {-16, 10, false},
                 {-20, 6, true},  {-20, 5, false},  {-20, 12, true}, {-20, 13, false}};
    for (const auto& [x, z, blocked] : cases)
        EXPECT_EQ(GamePaxSatisfaction::IsHygieneBlockedAtPos({x, 0, z}), blocked) << x << ", " << z;
}

// An area of X by Z cells around (px, pz) takes the whole x from floor(px - X/2) to floor(px + X/2), and the whole z
// from floor(pz - Z/2) up to floor(pz + Z/2), each cell taken at that whole point.
TEST_F(Passengers, AnAreaOfEffectSoilsTheCellsAtTheWholePointsOfItsFootprint) {
    // Keys each cell by its rounded world position, so the states before and after can be compared
    // without knowing how the grid numbers its cells.
    const auto dirt = [] {
        std::map<std::pair<int, int>, int> byCell;
        for (const EngineGridCell& cell : GridManager::GetEngineTerminalGrid()->Cells())
            byCell[{RoundToInt(cell.WorldPosition.x), RoundToInt(cell.WorldPosition.z)}] = cell.Hygiene.Dirtiness;
        return byCell;
    };
    const auto before = dirt();
    // A vending machine soils 7 by 7 cells.
    const Vector3 centre = Spawn("vending_machine", {-20, 0, 10})->GetTransform().Position();
    std::set<std::pair<int, int>> soiled, expected;
    for (const auto& [cell, value] : dirt()) {
        if (value != before.at(cell)) soiled.insert(cell);
    }
    // With the centre at (-20, 10), x runs from floor(-23.5) = -24 to floor(-16.5) = -17, eight
    // columns with both ends included. z runs from 6 to 12, because the upper end 13 is left out.
    for (int x = FloorToInt(centre.x - 3.5F); x <= FloorToInt(centre.x + 3.5F); ++x) {
        for (int z = FloorToInt(centre.z - 3.5F); z < FloorToInt(centre.z + 3.5F); ++z) expected.insert({x, z});
    }
    EXPECT_EQ(soiled, expected) << centre.x << ", " << centre.z;
}

TEST_F(Passengers, APreviewOfHygieneRecoloursTheBlocksCountedFromTheEvenCellBelowItsArea) {
    const Ref<Buildable> bins = Spawn("recycling_bins", {-40, 0, 10});
    HygieneHeatMap& heatMap = *HygieneHeatMap::Instance();
    heatMap.Show();
    const Ref<Mesh> mesh = heatMap.GetSceneObject().Find("HeatMap")->GetComponent<MeshRenderer>()->GetMesh();
    // A block of cells (c, r) has its centre at the corner + (c + 1, r + 1).
    const Vector3 corner = GridManager::GetEngineTerminalGrid()->GetWorldPosition({0, 0}) - Vector3(0.5F, 0, 0.5F);
    const auto colours = [&] {
        std::map<std::pair<int, int>, Color32> byBlock;
        // The mesh keeps four vertices for each block, all in one colour. Their mean is the
        // centre, and taking off the corner and one cell gives the block's first cell, which is
        // always even.
        for (std::size_t first = 0; first < mesh->Data().vertices.size(); first += 4) {
            Vector3 centre(0);
            for (std::size_t corner = first; corner < first + 4; ++corner)
                centre += mesh->Data().vertices[corner].position;
            const Vector3 cell = centre / 4.0F - corner - Vector3(1, 0, 1);
            byBlock[{RoundToInt(cell.x), RoundToInt(cell.z)}] = mesh->Data().vertices[first].color;
        }
        return byBlock;
    };
    const auto before = colours();
    // Rounds down to an even cell, since blocks are two cells wide and start on even ones.
    const int firstColumn = FloorToInt((-40 - corner.x) / 2) * 2, firstRow = FloorToInt((10 - corner.z) / 2) * 2;
    // Ten cells wide from half a cell past an odd one: the count starts one cell lower, on the even one.
    heatMap.UpdateLocalHeatMapMesh(*bins, corner + Vector3(firstColumn + 6.5F, 0, firstRow + 6.5F), -100'000);

    // From 6.5, half of ten cells back is 1.5, which lies in cell 1, so the count starts at 0.
    // Blocks 0, 2, 4, 6 and 8 along each axis make 25 at most.
    std::set<std::pair<int, int>> changed, expected;
    for (const auto& [block, colour] : colours()) {
        if (colour != before.at(block)) changed.insert(block);
    }
    for (int column = firstColumn; column <= firstColumn + 8; column += 2) {
        for (int row = firstRow; row <= firstRow + 8; row += 2) {
            const std::pair block(column, row);
            const Vector3 centre = corner + Vector3(column + 1, 0, row + 1);
            // The floor under the bins themselves keeps its blocked colour.
            if (before.contains(block) && !GamePaxSatisfaction::IsHygieneBlockedAtPos(centre)) expected.insert(block);
        }
    }
    // Guards the comparison below: if most blocks were blocked or lay outside the mesh, equal sets
    // would say little.
    EXPECT_GT(expected.size(), 20U);
    EXPECT_EQ(changed, expected);

    // Dragged on, it paints where it is held and leaves no trail where it was.
    heatMap.UpdateLocalHeatMapMesh(*bins, {-40, 0, 10}, 0);
    const auto undragged = colours();
    bins->OnMoved({-40, 0, 10}, {-20, 0, 10});
    bins->OnMoved({-20, 0, 10}, {0, 0, 10});
    // After two moves the colours differ from those at the start. Setting the preview at the last
    // place back to 0 must restore all of them, so nothing can be left at the place in between.
    EXPECT_NE(colours(), undragged);
    heatMap.UpdateLocalHeatMapMesh(*bins, {0, 0, 10}, 0);
    EXPECT_EQ(colours(), undragged);
}

TEST_F(Passengers, APreviewOverAFloorWithNoRecordShowsHowMuchItWouldClean) {
    const Ref<Buildable> bins = Spawn("recycling_bins", {-40, 0, 10});
    HygieneHeatMap& heatMap = *HygieneHeatMap::Instance();
    heatMap.Show();
    const Ref<Mesh> mesh = heatMap.GetSceneObject().Find("HeatMap")->GetComponent<MeshRenderer>()->GetMesh();
    // The first block of the mesh whose floor has no record.
    std::size_t first = 0;
    Vector3 centre(0);
    // Goes through the blocks in steps of four vertices until one is neither recorded nor blocked.
    // The assertion that follows makes sure that there was one.
    for (; first < mesh->Data().vertices.size(); first += 4) {
        centre = Vector3(0);
        for (std::size_t corner = first; corner < first + 4; ++corner) centre += mesh->Data().vertices[corner].position;
        centre /= 4.0F;
        if (!GamePaxSatisfaction::GetHygieneAtPos(centre) && !GamePaxSatisfaction::IsHygieneBlockedAtPos(centre)) break;
    }
    ASSERT_LT(first, mesh->Data().vertices.size());
    const auto previewed = [&](int hygiene) {
        heatMap.UpdateLocalHeatMapMesh(*bins, centre, hygiene);
        return mesh->Data().vertices[first].color;
    };
    const Color32 none = previewed(0), little = previewed(3), much = previewed(40);
    EXPECT_NE(little, none);
    EXPECT_NE(little, much);
    // 3 is still a shade in between, while 10 already looks the same as 40: the colour stops
    // changing once the floor counts as clean.
    EXPECT_EQ(previewed(10), much) << "from the clean value on, all is clean";
}

TEST_F(Passengers, ThoughtsComeAlsoFromThoseInTheTerminalBeforeTheyStartAndTheCrowdIsWhoHasSetOff) {
    // As in a loaded game, the crowd is there before the thoughts are listened to.
    SceneObject& host = PassengersEngine::Instance()->GetSceneObject();
    // Removes the scheduler that came with the scene, so that nobody follows the passengers while
    // they are being added.
    DestroyImmediate(host.GetComponent<PassengerThoughtScheduler>());
    const auto crowd = LetIn(3);
    // The fourth passenger is added without a destination. It has a view like the others but isn't
    // counted in the affluence, which therefore is 3.
    SimulationEngine::AddPassenger(PassengerGenerator::CreateEnginePassenger({.Flight = _flight,
                                                                              .SpawnTime = GameDate::Now(),
                                                                              .OnDeparture = true,
                                                                              .PassengerIndex = _index++,
                                                                              .Position = {-30, 0, 71}}));
    RunFrames(2);
    ASSERT_EQ(PassengersEngine::Instance()->Passengers().Count(), 4);
    EXPECT_EQ(PassengerThoughtScheduler::Affluence(), 3);

    // A new scheduler must pick up the passengers already present. If it followed only those added
    // later, the thought below would be lost.
    host.AddComponent<PassengerThoughtScheduler>();
    RunFrames(1);
    const auto& views = PassengersEngine::Instance()->Passengers();
    const Ref<Passenger> walker = *std::ranges::find(views, crowd[0], &Passenger::GetEngineObject);
    // The walker is selected before its thought comes, and the thought then shows within the call
    // itself, with no frame or wave to wait for.
    SceneObjectFocuser::SetObjectSelected(walker->Selectable());
    ASSERT_EQ(ThoughtsShown(), 0);
    crowd[0]->Satisfaction()->AddEvent({.Event = SatisfactionEvent::DensityResult, .Value = 0.2F});
    EXPECT_EQ(ThoughtsShown(), 1);
}

TEST_F(Passengers, TheirNumbersRunOnAcrossAReloadOfTheAirport) {
    const int first = LetIn(1)[0]->UniqueId;
    GameMaster::Instance()->Reload();
    using Status = GameInitializationStatus;
    // The ready flag is still set just after the reload is asked for. Waiting for it to drop first
    // keeps the second loop from ending at once on the old state.
    for (int frame = 0; frame < 600 && Status::GameReady().Value(); ++frame) RunFrames();
    for (int frame = 0; frame < 4000 && !Status::GameReady().Value(); ++frame) RunFrames();
    ASSERT_TRUE(Status::GameReady().Value());
    const auto next = PassengerGenerator::CreateEnginePassenger(
        {.Flight = _flight, .SpawnTime = GameDate::Now(), .OnDeparture = true, .Position = {-30, 0, 71}});
    // The count belongs to the whole run of the game: the first passenger after the reload gets
    // the next number and not the first one again.
    EXPECT_EQ(next->UniqueId, first + 1);
}

TEST_F(Passengers, AThoughtInASceneWithoutBubblesShowsNothingAndBreaksNothing) {
    const auto crowd = LetIn(1);
    RunFrames(2);
    const Ref<Passenger> walker = PassengersEngine::Instance()->Passengers()[0];
    // Takes away the object that would show the bubbles. A thought must then be dropped quietly,
    // both in the call and in the frames that follow.
    DestroyImmediate(&UIWorldItemPaxThoughtController::Instance()->GetSceneObject());
    const PAXSatisfactionEvent event{.Event = SatisfactionEvent::DensityResult, .Value = 0.2F};
    EXPECT_NO_THROW(walker->ShowThought(1, {walker, event, GamePaxSatisfaction::Config()}));
    EXPECT_NO_THROW(RunFor(TimeSpan::FromSeconds(2), 0.25));
}

// A building set down over a walker, or a floor taken from under it, leaves it off the walkable ground.
TEST_F(Passengers, OneOffTheWalkableGroundIsPutBackOnTheNearestOfItAndSaysSo) {
    const struct {
        float height;
        bool isFound;
    } cases[] = {{40, true}, {400, false}};
    for (const auto& [height, isFound] : cases) {
        const auto crowd = LetIn(1);
        RunFrames(4);
        const Ref<Passenger> walker =
            *std::ranges::find(PassengersEngine::Instance()->Passengers(), crowd[0], &Passenger::GetEngineObject);
        std::vector<std::string> lines;
        const LogListener listener([&](const LogEntry& entry) { lines.push_back(entry.message); });
        // The warp message is an ordinary log line, so the filter is opened for the one frame in
        // which it should come.
        Log::SetFilter(LogType::Log);
        const Vector3 stray = walker->GetTransform().Position() + Vector3(3, height, 3);
        walker->GetTransform().SetPosition(stray);
        RunFrames(1);
        Log::SetFilter(LogType::Error);
        EXPECT_NE(std::ranges::find(lines, fmt::format("Agent is not on nav mesh ({}) , warping it", stray)),
                  lines.end())
            << height;
        const std::string notFound =
            fmt::format("Could not find any NavMesh position near {}, passenger id {}", stray, crowd[0]->UniqueId);
        EXPECT_EQ(TakeErrors(), isFound ? std::vector<std::string>() : std::vector{notFound}) << height;
        // A height below 1 means back on the floor, so this tells whether the walker really moved
        // and not just whether the right text was logged.
        EXPECT_EQ(walker->GetTransform().Position().y < 1, isFound) << height;
    }
}

TEST_F(Passengers, InsideTheTerminalWavesLetThoughtsOutButNeverAFlood) {
    UIManager::Instance()->SwitchGameView();
    // Gives the switch to the inside view time to finish, which the next line confirms.
    RunFrames(60);
    ASSERT_FALSE(UIManager::Instance()->IsExteriorView().Value());
    const auto crowd = LetIn(12);
    RunFrames(2);
    // Everyone thinks something in every frame. A wave lets out at most three middling feelings, and a bubble
    // outlasts at most the two waves after its own.
    long most = 0;
    // 30 seconds in steps of 0.05, long enough to see a number of waves start and end.
    for (int frame = 0; frame < 600; ++frame) {
        for (const auto& passenger : crowd)
            passenger->Satisfaction()->AddEvent({.Event = SatisfactionEvent::DensityResult, .Value = 0.5F});
        RunFrames(1, 0.05);
        most = std::max(most, ThoughtsShown());
    }
    EXPECT_GT(most, 0);
    // Three bubbles from the present wave and three from each of the two before it make nine. With
    // twelve passengers thinking in every frame, a missing limit would show.
    EXPECT_LE(most, 3 * 3);
}

TEST_F(Passengers, TheBubbleOfANearerPassengerCoversTheOneOfAPassengerFurtherOff) {
    UIManager::Instance()->SwitchGameView();
    RunFrames(60);
    LetIn(2);
    const auto& views = PassengersEngine::Instance()->Passengers();
    const Ref<Passenger> near = views[0], far = views[1];
    // The camera looks along z, so the one at 40 is nearer than the one at 60. The same x puts
    // their bubbles close together on the screen.
    near->GetTransform().SetPosition({-20, 0, 40});
    far->GetTransform().SetPosition({-20, 0, 60});
    for (const Ref<Passenger>& passenger : {near, far}) ShowCrowdedThought(passenger);
    RunFrames(1);
    const auto bubbles = UIElementDisplayer::Instance()->GetComponentsInChildren<UIElementPaxThought>();
    const auto bubbleOf = [&](const Ref<Passenger>& passenger) {
        const auto found = std::ranges::find_if(bubbles, [&](const auto& bubble) {
            return bubble->IsVisible() && bubble->AssociatedPassenger() == passenger;
        });
        // The sibling index is the drawing order: a later sibling is drawn over an earlier one. -1
        // stands for no visible bubble, which the assertion below rules out for the far one.
        return found == bubbles.end() ? -1 : (*found)->GetSceneObject().SiblingIndex();
    };
    ASSERT_GE(bubbleOf(far), 0);
    EXPECT_GT(bubbleOf(near), bubbleOf(far));
}

TEST_F(Passengers, TheBubblesOfTwoPassengersSideBySideKeepApartAndComeBackOverThemWhenTheyPart) {
    UIManager::Instance()->SwitchGameView();
    RunFrames(60);
    LetIn(2);
    const auto& views = PassengersEngine::Instance()->Passengers();
    const Ref<Passenger> near = views[0], beside = views[1];
    near->GetTransform().SetPosition({-20, 0, 40});
    beside->GetTransform().SetPosition({-20.3F, 0, 40.2F});
    for (const Ref<Passenger>& passenger : {near, beside}) ShowCrowdedThought(passenger);
    const auto bubbles = [&] {
        std::vector<Ref<UIElementPaxThought>> shown;
        for (const Ref<Passenger>& passenger : {near, beside}) {
            for (const auto& bubble : UIElementDisplayer::Instance()->GetComponentsInChildren<UIElementPaxThought>()) {
                if (bubble->IsVisible() && bubble->AssociatedPassenger() == passenger) shown.push_back(bubble);
            }
        }
        return shown;
    };
    const auto standsOnItsPassenger = [](const Ref<UIElementPaxThought>& bubble) {
        // Less than one pixel from its anchor counts as standing on the passenger. A bubble that
        // was pushed aside is further off.
        return glm::distance(Vector2(bubble->GetTransform().Position()), *bubble->Anchor()) < 1;
    };
    RunFrames(2);
    auto shown = bubbles();
    ASSERT_EQ(shown.size(), 2U);
    const Rect first = *UIElementDisplayer::DrawnRect(shown[0]->GetSceneObject()),
               second = *UIElementDisplayer::DrawnRect(shown[1]->GetSceneObject());
    EXPECT_FALSE(first.Overlaps(second));
    // Of two bubbles in each other's way just one gives way and the other keeps its place. If both
    // moved, neither would be over its passenger.
    EXPECT_EQ(std::ranges::count_if(shown, standsOnItsPassenger), 1);

    // With twelve units between the two there is no reason left to keep a bubble aside, so both
    // must return to their passengers.
    beside->GetTransform().SetPosition({-8, 0, 40});
    RunFrames(2);
    shown = bubbles();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_TRUE(std::ranges::all_of(shown, standsOnItsPassenger));
}

TEST_F(Passengers, ATapOnAThoughtCountsAsItWasDrawnThoughItMovedOnOrEndedBeforeTheRelease) {
    // The fingers touch the terminal, not the calendars of the day that come over it once the camera is still.
    SeeTheDaysCalendars();
    UIManager::Instance()->SwitchGameView();
    RunFrames(60);
    LetIn(1);
    const Ref<Passenger> passenger = PassengersEngine::Instance()->Passengers()[0];
    // Puts the passenger at the same spot, shows a thought and returns the bubble with the middle
    // of its button. The point is a copy, so it stays where the bubble was drawn even if the
    // bubble moves on.
    const auto think = [&] {
        passenger->GetTransform().SetPosition({-20, 0, 40});
        ShowCrowdedThought(passenger);
        RunFrames(2);
        const auto bubbles = UIElementDisplayer::Instance()->GetComponentsInChildren<UIElementPaxThought>();
        const auto shown = std::ranges::find_if(bubbles, [](const auto& bubble) { return bubble->IsVisible(); });
        if (shown == bubbles.end()) return std::pair<Ref<UIElementPaxThought>, Vector2>();
        return std::pair<Ref<UIElementPaxThought>, Vector2>(
            *shown, (*shown)->GetComponentInChildren<Button>()->GetRectTransform().WorldRect().Center());
    };
    const auto finger = [](FingerChanged::Change change, Vector2 point) {
        Input::Push(FingerChanged{0, change, point});
        RunFrames(1);
    };

    // The passenger walks on in the frame between the press and the release, and its bubble with it.
    auto [bubble, point] = think();
    ASSERT_TRUE(bubble);
    // Press and release use the same point on the screen, which no longer lies on the bubble by
    // the time of the release. What counts is the bubble that was pressed.
    finger(FingerChanged::Change::Down, point);
    passenger->GetTransform().SetPosition({-8, 0, 40});
    RunFrames(1);
    finger(FingerChanged::Change::Up, point);
    EXPECT_EQ(SceneObjectFocuser::ObjectSelected().Value(), passenger->Selectable());
    // The selection is cleared, so that the second half can't pass on what the first half
    // selected.
    SceneObjectFocuser::ClearSelection();
    RunFrames(1);

    // Its time is up while it is pressed: it goes at once, and the press is still a tap on it.
    std::tie(bubble, point) = think();
    ASSERT_TRUE(bubble);
    finger(FingerChanged::Change::Down, point);
    UIWorldItemPaxThoughtController::Instance()->HideThought(passenger);
    RunFrames(1);
    // Out of sight right away, yet the release still finds what was pressed. The object is
    // switched off by the time the tap has been handled.
    EXPECT_FALSE(bubble->IsVisible());
    finger(FingerChanged::Change::Up, point);
    EXPECT_EQ(SceneObjectFocuser::ObjectSelected().Value(), passenger->Selectable());
    EXPECT_FALSE(bubble->GetSceneObject().ActiveSelf());
}

TEST_F(Passengers, APassengersThoughtBesideAShopKeepsApartFromTheShopsBubble) {
    UIManager::Instance()->SwitchGameView();
    RunFrames(60);
    const Ref<Buildable> kiosk = Spawn("coffee_kiosk", {-20, 0, 40});
    // Built, and waiting for its tick to be tapped.
    kiosk->SetBuilderStatus(BuilderStatus::ReadyToActivate, false);
    UIWorldItemConstructionTimerController::Instance()->SetBuildableConstructionElement(kiosk,
                                                                                        BuilderStatus::ReadyToActivate);
    LetIn(1);
    const Ref<Passenger> passenger = PassengersEngine::Instance()->Passengers()[0];
    // The passenger is set on the kiosk's own spot, so both bubbles would be drawn in the same
    // place if neither gave way.
    passenger->GetTransform().SetPosition({-20, 0, 40});
    ShowCrowdedThought(passenger);
    RunFrames(2);
    std::optional<Rect> thought, tick;
    for (const auto& bubble : UIElementDisplayer::Instance()->GetComponentsInChildren<UIElementPaxThought>())
        if (bubble->IsVisible() && bubble->AssociatedPassenger() == passenger)
            thought = UIElementDisplayer::DrawnRect(bubble->GetSceneObject());
    for (const auto& timer :
         UIElementDisplayer::Instance()->GetComponentsInChildren<UIElementBuildableConstructionTimer>())
        if (timer->IsVisible() && timer->AssociatedBuildable() == kiosk)
            tick = UIElementDisplayer::DrawnRect(timer->GetSceneObject());
    ASSERT_TRUE(thought);
    ASSERT_TRUE(tick);
    // Both rectangles are read after the same frame. Earlier assertions make sure that each of the
    // bubbles was found.
    EXPECT_FALSE(thought->Overlaps(*tick));
}

TEST_F(Passengers, TheThoughtsOfAQueueKeepOffTheWayOfTheTakingsThatRiseBesideThemAndComeBackOnceTheyHaveGone) {
    UIManager::Instance()->SwitchGameView();
    RunFrames(60);
    constexpr int kQueue = 8;
    LetIn(kQueue);
    const auto& views = PassengersEngine::Instance()->Passengers();
    // A line that runs away from the camera: its thoughts stand in a column up the screen, through where the takings
    // of a shop at its head rise.
    const auto standInLine = [&] {
        for (int place = 0; place < kQueue; ++place)
            views[place]->GetTransform().SetPosition({-20, 0, 40 + 1.5F * static_cast<float>(place)});
    };
    standInLine();
    for (int place = 0; place < kQueue; ++place) ShowCrowdedThought(views[place]);
    RunFrames(2);
    // Those drawn: the column's top ones wait unseen where the room under the HUD's top bar ends.
    const auto thoughts = [] {
        std::vector<Rect> drawn;
        for (const auto& bubble : UIElementDisplayer::Instance()->GetComponentsInChildren<UIElementPaxThought>())
            if (Canvas::Shows(bubble->GetSceneObject()))
                drawn.push_back(*UIElementDisplayer::DrawnRect(bubble->GetSceneObject()));
        return drawn;
    };
    const auto apart = [](const std::vector<Rect>& drawn) {
        // Compares each rectangle with those after it, so each pair is looked at once.
        for (auto first = drawn.begin(); first != drawn.end(); ++first)
            if (std::any_of(std::next(first), drawn.end(), [&](const Rect& other) { return other.Overlaps(*first); }))
                return false;
        return true;
    };
    const std::vector<Rect> before = thoughts();
    EXPECT_TRUE(apart(before));
    // The column is taller than the room under the top bar.
    ASSERT_GE(before.size(), 3U);
    ASSERT_LT(before.size(), static_cast<std::size_t>(kQueue));

    UIWorldItemMicroInformationBuilderController::Instance()->Show(Vector3(-20, 0, 40), 500);
    const std::vector<Rect> ways = UIWorldItemMicroInformationBuilderController::Ways();
    ASSERT_EQ(ways.size(), 1U);
    // At least one thought must stand in the way of the rising amount, or there would be nothing
    // to give way to.
    ASSERT_TRUE(std::ranges::any_of(before, [&](const Rect& thought) { return thought.Overlaps(ways[0]); }));
    // From its first frame to its last, three seconds, no thought is drawn over the amount, nor over another.
    int covered = 0;
    for (int frame = 0; frame < 200; ++frame) {
        standInLine();
        RunFrames(1);
        // The way disappears together with the amount, so the loop stops there. The check after
        // the loop tells this from simply running out of frames.
        if (UIWorldItemMicroInformationBuilderController::Ways().empty()) break;
        const std::vector<Rect> drawn = thoughts();
        covered += static_cast<int>(
            std::ranges::count_if(drawn, [&](const Rect& thought) { return thought.Overlaps(ways[0]); }));
        covered += apart(drawn) ? 0 : 1;
    }
    EXPECT_EQ(covered, 0);
    EXPECT_TRUE(UIWorldItemMicroInformationBuilderController::Ways().empty());
    standInLine();
    RunFrames(2);
    // Exactly the same rectangles as at first: each thought goes back to its old place and none
    // stays displaced.
    EXPECT_EQ(thoughts(), before);
}

TEST_F(Passengers, TakingsThatWouldRiseThroughAFinishedBuildingsTickFindTheirOwnWayAndTheTickStaysOverItsBuilding) {
    UIManager::Instance()->SwitchGameView();
    RunFrames(60);
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    // Returns the visible amount, or an empty reference when none is showing, which the waiting
    // loop below uses as its end.
    const auto shownAmount = [&] {
        Ref<MicroInformationBuilderBubble> shown;
        for (const auto& bubble : displayer->GetComponentsInChildren<MicroInformationBuilderBubble>())
            if (bubble->IsVisible()) shown = bubble;
        return shown;
    };
    // How far over its point an amount fades in, with nothing in its way.
    const Vector3 open(-20, 0, 40);
    UIWorldItemMicroInformationBuilderController::Instance()->Show(open, 500);
    // The distance on the screen between the point of the takings and the amount that appears for
    // it, measured where nothing interferes. It is used below to foresee where an amount would
    // appear.
    ASSERT_TRUE(shownAmount());
    const Vector2 fadesIn = Vector2(shownAmount()->GetTransform().Position()) -
                            UIElementDisplayer::WorldSpaceCoordinatesToScreenPosition(open);
    for (int frame = 0; frame < 300 && shownAmount(); ++frame) RunFrames(1);
    ASSERT_FALSE(shownAmount());

    const Ref<Buildable> bench = Spawn("bench", open);
    // Built, and waiting for its tick to be tapped.
    bench->SetBuilderStatus(BuilderStatus::ReadyToActivate, false);
    UIWorldItemConstructionTimerController::Instance()->SetBuildableConstructionElement(bench,
                                                                                        BuilderStatus::ReadyToActivate);
    RunFrames(2);
    Ref<UIElementBuildableConstructionTimer> tick;
    for (const auto& timer : displayer->GetComponentsInChildren<UIElementBuildableConstructionTimer>())
        if (timer->IsVisible() && timer->AssociatedBuildable() == bench) tick = timer;
    ASSERT_TRUE(tick);
    const Vector2 stands(tick->GetTransform().Position());
    const std::optional<Rect> drawn = UIElementDisplayer::DrawnRect(tick->GetSceneObject());
    ASSERT_TRUE(drawn);
    // Takings that come in in front of the bench, where the amount would fade in over the middle of its tick.
    Vector3 where = open;
    float nearest = std::numeric_limits<float>::max();
    // Tries points a quarter of a unit apart in front of the bench and keeps the one whose amount
    // would appear nearest to the middle of the tick.
    for (float x = -30; x <= -10; x += 0.25F) {
        for (float z = 25; z <= 45; z += 0.25F) {
            const Vector2 at = UIElementDisplayer::WorldSpaceCoordinatesToScreenPosition({x, 0, z}) + fadesIn;
            if (const float away = glm::length(at - drawn->Center()); away < nearest) {
                nearest = away;
                where = {x, 0, z};
            }
        }
    }
    // Within 8 pixels of the tick's middle, so the amount would surely cover it if it didn't look
    // for another way.
    ASSERT_LT(nearest, 8);
    UIWorldItemMicroInformationBuilderController::Instance()->Show(where, 500);
    const Ref<MicroInformationBuilderBubble> amount = shownAmount();
    ASSERT_TRUE(amount && amount->Way());
    // The way is copied once at the start. The amount must keep to it, so the tick is compared
    // with the same rectangle in each frame.
    const Rect way = *amount->Way();
    // From its first frame to its last the tick stands where it stood, over its bench, and the amount's way keeps clear
    // of it, its bounce and all.
    int frames = 0, moved = 0, covered = 0;
    for (; frames < 300 && amount->IsVisible(); ++frames) {
        RunFrames(1);
        // Half a pixel is allowed for rounding. Anything more would mean that the tick gave way to
        // the amount, when it should be the other way round.
        moved += glm::length(Vector2(tick->GetTransform().Position()) - stands) > 0.5F ? 1 : 0;
        const std::optional<Rect> now = UIElementDisplayer::DrawnRect(tick->GetSceneObject());
        ASSERT_TRUE(now);
        covered += now->Overlaps(way) ? 1 : 0;
    }
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(covered, 0);
    // Shows that the loop really watched the amount for a while. Had it vanished at once, both
    // counts would be 0 for no good reason.
    EXPECT_GT(frames, 60);
    EXPECT_FALSE(amount->IsVisible());
}

TEST_F(Passengers, LookingInsideWeighsTheLatestThoughtAgain) {
    // Gets no destination, so it stays where it is and has no other thoughts than the ones given
    // to it here.
    const Ptr<EnginePassenger> waiting = PassengerGenerator::CreateEnginePassenger({.Flight = _flight,
                                                                                    .SpawnTime = GameDate::Now(),
                                                                                    .OnDeparture = true,
                                                                                    .PassengerIndex = _index++,
                                                                                    .Position = {-30, 0, 71}});
    SimulationEngine::AddPassenger(waiting);
    RunFrames(2);
    // It stands still and thinks nothing more: only looking in can let its last thought out, within a wave.
    bool shown = false;
    // Whether a wave is open at the moment of looking in depends on chance, so it may take several
    // tries. One success is enough.
    for (int attempt = 0; attempt < 20 && !shown; ++attempt) {
        ASSERT_TRUE(UIManager::Instance()->IsExteriorView().Value());
        waiting->Satisfaction()->AddEvent(
            {.Event = SatisfactionEvent::DensityResult, .Value = 0.5F + static_cast<float>(attempt) / 100});
        UIManager::Instance()->SwitchGameView();
        for (int frame = 0; frame < 10 && !shown; ++frame) {
            RunFrames(1, 0.05);
            shown = ThoughtsShown() > 0;
        }
        // Back to the outside view, since each attempt has to begin there: it is the change to the
        // inside that weighs the last thought again.
        UIManager::Instance()->SwitchGameView();
        RunFrames(10, 0.05);
    }
    EXPECT_TRUE(shown);
}

TEST_F(Passengers, LookingInsideWeighsAgainNoThoughtOfAWaveThatHasEnded) {
    const Ptr<EnginePassenger> waiting = PassengerGenerator::CreateEnginePassenger({.Flight = _flight,
                                                                                    .SpawnTime = GameDate::Now(),
                                                                                    .OnDeparture = true,
                                                                                    .PassengerIndex = _index++,
                                                                                    .Position = {-30, 0, 71}});
    SimulationEngine::AddPassenger(waiting);
    RunFrames(2);
    const Vector2 cooldown = GamePaxSatisfaction::Config().ThoughtMinMaxWaveCooldown();
    const Vector2 duration = GamePaxSatisfaction::Config().ThoughtMinMaxWaveDuration();
    // The longest pause and the longest wave together, turned into frames of 0.05 s, with two to
    // spare. With 3 s and 2 s, for example, that would be 102 frames.
    const auto longerThanAWave = static_cast<int>((cooldown.y + duration.y) / 0.05F) + 2;
    for (int attempt = 0; attempt < 12; ++attempt) {
        ASSERT_TRUE(UIManager::Instance()->IsExteriorView().Value());
        waiting->Satisfaction()->AddEvent(
            {.Event = SatisfactionEvent::DensityResult, .Value = 0.5F + static_cast<float>(attempt) / 100});
        // Runs a full cycle in the outside view, so the wave in which the thought came is
        // certainly over before the view changes.
        RunFrames(longerThanAWave, 0.05);
        UIManager::Instance()->SwitchGameView();
        // Watches for another full cycle after looking in, so that at least one new wave has its
        // chance to bring the old thought back. Unlike in the test above, each of the twelve
        // attempts has to hold.
        for (int frame = 0; frame < longerThanAWave; ++frame) {
            RunFrames(1, 0.05);
            ASSERT_EQ(ThoughtsShown(), 0) << attempt;
        }
        UIManager::Instance()->SwitchGameView();
        RunFrames(2, 0.05);
    }
}

}  // namespace
}  // namespace paxhaven
