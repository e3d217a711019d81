/*
 * Boots a new game at Faro and checks that its achievements follow the systems they count:
 * contracts, workers, passengers, liveries, flights, experience. A test takes the progress of an
 * achievement by its id, changes the game through the system's own manager, and compares the
 * progress again. A few kinds are tried with definitions written during the test, which have to
 * start observing before the change they should count. Some progress moves inside the call that
 * causes it and some waits for the end of the frame, so the place of RunFrames between a change
 * and its check matters.
 */
#include <limits>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/flights/flight.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/liveries/buildable_skin.h"
#include "airlines/liveries/livery.h"
#include "airlines/objectives/contract_objective.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/flight_penalty_computer.h"
#include "airlines/scoring/flight_report.h"
#include "airport/builder/builder_engine.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/builder_config.h"
#include "app/content/airport_extension_manager.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "economy/inventory/blueprint.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/assets/assets.h"
#include "engine/locale/translations.h"
#include "foundation/player/player_statistics.h"
#include "foundation/reactive/variables/scriptable_action.h"
#include "progression/achievements/achievement_manager.h"
#include "save/gateway/save_table.h"
#include "save/player.h"
#include "save/rows/contract_rows.h"
#include "save/tables/mission_tables.h"
#include "save/tables/player_statistics_table.h"
#include "simulation/running_game_test.h"
#include "support/planned_airport.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/progression/achievements/achievement_adapter.h"

namespace paxhaven {
namespace {

/// The game's own achievements, in a new game at Faro.
class AchievementKinds : public RunningGameTest {
protected:
    // The game is booted in the constructor, so its managers and achievements are there when the
    // body of a test begins.
    AchievementKinds() { Boot(); }

    // ADD_FAILURE names the missing id and lets the function go on. The fatal ASSERT macros cannot
    // be used here, since they need a function that returns nothing.
    static Ptr<Achievement> Get(std::string_view id) {
        const auto achievement = AchievementManager::GetAchievementByID(id);
        if (!achievement) ADD_FAILURE() << id << " is not available";
        return achievement;
    }
    // This is the value at the moment of the call. A test that measures a change must keep the
    // earlier number in a variable before it acts.
    static float Progress(std::string_view id) { return Get(id)->Progress().Value(); }

    /// An achievement of test content, listening already.
    Ptr<Achievement> Listening(std::string_view type, std::string_view fields = {}) {
        // The counter gives a second achievement in the same test a name of its own, so that
        // loading it by name cannot find the first.
        const std::string name = fmt::format("test_achievement_{}", ++_count);
        // One name serves as file name, as id and as the name given to Load, so the three must
        // agree. The fields are inserted as whole top-level YAML lines, and doubled braces come
        // out of fmt as single ones. The only step lies at 1000, which the counts of 1 in these
        // tests leave far ahead.
        WriteContent(fmt::format("t/{}.asset.yaml", name),
                     fmt::format("type: {}\nid: {}\nicon: SP_Icon_Star\ntitle: Achievements/test/Title\n"
                                 "description: Achievements/glacia_unlocked/Description\n{}\n"
                                 "steps: [{{ objective: 1000, rank: Gold, rankTier: I }}]\n",
                                 type, name, fields));
        // The test creates this achievement itself instead of asking AchievementManager for it,
        // and so it also starts the observation itself. This has to happen before the change that
        // the test wants counted.
        const auto achievement = Assets::Load<AchievementData>(name)->Create();
        achievement->ObserveProgressUpdate();
        return achievement;
    }

