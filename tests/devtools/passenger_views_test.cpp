/*
 * Covers what the developer's passenger views show: the order of the departing list, the titles,
 * the satisfaction log and the waiting times in the grid. The first tests call static helpers with
 * plain values and need no game. The last one runs a new game, puts a departing and an arriving
 * passenger into the simulation, and watches the list's collection to see when it is rebuilt.
 */
#include "devtools/panel/passenger_views.h"
#include "devtools/panel/passenger_scoring_views.h"

#include <algorithm>
#include <vector>

#include "airlines/contracts/contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airport/building_test.h"
#include "airport/passengers/passenger_generator.h"
#include "airport/passengers/passengers_engine.h"
#include "engine/scene/scene_object.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/passengers/engine_passenger.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using passenger_views::SortKey;

class PassengerViewsTest : public EngineTest {};

// Returns only the ids, in the order that the comparer gives. The sort is stable, so keys that the
// comparer held equal would keep the order they came in, and a missing tie-break would show.
std::vector<int> Sorted(std::vector<SortKey> keys) {
    std::ranges::stable_sort(keys, &passenger_views::ComparePassengers);
    std::vector<int> ids;
    for (const SortKey& key : keys) ids.push_back(key.UniqueId);
    return ids;
}

TEST_F(PassengerViewsTest, DepartingPassengersGoByTheirFlightsTakeOffThenByUniqueId) {
    // The 09:00 flight before the 10:00 one; on one flight the smaller id first.
    EXPECT_EQ(Sorted({{"B", 36000, 4}, {"A", 32400, 7}, {"B", 36000, 2}, {"A", 32400, 5}}), (std::vector{5, 7, 2, 4}));
    // Two flights that take off together do not interleave, whatever the order in which their passengers came.
    EXPECT_EQ(Sorted({{"SWK", 0, 0}, {"FRN", 0, 1}, {"SWK", 0, 2}, {"FRN", 0, 3}}), (std::vector{1, 3, 0, 2}));
    // The same four keys as above in reverse. Both calls must give the same ids, which proves that
    // the flight's id decides between equal take-offs: FRN before SWK.
    EXPECT_EQ(Sorted({{"FRN", 0, 3}, {"SWK", 0, 2}, {"FRN", 0, 1}, {"SWK", 0, 0}}), (std::vector{1, 3, 0, 2}));
}

TEST_F(PassengerViewsTest, TitlesSayAllWithoutAPassenger) {
    EXPECT_EQ(PaxSatisfactionDebugFlightIdTitle::TitleFor("passengers", {}), "All passengers");
    EXPECT_EQ(PaxSatisfactionDebugPassengerIdTitle::TitleFor("thoughts", -1), "All thoughts");
    // 0 is a passenger's id like any other; only -1 stands for no passenger.
    EXPECT_EQ(PaxSatisfactionDebugPassengerIdTitle::TitleFor("thoughts", 0), "thoughts of PassengerId=0");
    EXPECT_EQ(passenger_views::PassengerText(12), "Passenger index=12");
}

TEST_F(PassengerViewsTest, AThoughtOfNoPassengerStaysOutOfTheLog) {
    PaxSatisfactionEventListenerDebug::Clear();
    // The info names no passenger, so its index stays at -1, as the text further down shows, and
    // the log must not take it.
    PaxSatisfactionEventListenerDebug::AddDebugInfo({.Event = {.Event = SatisfactionEvent::SpeedResult, .Value = 1}});
    EXPECT_EQ(PaxSatisfactionEventListenerDebug::EventInfos().Count(), 0);

    const PaxSatisfactionEventDebugInfo info({.Event = {.Event = SatisfactionEvent::SpeedResult, .Value = 0.5F}});
    EXPECT_EQ(info.EventTypeText(), "SpeedResult");
    EXPECT_EQ(info.EventValueText(), "Value=0.5");
    EXPECT_EQ(info.PassengerText(), "Passenger index=-1");
}

