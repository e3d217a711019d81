/*
 * Writes a history of completed contracts and flights into a running game, reboots it, and checks
 * that the contract manager and the flight queries find that same history again.
 */
#include "support/game_year.h"

#include "save/tables/flight_performance_queries.h"
#include "simulation/running_game_test.h"

namespace paxhaven {
namespace {

using GameYearTest = RunningGameTest;

// The screens' benchmarks measure on this history: it must load as the game's own.
TEST_F(GameYearTest, AReloadedGameHasTheWrittenHistory) {
    Boot();
    // Taken before the reboot, so that the last query looks back from this moment: 25 * 86400 =
    // 2160000 seconds, a window that must hold all 25 * 3 = 75 flights.
    const std::int64_t now = GameDate::Now();
    const GameYear::Written written = GameYear::Write(25, 3);
    EXPECT_EQ(written.Contracts, 3);
    EXPECT_EQ(written.Flights, 75);
    Reboot();

    const PlayerContractManager& contracts = PlayerContractManager::Instance();
    EXPECT_EQ(contracts.CompletedContracts().Count(), 3);
    const Ptr<PlayerContractRow> last = contracts.GetContractSaveById("year2");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->CompletedFlightsCount, 15);
    EXPECT_EQ(last->Delays.size(), 15U);
    EXPECT_EQ(Saved<FlightPerformanceQueries>().CountFlightPerformances("year2"), 15);
    EXPECT_EQ(
        Saved<FlightPerformanceQueries>().ListFlightPerformancesForDateInterval(now - 25 * 86400, now, false).size(),
        75U);
}

}  // namespace
}  // namespace paxhaven