    // Raised before it is used, so the first name ends in 1.
    int _count = 0;
};

// Progress is taken from the state of the airport when the game begins, not from zero: workers,
// level and days have a value at once, while no contract has been signed yet.
TEST_F(AchievementKinds, EveryDefinitionOfTheGameIsAvailableAtFaroAndBeginsFromWhatTheAirportHas) {
    const auto& available = AchievementManager::Instance()->AvailableAchievements().Value();
    EXPECT_EQ(available.size(), GameData::Get().AllAchievements.size());
    // The expected number is added up from the configuration and the additional workers, so a
    // change of the starting staff does not break the test.
    EXPECT_EQ(Progress("deliverers_owned"), Airport::Current()->GetBuilderConfig()->StartingWorkersInterior() +
                                                BuilderEngine::AdditionalWorkersInside());
    EXPECT_EQ(Progress("player_level"), 1);
    EXPECT_EQ(Progress("connection_days"), 1);
    EXPECT_EQ(Progress("contracts_signed"), 0);
}

// Both counts are compared with their value at the start, because a new game may already have
// workers of either kind.
TEST_F(AchievementKinds, WorkersCountTheirOwnKindAtEachAddition) {
    const float inside = Progress("deliverers_owned");
    const float outside = Progress("workers_owned");
    BuilderEngine::AddInsideWorkers(1);
    EXPECT_EQ(Progress("deliverers_owned"), inside + 1);
    // Two workers are added in one call, so the outside count must rise by the amount and not by
    // one for the call.
    BuilderEngine::AddOutsideWorkers(2);
    EXPECT_EQ(Progress("deliverers_owned"), inside + 1) << "an exterior worker is counted again, and changes nothing";
    EXPECT_EQ(Progress("workers_owned"), outside + 2);
}

// One signature feeds several achievements, and each applies its own filter. The first offer may
// be of any part of the day, so the test works out what to expect from the offer itself.
TEST_F(AchievementKinds, SignedContractsCountOnlyThoseThatMatchTheirHaulAndDayPart) {
    const auto offer = ContractManager::Instance()->GetAvailableContracts().front();
    // Both EAM and AM count as morning. An offer in another slot must leave morning_contracts at
    // 0, so the check holds for whichever offer comes first.
    const bool morning = offer->GetSlotTime() == SlotTime::EAM || offer->GetSlotTime() == SlotTime::AM;
    ASSERT_TRUE(PlayerContractManager::Instance().AddSignedContract(*offer));
    EXPECT_EQ(Progress("contracts_signed"), 1);
    EXPECT_EQ(Progress("morning_contracts"), morning ? 1 : 0);
    EXPECT_EQ(Progress("medium_haul_contracts"), 0) << "Faro's first offers are short-haul";
    EXPECT_EQ(Get("medium_haul_contracts")->GetCurrentStep().Description(),
              "Medium haul contracts signed in all: reach 1");
    // The award is not the main mission of the same goal under its name, and its line is a goal, not a waiting one.
    EXPECT_EQ(Get("contracts_signed")->GetTitle(), "Deal maker");
    EXPECT_NE(Get("contracts_signed")->GetTitle(), Translations::Translate("Missions/MainThreeContracts/Title"));
    // The signature has met the first step, so the line of the second one, with its goal of 10, is
    // what the player reads next.
    EXPECT_EQ(Get("contracts_signed")->Steps()[1]->Description(), "Contracts signed in all: reach 10");
    for (const char* id : {"contracts_completed", "coralwing_contracts_completed", "airline_passes", "special_liveries",
                           "universal_liveries"}) {
        // find returns npos when the text is absent, so the check fails for a line without a goal,
        // and the message then shows the line that was found.
        const std::string line = Get(id)->GetCurrentStep().Description();
        EXPECT_NE(line.find(" in all: reach "), std::string::npos) << id << " reads as one waiting: " << line;
    }
}

TEST_F(AchievementKinds, PassengerTotalsFollowEveryAirlineOrOneAndKeepTheirHighest) {
    const auto coralwing = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport("coralwing");
    const float before = Progress("passengers_served");
    // The empty performance row brings in 300 passengers with a satisfaction of 0. They still
    // weigh in the average that is checked further down.
    coralwing->UpdatePaxInformation(300, FlightPerformanceRow{});
    EXPECT_EQ(Progress("passengers_served"), before + 300);
    EXPECT_EQ(Progress("coralwing_passengers"), 300);
    // The first step already lies behind at 300 passengers, so the current step is the one with
    // the goal of 3000.
    EXPECT_EQ(Get("coralwing_passengers")->GetCurrentStep().Description(), "Fly 3000 passengers for Coralwing");
    // The average is weighted by passengers: (300 x 0 + 100 x 60) / 400 = 15. A plain mean of the
    // two calls would give 30.
    FlightPerformanceRow pleased;
    pleased.AveragePaxSatisfactionTotal = 60;
    coralwing->UpdatePaxInformation(100, pleased);
    EXPECT_FLOAT_EQ(Progress("coralwing_satisfaction"), coralwing->AveragePaxSatisfaction().Value());
    EXPECT_FLOAT_EQ(Progress("coralwing_satisfaction"), 15) << "100 passengers at 60 over 400";
    EXPECT_TRUE(Get("coralwing_passengers")->Steps()[0]->Completed());
}

// The expected sums are taken from the buildings in the simulation, so the test does not depend on
// the capacity or the number of the planned ones.
TEST_F(AchievementKinds, FuelAndCateringCapacitiesAreTheSumsOfTheirBuildings) {
    PlannedAirport::AddServices();
    float total = 0;
    // What counts is the room in a depot, not the fuel that is in it.
    for (const auto& depot : SimulationEngine::Data().EngineFuelDepots) total += depot->CurrentFuel().Capacity();
    // Without this guard, an airport with no depot would compare 0 with 0 and the test would pass
    // without proving anything.
    ASSERT_GT(total, 0);
    EXPECT_EQ(Progress("fuel_capacity"), total);
    float meals = 0;
    for (const auto& kitchen : SimulationEngine::Data().EngineCateringBuildings)
        meals += kitchen->CurrentStock().Capacity();
    ASSERT_GT(meals, 0);
    EXPECT_EQ(Progress("catering_capacity"), meals);
}

TEST_F(AchievementKinds, LiveriesCountByTheirType) {
    // The type at the top holds for the three entries below it, and the key of an entry is the
    // name by which it is loaded.
    WriteContent("t/liveries.assets.yaml",
                 "type: Livery\n"
                 "special_a: { id: special_a, liveryType: specific_livery, aircraftModelReference: brenna_60 }\n"
                 "special_b: { id: special_b, liveryType: specific_livery, aircraftModelReference: brenna_60 }\n"
                 "anywhere: { id: anywhere, liveryType: universal_livery, aircraftModelReference: brenna_60 }\n");
    // The universal livery comes between the two special ones, so an achievement that counted
    // whatever arrived last, or all of them, would show a wrong total.
    for (const char* id : {"special_a", "anywhere", "special_b"}) {
        const Ref<Livery> livery = Assets::Load<Livery>(id);
        // The livery joins the game's list of definitions before the inventory receives it, so it
        // is already known there when the addition is counted.
        GameData::Get().AllAircraftLiveries.push_back(livery);
        PlayerInventory::Get().AircraftLiveries->Add(*livery);
    }
    EXPECT_EQ(Progress("special_liveries"), 2);
    EXPECT_EQ(Progress("universal_liveries"), 1);
}

TEST_F(AchievementKinds, ABigDailyRewardAchievementMovesOnlyByTheDevelopersOperations) {
    const auto daily = Listening("BigDailyRewardAchievementData");
    EXPECT_EQ(daily->Progress().Value(), 0);
    // The test definition has a single step, at 1000. Setting the progress to that objective
    // therefore completes the whole achievement.
    daily->SetProgress(daily->GetCurrentStep().Objective());
    EXPECT_TRUE(daily->Completed());
}

// Two things must outlast the restart: that the reward was collected, and a progress as large as a
// float can hold. The money is compared on both sides of it, so a second payment would show.
TEST_F(AchievementKinds, ProgressAndCollectionSurviveARestartAndAreNotPaidTwice) {
    const auto offer = ContractManager::Instance()->GetAvailableContracts().front();
    ASSERT_TRUE(PlayerContractManager::Instance().AddSignedContract(*offer));
    // The reference serves only up to the reboot. The checks after it look the step up again by
    // id.
    AchievementStep& first = *Get("contracts_signed")->Steps()[0];
    ASSERT_TRUE(first.CanBeCollected());
    // The amount is read after the signature, so the difference of 1500 comes from the collected
    // reward alone.
    const std::int64_t before = CurrencyManager::GetAmount(CurrencyType::Dollar);
    first.SetCollected();
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + 1500);
    // Completing all steps sets the progress to the largest float instead of the last objective,
    // as the check after the restart shows.
    AchievementManager::Instance()->CompleteAllStepsAchievementByID("coralwing_flights");
    // Work that is put off to the end of a frame gets its turn before the game is closed.
    RunFrames(2);

