/*
 * Tests the generic sortable table with a small score table, then the track record screens on top
 * of a running game. The screen tests share one fixture: they sign a contract, write flight
 * records straight into the save, open the window and read back rows, texts, filters and badges.
 * Contract fields and flight records are set separately, so a test has to keep the two consistent
 * itself. Most of the data is written before the screen opens; where it changes afterwards, the
 * test navigates, filters or runs frames before it reads again.
 */
#include "airlines/contracts/contract_displays.h"
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/trackrecord/table.h"
#include "airlines/trackrecord/track_record_tables.h"
#include "airlines/trackrecord/ui_track_record.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_test.h"
#include "planning/trackrecord/track_record_badges.h"
#include "planning/trackrecord/track_record_rows.h"
#include "save/gateway/save_table.h"
#include "save/tables/contract_tables.h"
#include "save/tables/flight_performance_tables.h"
#include "save/tables/flight_tables.h"
#include "simulation/core/game_date.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/running_game_test.h"
#include "support/planned_airport.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

// A table of scores, to try the generic table on.
struct ScoreRowData : TableRowData {
    int score = 0;
};

class ScoreRow final : public TypedTableRow<ScoreRowData> {
    REFLECTED(ScoreRow, TableRow);

    void Initialize() override {}
};

// Refresh and Clear do nothing here, so the rows come from Add alone and the test controls their
// order of insertion.
class ScoreTable final : public TypedTable<ScoreRowData> {
    REFLECTED(ScoreTable, TableCore);

public:
    void Refresh() override {}
    void Clear() override {}
    void Add(int score) {
        auto data = Make<ScoreRowData>();
        data->score = score;
        AddRow(data);
    }
    // Joins the scores in the order of their scene objects, which is what a player sees from top
    // to bottom, and not in the order of Rows(). There is no separator, so scores need to stay
    // single digits: 2, 3, 1 reads as "231".
    std::string Shown() const {
        std::vector<std::pair<int, int>> placed;
        for (const Ref<TableRow>& row : Rows())
            placed.emplace_back(row->GetSceneObject().SiblingIndex(),
                                static_cast<const ScoreRowData&>(*row->RowData()).score);
        // Pairs compare by sibling index first, so the score has no say in the order unless two
        // indices are equal.
        std::ranges::sort(placed);
        std::string text;
        for (const auto& [index, score] : placed) text += std::to_string(score);
        return text;
    }
};

REFLECT(ScoreRow);
REFLECT(ScoreTable);

