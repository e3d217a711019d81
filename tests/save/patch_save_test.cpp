/*
 * Runs LoadSave::PatchSave on a small save and checks the rows it leaves and the errors it
 * reports. The fixture sets the engine's clock and the saved date to one instant, and flight ends
 * are placed around it. The first test signs all its contracts, loads once and looks each one up
 * in the shared list of reports; the second loads once per case, after resetting the flights and
 * the date. Reports are taken after each load, so that a count covers that load alone.
 */
#include "save/loading/load_save.h"
#include "save/tables/contract_tables.h"
#include "save/tables/date_table.h"
#include "save/tables/flight_tables.h"
#include "save/tables_test.h"
#include "support/game_clock.h"

namespace paxhaven {

namespace {

using contracts::ContractState;

// Seconds since the Unix epoch, so kSaved - 100 is a flight that ended 100 seconds before the
// save.
constexpr std::int64_t kSaved = 1'893'456'000;  // 2030

/// A save of two airports, 1 in play, where some contracts' flights are all done, before the loading checks them.
class LoadingRepairs : public TablesTest {
protected:
    // The fixture's writes stamp the engine's date: the game was saved at it.
    LoadingRepairs() {
        GameDate::Current().Set(kSaved);
        // With both dates equal, flights ended at kSaved - 100 lie behind the saved date, so the
        // date check adds no report to those counted for contracts.
        Saved<DateTable>().ForceSetGameDate(kSaved);
    }

    /// `target` is the number of flights of a charter, the weeks of a regular contract; `ends` those of its flights,
    /// 0 for one to come.
    static void Sign(const std::string& id, ContractType type, int target, ContractState state, int completed,
                     const std::vector<std::int64_t>& ends, int airportId = 1) {
        // `target` fills both the flight count and the weeks, so one argument serves either
        // contract type.
        Saved<ContractTables>().AddGeneratedContractsToSave({{.ContractId = id,
                                                              .GameId = "g",
                                                              .AirlineId = "a",
                                                              .ContractType = type,
                                                              .AircraftModelName = "m",
                                                              .SlotTime = SlotTime::AM,
                                                              .FlightCount = target,
                                                              .RegularContractDurationInWeeks = target,
                                                              .AirportId = airportId}});
        // The completed count is stored as given, not derived from `ends`, so a case can make the
        // two disagree and show which one decides.
        PlayerContractRow contract{.ContractId = id, .CompletedFlightsCount = completed};
        contract.State.SetValue(state);
        Saved<ContractTables>().AddPlayerContract(contract, {});
        for (std::size_t i = 0; i < ends.size(); ++i) {
            Saved<FlightTable>().AddFlight(
                {.FlightId = fmt::format("{}.{}", id, i), .RampId = "r", .ContractId = id, .RealEndTime = ends[i]});
        }
    }
};

TEST_F(LoadingRepairs, AContractInProgressWhoseFlightsAreAllDoneIsEndedAndLosesTheFlightsToCome) {
    const std::int64_t flown = kSaved - 100;
    const struct {
        const char* id;
        ContractType type;
        int target;
        ContractState state;
        int completed;
        std::vector<std::int64_t> ends;
        int airport;
        bool ended;
    } cases[] = {
        {"charter done", ContractType::Charter, 2, ContractState::InProgress, 2, {flown, flown, 0}, 1, true},
        {"charter beyond", ContractType::Charter, 2, ContractState::InProgress, 3, {0}, 1, true},
        {"charter one to fly", ContractType::Charter, 2, ContractState::InProgress, 1, {flown, 0}, 1, false},
        // A charter counts its completed flights, not its flights that have ended.
        {"charter flights ended", ContractType::Charter, 2, ContractState::InProgress, 1, {flown, flown}, 1, false},
        {"regular done", ContractType::Regular, 2, ContractState::InProgress, 0, {flown, 0, flown, 0}, 1, true},
        {"regular one to fly", ContractType::Regular, 2, ContractState::InProgress, 9, {flown, 0, 0}, 1, false},
        {"broken off", ContractType::Charter, 1, ContractState::Breakdown, 1, {flown, 0}, 1, false},
        {"succeeded", ContractType::Regular, 1, ContractState::Succeeded, 1, {flown, 0}, 1, false},
        {"unsigned", ContractType::Charter, 1, ContractState::None, 1, {flown, 0}, 1, false},
        // Repaired when its own airport loads.
        {"abroad", ContractType::Charter, 1, ContractState::InProgress, 1, {flown, 0}, 2, false},
    };
    // All contracts are in the save before the single load, so ending one must also leave the
    // flights of the others alone.
    for (const auto& c : cases) Sign(c.id, c.type, c.target, c.state, c.completed, c.ends, c.airport);

    LoadSave::PatchSave(OpenedSave());
    EXPECT_FALSE(OpenedSave().Patching);
    std::vector<std::string> reports = TakeErrors();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Texts row = Rows(fmt::format(
            "SELECT state, completed, completion_status, end_datetime FROM player_contract WHERE contract_id = '{}'",
            c.id));
        // The ids end in the index of the flight, as in "regular done.2", so sorting them as text
        // gives the order of `ends` as long as a contract has at most ten flights.
        const Texts flights =
            Rows(fmt::format("SELECT real_end_time FROM flight WHERE contract_id = '{}' ORDER BY flight_id", c.id));
        // Searches for the id as a substring: an id that begins another case's id would also match
        // that case's report.
        const auto reported = std::ranges::count_if(reports, [&](const std::string& report) {
            return report.find(std::string("id: ") + c.id) != std::string::npos;
        });
        Texts ends;
        // An ended contract keeps its flown flights and loses the zeros: {flown, 0, flown, 0}
        // leaves two rows, and {0} leaves none.
        for (const std::int64_t end : c.ends) {
            if (end != 0 || !c.ended) ends.push_back(std::to_string(end));
        }
        EXPECT_EQ(flights, ends);
        EXPECT_EQ(reported, c.ended ? 1 : 0);
        // For an ended contract the whole row is compared, with the clock's date as its end. For
        // the others just the state is, the text before the first '|'.
        if (c.ended)
            EXPECT_EQ(row, Texts{fmt::format("Succeeded|True|Average|{}", kSaved)});
        else
            EXPECT_EQ(row.at(0).substr(0, row.at(0).find('|')), StoredName<ContractState>(c.state).Text);
    }
    // One report for each contract ended, and none for the date: no flight ended after it.
    EXPECT_EQ(reports.size(), 3U);
    EXPECT_EQ(Saved<DateTable>().GameSavedDate(), kSaved);

