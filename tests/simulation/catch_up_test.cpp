/*
 * Tests that time away from the game, whether skipped, minimised, closed or spent at another
 * airport, is made up for by a replay that pays, counts and saves as live play would. A test
 * typically plans flights some hours ahead, brings one to a chosen point, lets time pass, waits
 * for the replay to finish and compares payments, totals and the clock with what is expected. Two
 * clocks matter: the wall clock, moved by the tests, and the game clock, which by the figures
 * expected here runs twelve times as fast. Player data, the save and the replay's state are shared
 * by the whole game, so helpers read them afresh after a restart.
 */
#include <gmock/gmock.h>
#include "airlines/objectives/contract_objective.h"
#include "app/config/aircraft/aircraft_flow_info.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "datastores/sql/database.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/time.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/locale/translations.h"
#include "engine/reflect/codec.h"
#include "engine/scene/engine.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "foundation/helpers/time/times.h"
#include "foundation/player/player_data.h"
#include "liveops/skip_time/skip_time_manager.h"
#include "running_game_test.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/user_save_manager.h"
#include "save/player.h"
#include "save/tables/contract_tables.h"
#include "save/tables/date_table.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/flight_tables.h"
#include "save/tables/progress_table.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/apron/taxiway_traffic_computer.h"
#include "simulation/catch_up/game_catch_up.h"
#include "simulation/catch_up/general_aviation_estimate.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine_info.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/orders/player_order_data.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/vehicles/engine_vehicle.h"
#include "support/planned_airport.h"
#include "ui/catch_up/skip_times_adapter.h"
#include "ui/framework/navigation/relayn.h"
#include "ui/shell/post_load/relayn_state_factory.h"

namespace paxhaven {
namespace {

constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;

class CatchUpTest : public RunningGameTest {
protected:
    /// By operation.
    using Figures = std::map<std::string, std::int64_t>;

    void SetUp() override { Boot(); }

    // The first flight is planned three game hours ahead. Tests that then skip two hours arrive
    // before it lands and can play up to the status they want.
    static void PlanFlights(int count) {
        PlannedAirport::AddServices();
        RunFrames(2);
        PlannedAirport::Plan(*SimulationEngine::Data().EngineRamps[0], count, GameDate::Now() + 3 * kHour);
    }