TEST_F(PassengerViewsTest, TheTerminalsGridShowsWaitingInMinutesRoundedUp) {
    // Each minute begun counts in full: 60 seconds are 1 minute, 61 are already 2, and 0 stays 0.
    for (const auto& [seconds, minutes] : {std::pair{0, 0}, {1, 1}, {60, 1}, {61, 2}, {3600, 60}})
        EXPECT_EQ(PaxSatisfactionEquipmentScoringDebugInfo::WaitingMinutes(seconds), minutes) << seconds;
}

/// A new game in Faro with the departing list, and a flight for its passengers.
class DepartingList : public BuildingTest {
protected:
    // The game must be up first, because the flight takes its ramp and its contract from it. The
    // listener comes after the flight, and the frames let both settle before a test adds
    // passengers.
    void SetUp() override {
        BuildingTest::SetUp();
        _flight =
            Make<CommercialFlight>(SimulationEngine::Data().EngineRamps[0]->UID(),
                                   ContractManager::Instance()->GetAvailableContracts()[0], GameDate::Now() + 4 * 3600);
        SceneObject::Create("DepartingList")->AddComponent<PaxListListenerDebug>();
        RunFrames(10, 0.25);
    }
    // The flight may be null if the setup stopped early. It is cleared and let go before the base
    // fixture takes down the game that it belongs to.
    void TearDown() override {
        if (_flight) _flight->ClearValues();
        _flight = nullptr;
        BuildingTest::TearDown();
    }

    Ptr<EnginePassenger> Departing() {
        const auto passenger = PassengerGenerator::CreateEnginePassenger(
            {.Flight = _flight, .SpawnTime = GameDate::Now(), .OnDeparture = true, .Position = {-30, 0, 71}});
        passenger->GoToCheckInDesk();
        SimulationEngine::AddPassenger(passenger);
        return passenger;
    }
    /// Off its aircraft and past the police, waiting for its bag.
    Ptr<EnginePassenger> Arriving() {
        // OnDeparture is left unset, which makes this an arrival. The fields below put it at the
        // stage where only its bag is missing, and a destination equal to its own position keeps
        // it from walking off.
        const auto passenger = PassengerGenerator::CreateEnginePassenger(
            {.Flight = _flight, .SpawnTime = GameDate::Now(), .PassengerIndex = 1, .Position = {26, 0, 37}});
        passenger->HasLuggage = true;
        passenger->RampExitTime = GameDate::Now();
        passenger->PoliceControl.Status = EquipmentProcessStatus::Done;
        passenger->ChangeDestination(passenger->Position(), false);
        SimulationEngine::AddPassenger(passenger);
        return passenger;
    }

    Ptr<CommercialFlight> _flight;
};

// A list made anew makes its rows anew, and a tap that is coming down on one of them is lost.
TEST_F(DepartingList, IsMadeAnewWhenOneOfItsOwnLeavesAndNotWhenAnArrivalDoes) {
    const Ptr<EnginePassenger> departing = Departing(), arriving = Arriving();
    RunFrames(3);
    // A reference to the live collection, not a copy, so the later checks see each change made to
    // it.
    const ReactiveCollection<Ref<Passenger>>& shown = PaxListListenerDebug::Passengers();
    ASSERT_EQ(shown.Count(), 1);
    ASSERT_EQ(PassengersEngine::Instance()->Passengers().Count(), 2);
    // Kept to compare by identity later: the row must still hold the same object, not an equal one
    // made again.
    const Ref<Passenger> listed = shown[0];
    int madeAnew = 0;
    // Counting starts after the list was first filled, so only later resets count. The
    // subscription is held in a variable to keep it alive until the end of the test.
    const Subscription counting = shown.ObserveReset().Subscribe([&madeAnew] { ++madeAnew; });

    arriving->DestroyPassenger(false);
    RunFrames(3);
    // Proves that the arrival has really left the game; without this, a count of 0 below could
    // just mean that nothing had happened yet.
    ASSERT_EQ(PassengersEngine::Instance()->Passengers().Count(), 1);
    EXPECT_EQ(madeAnew, 0);
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_EQ(shown[0], listed);

    departing->DestroyPassenger(false);
    RunFrames(3);
    // Exactly one reset: the three frames run since the passenger left must not each rebuild the
    // list.
    EXPECT_EQ(madeAnew, 1);
    EXPECT_TRUE(shown.IsEmpty());
}

}  // namespace
}  // namespace paxhaven