namespace {

using TrackRecordTableView = UiTest;

TEST_F(TrackRecordTableView, AColumnCyclesFromTheDefaultOrderAndAnotherStartsThereAgain) {
    // The template lies beside the rows container and not inside it, so it takes up no sibling
    // index among the rows that Shown reads.
    Show(R"(
- name: Table
  components:
    ScoreTable: { _header: $header, _rowTemplate: $template, _rowContainer: $rows }
  children:
    - { id: template, active: false, components: { ScoreRow: {} } }
    - { id: rows }
    - id: header
      components: { TableHeader: { _columnHeaders: [$first, $second] } }
      children:
        - { id: first, components: { TableColumnHeader: {} } }
        - { id: second, components: { TableColumnHeader: {} } })");
    const auto table = Get<ScoreTable>("Table");
    const auto header = Get<TableHeader>("Table/header");
    const auto first = Get<TableColumnHeader>("Table/header/first");
    const auto second = Get<TableColumnHeader>("Table/header/second");
    table->Initialize();
    for (const int score : {2, 3, 1}) table->Add(score);
    // Row ids count up from 0 in order of insertion.
    EXPECT_EQ(table->Rows()[0]->ID(), 0);
    EXPECT_EQ(table->Rows()[1]->ID(), 1);

    // No column has a comparison yet. The click leaves the column unsorted, and it does not use up
    // a step of the cycle either: the first click after the delegates are set still gives
    // Ascending.
    table->OnColumnHeaderClicked(first);
    EXPECT_EQ(first->CurrentSortingOrder(), SortingOrder::Unsorted) << "a column without a comparison sorts nothing";
    EXPECT_EQ(header->GetCurrentSortingOrder(), SortingOrder::Ascending);

    // Only the sign of the result matters for the order. Plain subtraction is enough because the
    // scores are tiny and cannot overflow.
    const SortMethod byScore = [](const TableRowData& a, const TableRowData& b) {
        return static_cast<const ScoreRowData&>(a).score - static_cast<const ScoreRowData&>(b).score;
    };
    first->SetSortDelegate(byScore);
    second->SetSortDelegate(byScore);
    // Ascending shows the last of the sort on top; Descending the first; Unsorted the order of insertion.
    const std::pair<SortingOrder, std::string> clicks[] = {
        {SortingOrder::Ascending, "321"}, {SortingOrder::Descending, "123"}, {SortingOrder::Unsorted, "231"}};
    // The clicks build on each other, since each one moves the same column a step further.
    // Reordering the entries of the array would break the test.
    for (const auto& [order, shown] : clicks) {
        table->OnColumnHeaderClicked(first);
        EXPECT_EQ(header->GetCurrentSortingOrder(), order);
        EXPECT_EQ(table->Shown(), shown) << ToString(order);
    }
    // The third click left this column Unsorted. Giving it Descending by hand lets the check below
    // tell an order that was kept from one that was reset.
    first->SetSortingOrder(SortingOrder::Descending);
    table->OnColumnHeaderClicked(second);
    EXPECT_EQ(second->CurrentSortingOrder(), SortingOrder::Ascending);
    EXPECT_EQ(first->CurrentSortingOrder(), SortingOrder::Descending) << "the column sorted before keeps its order";
    // The bad value goes to the second column because that is the one the table is sorted by now,
    // so laying out the content has to read it.
    second->SetSortingOrder(static_cast<SortingOrder>(3));
    EXPECT_THROW(table->RefreshContentLayout(), std::out_of_range) << "an order outside the three lays nothing out";

    // The second call runs on a table that is already empty and must be accepted too.
    table->RemoveAll();
    table->RemoveAll();
    EXPECT_EQ(table->RowCount(), 0);
}

// Fixture for the screen tests. Its helpers write contracts and flights to the save of the booted
// game, and read the tables of the open windows.
class TrackRecord : public RunningGameTest {
protected:
    // The game is booted and has run three frames before a test body starts, so the helpers can
    // rely on the managers being there.
    TrackRecord() {
        Boot();
        RunFrames(3);
    }

    // The one aircraft model used by the fixture. Its passenger capacity also feeds the expected
    // percentage in the timeliness test.
    static const AircraftModel& Model() { return *Assets::Load<AircraftModel>("tessaro_30"); }

    /// A signed charter of that many flights, unplanned.
    static Ptr<PlayerContractRow> Sign(const std::string& id, int flights) {
        ContractInfoRow terms{.ContractId = id,
                              .AirlineId = "coralwing",
                              .ContractType = ContractType::Charter,
                              .AircraftModelName = Model().Name(),
                              .SlotTime = SlotTime::ALL,
                              .FlightCount = flights,
                              .PaymentPerTakeOff = 1000};
        terms.NecessaryServices.push_back({id, "fuel"});
        // The terms pass through the contract generator before they are signed. The row is then
        // fetched from the manager by id, so that tests change the saved contract the screens
        // read.
        const auto info = ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(terms));
        PlayerContractManager::Instance().AddSignedContract(*info);
        return PlayerContractManager::Instance().GetContractSaveById(id);
    }

