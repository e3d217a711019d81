/*
 * Follows contracts, flights and flight performances through the save, from the rows that are
 * written to the lists, counts and averages drawn from them. Flights and signed contracts carry no
 * airport themselves, so the tests add contracts at airports 1 and 2 first and then check whose
 * rows a query finds. Several tables are written as whole rows, and other tests guard what such a
 * write may drop. Performances can also wait in memory before they are stored, and the queries
 * have to answer the same in both states.
 */
#include "save/tables/contract_tables.h"

#include "save/rows/airline_rows.h"
#include "save/rows/objective_rows.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/flight_tables.h"
#include "save/tables/objective_tables.h"
#include "save/tables_test.h"

namespace paxhaven {

namespace {

TEST_F(TablesTest, AGeneratedContractKeepsItsDetailsUntilItIsRemoved) {
    auto& tables = Saved<ContractTables>();
    tables.AddGeneratedContractsToSave({{.ContractId = "c",
                                         .GameId = "AB-1",
                                         .AirlineId = "ab",
                                         .ContractType = ContractType::Regular,
                                         .AircraftModelName = "Jet",
                                         .SlotTime = SlotTime::PM,
                                         .PaymentPerPax = 12.5f,
                                         .AirportId = 1,
                                         .NecessaryServices = {{"c", "fuel"}},
                                         .ContractPrerequisites = {{"c", "ramps", 2}},
                                         .Objectives = {{"punctual", "c", 0.5f}}}});
    AddContract("abroad", 2);
    tables.UpdateToolTip("c", true);
    // The column contract_type holds the aircraft's model and aircraft_model holds the type.
    // Reading maps them back the same way, so the row below has Regular as its type. SQL written
    // against this table has to follow that mapping.
    EXPECT_EQ(Rows("SELECT contract_type, aircraft_model, payment_per_pax, show_tooltip FROM contract LIMIT 1"),
              Texts{"Jet|Regular|12.5|True"});
    const ContractInfoRow read = tables.RequestContractInfoFromSave(1, true).at(0);
    EXPECT_EQ(read.ContractType.Value(), ContractType::Regular);
    EXPECT_EQ(read.NecessaryServices.at(0).ServiceId, "fuel");
    EXPECT_EQ(read.ContractPrerequisites.at(0).PrerequisiteValue, 2);
    EXPECT_EQ(read.Objectives.at(0).Goal, 0.5f);
    // Without an airport the contracts of both airports are read, and the search by service below
    // treats it the same way.
    EXPECT_EQ(tables.RequestContractInfoFromSave({}, false).size(), 2u);
    EXPECT_EQ(tables.ListContractsWithSpecificService({}, "fuel").size(), 1u);
    EXPECT_TRUE(tables.ListContractsWithSpecificService(2, "fuel").empty());

    tables.RemoveAvailableContracts({"c"});
    // UNION drops duplicates, so the one id left over all four tables shows that the removal also
    // took the services, objectives and prerequisites of c.
    EXPECT_EQ(Rows("SELECT contract_id FROM contract UNION SELECT contract_id FROM contract_service UNION "
                   "SELECT contract_id FROM contract_objective UNION SELECT contract_id FROM contract_prerequisite"),
              Texts{"abroad"});
}

TEST_F(TablesTest, ASignedContractFromSigningToItsReward) {
    auto& tables = Saved<ContractTables>();
    tables.SaveDelay({"gone", 1});
    // While no contract is signed, the clean-up leaves even a delay without a contract alone. Once
    // contracts are there, the second call removes the line of gone and keeps the three that have
    // an owner.
    tables.DeleteIsolatedContractLines();
    EXPECT_EQ(Rows("SELECT * FROM delay"), Texts{"gone|1"});

    AddContract("c", 1);
    AddContract("abroad", 2);
    PlayerContractRow contract{.ContractId = "c"};
    tables.AddPlayerContracts({contract, {.ContractId = "abroad"}}, {{{"punctual"}, "c"}, {{"punctual"}, "abroad"}});
    tables.SaveDelays({{"c", 30}, {"abroad", 5}, {"c", 10}});
    tables.DeleteIsolatedContractLines();
    EXPECT_EQ(Rows("SELECT delay FROM delay"), (Texts{"30", "5", "10"}));
    // Two contracts are signed, but the other one was added at airport 2.
    EXPECT_EQ(tables.CountOngoingContractsForAirport(1), 1);
    Saved<ObjectiveTables>().UpdateContractObjectiveProgress({{"punctual", 0.5f, true}, "c"});
    EXPECT_TRUE(Saved<ObjectiveTables>().RequestPlayerContractObjectivesFromSave().at(0).Completed);

    contract.CompletedFlightsCount = 2;
    contract.EndDate = 99;
    contract.State.SetValue(contracts::ContractState::Succeeded);
    contract.CompletionStatus = ContractStatus::Good;
    contract.RewardCollected.SetValue(true);
    // These calls share one row and each stores its part of it, so the fields above have to be set
    // before the first call.
    tables.UpdateContractAfterFlight(contract);
    tables.ForceContractEnd(contract);
    tables.UpdateContractReward(contract);
    tables.HideContract(contract);
    // Deleting marks the row and does not remove it: abroad is still listed below, with a True of
    // its own.
    tables.DeleteContract({.ContractId = "abroad"});
    EXPECT_EQ(Rows("SELECT * FROM player_contract"), (Texts{"c|True|false|0|0|0|2|0|True|99|Good|True|Succeeded",
                                                            "abroad|false|True|0|0|0|0|0|false|0||false|InProgress"}));
    EXPECT_EQ(tables.CountOngoingContractsForAirport(1), 0);
    const auto read = tables.RequestPlayerContractsFromSave(true);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].State.Value(), contracts::ContractState::Succeeded);
    // The delays of a contract come back in the order they were saved and without those of others:
    // c has 30 and 10, and the 5 saved between them belongs to abroad.
    EXPECT_EQ(read[0].Delays.at(1).Delay, 10);