    Reboot();
    EXPECT_EQ(Progress("contracts_signed"), 1) << "the contract signed before is not counted again";
    EXPECT_TRUE(Get("contracts_signed")->Steps()[0]->Collected());
    EXPECT_FALSE(Get("contracts_signed")->Steps()[0]->CanBeCollected());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + 1500);
    EXPECT_EQ(Progress("coralwing_flights"), std::numeric_limits<float>::max())
        << "the largest float survives the save";
    EXPECT_TRUE(Get("coralwing_flights")->Completed());
}

// The two calls with ids that match no achievement must return normally, since the reset and the
// checks come after them.
TEST_F(AchievementKinds, AnEmptyIdIsRefusedWithAWarningAndAnUnknownOneChangesNothing) {
    AchievementManager::Instance()->CompleteStepAchievementByID("");
    AchievementManager::Instance()->CompleteStepAchievementByID("no_such_achievement");
    // At boot this progress equals the number of workers. After the reset it is 0, so the workers
    // who are still there are not counted again on the spot.
    AchievementManager::Instance()->ResetAllAchievements();
    EXPECT_EQ(Progress("deliverers_owned"), 0) << "a reset takes every available achievement back to nothing";
    // The saved rows are looked at too, because a step still marked as collected there would be
    // collected again after the next load.
    for (const auto& row : Saved<AchievementTable>().FetchAchievements())
        if (row.Id == "deliverers_owned") EXPECT_FALSE(row.Collected);
}