    /// Its record, and its row in the flight table.
    static void Fly(PlayerContractRow& contract, int number, bool cancelled, std::int64_t departureDelay = 0) {
        const auto flight = Make<FlightPerformanceRow>();
        // In seconds: the on-time test expects 150 to show as 2 minutes.
        flight->DepartureDelay = departureDelay;
        // Flight 1 of contract "c" becomes "ramp_c_1001". The flight table row below takes the
        // same id, which ties the two entries together.
        flight->FlightId = fmt::format("ramp_{}_{}", contract.ContractId, 1000 + number);
        flight->ContractId = contract.ContractId;
        flight->FlightNumber = number;
        flight->RampName = "A01";
        flight->EmbarkedPAX = 20;
        flight->CompletionStatus = cancelled ? FlightCompletionStatus::Cancelled : FlightCompletionStatus::Good;
        if (cancelled) flight->CancelReason = FlightCancelReason::NoStairTruck;
        Saved<FlightPerformanceTables>().AddFlightPerformance(flight);
        Saved<FlightTable>().AddFlight({.FlightId = flight->FlightId,
                                        .RampId = "ramp",
                                        .ContractId = contract.ContractId,
                                        .LandingStartTime = GameDate::Now() - 3600,
                                        .IsCancelled = cancelled});
        // The conditional yields the counter itself and not a copy, so the increment lands in the
        // contract. Contract.Delays is not touched here, which the test of flights without a
        // stored delay depends on.
        ++(cancelled ? contract.CancelledFlightsCount : contract.CompletedFlightsCount);
    }

    static UITrackRecord& Window() { return *UIManager::Instance()->Get<UITrackRecord>(); }
    static UITrackRecordDetails& Details() { return *UIManager::Instance()->Get<UITrackRecordDetails>(); }

    /// Opens the track record, then the flights of that contract.
    static void OpenDetails(const std::string& contractId) {
        UIManager::Instance()->OpenTrackRecordScreen(true);
        RunFrames(10);
        for (const auto& row : Window().GetSceneObject().GetComponentsInChildren<UITrackRecordContract>()) {
            // A listed row may hold no contract, so the value is checked before its id is read.
            if (row->Contract().Value() && row->Contract().Value()->ContractId == contractId) {
                Window().OpenTrackRecordDetails(row);
                RunFrames(10);
                return;
            }
        }
        // FAIL leaves only this helper. The calling test records the failure and carries on.
        FAIL() << contractId << " is not listed";
    }

    template <class Table>
    static Table& Of() {
        // Inactive objects are searched as well, so a table is found even when its tab is not the
        // one showing.
        return *Details().GetSceneObject().GetComponentInChildren<Table>(Inactive::Include);
    }

    /// Each row's state and place, as the table lays them out from the top.
    template <class Table>
    static std::string Rows() {
        std::vector<std::pair<int, std::string>> rows;
        for (const Ref<TableRow>& row : Of<Table>().Rows()) {
            const auto& data = static_cast<const TrackRecordTableRowData&>(*row->RowData());
            // Gives texts such as "Unplanned3": the name of the state followed by the row's order.
            // The sibling index in front is only there to sort by.
            rows.emplace_back(row->GetSceneObject().SiblingIndex(),
                              fmt::format("{}{}", ToString(data.flightState), data.GetRowOrder()));
        }
        std::ranges::sort(rows);
        std::string text;
        for (const auto& [index, row] : rows) text += (text.empty() ? "" : " ") + row;
        return text;
    }
};