    // Runs frames at the largest step allowed, at most 60,000 of them, so that a condition that
    // never comes true fails the test and does not hang it. The fatal assertion ends this helper
    // alone; the calling test goes on after it.
    static void PlayUntil(const Function<bool()>& isDone) {
        for (int frame = 0; frame < 60'000 && !isDone(); ++frame) RunFrames(1, Time::kMaximumDeltaTime);
        ASSERT_TRUE(isDone());
    }
    // Both flags are needed: the simulation may have stopped while a skip is still being worked
    // through, and the tests read results as soon as this returns.
    static void FinishReplay() {
        PlayUntil([] {
            return !LightSimulation::SimulationIsRunning().Value() && !GameEngine::TimeManager().SkippingTime.Value();
        });
    }
    // Takes game seconds, unlike Minimise and Close, which move the wall clock. An hour skipped
    // here is an hour on the game clock, while an hour minimised stands for about twelve.
    static void Skip(std::int64_t seconds) {
        GameEngine::SkipTime(seconds);
        FinishReplay();
    }
    // The wall clock moves between losing and regaining the focus, so the return sees the whole
    // span as time away. The replay or the faster running that follows is only begun here; callers
    // wait for it themselves.
    static void Minimise(TimeSpan span) {
        Engine::SetFocus(false);
        WallClock::Advance(span);
        Engine::SetFocus(true);
    }
    // The clock moves while no game is loaded, so the absence is found at the next start, from the
    // dates in the save.
    void Close(TimeSpan span) {
        Restart();
        WallClock::Advance(span);
        Boot();
    }

    // Nothing is left under way: every flight has a take-off end time, no aircraft or passenger
    // remains and each vehicle is free. An empty flight list passes the first check too, so this
    // says something about flights only once some are planned.
    static bool IsCalm() {
        return std::ranges::all_of(SimulationEngine::FlightList(), &IFlight::RealTakeOffEndTime) &&
               SimulationEngine::EngineAircraftList().IsEmpty() && SimulationEngine::EnginePassengers().IsEmpty() &&
               std::ranges::all_of(VehicleHelpers::GetVehicles(),
                                   [](const auto& vehicle) { return vehicle->Twin().IsAvailable(); });
    }
    // Gives the number of operations under each id, or with sum their total value. An id that was
    // never paid has no entry, and reading it with the map's brackets yields zero, so a missing
    // charge shows up as a failed comparison.
    static Figures Payments(bool sum = false) {
        Figures figures;
        for (const auto& row : Saved<FinancialOperationTable>().SelectFinancialOperationsRow(0))
            figures[row.OperationId] += sum ? row.Value : 1;
        return figures;
    }
    // Counts over the whole save, so it holds only where the planned flights are the only
    // commercial ones ever flown in it. Each flight pays one of each charge listed, luggage twice
    // and boards 30 passengers: two flights give two AircraftCharges, four LuggageServiceRevenues
    // and 60 boarded. A flight replayed twice or lost in between breaks one of these numbers.
    static void ExpectEachPaidOnce(int flights) {
        Figures payments = Payments();
        for (const char* charge : {"AircraftCharges", "PaxCharges", "FuelServiceRevenues", "CateringServiceRevenues",
                                   "InspectionServiceRevenues", "CabinCleaningServiceRevenues"})
            EXPECT_EQ(payments[charge], flights) << charge;
        EXPECT_EQ(payments["LuggageServiceRevenues"], 2 * flights);
        EXPECT_EQ(Player::Data().FlightsCommercialCount(), flights);
        EXPECT_EQ(Player::Data().BoardedPaxCount().Value(), 30 * flights);
    }
    static std::int64_t Dollars() { return CurrencyManager::GetCurrency(CurrencyType::Dollar)->Value(); }
};

TEST(SubSimulations, EachPassCutsEverySpanThatHasLandingsAtItsMedian) {
    using Ends = std::vector<std::int64_t>;
    const Ends landings{10, 20, 30, 40, 50, 60, 70};
    // A hundred passengers fit the limit of 100, so the span stays whole; one more brings a cut at
    // 40, the median of the seven landings. With 401 there is a second pass: 10, 20 and 30 give
    // 20, while 40, 50, 60 and 70 give 55, halfway between the middle two. A landing at a cut thus
    // belongs to the later span.
    EXPECT_EQ(LightSimulation::PlanSubSimulations(0, 100, landings, 100, 100), Ends{100});
    EXPECT_EQ(LightSimulation::PlanSubSimulations(0, 100, landings, 101, 100), (Ends{40, 100}));
    EXPECT_EQ(LightSimulation::PlanSubSimulations(0, 100, landings, 401, 100), (Ends{20, 40, 55, 100}));
    // No landing lies between 80 and 100, so there is no median to cut at and the span stays whole
    // even with 401 passengers.
    EXPECT_EQ(LightSimulation::PlanSubSimulations(80, 100, landings, 401, 0), Ends{100});
}

TEST_F(CatchUpTest, ATaxiwayJamGrowsWithTheSquareOfItsAircraftAndHalvesRoundToEven) {
    auto& config = const_cast<SimulationEngineInfo&>(GameEngine::SimulationEngineConfig());
    // With these coefficients the delay is half the square of the number of aircraft: five give
    // 0.5 x 25 = 12.5 seconds. Exact halves then go to the even neighbour, so 0.5 becomes 0, 4.5
    // becomes 4 and 12.5 becomes 12.
    config.ConsideredTaxiwaySaturationThreshold = 2;
    config.SaturationCoefficient1 = 0.5F;
    config.SaturationCoefficient2 = 0;
    config.AtcSaturationImpactMultiplier = 1;
    TaxiwayTraffic traffic;
    // Out of order: one from 100 to 400, four from 200 on.
    traffic.RegisterAircraftLeft(400);
    for (int aircraft = 0; aircraft < 4; ++aircraft) traffic.RegisterAircraftEntered(200);
    traffic.RegisterAircraftEntered(100);
    // An aircraft counts from the second it enters and no longer in the second it leaves: the one
    // that entered at 100 is there at 399 and gone at 400. The order of registration must not
    // matter, which is why the departure is registered first.
    EXPECT_EQ(traffic.AircraftCount(99), 0);
    EXPECT_EQ(traffic.AircraftCount(100), 1);
    EXPECT_EQ(traffic.AircraftCount(399), 5);
    EXPECT_EQ(traffic.AircraftCount(400), 4);
    // 0.5, 2, 4.5 and 12.5 seconds.
    for (const auto [aircraft, seconds] : {std::pair{1, 0}, {2, 2}, {3, 4}, {5, 12}})
        EXPECT_EQ(TaxiwayTrafficComputer::GetTaxiwayDelay(aircraft), seconds) << aircraft << " aircraft";
    // At 300 all five aircraft are on the taxiway, so the delay is the one for five.
    EXPECT_EQ(traffic.Delay(300), 12);
}

TEST_F(CatchUpTest, TheReplayTellsOfThoseItBoardedTogether) {
    PlanFlights(1);
    Skip(2 * kHour);
    const auto& aircraft = SimulationEngine::EngineAircraftList();
    // Inspection comes before boarding, so the listener added below hears of passengers that board
    // in the replay, not of any boarded live beforehand.
    PlayUntil([&] { return !aircraft.IsEmpty() && aircraft[0]->Status().Value() >= AircraftStatus::BeingInspected; });
    std::vector<int> told;
    const Subscription listener =
        Messenger::AddListener(MessengerEvents::PaxChangedStage, [&](PaxStage stage, int count) {
            if (stage == PaxStage::Boarded) told.push_back(count);
        });
    Skip(2 * kHour);
    // Once for the stretch, with all of them.
    EXPECT_THAT(told, testing::ElementsAre(testing::Gt(1)));
}

// The parameter is the number of game seconds skipped at each status that the flight reaches.
class CatchUpFromStatusTest : public CatchUpTest, public testing::WithParamInterface<int> {};

TEST_P(CatchUpFromStatusTest, AFlightLeftAtAnyStatusPaysOnceAndStrandsNothing) {
    // What counts passengers as they board hears of each once, live or replayed.
    int boarded = 0;
    const Subscription listener =
        Messenger::AddListener(MessengerEvents::PaxChangedStage, [&](PaxStage stage, int count) {
            if (stage == PaxStage::Boarded) boarded += count;
        });
    PlanFlights(1);
    Skip(2 * kHour);
    const auto& aircraft = SimulationEngine::EngineAircraftList();
    // The statuses are listed in the order a flight goes through them, and the waits rely on that
    // order by comparing with at least. A long skip may carry the aircraft past several of them,
    // and the waits for those then end at once.
    for (const AircraftStatus status :
         {AircraftStatus::FinalApproaching, AircraftStatus::LandingOnRunway, AircraftStatus::TaxiwayIn,
          AircraftStatus::Parking, AircraftStatus::Disembarking, AircraftStatus::BeingInspected,
          AircraftStatus::Waiting, AircraftStatus::Boarding, AircraftStatus::Pushback, AircraftStatus::TaxiwayOut,
          AircraftStatus::TakingOff, AircraftStatus::Climbing}) {
        // The list is empty both before the aircraft appears and after it has gone. The flight's
        // take-off end time tells the two apart: zero means keep waiting, any other value that the
        // remaining statuses are behind it.
        PlayUntil([&] {
            return aircraft.IsEmpty() ? SimulationEngine::FlightList()[0]->RealTakeOffEndTime != 0
                                      : aircraft[0]->Status().Value() >= status;
        });
        Skip(GetParam());
    }
    PlayUntil(IsCalm);
    ExpectEachPaidOnce(1);
    EXPECT_EQ(boarded, 30);
}
// Zero seconds still starts a replay, which has to take over a flight in progress and hand it back
// unchanged.
INSTANTIATE_TEST_SUITE_P(SecondsAway, CatchUpFromStatusTest, testing::Values(0, 170, 1100));

/// The airport left and entered again, or the game closed and started again, that many seconds after its one flight
/// reached that status.
struct Away {
    // The wait before leaving accepts this status or a later one.
    AircraftStatus Status;
    bool Restart;
    // Real seconds, as the wall clock is moved by them.
    int Seconds;
};
class CatchUpAfterReloadTest : public CatchUpTest, public testing::WithParamInterface<Away> {};

TEST_P(CatchUpAfterReloadTest, AFlightInProgressIsFlownAndItsContractCompleted) {
    const Away away = GetParam();
    PlanFlights(1);
    Skip(2 * kHour);
    const auto& aircraft = SimulationEngine::EngineAircraftList();
    PlayUntil([&] { return !aircraft.IsEmpty() && aircraft[0]->Status().Value() >= away.Status; });
    if (away.Restart) {
        Close(TimeSpan::FromSeconds(away.Seconds));
    } else {
        using Status = GameInitializationStatus;
        // The wall clock moves before the reload, so that entering the airport again finds the
        // time already gone.
        WallClock::Advance(TimeSpan::FromSeconds(away.Seconds));
        GameMaster::Instance()->Reload(GameMaster::Instance()->LoadedAirport().Value());
        // The ready flag still holds true from before the reload. It must first be seen to fall,
        // or the second loop would end at once and the checks would run on the airport that is
        // being left.
        for (int frame = 0; frame < 600 && Status::GameReady().Value(); ++frame) RunFrames();
        for (int frame = 0; frame < 4000 && !Status::GameReady().Value(); ++frame) RunFrames();
        ASSERT_TRUE(Status::GameReady().Value());
    }
    PlayUntil(IsCalm);
    // Read from the save and not from memory: the flight must be stored as ended and not
    // cancelled, and its contract as succeeded.
    for (const FlightRow& flight : Saved<FlightTable>().FetchFlightsFromSave({})) {
        EXPECT_NE(flight.RealEndTime, 0);
        EXPECT_FALSE(flight.IsCancelled);
    }
    const std::vector<PlayerContractRow> contracts = Saved<ContractTables>().RequestPlayerContractsFromSave(false);
    ASSERT_EQ(contracts.size(), 1U);
    EXPECT_EQ(contracts[0].State.Value(), contracts::ContractState::Succeeded);
    ExpectEachPaidOnce(1);
}
INSTANTIATE_TEST_SUITE_P(
    LeftAndEntered, CatchUpAfterReloadTest,
    testing::Values(Away{AircraftStatus::FinalApproaching, false, 0}, Away{AircraftStatus::Parking, false, 0},
                    Away{AircraftStatus::Boarding, false, 0}, Away{AircraftStatus::TaxiwayOut, false, 0},
                    Away{AircraftStatus::Climbing, false, 0}, Away{AircraftStatus::Climbing, true, 0},
                    Away{AircraftStatus::Parking, false, 170}, Away{AircraftStatus::LandingOnRunway, true, 0},
                    Away{AircraftStatus::Boarding, true, 170}));

TEST_F(CatchUpTest, AGameThatIsClosedAgainAndAgainPaysEachFlightOnce) {
    PlanFlights(2);
    // Each round is 100 seconds played and 420 away, 2,600 in all, so the two flights are
    // repeatedly handed from live play to a replay and back. Any charge taken on both sides of a
    // handover would make the counts too high.
    for (int launch = 0; launch < 5; ++launch) {
        RunFor(TimeSpan::FromSeconds(100), Time::kMaximumDeltaTime);
        Close(TimeSpan::FromSeconds(420));
    }
    PlayUntil(IsCalm);
    ExpectEachPaidOnce(2);
}

TEST_F(CatchUpTest, ADayEarnsTheSameLiveAsReplayedInSeveralStretches) {
    PlanFlights(6);
    Restart();
    // The save is copied between Restart and Boot, while no game is loaded. Both halves of the
    // test start from this file, which is why the balance in before serves for both.
    const auto save = UserSaveManager::GetSavePath(), copy = TempFolder() / "morning.db";
    std::filesystem::copy_file(save, copy);
    Boot();
    const std::int64_t before = Dollars();
    PlayUntil(IsCalm);
    ExpectEachPaidOnce(6);
    const std::int64_t evening = GameDate::Now(), live = Dollars() - before;
    const Figures liveFigures = Payments(true);

    Restart();
    std::filesystem::copy_file(copy, save, std::filesystem::copy_options::overwrite_existing);
    // The live day has moved the wall clock on. It is set back before the restored save is loaded,
    // or the start would count that whole day as time away and replay it before the limit below is
    // set.
    WallClock::Simulate(DateTime::Utc(2026, 3, 2, 9, 1));
    Boot();
    // One passenger a stretch is far below what six flights carry, so the replay is cut into
    // several. It is set after Boot, on the config of the engine now running.
    const_cast<SimulationEngineInfo&>(GameEngine::SimulationEngineConfig()).MaximumPaxPerSimulation = 1;
    Skip(evening - GameDate::Now());
    PlayUntil(IsCalm);
    ExpectEachPaidOnce(6);
    // Live play and replay need not agree to the dollar, so a tenth of the live earnings is
    // allowed either way. The flights paid for must still match exactly.
    EXPECT_NEAR(Dollars() - before, live, live / 10)
        << testing::PrintToString(liveFigures) << testing::PrintToString(Payments(true));
    RecordProperty("live", live);
    RecordProperty("replayed", Dollars() - before);
}

// The parameter is the translation key of the saving step at which the game is taken to be killed.
class CatchUpKilledTest : public CatchUpTest, public testing::WithParamInterface<const char*> {};

TEST_P(CatchUpKilledTest, AKillDuringTheReplaysSaveLeavesNoneOfIt) {
    PlanFlights(2);
    Minimise(TimeSpan::FromHours(1));
    // The state holds the text shown to the player, so the key has to be translated before the two
    // can be compared.
    const std::string killedAt = Translations::Translate(GetParam());
    PlayUntil([&] { return LightSimulation::SimulationState().Value() == killedAt; });
    // The file and its journal, as a kill would leave them.
    const auto folder = UserSaveManager::GetSavePath().parent_path(), copy = TempFolder() / "killed";
    const auto saveFiles = [](const std::filesystem::path& in) {
        std::vector<std::filesystem::path> files;
        for (const auto& file : std::filesystem::directory_iterator(in)) {
            // The journal's name begins with that of the save, so matching the start of the name
            // takes both. Either one alone would not be what a kill leaves.
            if (file.path().filename().string().starts_with(UserSaveManager::kFileName)) files.push_back(file);
        }
        return files;
    };
    std::filesystem::create_directory(copy);
    for (const auto& file : saveFiles(folder)) std::filesystem::copy_file(file, copy / file.filename());
    // The first replay is left to finish so that its balance can serve as the measure for the one
    // after the kill.
    FinishReplay();
    const std::int64_t whole = Dollars();

    Restart();
    // The finished game's files go first: a journal left from them could otherwise end up beside
    // the older save.
    for (const auto& file : saveFiles(folder)) std::filesystem::remove(file);
    for (const auto& file : saveFiles(copy)) std::filesystem::copy_file(file, folder / file.filename());
    Boot();
    // The saved date was not moved by the interrupted save either, so the start finds the same
    // absence and replays it again. Equal dollars show that nothing of the first attempt was kept
    // and added to.
    FinishReplay();
    ExpectEachPaidOnce(2);
    EXPECT_EQ(Dollars(), whole);
}
// With the balance written and not the accounts; with both and not the flights; with all but the totals.
INSTANTIATE_TEST_SUITE_P(WhileSaving, CatchUpKilledTest,
                         testing::Values("Loading/Simulation/SavingExperience", "Loading/Simulation/SavingFlights",
                                         "Loading/Simulation/SavingTotals"));

TEST_F(CatchUpTest, TheReplayAtStartUpCallsNoDayOrHourListener) {
    Restart();
    WallClock::Advance(TimeSpan::FromHours(30));
    // Started by hand and not with Boot, because the listeners must be in place as soon as the
    // engine exists and before the replay has run.
    Application::Start();
    for (int frame = 0; frame < 4000 && !GameEngine::Instance(); ++frame) RunFrames();
    int calls = 0, replays = 0;
    const Subscription days = GameEngine::TimeManager().DayChanged().Subscribe([&] { ++calls; });
    const Subscription hours = GameEngine::TimeManager().HourChanged().Subscribe([&] { ++calls; });
    const Subscription ends = LightSimulation::ObserveEnd().Subscribe([&] { ++replays; });
    // Being ready is not enough: a replay must also have ended, or zero calls would prove nothing.
    PlayUntil([&] { return GameInitializationStatus::GameReady().Value() && replays > 0; });
    // The clock stands, so that no hour goes by.
    GameEngine::UpdateGameSpeed(0);
    RunFrames(4);
    EXPECT_EQ(calls, 0);
}

TEST_F(CatchUpTest, AWriteThatDoesNotWaitForTheReplaysBatchIsAnError) {
    PlanFlights(1);
    Minimise(TimeSpan::FromHours(1));
    // A replay that runs but may not save yet is the period in which a direct write is refused
    // with an error. Once saving is authorized the same call would be in order.
    PlayUntil([] { return LightSimulation::SimulationIsRunning().Value() && !LightSimulation::SaveAuthorized(); });
    Saved<TotalsTable>().UpdateTotalPax(Player::Data().TotalPaxCount().Value());
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("Trying to update the save during the simulation"), std::string::npos);
    FinishReplay();
}

// The replay counts the flights it flew as it saves, once it may write: those counts reach the file with the rest.
TEST_F(CatchUpTest, TheFlightsTheReplayCountsAsItSavesReachTheFile) {
    PlanFlights(2);
    Minimise(TimeSpan::FromHours(6));
    FinishReplay();
    const std::optional<TotalsRow> totals = Saved<TotalsTable>().FetchTotalsFromSave();
    ASSERT_TRUE(totals);
    // Memory and file are compared separately: the first shows that the replay counted both
    // flights, the second that the count was written. For general aviation no fixed number is
    // expected, only that the two agree.
    EXPECT_EQ(Player::Data().FlightsCommercialCount(), 2);
    EXPECT_EQ(totals->FlightsCommercialCount, 2);
    EXPECT_EQ(totals->FlightsGeneralAviationCount, Player::Data().FlightsGeneralAviationCount());
}

// What waits for the homepage, such as the day's login gift, writes as it runs: a replay that has just started must
// hold it back until its end, whatever the queue saw before it.
TEST_F(CatchUpTest, TheHomepageQueueRestsWhileAReplayRuns) {
    PlanFlights(1);
    Minimise(TimeSpan::FromHours(1));
    PlayUntil([] { return LightSimulation::SimulationIsRunning().Value(); });
    std::vector<bool> runs;  // Whether a replay ran, at each run.
    // The entry notes whether a replay runs when its turn comes, then reports at once that it is
    // not running, so the queue is not held up by it.
    RelaynScheduler::Instance().Register({.IsRunningObservable =
                                              [&] {
                                                  runs.push_back(LightSimulation::SimulationIsRunning().Value());
                                                  return Observable<bool>::Return(false);
                                              },
                                          .Priority = 1'000'000,
                                          .State = RelaynStateFactory::ReadyWhenHomepageOnTop()});
    FinishReplay();
    // Gives the queue several turns after the replay. The single false expected means that the
    // entry ran once, and not before the end.
    RunFrames(3 * RelaynScheduler::FrameInterval);
    EXPECT_EQ(runs, std::vector<bool>{false});
}

TEST_F(CatchUpTest, TheSummaryCountsTheMoneyEarnedAndTheCostsPaid) {
    PlanFlights(2);
    PlayerLevelManager::Instance()->GrantExperience(1'000);  // Daily costs are paid from level 5.
    Minimise(TimeSpan::FromHours(30));
    // Stops at the last group of the save, when the result is complete and still there to be read.
    PlayUntil([] {
        return LightSimulation::SimulationState().Value() == Translations::Translate("Loading/Simulation/SavingTotals");
    });
    const SimulationResult& result = *LightSimulation::Result();
    std::int64_t earned = 0, paid = 0;
    // Costs are negative in the operations while Loss is positive: operations of 500, -120 and -30
    // give an Income of 500 and a Loss of 150.
    for (const FinancialOperation& operation : result.NewFinancialOperations)
        (operation.Value > 0 ? earned : paid) += operation.Value;
    EXPECT_GT(earned, 0);
    EXPECT_LT(paid, 0);
    EXPECT_EQ(result.Income, earned);
    EXPECT_EQ(result.Loss, -paid);
    FinishReplay();
}

TEST_F(CatchUpTest, TheReplaysAnalyticsCountOnlyTheDollarsEarnedAndSpent) {
    PlanFlights(2);
    PlayerLevelManager::Instance()->GrantExperience(1'000);  // Daily costs are paid from level 5.
    Minimise(TimeSpan::FromHours(30));
    // A cost in another currency, queued with the replay's dollars.
    PlayUntil([] { return LightSimulation::PendingResult() != nullptr; });
    FinancialOperation gems(FinancialOperationId::Repairs, CurrencyType::HardCurrency, 5,
                            FinancialOperationCategory::Default, false);
    ASSERT_TRUE(CurrencyManager::Pay(gems, {}, false));
    PlayUntil([] {
        return LightSimulation::SimulationState().Value() == Translations::Translate("Loading/Simulation/SavingWear");
    });
    std::int64_t earned = 0, spent = 0;
    for (const FinancialOperation& operation : LightSimulation::Result()->NewFinancialOperations) {
        // Adds up the dollars alone, as the analytics should. Were the five gems counted too, the
        // amount spent would differ and the search below would fail.
        if (operation.Currency->Id() == CurrencyManager::GetCurrency(CurrencyType::Dollar)->Info()->Id())
            (operation.Value > 0 ? earned : spent) += operation.Value;
    }
    ASSERT_GT(earned, 0);
    ASSERT_LT(spent, 0);
    FinishReplay();
    // A missing file reads as empty text, so the searches fail with a plain message. The amounts
    // are written as quoted strings, and the one spent without its sign.
    const std::string events = TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or("");
    EXPECT_THAT(events, testing::ContainsRegex(fmt::format(R"("sc_amount_earned","{}")", earned)));
    EXPECT_THAT(events, testing::ContainsRegex(fmt::format(R"("sc_amount_spent","{}")", -spent)));
}

// The texts of the replay's save, from its first group on, in the order shown.
std::vector<std::string> SaveTexts(const Function<void()>& replay) {
    std::vector<std::string> shown;
    bool saving = false;
    const Subscription texts = LightSimulation::SimulationState().Subscribe([&](const std::string& text) {
        // Once the first group has been seen the flag stays set, so the steps of the simulation
        // before it are left out and all later texts are kept. Empty texts, which clear the
        // display, are skipped.
        saving = saving || text == Translations::Translate("Loading/Simulation/SavingWear");
        if (saving && !text.empty()) shown.push_back(text);
    });
    replay();
    return shown;
}

TEST_F(CatchUpTest, TheSaveShowsOnlyTheGroupsThatHaveSomethingToSave) {
    const auto translated = [](std::vector<std::string> keys) {
        for (std::string& key : keys) key = Translations::Translate("Loading/Simulation/" + key);
        return keys;
    };
    // An hour of an empty airport: no money moves, no contract, airline or mission changes. A new game's fuel order
    // is an empty one, which is saved all the same.
    EXPECT_EQ(SaveTexts([] { Skip(kHour); }),
              translated({"SavingWear", "SavingShopEarnings", "SavingCurrencies", "SavingExperience", "SavingFlights",
                          "SavingPax", "SavingFlightPerformances", "SavingSatisfaction", "SavingObjectives",
                          "SavingFuelDepots", "SavingFuelOrder", "SavingCateringBuildings", "SavingChristmasFactories",
                          "SavingTotals"}));

    PlanFlights(2);
    // The order falls due in ten real days, far beyond the thirty game hours skipped, so it is
    // still open when the fuel order is saved.
    ASSERT_TRUE(PlayerOrderData::CreateFuelOrder(10, Times::GetCurrentIrlTimestamp() + 10 * kDay, 1));
    // Flights that pay, are late, complete their contract and move its airline and a mission.
    EXPECT_EQ(SaveTexts([] { Skip(30 * kHour); }),
              translated({"SavingWear", "SavingShopEarnings", "SavingCurrencies", "SavingExperience",
                          "SavingFinancialOperations", "SavingFlights", "SavingPax", "SavingDelays",
                          "SavingFlightPerformances", "SavingContracts", "SavingSatisfaction", "SavingObjectives",
                          "SavingAirlines", "SavingMissions", "SavingFuelDepots", "SavingFuelOrder",
                          "SavingCateringBuildings", "SavingChristmasFactories", "SavingTotals"}));
}

// Every step of a replay names itself, at any airport: a step's words name nothing that the airport may not have, as
// a kitchen at one without catering, and the passengers' count reads with none of them.
TEST_F(CatchUpTest, AnEmptyAirportsReplayShowsNoStepOfWhatItLacks) {
    std::vector<std::string> shown;
    const Subscription texts = LightSimulation::SimulationState().Subscribe([&](const std::string& text) {
        if (!text.empty()) shown.push_back(text);
    });
    Skip(kHour);
    // Makes sure that the catering step was shown at all, since the loop would otherwise pass by
    // finding nothing.
    ASSERT_THAT(shown, testing::Contains(Translations::Translate("Loading/Simulation/CateringRefill")));
    for (const std::string& text : shown) {
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("[Kk]itchen|[Mm]eal|[Cc]ook|[Cc]atering")));
        // Looks for a zero standing alone: it finds "0 passengers" but not "10 passengers", where
        // a digit comes before the zero.
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("(^|[^0-9])0 passengers")));
    }
}