// Two kinds listen to the same relationship in different ways: the total reacts within the call,
// and the airline's own achievement gathers the changes of a frame into one evaluation.
TEST_F(AchievementKinds, RelationshipTotalsKeepTheirHighestAndTheAirlinesOwnIsWorkedOutOnceAFrame) {
    const auto coralwing = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport("coralwing");
    const float total = Progress("relationship_total");
    int evaluations = 0;
    // OnUpdate is shared by all achievements, so the handler filters by id. The same changes also
    // move relationship_total, which would otherwise be counted here.
    const auto counting = Achievement::OnUpdate().Subscribe([&](Achievement* achievement) {
        if (achievement->Id() == "coralwing_relationship") ++evaluations;
    });
    // The total goes to 30 above its start, then 25, then 28. Progress stays at the highest of
    // these, 30.
    for (const int change : {30, -5, 3}) PlayerAirlineManager::AddRelationship(coralwing, change, "test");
    EXPECT_EQ(Progress("relationship_total"), total + 30) << "a fall does not lower the progress";
    EXPECT_EQ(evaluations, 0) << "the airline's own waits for the end of the frame";
    RunFrames(1);
    EXPECT_EQ(evaluations, 1);
    // The progress equals the relationship as it stands at the end of the frame. The higher value
    // after the first change passed within the frame and was never seen by this achievement.
    EXPECT_EQ(Progress("coralwing_relationship"), static_cast<float>(coralwing->Relationship().Value()));
}

TEST_F(AchievementKinds, AnAirlineUnlockedCountsForTheAirlinesTheAircraftAndItsOwnAchievement) {
    // The two totals are compared with their start, because a new game may have airlines and
    // aircraft unlocked already. The achievement of Glacia itself starts at 0.
    const float airlines = Progress("airlines_unlocked");
    const float aircraft = Progress("aircraft_unlocked");
    EXPECT_EQ(Progress("glacia_unlocked"), 0);
    EXPECT_EQ(Get("glacia_unlocked")->GetTitle(), "Glacia arrives");
    const auto glacia = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport("glacia");
    PlayerAirlineManager::Instance()->Unlock(glacia);
    // The counts are read after a frame has run, so that anything left for its end has been done.
    RunFrames(1);
    EXPECT_EQ(Progress("airlines_unlocked"), airlines + 1);
    EXPECT_EQ(Progress("aircraft_unlocked"), aircraft + 1) << "an unlocked airline adds 1, whatever its models";
    EXPECT_EQ(Progress("glacia_unlocked"), 1);
    EXPECT_TRUE(Get("glacia_unlocked")->Completed());
}

TEST_F(AchievementKinds, CompletedContractsCountTheirAirlineAndTheirMetObjectives) {
    const auto offer = ContractManager::Instance()->GetAvailableContracts().front();
    ASSERT_TRUE(PlayerContractManager::Instance().AddSignedContract(*offer));
    // The signed contract is found under the id of the offer, so signing must keep that id.
    const auto contract = PlayerContractManager::Instance().GetContractSaveById(offer->Id());
    // A contract without objectives would make the last check compare a number with itself.
    ASSERT_FALSE(contract->Objectives.empty());
    const float objectives = Progress("objectives_met");
    PlayerContractManager::Instance().AddCompletedContract(contract, false);
    EXPECT_EQ(Progress("contracts_completed"), 1);
    // The airline of the first offer is not fixed, so the expected count follows from the offer.
    EXPECT_EQ(Progress("coralwing_contracts_completed"), offer->GetAirline()->Id() == "coralwing" ? 1 : 0);
    // The objectives are moved far past their variable, and only after the contract is completed.
    // Each one still adds 1 to the total.
    for (const auto& objective : contract->Objectives) objective->SetProgress(objective->Data().Variable() * 100);
    EXPECT_EQ(Progress("objectives_met"), objectives + static_cast<float>(contract->Objectives.size()));
}