// Of 3 flights one is flown and one cancelled, so 3 - 1 - 1 = 1 is left to plan, and it is flight
// 3. Counting the cancellation twice would leave 0 and the Unplanned row would vanish.
TEST_F(TrackRecord, AScoredCancellationCountsOnceAmongTheFlightsStillToPlan) {
    const Ptr<PlayerContractRow> contract = Sign("c", 3);
    Fly(*contract, 1, false);
    Fly(*contract, 2, true);
    OpenDetails("c");
    EXPECT_EQ(Rows<TrackRecordGeneralTable>(), "Unplanned3 Cancelled2 Past1");
    // The cancelled flight has a row of its own state, so the past flights contain no
    // cancellation.
    EXPECT_EQ(Of<TrackRecordGeneralTable>().GetCancelledFlightsCount(Of<TrackRecordGeneralTable>().GetPastFlightData()),
              0);
    // The row of the flights still to plan reads as the first of them.
    for (const Ref<TableRow>& row : Of<TrackRecordGeneralTable>().Rows()) {
        if (static_cast<const TrackRecordTableRowData&>(*row->RowData()).flightState != ContractFlightState::Unplanned)
            continue;
        std::vector<std::string> texts;
        for (const Ref<Text>& text : row->GetComponentsInChildren<Text>(Inactive::Include))
            texts.push_back(text->GetText());
        // One flight is left to plan, so a row that showed the amount left would read "1". It has
        // to show the flight number 3 instead.
        EXPECT_EQ(std::ranges::count(texts, "3"), 1);
        EXPECT_EQ(std::ranges::count(texts, "1"), 0);
        EXPECT_EQ(std::ranges::count(texts, "Flight 3 is not planned yet. Plan it before the contract runs out."), 1);
    }
}

TEST_F(TrackRecord, AFlightThatHasGoneOffThePlanningLeavesRoomForThoseStillToPlan) {
    PlannedAirport::AddGate(0);
    const auto ramp = SimulationEngine::GetEngineBuildablesOfType<EngineRamp>().front();
    // The id contains the number of flights in the list, so it has to be worked out before Plan
    // adds one.
    const std::string id = fmt::format("planned{}", SimulationEngine::FlightList().Count());
    PlannedAirport::Plan(*ramp, 2, GameDate::Now() + 86400);
    OpenDetails(id);
    EXPECT_EQ(Rows<TrackRecordGeneralTable>(), "Planned1");

    for (const auto& flight : SimulationEngine::FlightList().ToList())
        if (flight->GetContractId() == id) SimulationEngine::FlightList().Remove(flight);
    // The rows are read again only after the general tab has been opened anew. The contract's one
    // flight has left the planning without being flown, so it counts as still to plan.
    Details().Tables()->NavigateTo(0);
    EXPECT_EQ(Rows<TrackRecordGeneralTable>(), "Unplanned1");
}

TEST_F(TrackRecord, FlightsWithoutAStoredDelayReadAsOnTime) {
    const Ptr<PlayerContractRow> contract = Sign("c", 4);
    Fly(*contract, 1, false);
    Fly(*contract, 2, false);
    // Guards the premise of the test: Fly writes delays to the flight records but must leave the
    // contract's own list empty.
    ASSERT_TRUE(contract->Delays.empty());
    OpenDetails("c");
    Details().Tables()->NavigateTo(3);
    const std::string header = [] {
        std::string texts;
        // The separator keeps neighbouring texts from running together, so a search cannot match
        // across two of them.
        for (const auto& text : Of<TrackRecordTimelinessTable>().GetSceneObject().GetComponentsInChildren<Text>())
            texts += text->GetText() + "|";
        return texts;
    }();
    EXPECT_NE(header.find("Mean delay 0 min"), std::string::npos) << header;
    // Two flights with 20 passengers each make 40, measured against the seats of two aircraft.
    const std::string departing = fmt::format("Departing {} %", RoundToInt(40.0 / (2 * Model().Pax()) * 100));
    EXPECT_NE(header.find(departing), std::string::npos) << header;
    // An empty list of delays gives a mean of 0.
    EXPECT_EQ(TrackRecordTimelinessTable::AverageDelayInMinutes(*contract), 0);
    // The mean is (150 + 30) / 2 = 90 seconds. Both entries carry the same key, and both count.
    contract->Delays = {{"c", 150}, {"c", 30}};
    EXPECT_EQ(TrackRecordTimelinessTable::AverageDelayInMinutes(*contract), 2) << "1.5 minutes, half to even";
}