// The loading screen tells a replay's steps one a frame. One that covers no time, as a start straight after the game
// was closed, has nothing to tell: it takes back what was under way without a frame for each step.
TEST_F(CatchUpTest, AReplayTellsItsStepsFrameByFrameUnlessItCoversNoTime) {
    PlanFlights(1);
    Skip(2 * kHour);
    const auto& aircraft = SimulationEngine::EngineAircraftList();
    PlayUntil([&] { return !aircraft.IsEmpty() && aircraft[0]->Is(AircraftStatus::Boarding); });
    // Counts the frames from the request until the replay is over, so a step that takes a frame of
    // its own shows in the number.
    const auto framesOf = [](std::int64_t seconds) {
        const std::int64_t first = Time::FrameCount();
        Skip(seconds);
        return Time::FrameCount() - first;
    };
    EXPECT_LE(framesOf(0), 3);
    // The replay of no time must hand back the same aircraft, still boarding, not one flown on or
    // lost.
    ASSERT_EQ(aircraft.Count(), 1);
    EXPECT_TRUE(aircraft[0]->Is(AircraftStatus::Boarding));
    EXPECT_GT(framesOf(60), 10);
    PlayUntil(IsCalm);
    ExpectEachPaidOnce(1);
}

TEST_F(CatchUpTest, AnObjectiveThatAveragesTheFlightsTakesTheAverageOfThoseReplayed) {
    PlannedAirport::AddServices();
    RunFrames(2);
    PlannedAirport::Plan(*SimulationEngine::Data().EngineRamps[0], 2, GameDate::Now() + 3 * kHour,
                         {{"check_in_speed", 0.5F}});
    // Asked for anew at each use, as a contract held from before a restart would belong to the
    // game that was closed. The id is copied for the same reason.
    const auto contract = [] { return PlayerContractManager::Instance().SignedContracts().begin()->second; };
    const std::string id = contract()->ContractId;
    Close(TimeSpan::FromHours(30));
    ExpectEachPaidOnce(2);
    const float average =
        Saved<FlightPerformanceQueries>().GetAverageForFlightPerformanceObjective(id, "check_in_speed");
    EXPECT_GT(average, 0);
    // The progress in memory must equal the average that the save gives for the flights. The
    // second check, after a restart with no time away, shows that this value was stored too.
    EXPECT_EQ(contract()->Objectives.at(0)->Progress().Value(), average);

    Restart();
    Boot();
    EXPECT_EQ(contract()->Objectives.at(0)->Progress().Value(), average) << "as saved";
}