    // This writes a fresh row over the whole old one, so the completed flights fall from 2 to 0 in
    // the result. The end date, Good and Succeeded are there because the next two calls take them
    // from contract, which still holds them.
    tables.UpdateContracts({{.ContractId = "c", .FlightScoreSum = 7}});
    tables.SaveContractEnd(contract);
    tables.CompleteContract(contract);
    EXPECT_EQ(Rows("SELECT * FROM player_contract WHERE contract_id = 'c'"),
              Texts{"c|True|false|7|0|0|0|0|false|99|Good|false|Succeeded"});
}

TEST_F(TablesTest, FlightsAreChosenByTypeAirportAndFilter) {
    auto& flights = Saved<FlightTable>();
    AddContract("c", 1);
    AddContract("d", 1);
    AddContract("abroad", 2);
    // A general aviation flight has no contract that could give its airport, so its ramp has to be
    // in the table, at airport 1.
    Db().Write(
        "INSERT INTO general_aviation_ramp (buildable_uid, prefab_id, stashed, airport_id) VALUES ('ga', 'p', '', 1)");
    FlightRow late{.FlightId = "late", .RampId = "r", .ContractId = "c", .LandingStartTime = 30, .LiveryId = "red"};
    flights.AddFlights({late, {"early", "r", "c", 10}, {"far", "r", "abroad", 10}, {"general_1", "ga", "", 10}});
    // The flight off was not saved before, so the update also adds rows that are missing.
    flights.UpdateFlights(
        {{.FlightId = "off", .RampId = "s", .ContractId = "d", .LandingStartTime = 20, .IsCancelled = true}});
    // An empty filter means the contract flights of the airport in play, cancelled ones included:
    // far and general_1 are missing. Ids come in order of landing, 10, 20, 30, although late was
    // saved first. Both ends of a date range count, so 10 to 20 finds early and off, and a minimum
    // of 30 still finds late.
    const std::pair<FlightFilter, Texts> cases[] = {
        {{}, {"early", "off", "late"}},
        {{.Type = FetchFlightsType::GeneralAviationFlights}, {"general_1"}},
        {{.RampUid = "r", .MinDate = 30}, {"late"}},
        {{.ContractIds = {"c"}}, {"early", "late"}},
        {{.MinDate = 10, .MaxDate = 20}, {"early", "off"}},
        {{.Cancelled = true}, {"off"}},
    };
    for (const auto& [filter, ids] : cases) {
        EXPECT_EQ(flights.FetchFlightIdsFromSave(filter), ids);
        // The ids, the count and the full rows come from three calls that have to read a filter
        // alike.
        EXPECT_EQ(flights.CountFlightsFromSave(filter), std::ssize(ids));
        EXPECT_EQ(flights.FetchFlightsFromSave(filter).size(), ids.size());
    }
    late.RealStartTime = 31;
    late.RealEndTime = 40;
    late.RampWear = 0.5f;
    flights.UpdateRealStartTime(late);
    flights.UpdateRealEndTime(late);
    flights.UpdateWears(late);
    // Without an order, the first row is the one saved first, not the one that lands first.
    EXPECT_EQ(Rows("SELECT * FROM flight LIMIT 1"), Texts{"late|c|r|30||31|40|false|0|0|0.5|red"});
    EXPECT_EQ(flights.LiveryFlightFromSave("late"), "red");
    flights.RemoveFlight("late");
    EXPECT_FALSE(flights.LiveryFlightFromSave("late"));
}

