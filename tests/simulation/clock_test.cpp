/*
 * Checks what happens as game time runs: daily costs fall due around midnight, and queued actions
 * run at their times. The tests boot the game, put the clock just before the moment of interest or
 * queue actions relative to now, and then run frames of a quarter of a second. Results are read
 * from the wallet, from a string the actions write to, or from the log.
 */
#include <regex>

#include "airlines/contracts/contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "running_game_test.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_actions_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {
namespace {

constexpr std::int64_t kDay = 86'400;

// Carries the tower's simulation object out of a prefab: the reflected field is filled from the
// YAML, and the test takes it from the instance.
struct Tower final : Behaviour {
    REFLECTED(Tower, Behaviour);

    Ptr<EngineATC> twin;
};

REFLECT(Tower, twin);

class Clock : public RunningGameTest {};

TEST_F(Clock, DailyCostsArePaidOnceEvenByAFrameThatStepsOverTheMinute) {
    WriteContent(
        "test/tower.prefab.yaml",
        "components: { Tower: { twin: { engineBuildableInfo: { type: EquipmentInfo, baseDailyCost: 100 } } } }");
    Boot();
    // The sums expected below are the tower's 100 alone, so what Boot set up is dropped before the
    // tower is registered.
    SimulationEngineData::Drop();
    const Ptr<EngineATC> tower = Instantiate(Assets::Load<SceneObject>("test/tower"))->GetComponent<Tower>()->twin;
    SimulationEngineData::Instance().AddNewEngineBuildable(tower);
    std::int64_t midnight = GameDate::Now() / kDay * kDay;
    // Each call moves on to the next midnight and returns what was paid around it. Forty frames of
    // 0.25 s at speed 12 make 120 game seconds, so a start 70 s before midnight passes through the
    // whole last minute and ends 50 s after it.
    const auto paidAroundNextMidnight = [&](int startsBefore, int speed) {
        const std::int64_t dollars = CurrencyManager::GetAmount(CurrencyType::Dollar);
        GameDate::Current().Set((midnight += kDay) - startsBefore);
        GameEngine::UpdateGameSpeed(speed);
        RunFrames(40, 0.25);
        return dollars - CurrencyManager::GetAmount(CurrencyType::Dollar);
    };

    EXPECT_EQ(paidAroundNextMidnight(70, 12), 0) << "the first levels are free";
    PlayerLevelManager::Instance()->GrantExperience(10'000);
    EXPECT_EQ(paidAroundNextMidnight(70, 12), 100);
    // At speed 1200 a frame covers 300 game seconds, so the first one goes from 70 s before
    // midnight to 230 s after it and never lands inside the last minute.
    EXPECT_EQ(paidAroundNextMidnight(70, 1200), 100) << "five minutes in a frame";
    EXPECT_EQ(paidAroundNextMidnight(30, 12), 0) << "a jump into the minute is the replay's to pay";
    tower->Closed.SetValue(true);
    // One in the morning of the day that the next call ends, so that evening still costs 100 and
    // the one after it nothing.
    tower->ClosedToggleDate = midnight + 3600;
    EXPECT_EQ(paidAroundNextMidnight(70, 12), 100) << "closed that day";
    EXPECT_EQ(paidAroundNextMidnight(70, 12), 0) << "closed the day before";
}

TEST_F(Clock, DueActionsRunInTheOrderOfTheirTimesAndMayAskForAnotherTurn) {
    Boot();
    const std::int64_t now = GameDate::Now();
    std::string ran;
    const auto add = [&](char name, int in, std::optional<std::int64_t> retry = {}) {
        GameEngine::ActionsManager().AddGameEngineAction(
            {ActionType::TriggerPassengerArrival, {name}, now + in, [&ran, name, retry] {
                 ran += name;
                 // An empty retry compares as less than the current time, so such an action ends
                 // after one run. With a retry, the action asks for that time until the clock has
                 // reached it: 'b' runs at 2 s, again once 60 s are reached, and then ends.
                 return retry > GameDate::Now() ? retry : std::nullopt;
             }});
    };
    add('b', 2, now + 60);
    add('a', 1);
    // Its time has already passed when it is added, and it is expected not to run at all.
    add('x', -1);
    RunFrames(4, 0.25);
    EXPECT_EQ(ran, "ab");
    RunFrames(40, 0.25);
    EXPECT_EQ(ran, "abb");
}

TEST_F(Clock, AFlightsArrivalIsRemovedOnceAndASecondRemovalIsReported) {
    Boot();
    const auto flight =
        Make<CommercialFlight>(SimulationEngine::Data().EngineRamps[0]->UID(),
                               ContractManager::Instance()->GetAvailableContracts()[0], GameDate::Now() + 4 * 3600);
    GameEngine::ActionsManager().AddStartPassengersArrivalAction(flight);
    GameEngine::ActionsManager().AddStartPassengersArrivalAction(flight);
    // Empties the error list, so that the checks below see just what the removals report. The
    // first removal succeeds quietly and the second finds nothing, although the arrival was added
    // twice.
    TakeErrors();
    GameEngine::ActionsManager().RemoveStartPassengersArrivalAction(*flight);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
    GameEngine::ActionsManager().RemoveStartPassengersArrivalAction(*flight);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{
                                "Couldn't find the associated Action to 'Remove Passenger Arrival' for flight : " +
                                flight->FlightId()});
    flight->ClearValues();
}

// When the passengers of a flight start to come, the log says so with the time of day of each group; a flight
// cancelled by then brings nobody and says nothing.
TEST_F(Clock, TheStartOfAFlightsArrivalIsLoggedWithItsTimes) {
    Boot();
    std::vector<std::string> lines;
    const LogListener listener([&](const LogEntry& entry) {
        if (entry.message.starts_with("Start Passengers Arrival")) lines.push_back(entry.message);
    });
    Log::SetFilter(LogType::Log);
    // Puts the filter back even when an ASSERT leaves the test early.
    const ScopeExit quiet([] { Log::SetFilter(LogType::Error); });
    // The cancelled flight goes first. Its action must be used up like the other's, yet add no
    // line.
    for (const bool cancelled : {true, false}) {
        const auto flight =
            Make<CommercialFlight>(SimulationEngine::Data().EngineRamps[0]->UID(),
                                   ContractManager::Instance()->GetAvailableContracts()[0], GameDate::Now() + 4 * 3600);
        flight->IsCancelled = cancelled;
        GameEngine::ActionsManager().AddStartPassengersArrivalAction(flight);
        ASSERT_TRUE(GameEngine::ActionsManager().HasStartPassengersArrivalAction(*flight));
        // Jumps over the hours before the arrival, so that a few frames are enough to make the
        // action due.
        GameDate::Current().Set(flight->TheoreticalFinalApproachStartTime);
        RunFrames(4, 0.25);
        EXPECT_FALSE(GameEngine::ActionsManager().HasStartPassengersArrivalAction(*flight));
        flight->ClearValues();
    }
    // An ASSERT, because lines[0] is read next and must exist.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_TRUE(std::regex_match(lines[0],
                                 std::regex("Start Passengers Arrival\n\\d\\dh\\d\\dm\\d\\d(, \\d\\dh\\d\\dm\\d\\d)*")))
        << lines[0];
}

}  // namespace
}  // namespace paxhaven