TEST_F(CatchUpTest, AYearAwayReplaysTheLimitAndAClockSetBackAMinute) {
    PlanFlights(2);
    std::int64_t left = GameDate::Now();
    Close(TimeSpan::FromDays(365));
    // A year away is cut to two real hours, which at twelve game seconds a second is one game day.
    EXPECT_NEAR(GameDate::Now() - left, 2 * kHour * 12, 5);

    left = GameDate::Now();
    Close(TimeSpan::FromDays(-30));
    // A clock set back thirty days would give a negative absence. One real minute is replayed in
    // its place, 720 game seconds, so the game clock never runs backwards.
    EXPECT_NEAR(GameDate::Now() - left, 60 * 12, 5);
    TakeErrors();
    ExpectEachPaidOnce(2);
}

/// Another airport's row beside the current one's, half an hour after the current one was left: whether that other
/// airport was played last, a minute ago, and how far its clock stands from the current one's as left; then how far
/// the time away brings the current clock, in game seconds and in real seconds at the game's speed.
struct OtherAirport {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* Name;
    bool PlayedLast;
    std::int64_t ClockAhead;
    std::int64_t GameSeconds, RealSeconds;
};
class CatchUpAfterAnotherAirportTest : public CatchUpTest, public testing::WithParamInterface<OtherAirport> {};