TEST_F(TablesTest, AFlightReadAndWrittenBackWholeKeepsItsLivery) {
    auto& flights = Saved<FlightTable>();
    AddContract("c", 1);
    flights.AddFlight({.FlightId = "f", .RampId = "r", .ContractId = "c", .LandingStartTime = 10, .LiveryId = "red"});
    std::vector<FlightRow> read = flights.FetchFlightsFromSave({});
    ASSERT_EQ(read.size(), 1U);
    EXPECT_EQ(read[0].LiveryId, "red");
    // The update writes the row whole, so a livery that the fetch had failed to read would be
    // wiped here, by a change that has nothing to do with it.
    read[0].IsCancelled = true;
    flights.UpdateFlights(read);
    EXPECT_EQ(flights.LiveryFlightFromSave("f"), "red");
}

TEST_F(TablesTest, EveryTableWrittenAsWholeRowsHasAllItsColumnsInItsRow) {
    // A column that the row lacks would be emptied by each replacement.
    const std::pair<const char*, const RowMapper&> tables[] = {
        {"flight", RowMapper::Of<FlightRow>()},
        {"current_flight", RowMapper::Of<CurrentFlightStateRow>()},
        {"player_contract", RowMapper::Of<PlayerContractRow>()},
        {"player_airline", RowMapper::Of<PlayerAirlineRow>()},
        {"active_mission", RowMapper::Of<MissionRow>()},
        {"achievements", RowMapper::Of<AchievementStepRow>()},
    };
    for (const auto& [table, row] : tables) {
        const std::vector<std::string_view>& bound = row.ColumnNames();
        // The column names come from the database itself, so a column added to a table fails here
        // until its row binds it. The check goes one way: a bound name that the table lacks is not
        // noticed.
        for (const std::string& column :
             Db().Read<std::string>(fmt::format("SELECT name FROM pragma_table_info('{}')", table)))
            EXPECT_NE(std::ranges::find(bound, column), bound.end()) << table << "." << column;
    }
}

TEST_F(TablesTest, AircraftInPlaySurviveAVisitToAnotherAirport) {
    auto& current = Saved<CurrentFlightTable>();
    AddContract("c", 1);
    Saved<FlightTable>().AddFlight({"f", "r", "c"});
    current.UpdateCurrentFlightTable({{.FlightId = "f", .FuelWithdrawn = 800}, {"general_1"}});
    Enter(2);
    // An update replaces the aircraft of the airport in play with the given list, here an empty
    // one at airport 2. The flight f stays because its contract is at airport 1; general_1 has no
    // contract and is gone.
    current.UpdateCurrentFlightTable({});
    EXPECT_EQ(Rows("SELECT flight_id FROM current_flight"), Texts{"f"});
    EXPECT_TRUE(current.FetchCurrentFlightsFromSave().empty());
    Enter(1);
    EXPECT_EQ(current.FetchCurrentFlightsFromSave().at(0).FuelWithdrawn, 800);
    // The same empty list clears f now that its own airport is in play.
    current.UpdateCurrentFlightTable({});
    EXPECT_EQ(Rows("SELECT flight_id FROM current_flight"), Texts{});
}

// Saves a flight of contract c with its performance and returns the very object that was handed to
// the table, so a test can still change it while it waits. The score serves as runway wear, as
// satisfaction and as the completion of punctual, while full is 3 for every flight. The contract
// has to be added first.
Ptr<FlightPerformanceRow> Fly(const std::string& id, float score, FlightCompletionStatus status) {
    Saved<FlightTable>().AddFlight({id, "r", "c"});
    auto flight = Make<FlightPerformanceRow>(FlightPerformanceRow{.FlightId = id,
                                                                  .ContractId = "c",
                                                                  .RunwayWear = score,
                                                                  .EmbarkedPAX = 100,
                                                                  .CompletionStatus = status,
                                                                  .TheoreticalLandingStartTime = 10,
                                                                  .AveragePaxSatisfactionTotal = score});
    flight->SetObjectiveCompletions({{"", "punctual", score, 7.5f}, {"", "full", 3, 3}});
    Saved<FlightPerformanceTables>().AddFlightPerformance(flight);
    return flight;
}