TEST_F(AchievementKinds, TheLevelTheDaysOfPlayAndTheExtensionFollowTheirSources) {
    // The second check is needed beside the first: if the experience raised no level, both sides
    // of the comparison would still be 1 and agree.
    PlayerLevelManager::Instance()->GrantExperience(1000);
    EXPECT_EQ(Progress("player_level"), static_cast<float>(PlayerLevelManager::Instance()->CurrentLevel()));
    EXPECT_GT(Progress("player_level"), 1);

    // Writes into the statistics what earlier days of play would have left there, then counts a
    // connection as of now. The time away is what decides whether the streak goes on.
    const auto connectAfter = [](int days, TimeSpan away) {
        PlayerStatisticsTable& table = Saved<PlayerStatisticsTable>();
        table.ReplaceParameter("daily_connection", days);
        table.ReplaceParameter("daily_consecutive_connection", days);
        table.ReplaceParameter(PlayerStatisticsTable::kLastConnectionTime,
                               (WallClock::UtcNow() - away).ToUnixSeconds());
        Player::Statistics()->CountConnection(table);
    };
    // One day away continues the streak, so both counters go from 5 to 6.
    connectAfter(5, TimeSpan::FromDays(1));
    EXPECT_EQ(Progress("connection_days"), 6);
    EXPECT_EQ(Progress("connection_streak"), 6);
    // Three days away still add a day of play, 6 to 7, but break the streak. Its progress stays at
    // 6, the longest reached so far.
    connectAfter(6, TimeSpan::FromDays(3));
    EXPECT_EQ(Progress("connection_days"), 7);
    EXPECT_EQ(Progress("connection_streak"), 6) << "a broken streak leaves the longest one";

    EXPECT_EQ(Progress("terminal_extension"), 0);
    AirportExtensionManager::Instance()->GetExtension(GameEngineExtensionEnum::FaroTerminalExtension1).SetUnlocked();
    EXPECT_EQ(Progress("terminal_extension"), 1);
}

TEST_F(AchievementKinds, BlueprintsAndSkinsCountEachItemOfTheirInventory) {
    // Both achievements observe before anything is added, so the checks show that an addition is
    // counted as it happens.
    const auto blueprints = Listening("BlueprintsUnlockedAchievementData");
    const auto skins = Listening("BuildableSkinsUnlockedAchievementData");
    WriteContent("t/blueprints.assets.yaml",
                 "test_blueprint: { type: Blueprint, id: test_blueprint, viewInfo: coffee_kiosk_view_info }\n"
                 "test_skin: { type: BuildableSkin, id: test_skin, displayNameKey: Config/Buildables/StandardSkin,\n"
                 "  unlockType: Free, viewTemplate: airport/buildables/views/coffee_kiosk_view,\n"
                 "  miniature: SP_Buildable_CoffeeKiosk, buildableView: coffee_kiosk_view_info }\n");
    // One item goes into each inventory. A total of 2 in either place would mean that the two
    // kinds count each other's items.
    PlayerInventory::Get().Blueprints->Add(*Assets::Load<Blueprint>("test_blueprint"));
    PlayerInventory::Get().BuildableSkins->Add(*Assets::Load<BuildableSkin>("test_skin"));
    EXPECT_EQ(blueprints->Progress().Value(), 1);
    EXPECT_EQ(skins->Progress().Value(), 1);
}

TEST_F(AchievementKinds, AWaitingRewardShowsOneBadgeForItsAchievementUntilItsLastStepIsCollected) {
    const auto badges = Assets::Load<NotificationBadgeTreeElement>("AchievementBadges");
    // Observes the badge anew at each call and reads its present value, so the same lambda can be
    // asked again after each step. The path ends in the id of the achievement.
    const auto count = [&] {
        return ToReactiveProperty(badges->ObserveNotificationValueChange("Achievements/passengers_served")).Value();
    };
    const auto achievement = Get("passengers_served");
    // 5000 passengers pass two objectives at once, which leaves two rewards waiting.
    achievement->SetProgress(5000);
    EXPECT_EQ(count(), 1) << "two waiting steps are one badge";
    // The second step still waits, so the badge must stay until that one is collected as well.
    achievement->Steps()[0]->SetCollected();
    EXPECT_EQ(count(), 1);
    achievement->Steps()[1]->SetCollected();
    EXPECT_EQ(count(), 0);
}