TEST_P(CatchUpAfterAnotherAirportTest, TheClockGoesOnWithTheLastPlayedYetReplaysAtLeastTheTimeAlone) {
    const OtherAirport other = GetParam();
    DateTable& dates = Saved<DateTable>();
    // Writes the current dates first, so that left and the row made for the other airport start
    // from the same moment.
    dates.UpdateEngineDate();
    const std::int64_t left = dates.GameSavedDate();
    const int otherId = GameData::GetAirport("beauvais_airport")->DatabaseId();
    ASSERT_NE(otherId, Airport::Current()->DatabaseId());
    dates.InitDateTable(otherId, left);
    WallClock::Advance(TimeSpan::FromMinutes(30));
    Database& save = OpenedSave().GetDatabase();
    save.Write(
        Database::Update("date").Set("game_date", left + other.ClockAhead).Where(DatabaseUtils::InAirport(otherId)));
    // The timestamp is taken after the half hour has passed. One row is thus dated a minute ago
    // and the other half an hour ago, and that decides which airport counts as last played.
    save.Write(Database::Update("date")
                   .Set("irl_date", Times::GetCurrentIrlTimestamp() - 60)
                   .Where(other.PlayedLast ? DatabaseUtils::InAirport(otherId) : DatabaseUtils::InCurrentAirport()));
    GameEngine::CatchUpDateAndRunSimulation();
    FinishReplay();
    // In the first case the other clock gives 28,800 + 60 x 12 = 29,520 game seconds, more than
    // the 1,800 x 12 = 21,600 of the time alone. In the second it lies three hours behind, so the
    // 21,600 win. The tolerance is five real seconds.
    EXPECT_NEAR(GameDate::Now() - left, other.GameSeconds + other.RealSeconds * GameEngine::Speed(),
                5 * GameEngine::Speed());
}
INSTANTIATE_TEST_SUITE_P(
    LastPlayed, CatchUpAfterAnotherAirportTest,
    testing::Values(
        // Its clock carries on: the game went on with it, and further than the current airport alone would have.
        OtherAirport{"AheadOfTheTimeAlone", true, 8 * kHour, 8 * kHour, 60},
        // Its clock stood still, as the first airport's does while its lessons wait: the current airport was alone
        // for half an hour all the same.
        OtherAirport{"HeldBehind", true, -3 * kHour, 0, 30 * 60},
        // The current airport was played last, a minute ago, whatever the other's clock says.
        OtherAirport{"Current", false, 8 * kHour, 0, 60}),
    [](const testing::TestParamInfo<OtherAirport>& info) { return info.param.Name; });