TEST_F(TablesTest, TheFlightHistoryIsTheSameWhetherFlightsWaitOrAreStored) {
    using enum FlightCompletionStatus;
    auto& tables = Saved<FlightPerformanceTables>();
    auto& history = Saved<FlightPerformanceQueries>();
    AddContract("c", 1);
    // With no flights yet, the average is 0 and not a division by zero, and the sum is 0 too.
    EXPECT_EQ(history.GetAverageWearForFlightPerformanceByContractId("c"), 0);
    EXPECT_EQ(history.SumFlightPerformanceEmbarkedPax("c"), 0);
    Fly("a", 0.75f, Incomplete);
    tables.SetFlightCompletionStatus(Good, "a");
    // From here on performances wait in memory: a is already stored, while b and x are not, as the
    // raw read below shows.
    tables.HoldBackFlightPerformances();
    // The status changes after the row was handed over. Both passes below expect the new one, so
    // the waiting entry has to be this same object and not an earlier copy.
    Fly("b", 0.25f, Incomplete)->CompletionStatus = CancelledAndBreak;
    Fly("x", 0, Cancelled);
    EXPECT_EQ(Rows("SELECT flight_id FROM flight_performance"), Texts{"a"});

    // The first pass runs with two flights waiting and stores them at its end; the second asks the
    // same questions of the database alone.
    for (const char* when : {"waiting", "stored"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(history.ListFlightPerformanceFlightIdsByContractId("c"), (Texts{"a", "b", "x"}));
        // An empty id counts over all contracts. The flight b lies exactly on the limit of 0.25
        // and has to be included to reach 2.
        EXPECT_EQ(history.CountFlightPerformances("", 0.25f), 2);
        EXPECT_EQ(history.CountFlightPerformances("other"), 0);
        EXPECT_EQ(history.SumFlightPerformanceEmbarkedPax("c"), 300);
        EXPECT_EQ(history.DistinctFlightPerformanceContracts(), Texts{"c"});
        // The three scores give (0.75 + 0.25 + 0) / 3.
        EXPECT_FLOAT_EQ(history.GetAverageForFlightPerformanceObjective("c", "punctual"), 1.0f / 3);
        // Without a name all six completions count, each capped at 1: the scores of punctual add
        // up to 1 and the three values of 3 count as 1 each, so the result is 4 / 6 and not 10 /
        // 6.
        EXPECT_FLOAT_EQ(history.GetAverageForFlightPerformanceObjective("c"), 4.0f / 6);
        // The runway wear averages 1 / 3, and the result is half of that, because runway wear
        // makes up half of a flight's wear here.
        EXPECT_FLOAT_EQ(history.GetAverageWearForFlightPerformanceByContractId("c"), 1.0f / 6);
        // The raw value comes back as it was given, beside the completion that the averages use.
        EXPECT_EQ(history.GetFlightPerformances("c", true).at(1).ObjectiveCompletions.at(0).RawCompletionValue, 7.5f);
        EXPECT_EQ(history.GetFlightPerformanceByFlightId("b", true)->CompletionStatus, CancelledAndBreak);
        tables.SaveFlightPerformances();
    }
    // Only the flight that was saved at once got placeholders.
    const Texts ids{"a", "b"};
    EXPECT_EQ(history.SelectPaxThoughts(ids).size() + history.SelectPaxNeeds(ids).size() +
                  history.SelectPaxSpendings(ids).size(),
              3u);
    // Both ends of the interval count, so 10 to 10 finds flights that land at 10.
    EXPECT_EQ(history.GetCompletionStatusFromFlights(10, 10).at(0).second, Good);
    EXPECT_EQ(history.ListFlightPerformancesForDateInterval(10, 10, false).size(), 3u);
    // The date is a limit that a flight has to exceed: 10 passes 9 but not 10. A bare {} sets no
    // condition on ids, while the empty Texts below is a condition that no flight meets.
    EXPECT_EQ(history.SelectPaxOverviewData({}, 9).size(), 3u);
    EXPECT_TRUE(history.SelectPaxOverviewData({}, 10).empty());
    EXPECT_TRUE(history.SelectPaxOverviewData(Texts{}, 9).empty());
}

TEST_F(TablesTest, FlightIdConditionsMatchByInclusionOrExclusion) {
    AddContract("c", 1);
    for (const char* id : {"a", "b", "c"}) Saved<FlightTable>().AddFlight({id, "r", "c"});
    const struct {
        Texts ids;
        bool include;
        Texts expected;
    } cases[] = {
        {{}, true, {}},
        {{}, false, {"a", "b", "c"}},
        {{"a", "c"}, true, {"a", "c"}},
        {{"a"}, false, {"b", "c"}},
    };
    for (const auto& [ids, include, expected] : cases) {
        // An empty list still has to give a valid condition: including none matches no flight, and
        // excluding none matches all three.
        const sql::Where condition = FlightPerformanceQueries::GetWhereQueryOnFlightIds(ids, include);
        EXPECT_EQ(Db().Read<std::string>(Database::Select({"flight_id"}).From("flight").Where(condition)), expected)
            << fmt::format("{}", fmt::join(ids, ",")) << include;
    }
}

}  // namespace

}  // namespace paxhaven