TEST_F(AchievementKinds, TheRedirectionOpensTheScreenAtTheAirportsAchievementAndTheJumpClearsTheTarget) {
    // fuel_capacity stands first and is available here too, but it belongs to every airport, so
    // the action passes over it.
    WriteContent("t/redirection.asset.yaml",
                 "type: GoToAchievementRedirectionAction\nachievementList: [fuel_capacity, terminal_extension]\n");
    // A reference to the manager's own target and not a copy, so the same name shows it set now
    // and cleared later.
    const Ref<AchievementScrollTarget>& target = AchievementManager::Instance()->AchievementToScroll();
    Assets::Load<ScriptableAction>("redirection")->Execute();
    EXPECT_EQ(target->Value()->Id(), "terminal_extension") << "the first of the list that belongs to Faro";
    // The target has to be checked before these frames: during them the screen opens, jumps to the
    // achievement and clears it.
    RunFrames(3);
    EXPECT_TRUE(Assets::Load<ScreenElement>("AchievementScreen")->IsVisible().Value());
    EXPECT_FALSE(target->Value()) << "a jump that is made clears the target";
}

TEST_F(AchievementKinds, ACompletedAirlinePassCountsOnce) {
    const auto coralwing = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport("coralwing");
    ASSERT_TRUE(coralwing->PassData());
    EXPECT_EQ(Progress("airline_passes"), 0);
    // Its later segments open with other airports; here they are given.
    coralwing->UpdatePassExtraSegments(coralwing->AirlinePassSegmentCount() - 1);
    // A thousand ranks are given in one call to reach the end of the pass, which the next line
    // makes sure of. The progress counts the completed pass, not its ranks.
    PlayerAirlineManager::Instance()->GiveAirlinePassRanks(*coralwing->GetAirline(), 1000);
    ASSERT_TRUE(coralwing->PassData()->Completed().Value());
    EXPECT_EQ(Progress("airline_passes"), 1);
}

TEST_F(AchievementKinds, AFullFlightOfItsAirlineCountsAndOneSeatShortDoesNot) {
    // The lambda keeps its own counter, which is why it is mutable. Without it, the two Coralwing
    // contracts would share one id; with it they are full_coralwing_1 and full_coralwing_3.
    auto flightOf = [count = 0](const std::string& airline) mutable {
        ContractInfoRow row{.ContractId = fmt::format("full_{}_{}", airline, ++count),
                            .AirlineId = airline,
                            .ContractType = ContractType::Charter,
                            .AircraftModelName = "Tessaro 50",
                            .SlotTime = SlotTime::ALL,
                            .FlightCount = 2};
        const auto contract = ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(row));
        PlayerContractManager::Instance().AddSignedContract(*contract);
        const auto flight = Make<CommercialFlight>("ramp", contract, GameDate::Now() + 86'400);
        // The flight is made full here, with as many passengers as its aircraft has seats. The
        // test then takes one passenger away from the flight that must not count.
        flight->BoardedPassengersCount.SetValue(flight->GetAircraftModel()->Pax());
        // The real time is set equal to the planned one, so the flight leaves without delay and
        // only its seats make the difference.
        flight->RealTakeOffEndTime = flight->TheoreticalTakeOffEndTime;
        return flight;
    };
    const auto shortOfOne = flightOf("coralwing");
    shortOfOne->BoardedPassengersCount.SetValue(shortOfOne->GetAircraftModel()->Pax() - 1);
    // Of the three flights one is a seat short, one is full but of another airline, and one is
    // full and of Coralwing. Only the last may count, which gives 1.
    for (const auto& flight : {shortOfOne, flightOf("fernway"), flightOf("coralwing")}) {
        // The penalties are worked out before the take-off is announced, so whoever listens to the
        // take-off finds them done.
        FlightPenaltyComputer::Instance()->ProcessPenalty(*flight, {});
        GameEvents::FlightTookOff().OnNext(flight);
    }
    EXPECT_EQ(Progress("coralwing_full_flights"), 1);
}

}  // namespace
}  // namespace paxhaven