TEST_F(TrackRecord, AFlightIsOnTimeUpToHalfAMinuteAndThenLateByItsMinutesHalfToEven) {
    // Delay in seconds and the text expected for it, empty when on time. 30 seconds is 0.5 minutes
    // and rounds to the even 0, 31 rounds up to 1, and 150 is 2.5 and rounds to the even 2.
    const std::pair<std::int64_t, std::string> cases[] = {{30, ""}, {31, "1 min"}, {150, "2 min"}, {1080, "18 min"}};
    const Ptr<PlayerContractRow> contract = Sign("c", 4);
    // All 4 signed flights are flown, so every row of the table has a past flight to read below.
    // The flight number is the index of its case plus one, which makes the check independent of
    // the row order.
    for (int number = 1; number <= 4; ++number) Fly(*contract, number, false, cases[number - 1].first);
    OpenDetails("c");
    for (const Ref<TableRow>& row : Of<TrackRecordGeneralTable>().Rows()) {
        const auto& data = static_cast<const TrackRecordTableRowData&>(*row->RowData());
        const auto& [delay, late] = cases[data.pastFlight->FlightNumber - 1];
        const Ref<Text> status =
            row->GetSceneObject().Find("content/cells/column/timelinessStatus")->GetComponent<Text>();
        const Ref<Text> minutes =
            row->GetSceneObject().Find("content/cells/column/timelinessDelay")->GetComponent<Text>();
        EXPECT_EQ(status->GetText(), late.empty() ? "On time" : "Late") << delay;
        // For a flight on time the minutes text is switched off rather than emptied, so its
        // content is compared only when late.
        EXPECT_EQ(minutes->Enabled(), !late.empty()) << delay;
        if (!late.empty()) EXPECT_EQ(minutes->GetText(), late) << delay;
    }
}

TEST_F(TrackRecord, ABrokenContractGetsItsErrorRowsOnTopAndNothingToPlan) {
    const Ptr<PlayerContractRow> contract = Sign("c", 10);
    Fly(*contract, 1, false);
    // Built by hand because Fly knows only good and cancelled flights. The numbers add up to the
    // contract: 1 flown, 1 that broke it and 8 taken off make 10.
    const auto broke = Make<FlightPerformanceRow>();
    broke->FlightId = "ramp_c_2000";
    broke->ContractId = "c";
    broke->FlightNumber = 2;
    broke->CompletionStatus = FlightCompletionStatus::Break;
    broke->ContractBreakPenalty = 5000;
    broke->ContractBreakCancelledFlights = 8;
    Saved<FlightPerformanceTables>().AddFlightPerformance(broke);
    contract->State.SetValue(contracts::ContractState::Breakdown);
    OpenDetails("c");
    // Error rows count down from the largest int, 2147483647, which puts them above any real
    // flight number. No Unplanned row appears, as a broken contract has nothing left to plan.
    EXPECT_EQ(Rows<TrackRecordGeneralTable>(), "Error2147483647 Error2147483646 Past2 Past1");
    std::string errors;
    // The messages are joined over all rows, so the checks do not depend on which error row
    // carries which text.
    for (const auto& [state, rows] : Of<TrackRecordGeneralTable>().Flights())
        for (const auto& row : rows) errors += row->error;
    EXPECT_NE(errors.find("Flights taken off the planning: 8"), std::string::npos) << errors;
    EXPECT_NE(errors.find("a penalty of <sprite=0, tint=0>5,000"), std::string::npos) << "the whole amount: " << errors;
    EXPECT_TRUE(TrackRecordFilterGroup::IsFlightFailure(
        *Of<TrackRecordGeneralTable>().Flights().at(ContractFlightState::Error)[0]));
}