    // What it leaves, the next loading finds sound.
    LoadSave::PatchSave(OpenedSave());
    // The ended contracts are now Succeeded, a state the load leaves alone, and "abroad" still
    // waits for its own airport.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(LoadingRepairs, AGameDateBehindTheLastFlightOfTheAirportMovesToIt) {
    // Puts the light aircraft's ramp in airport 1, so that its flight is at the airport in play
    // and still must not move the date.
    Db().Write(
        "INSERT INTO general_aviation_ramp (buildable_uid, prefab_id, stashed, airport_id) VALUES ('ga', 'p', '', 1)");
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::int64_t>> flights;  // Contract, then end.
        std::int64_t date;
    } cases[] = {
        {"no flight", {}, kSaved},
        {"all before", {{"here", kSaved - 5}, {"here", 0}}, kSaved},
        {"one at the date", {{"here", kSaved}}, kSaved},
        {"one a second after", {{"here", kSaved - 5}, {"here", kSaved + 1}}, kSaved + 1},
        {"another airport's", {{"abroad", kSaved + 60}}, kSaved},
        {"a light aircraft's", {{"", kSaved + 60}}, kSaved},
    };
    AddContract("here", 1);
    AddContract("abroad", 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the flight ending at kSaved + 1 would stay for the cases after it and move
        // their date too.
        Db().Write("DELETE FROM flight");
        // An earlier case may have moved the date to kSaved + 1, so each one starts again from
        // kSaved.
        Saved<DateTable>().ForceSetGameDate(kSaved);
        for (std::size_t i = 0; i < c.flights.size(); ++i) {
            const auto& [contract, end] = c.flights[i];
            const std::string id = contract.empty() ? fmt::format("general_{}", i) : fmt::format("{}.{}", contract, i);
            Saved<FlightTable>().AddFlight(
                {.FlightId = id, .RampId = contract.empty() ? "ga" : "r", .ContractId = contract, .RealEndTime = end});
        }

        LoadSave::PatchSave(OpenedSave());
        EXPECT_EQ(Saved<DateTable>().GameSavedDate(), c.date);
        // A report is due exactly when the date moves. A flight ending at kSaved itself moves
        // nothing and must stay silent, while one second later gives one report.
        EXPECT_EQ(TakeErrors().size(), c.date == kSaved ? 0U : 1U);
    }
}

}  // namespace
}  // namespace paxhaven