TEST_F(CatchUpTest, LeavingAgainDuringAFastForwardLosesNoneOfTheTimeAway) {
    // Under the threshold at both returns: each is made up for by running the game faster.
    Minimise(TimeSpan::FromSeconds(60));
    // Both dates are those written on leaving. They are read before the second absence, as they
    // are the point from which all the time away is to be measured.
    const std::int64_t saved = Saved<DateTable>().GameSavedDate();
    const std::int64_t left = Saved<DateTable>().IrlSavedDate();
    RunFrames(2);
    ASSERT_TRUE(GameCatchUp::CatchUpIsRunning().Value());
    Minimise(TimeSpan::FromSeconds(20));
    // The second leaving must not save the clock in the middle of catching up, or the part not yet
    // made up for would be lost.
    EXPECT_EQ(Saved<DateTable>().GameSavedDate(), saved);
    const std::int64_t away = Times::GetCurrentIrlTimestamp() - left;
    PlayUntil([] { return !GameCatchUp::CatchUpIsRunning().Value(); });
    // Some 80 seconds away are owed at the normal speed, though they were run through faster. One
    // second is allowed for rounding.
    EXPECT_GE(GameDate::Now(), saved + (away - 1) * GameEngine::DefaultSpeed());
}

TEST_F(CatchUpTest, EachDayIsPaidOnceWhereverTheReplaysEnd) {
    // Raises the player level by level until daily costs apply, since no RunwayCosts would be
    // found otherwise.
    while (!PlayerLevelManager::Instance()->ShouldApplyDailyCost())
        PlayerLevelManager::Instance()->SetExperience(PlayerLevelManager::Instance()->GetNextLevelRequiredExperience(),
                                                      false);
    // Ends 30 game seconds before midnight, with the costs of that day already paid. The hour
    // after crosses midnight and must not pay them again; two more days bring the count to three
    // times that of one day.
    Skip(kDay - 30 - GameDate::Now() % kDay);
    const std::int64_t perDay = Payments()["RunwayCosts"];
    EXPECT_GT(perDay, 0);
    Skip(kHour);
    EXPECT_EQ(Payments()["RunwayCosts"], perDay);
    Skip(2 * kDay);
    EXPECT_EQ(Payments()["RunwayCosts"], 3 * perDay);
}