TEST_F(TrackRecord, AFlightStateOutsideTheKnownOnesIsLoggedByTheFilters) {
    Fly(*Sign("c", 4), 1, false);
    OpenDetails("c");
    const auto& group = Of<TrackRecordFilterGroup>();
    const auto filters = group.GetSceneObject().GetComponentsInChildren<TableFilter>(Inactive::Include);
    ASSERT_EQ(filters.size(), 4U);
    TrackRecordTableRowData stray;
    stray.flightState = static_cast<ContractFlightState>(9);
    // The first filter accepts a row whatever its state, so it has no reason to log. The other
    // three have to recognise the state.
    EXPECT_TRUE(filters[0]->Filter()(stray)) << "every row";
    EXPECT_TRUE(TakeErrors().empty());
    for (std::size_t i = 1; i < filters.size(); ++i) {
        EXPECT_FALSE(filters[i]->Filter()(stray)) << i;
        // Exactly one message is expected per filter, which works because TakeErrors hands over
        // the errors and leaves none behind for the next round.
        EXPECT_EQ(TakeErrors(),
                  std::vector<std::string>{"[" + group.GetSceneObject().Name() + "] Unhandled flight state!"})
            << i;
    }
}

TEST_F(TrackRecord, TheListPutsRewardsFirstThenRunningContractsThenTheLatestEnded) {
    // The reward counts as collected unless stated otherwise, so "waiting" is the only record with
    // one outstanding.
    const auto record = [](const char* id, bool completed, std::int64_t endDate, int done, bool collected = true) {
        PlayerContractRow row;
        row.ContractId = id;
        row.Completed = completed;
        row.EndDate = endDate;
        row.CompletedFlightsCount = done;
        row.RewardCollected.SetValue(collected);
        return row;
    };
    const PlayerContractRow waiting = record("waiting", true, 10, 3, false);
    const PlayerContractRow busy = record("busy", false, 0, 5);
    const PlayerContractRow idle = record("idle", false, 0, 2);
    const PlayerContractRow recent = record("recent", true, 300, 9);
    const PlayerContractRow old = record("old", true, 100, 9);
    // An ended contract with an end date of 0 sorts ahead of the dated ones, as if it had ended
    // last.
    const PlayerContractRow undated = record("undated", true, 0, 9);
    // The cases refer to the records above instead of copying them. A result of -1 puts x first:
    // "busy" precedes "idle" with 5 completed flights against 2, and a record compared with itself
    // gives 0.
    const struct {
        const PlayerContractRow& x;
        const PlayerContractRow& y;
        int expected;
    } cases[] = {
        {waiting, busy, -1},   {busy, idle, -1}, {idle, recent, -1},  {recent, old, -1},
        {undated, recent, -1}, {old, recent, 1}, {recent, recent, 0}, {idle, idle, 0},
    };
    for (const auto& [x, y, expected] : cases)
        EXPECT_EQ(UITrackRecordContractComparer::Compare(x, y), expected) << x.ContractId << " " << y.ContractId;
}

TEST_F(TrackRecord, FilteredViewsLeaveOutRewardsThatWaitAndCancelledContractsThatDidNotBreak) {
    for (const char* id : {"a", "b", "c"}) Fly(*Sign(id, 2), 1, false);
    const Ptr<PlayerContractRow> done = PlayerContractManager::Instance().GetContractSaveById("a");
    done->Completed = true;
    done->CompletionStatus = ContractStatus::Excellent;
    done->State.SetValue(contracts::ContractState::Succeeded);
    const Ptr<PlayerContractRow> dropped = PlayerContractManager::Instance().GetContractSaveById("c");
    // Cancelled without a Breakdown state, which keeps "c" out of the list until the state changes
    // further down.
    dropped->Cancelled = true;
    UIManager::Instance()->OpenTrackRecordScreen(true);
    RunFrames(10);
    const auto listed = [] {
        std::string ids;
        for (const auto& contract : Window().ContractsToDisplay()) ids += contract->ContractId;
        return ids;
    };
    // "a" comes first because it has succeeded and its reward is still to be collected; "b" is
    // running.
    EXPECT_EQ(listed(), "ab");
    Window().FilterByGood();
    EXPECT_EQ(listed(), "") << "its reward waits";
    done->RewardCollected.SetValue(true);
    // Applies the filter chosen last once more, now that the reward has been collected.
    Window().FilterContracts();
    EXPECT_EQ(listed(), "a");
    Window().FilterByInProgress();
    EXPECT_EQ(listed(), "b");
    dropped->State.SetValue(contracts::ContractState::Breakdown);
    Window().FilterByBreakdown();
    EXPECT_EQ(listed(), "c");
}

