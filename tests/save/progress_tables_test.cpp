/*
 * Runs the save tables for airlines, liveries, missions, achievements, funnels and events against
 * a database and checks what their methods leave behind. Each test gets its table objects through
 * Saved, writes through them, then reads back through their own methods or as raw rows, joined
 * with bars, through Rows. The steps of a test build on one another's rows, so moving or dropping
 * one changes the results expected further down.
 */
#include "save/tables/airline_tables.h"
#include "save/tables/funnel_tables.h"
#include "save/tables/livery_tables.h"
#include "save/tables/mission_tables.h"
#include "save/tables/objective_tables.h"
#include "save/tables_test.h"

namespace paxhaven {

namespace {

// An airline has one row per airport. Pass experience and extra segments are written to all its
// rows, while contracts, flights and passengers stay with their own airport.
TEST_F(TablesTest, AnAirlinesPassIsSharedAndTheRestIsPerAirport) {
    auto& airlines = Saved<AirlineTables>();
    auto& objectives = Saved<ObjectiveTables>();
    const AirlineObjectiveRow objective{{"fly"}, "ab"};
    airlines.AddAirlines({{.AirlineId = "ab", .AirportId = 1}}, {objective});
    objectives.UpdateAirlineObjectiveProgress({{"fly", 2.5f, true}, "ab"});
    // The same objective comes again with the second airport. The row already there keeps its
    // progress of 2.5 and its airport 1, and no second row appears.
    airlines.AddAirlines({{.AirlineId = "ab", .Unlocked = true, .AirportId = 2}}, {objective});
    EXPECT_EQ(Rows("SELECT * FROM airline_unlock_objective"), Texts{"fly|True|2.5|ab|1"});
    EXPECT_EQ(objectives.RequestAirlineUnlockObjectivesFromSave("ab").at(0).Progress, 2.5f);
    EXPECT_FALSE(objectives.RequestAirlineUnlockObjectiveFromSaveForAirport("fly", 2));

    // These numbers can be followed into the rows below: 6 and 9 turn up for both airports, the
    // other values only for airport 1.
    const PlayerAirlineRow airline{"ab", 1, 2, true, 3, 4, 5, true, 6, 7, 0.5f, 8, true, 1, 9};
    airlines.UpdateAirlineAfterContractCompletion(airline);
    airlines.UpdateAirlinePaxAndFlightInfo(airline);
    airlines.FavoriteAirline(airline);
    airlines.UpdateAirlineActive(airline, RefreshEngineDate::No);
    airlines.AddContractToAirline(airline);
    airlines.UnlockAirlineForAirport(airline, 1);
    airlines.UpdateAirlinePassExperience(airline);
    airlines.UpdateAirlinePassExtraSegments(airline);
    // Inserting an airline that already has its row must change nothing, or the values written
    // above would fall back to zero.
    airlines.AddNewAirlinesInDatabase({{.AirlineId = "ab", .AirportId = 1}});
    EXPECT_EQ(Rows("SELECT * FROM player_airline"),
              (Texts{"ab|1|2|True|True|3|4|5|6|7|0.5|8|True|1|9", "ab|0|0|false|true|0|0|0|6|0|0|0|false|2|9"}));
    EXPECT_EQ(airlines.CountAirlineUnlocks(false).at("ab"), 2);
    // With the flag set, the 9 extra segments are added once to the 2 unlocked rows: 2 + 9 = 11.
    EXPECT_EQ(airlines.CountAirlineUnlocks(true).at("ab"), 11);
    EXPECT_EQ(airlines.CountSignedContractsForAirline("ab"), 3);
    EXPECT_EQ(airlines.CountTotalFlightsForAirport(1), 8);
    EXPECT_EQ(airlines.GetAirlinePassExperience("unknown"), 0);
    EXPECT_EQ(airlines.RequestAirlineForAirport("ab", 1)->TotalPax, 7);
    // The first row exists and is updated, the second is new, so two rows become three.
    airlines.UpdateAirlines({{.AirlineId = "ab", .AirportId = 2}, {.AirlineId = "cd", .AirportId = 2}});
    airlines.UpdateAirlinePassExperience("cd", 50);
    EXPECT_EQ(airlines.RequestAirlinesForAllAirports().size(), 3u);
    EXPECT_EQ(airlines.RequestAirlineForAllAirports("cd").at(0).PassExperience, 50);
    EXPECT_EQ(objectives.RequestAllAirlineUnlockObjectivesFromSave().size(), 1u);

    airlines.UpdateAirlinePassReward({"pass", "pass_RANK_12"});
    EXPECT_EQ(airlines.FetchAirlinePassCollectedRewards("pass").at(0).RewardId, "pass_RANK_12");
}

TEST_F(TablesTest, APairHasOneAssignedLiveryAndManyRandomOnes) {
    auto& liveries = Saved<LiveryTables>();
    liveries.InitAircraftLiveryByAirlineDatabase({{"ab", "jet", "red"}});
    // The pair already has red, so blue is not taken. SetAircraftLivery, further down, does
    // replace it.
    liveries.InsertNewLiveryInDirectory({"ab", "jet", "blue"});
    EXPECT_EQ(liveries.GetAircraftLiveryByAirline("ab", "jet"), "red");
    liveries.SetAircraftLivery({"ab", "jet", "green"});
    liveries.UpdateRandomLivery(true, "jet", "ab");
    EXPECT_TRUE(liveries.RequestPlayerAircraftLiveryByAirlineFromSave().at(0).RandomMode);
    EXPECT_EQ(liveries.GetCountLiveryAirline({"ab", "jet", "green"}), 1);
    EXPECT_EQ(liveries.GetAircraftListPerAirline("ab"), Texts{"jet"});

    // Duplicates are kept here: three rows go in and the removal takes only one of the two red
    // ones. The init call below then adds red once more, which gives two red and one blue.
    for (const char* livery : {"red", "blue", "red"}) liveries.AddAircraftLivery({"ab", "jet", livery});
    liveries.RemoveAircraftLiveryFromMultipleDirectory({"ab", "jet", "red"});
    EXPECT_EQ(liveries.GetAircraftMultipleLiveryByAirline("ab", "jet"), (Texts{"blue", "red"}));
    liveries.InitAircraftMultipleLiveryByAirlineDatabase({{"ab", "jet", "red"}});
    EXPECT_EQ(liveries.GetCountMultipleLiveryAirline({"ab", "jet", "red"}), 2);
    EXPECT_EQ(liveries.RequestPlayerAircraftMultipleLiveryByAirlineFromSave().size(), 3u);
    liveries.RemoveAircraftLiveryFromDirectory({"ab", "jet", "green"});
    EXPECT_FALSE(liveries.GetAircraftLiveryByAirline("ab", "jet"));

    liveries.UpdateLiveryObjective({"fly", "gold", 2.5f});
    // Creating an objective that is already stored must not reset its progress.
    liveries.CreateNewLiveryObjective({{"fly", "gold"}});
    EXPECT_EQ(liveries.FetchLiveryObjectives().at(0).Progress, 2.5f);
}

TEST_F(TablesTest, RemovingMissionsLeavesThoseOfOtherAirports) {
    auto& missions = Saved<MissionTables>();
    // The event mission has airport -1, and the fetch methods return it apart from the two
    // missions of real airports.
    const MissionRow here{{"build"}, false, 1, 2, 1}, abroad{{"build"}, false, 1, 2, 2},
        event{{"party"}, false, 1, 2, -1};
    missions.UpdateMissions({here, abroad, event});
    for (const MissionRow& mission : {here, abroad, event}) missions.AddCompletedMission(mission);
    missions.UpdateActiveMissionProgress({{"party", 3, true}, true, 1, 2, -1});
    EXPECT_EQ(missions.FetchActiveMissions().size(), 2u);
    EXPECT_TRUE(missions.FetchActiveEventMissions().at(0).RewardCollected);
    EXPECT_EQ(missions.FetchCompletedMissions().size(), 2u);
    EXPECT_EQ(missions.FetchCompletedEventMissions(), Texts{"party"});

    // A key holds the airport as well as the objective, so the build mission of airport 2 survives
    // when that of airport 1 is removed.
    missions.RemoveActiveMissions({here.Key(), event.Key()});
    missions.RemoveCompletedMissions({here.Key(), event.Key()});
    EXPECT_EQ(Rows("SELECT objective_id, airport_id FROM active_mission"), Texts{"build|2"});
    EXPECT_EQ(Rows("SELECT * FROM completed_mission"), Texts{"build|2"});
}

TEST_F(TablesTest, AnAchievementsDatesAreStoredInUniversalTime) {
    WallClock::SetTimeZone("Europe/Paris");
    AchievementStepRow first{"pax", 10, 12.5f};
    // Paris is one hour ahead of universal time in early March, so 15:07:09 is stored as
    // 14:07:09Z.
    first.SetCompletionDate(DateTime(2024, 3, 5, 15, 7, 9));
    Saved<AchievementTable>().UpdateAchievement({{"pax", 10, 1}});
    // Step 10 is overwritten, its progress going from 1 to 12.5, and step 20 is added. Without a
    // completion date the column stays empty and reads back as no date.
    Saved<AchievementTable>().UpdateAchievement({first, {"pax", 20, 12.5f}});
    EXPECT_EQ(Rows("SELECT * FROM achievements"),
              (Texts{"pax|10|12.5|false|2024-03-05T14:07:09Z", "pax|20|12.5|false|"}));
    const auto steps = Saved<AchievementTable>().FetchAchievements();
    EXPECT_EQ(steps.at(0).CompletionDate(), DateTime::Utc(2024, 3, 5, 14, 7, 9));
    EXPECT_FALSE(steps.at(1).CompletionDate());
}

TEST_F(TablesTest, FunnelsAndEvents) {
    auto& funnels = Saved<FunnelTables>();
    funnels.AddFunnelToTable("done", true, RefreshEngineDate::No);
    funnels.AddFunnelToTable("open", false, RefreshEngineDate::No);
    // 3723 seconds are 3600 + 120 + 3, stored as 01:02:03.
    funnels.AddSkippedFunnelToTable("skipped", "block", TimeSpan::FromSeconds(3723), RefreshEngineDate::No);
    EXPECT_EQ(funnels.FetchCompletedFunnelsFromSave(), Texts{"done"});
    EXPECT_EQ(funnels.FetchSkippedFunnelsFromSave(), Texts{"skipped"});
    EXPECT_EQ(Rows("SELECT * FROM skipped_funnels"), Texts{"skipped|block|01:02:03"});

    auto& events = Saved<EventTables>();
    // Winter is added twice but listed once. Summer is kept in two separate lists, so removing the
    // live event leaves the airline event.
    for (const char* id : {"winter", "summer", "winter"}) events.AddActiveEvent(id, true);
    events.AddActiveAirlineEvent("summer", true);
    events.RemoveActiveEvent("summer");
    EXPECT_EQ(events.FetchActiveLiveEventIds(), Texts{"winter"});
    EXPECT_EQ(events.FetchActiveAirlineEventIds(), Texts{"summer"});
    events.RemoveActiveAirlineEvent("summer");
    EXPECT_EQ(events.FetchActiveAirlineEventIds(), Texts{});
}

}  // namespace

}  // namespace paxhaven