TEST_F(CatchUpTest, LightAircraftEarnForTheWholeAbsenceEvenWhenOneIsInTheAirAtLeaving) {
    GameEngine::BuildableManager().SpawnBuildable("ramp_general_aviation", {180, -5, -108}, {})->Activate();
    RunFrames(2);
    const auto& ramp = *SimulationEngine::Data().EngineGeneralAviationRamps[0];
    // Waits for a light aircraft on its approach, so that the skip begins with one in the air. It
    // must not keep the estimate from covering the rest of the absence.
    PlayUntil([&] { return ramp.Flights().Count() > 0 && ramp.Flights()[0]->RealFinalApproachStartTime != 0; });
    const std::int64_t left = GameDate::Now();
    Skip(2 * kDay);
    std::int64_t earned = 0;
    for (const auto& row : Saved<FinancialOperationTable>().SelectFinancialOperationsRow(0)) {
        if (row.OperationId != "GeneralAviation") continue;
        // No earnings may be dated before the moment of leaving.
        EXPECT_GE(row.Date, left);
        earned += row.Value;
    }
    // What a day of light traffic earns on one ramp, for the two days less the stretch that is flown.
    const int perFlight = GeneralAviationEstimate::GeneralAviationFlightTotalEarnings();
    const double perDay = GeneralAviationEstimate::CalculateGeneralAviationDailyEarnings(1, perFlight);
    // The end of the absence is flown and not estimated, so its length is taken off the two days.
    // The daily earnings are a double, so dividing by the seconds of a day keeps the fraction.
    const double estimated =
        perDay / kDay *
        static_cast<double>(2 * kDay - GameEngine::SimulationEngineConfig().LightGASimulationEndTimeDelta);
    EXPECT_GT(perDay, 0);
    EXPECT_NEAR(static_cast<double>(earned), estimated, perDay / 10);
}

TEST_F(CatchUpTest, AStretchLogsTheAircraftItBeganWithAndThoseThatLanded) {
    GameEngine::BuildableManager().SpawnBuildable("ramp_general_aviation", {180, -5, -108}, {})->Activate();
    RunFrames(2);
    const auto& ramp = *SimulationEngine::Data().EngineGeneralAviationRamps[0];
    PlayUntil([&] { return ramp.Flights().Count() > 0 && ramp.Flights()[0]->RealFinalApproachStartTime != 0; });
    std::vector<std::string> lines;
    // Plain messages are let through for the skip and the filter is set back to errors afterwards.
    // The inner block ends the listener first, so it holds just the lines of the skip.
    Log::SetFilter(LogType::Log);
    {
        const LogListener listener([&](const LogEntry& entry) { lines.push_back(entry.message); });
        Skip(2 * kDay);
    }
    Log::SetFilter(LogType::Error);
    // The light aircraft in the air at leaving, not the one that the estimate sends at the end of the stretch.
    EXPECT_THAT(lines, testing::Contains(testing::AllOf(testing::StartsWith("<color=#CC2222>Simulation ended\n"),
                                                        testing::HasSubstr("\nPAX aircraft simulated: 0\n"
                                                                           "GA aircraft simulated: 1\n"))));
    EXPECT_THAT(lines, testing::Contains(testing::AllOf(
                           testing::StartsWith("[Simulation]: /!\\ SIMULATION RESULTS /!\\\n"),
                           testing::HasSubstr("\nCommercialFlightsLandingCount: 0\nGAFlightFlightsLandingCount: "))));
}