// Value of the badge leaf at that path, or -1 if there is none. That keeps a missing badge apart
// from one cleared to 0.
int Leaf(const NotificationBadgeTreeElement& tree, const std::string& path) {
    const auto found = tree.Tree().Leaves().find(path);
    return found == tree.Tree().Leaves().end() ? -1 : found->second;
}

TEST_F(TrackRecord, ACollectedRewardShowsTheResultsAgainAndClearsItsBadge) {
    const Ptr<PlayerContractRow> contract = Sign("c", 1);
    Fly(*contract, 1, false);
    contract->Completed = true;
    contract->CompletionStatus = ContractStatus::Good;
    contract->EndDate = GameDate::Now();
    contract->State.SetValue(contracts::ContractState::Succeeded);
    const auto badges = Assets::Load<NotificationBadgeTreeElement>("TrackRecordBadges");
    const std::string path = TrackRecordNotificationManager::BadgePathOf(*contract);
    // The leaf may be missing or 0 at this point, so the check only rules out 1. The badge is set
    // while the next frame runs.
    EXPECT_NE(Leaf(*badges, path), 1) << "not before the end of the frame";
    RunFrames();
    EXPECT_EQ(Leaf(*badges, path), 1);

    UIManager::Instance()->OpenTrackRecordScreen(true);
    RunFrames(10);
    const auto row = Window().GetSceneObject().GetComponentInChildren<UITrackRecordContractCompleted>();
    ASSERT_TRUE(row);
    const auto collect = row->GetSceneObject().GetComponentInChildren<CollectContractRewardButton>(Inactive::Include);
    const auto details = row->GetSceneObject().GetComponentInChildren<Button>();
    EXPECT_TRUE(collect->GetSceneObject().ActiveInHierarchy());
    // The search may find no button at all, so the pointer is tested before the name is read.
    // Either no button or one with another name passes.
    EXPECT_FALSE(details && details->GetSceneObject().Name() == "Details") << "the results hide behind the reward";
    collect->OnClick();
    RunFrames(2);
    EXPECT_TRUE(contract->RewardCollected.Value());
    EXPECT_FALSE(collect->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(Leaf(*badges, path), 0);
    // Collecting must leave no part of the row faded: each canvas group found has to be fully
    // opaque.
    for (const auto& group : row->GetSceneObject().GetComponentsInChildren<CanvasGroup>())
        EXPECT_EQ(group->Alpha(), 1) << group->GetSceneObject().Name();
}

TEST_F(TrackRecord, ARewardButtonWithoutAContainerStillCollects) {
    // The prefab consists of the button alone, with no container object around it for the reward
    // to hide.
    WriteContent("t/collect.prefab.yaml",
                 "components: { Button: {}, CollectContractRewardButton: { _button: $self } }");
    const Ptr<PlayerContractRow> contract = Sign("c", 1);
    Fly(*contract, 1, false);
    contract->Completed = true;
    contract->State.SetValue(contracts::ContractState::Succeeded);
    const Ref<CollectContractRewardButton> collect =
        Instantiate(Assets::Load<CollectContractRewardButton>("t/collect"));
    // The null argument stands for the absent container. OnClick has to mark the reward as
    // collected all the same.
    collect->Initialize(contract, nullptr);
    collect->OnClick();
    EXPECT_TRUE(contract->RewardCollected.Value());
}

}  // namespace
}  // namespace paxhaven