TEST_F(CatchUpTest, LightTrafficWithNoModelToDrawStopsItsStepAndSaysWhy) {
    GameEngine::BuildableManager().SpawnBuildable("ramp_general_aviation", {180, -5, -108}, {})->Activate();
    RunFrames(2);
    FromJson(R"({"_generalAviationAircraftModels": []})", *AircraftConfigData::GetGeneralAviationInfo());
    // Confirms that the list was really emptied, as the skip would otherwise pass without the
    // error looked for.
    ASSERT_TRUE(AircraftConfigData::GetGeneralAviationInfo()->GeneralAviationAircraftModels().empty());
    // The replay still has to reach its end: the wait inside Skip fails if the missing models
    // leave it stuck.
    Skip(2 * kDay);
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& error) {
        return error.find("Cannot select a random item from an empty list") != std::string::npos;
    })) << testing::PrintToString(errors);
}

TEST_F(CatchUpTest, AnOrderIsDeliveredOnceEvenInALaterStretch) {
    PlanFlights(4);
    // The return type is spelled out because a lambda would otherwise return a copy of the stock.
    // It looks the building up at each call, so it also serves after the reboot.
    const auto garbage = []() -> Stock& {
        return SimulationEngine::Data().EngineCabinCleaningBuildings[0]->CurrentStock();
    };
    // Due in 1,800 real seconds, about six game hours, so it falls well inside the fourteen hours
    // skipped. With one passenger a stretch the replay is cut up, and a later stretch must not
    // deliver the order again.
    ASSERT_TRUE(PlayerOrderData::CreateGarbageCleanOrder(10, Times::GetCurrentIrlTimestamp() + 1800, 1));
    const_cast<SimulationEngineInfo&>(GameEngine::SimulationEngineConfig()).MaximumPaxPerSimulation = 1;
    Skip(14 * kHour);
    EXPECT_TRUE(PlayerOrderData::GarbageCleanIsNullEmpty());
    const float left = garbage().Value();
    Reboot();
    EXPECT_TRUE(PlayerOrderData::GarbageCleanIsNullEmpty());
    // The stock after the reboot must be the one left by the replay; a second delivery at loading
    // would change it.
    EXPECT_NEAR(garbage().Value(), left, 1);
}

TEST_F(CatchUpTest, SkipsTakenTogetherAllRunAndComeBackAfterTheirPeriod) {
    using enum SkipTimeType;
    const auto listed = [] {
        std::vector<std::pair<SkipTimeType, int>> options;
        for (const SkipTimeModel& option : SkipTimesAdapter::GetOptions())
            options.emplace_back(option.Type, option.Remaining);
        return options;
    };
    using Listed = decltype(listed());
    SkipTimeManager& skips = *SkipTimeManager::Instance();
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 13);
    skips.AddSkipTimeShop("long", 2, 8 * kHour, 0);
    EXPECT_EQ(listed(), (Listed{{Free, 2}, {Shop, 2}}));

    const std::int64_t start = GameDate::Now();
    for (const SkipTimeType type : {Free, Free, Paid, Shop}) skips.RequestSkipTime(type, "long");
    // The two free skips are used up and give way to two for ads, one of the shop's two is spent
    // and two paid ones remain.
    EXPECT_EQ(listed(), (Listed{{Ad, 2}, {Shop, 1}, {Paid, 2}}));
    // Two of these three paid requests go through, and the third finds none left. The request for
    // an ad skips nothing by itself; the two calls to ProceedSkipTime do.
    for (const SkipTimeType type : {Paid, Paid, Paid, Ad}) skips.RequestSkipTime(type);
    for (int ad = 0; ad < 2; ++ad) skips.ProceedSkipTime(Ad);
    RunFrames(600);
    // Two free, three paid and two ad skips of two hours each, and one of eight from the shop,
    // make 22 hours. The paid ones cost 2, 4 and 6, leaving one of the 13.
    EXPECT_EQ((GameDate::Now() - start) / kHour, 7 * 2 + 8);
    EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::HardCurrency)->Value(), 13 - 2 - 4 - 6);

    Close(TimeSpan::FromHours(11));
    // Eleven real hours are not enough: the free skip is listed last with none remaining. One more
    // hour brings both back and puts it first again.
    EXPECT_EQ(listed(), (Listed{{Shop, 1}, {Free, 0}}));
    Minimise(TimeSpan::FromHours(1));
    FinishReplay();
    EXPECT_EQ(listed(), (Listed{{Free, 2}, {Shop, 1}}));
}

// An item bought in the shop is written back as it was read, with only its count changed.
TEST(SkipTimeShopItem, ItsRowKeepsItsIdDurationAndOrderAndTakesItsCount) {
    // Starts at 2, gains 3 and loses 1, so the row must say 4 with the other fields untouched.
    SkipTimeShop item(SkipTimeShopRow{.Id = "skip_8h", .Duration = 8 * 3600, .Remaining = 2, .Order = 5});
    item.AddRemaining(3);
    item.RemoveRemaining(1);
    const SkipTimeShopRow row = item.Save();
    EXPECT_EQ(row.Id, "skip_8h");
    EXPECT_EQ(row.Duration, 8 * 3600);
    EXPECT_EQ(row.Remaining, 4);
    EXPECT_EQ(row.Order, 5);
}

}  // namespace
}  // namespace paxhaven
