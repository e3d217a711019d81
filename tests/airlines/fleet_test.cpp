/*
 * Runs the game with its own airlines, aircraft and liveries and checks that they fit together.
 * Contracts are drawn and planned in bulk, models are dressed in each special livery, and
 * objectives are fed flights without any aircraft flying. The later tests deal with livery
 * ownership: a copy is unlocked, put on a pair of airline and model, drawn at random or earned
 * through an objective. Game data and saved tables are shared within a test, so several tests
 * restart the game to tell what was saved from what was merely held in memory.
 */
#include <set>

#include "airlines/contracts/contract_displays.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/flights/ramp_planning.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generator.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/livery_objective.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/objectives/contract_objective.h"
#include "airlines/partnerships/airline_objective.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/flight_penalty_computer.h"
#include "airlines/scoring/flight_report.h"
#include "airport/aircraft/model/aircraft_animator_manager.h"
#include "airport/aircraft/model/aircraft_model_view.h"
#include "airport/aircraft/model/aircraft_visual.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/application/application.h"
#include "engine/art/model_view.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "foundation/events/messenger_events.h"
#include "progression/objectives/airline_objective_data.h"
#include "save/tables/flight_tables.h"
#include "save/tables/livery_tables.h"
#include "simulation/core/game_date.h"
#include "support/engine_test.h"

namespace paxhaven {

namespace {

/// The real game, with its real airlines.
class Fleet : public EngineTest {
protected:
    Fleet() { Boot(); }

    // Waits until the game reports that it is ready, for at most 8000 frames, so a start that
    // hangs cannot loop for ever.
    static void Boot() {
        Application::Start();
        for (int frame = 0; frame < 8000 && !GameInitializationStatus::GameReady().Value(); ++frame) RunFrames();
    }

    void Reboot() {
        Restart();
        Boot();
    }

    static PlayerLiveryManager& Liveries() { return PlayerLiveryManager::Instance(); }
    // Each call adds one copy of the livery. A copy worn by one pair is not free for another, so a
    // test that dresses two pairs calls this twice.
    static void Own(const char* id) {
        Liveries().UnlockLivery(GameData::GetAircraftLivery(id), PlayerInventory::Get());
    }
    static std::string Worn(const FleetPair& pair) { return Liveries().GetLiveryWithoutFlight(pair)->Id(); }
    // Takes the first objective of the livery, so the livery must have at least one. The lookup
    // runs on each call and so gives the current object after a restart.
    static Ptr<LiveryObjective> ObjectiveOf(const char* livery) {
        return GameData::GetAircraftLivery(livery)->AvailableLiveryObjectives[0];
    }
    static Ptr<PlayerContractRow> Charter() { return PlayerContractManager::Instance().GetContractSaveById("charter"); }

    /// Signs four flights of Coralwing's 44 seats, and plans the first.
    static Ptr<CommercialFlight> Plan(RampPlanning& planning, std::vector<ContractObjectiveDataRow> objectives) {
        // The id is fixed, so a test can call this once, and Charter() finds the contract by that
        // id. "Tessaro 50" is the name that saves use for the model shown as Tessaro 44, hence the
        // 44 seats.
        ContractInfoRow row{.ContractId = "charter",
                            .AirlineId = "coralwing",
                            .ContractType = ContractType::Charter,
                            .AircraftModelName = "Tessaro 50",
                            .SlotTime = SlotTime::ALL,
                            .FlightCount = 4};
        row.Objectives = std::move(objectives);
        const auto contract = ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(row));
        PlayerContractManager::Instance().AddSignedContract(*contract);
        // One of the four flights is planned. A test that needs another makes it from this
        // flight's contract, at a time of its own.
        const auto flight = Make<CommercialFlight>("ramp", contract, GameDate::Now() + 86'400);
        planning.AddNewFlightsToPlanning({flight});
        return flight;
    }
};

// Draws from the game's real content, so a new airline, objective or prerequisite with a broken
// text or setting can fail here without a test of its own.
TEST_F(Fleet, AThousandContractsOfTheRealAirlinesAreValidAndCanBePlanned) {
    EXPECT_EQ(ContractManager::Instance()->GetAvailableContracts().size(), 8U);
    // One planning for each haul type, created on first use by the index below.
    std::map<HaulType, RampPlanning> ramps;
    std::set<std::string> objectives, prerequisites;
    for (int draw = 0; draw < 1000; ++draw) {
        // Experience comes every hundred draws, at 99, 199 and so on, so that later draws also
        // cover what opens up at higher levels.
        if (draw % 100 == 99) PlayerLevelManager::Instance()->GrantExperience(600);
        // Goes round the first twelve airlines in turn, so the list must hold at least that many.
        const Ref<Airline> airline = GameData::Get().AllAirlines[draw % 12];
        const auto contract =
            ContractGenerator::Generate(ContractGeneration::Config(), airline, {draw / 2, draw / 100});
        // Adds the contract's id to the message of a failure, without which a failed random draw
        // could hardly be traced.
        SCOPED_TRACE(contract->GameId);
        ASSERT_TRUE(airline->HasHaulType(contract->GetHaulType()));
        ASSERT_NE(contract->GetHaulType(), HaulType::LongHaul);
        ASSERT_GE(contract->GetTotalFlightCount(), 2);
        ASSERT_GT(contract->GetTotalProfitRounded(), contract->PaymentAtContractSigning());
        ASSERT_FALSE(contract->Goals().empty());
        ASSERT_EQ(contract->Objectives().size(), contract->Goals().size());
        for (const auto& objective : contract->Objectives()) {
            const std::string text = objective->DescriptionFor(*contract);
            ASSERT_TRUE(objective->Variable() > 0 && !objective->Title().empty());
            // A '#' in the text would be a placeholder that no value was put in for.
            ASSERT_TRUE(!text.empty() && text.find_first_of("#/") == text.npos) << text;
            objectives.insert(objective->Id());
        }
        for (const RequiredPrerequisite& required : contract->ContractPrerequisites()) {
            const std::string text = required.GetDescription();
            ASSERT_TRUE(required.Variable > 0 && !text.empty() && text.find('#') == text.npos) << text;
            prerequisites.insert(required.Prerequisite->Id());
        }
        const auto flight =
            Make<CommercialFlight>(ToString(contract->GetHaulType()), contract, GameDate::Now() + 86'400);
        ramps[contract->GetHaulType()].AddNewFlightsToPlanning({flight});
        // The flight's paint has to suit both sides of the contract: the airline that was drawn
        // and the model it flies.
        ASSERT_EQ(flight->GetLivery()->GetAirline(), airline);
        ASSERT_EQ(flight->GetLivery()->GetAircraftModel(), contract->GetAircraftModel());
    }
    // Short and medium haul add up to the thousand draws, so no flight was turned away.
    EXPECT_EQ(ramps[HaulType::ShortHaul].Flights().Count() + ramps[HaulType::MediumHaul].Flights().Count(), 1000);
    // Every objective in the content must have come up at least once. One that no contract can
    // draw makes the set smaller than the list and fails here.
    EXPECT_EQ(objectives.size(), GameData::Get().AllContractObjectives.size());
    EXPECT_TRUE(prerequisites.contains("boarding_throughput") && prerequisites.contains("security_throughput"));
}

TEST_F(Fleet, AnAirlinerIsNamedForItsSeatsAndSavedUnderItsFirstName) {
    std::set<std::string> saved;
    for (const Ref<AircraftModel>& model : GameData::Get().AllAircraftModels) {
        SCOPED_TRACE(model->Id());
        const std::string& name = model->Name();
        // Compares the last word of the name with the number of seats. For a name without a space,
        // rfind gives npos, adding 1 wraps it to 0, and the whole name is compared.
        EXPECT_EQ(name.substr(name.rfind(' ') + 1), std::to_string(model->Pax()));
        // The insert fails for a name already in the set. Two models saved under one name could
        // not be told apart when a save is loaded.
        EXPECT_TRUE(saved.insert(model->SavedName()).second);
    }
    // A save keeps the contract of a model under the name that the save was written with, whatever it is shown as.
    for (const auto& [savedName, id, shown] : {std::tuple{"Tessaro 50", "tessaro_50", "Tessaro 44"},
                                               {"Corvane 180", "corvane_180", "Corvane 156"},
                                               {"Corvane 200", "corvane_200", "Corvane 180"},
                                               {"Tessaro 30", "tessaro_30", "Tessaro 30"}}) {
        SCOPED_TRACE(savedName);
        const ContractInfoRow row{.ContractId = id,
                                  .AirlineId = "coralwing",
                                  .ContractType = ContractType::Charter,
                                  .AircraftModelName = savedName,
                                  .SlotTime = SlotTime::ALL,
                                  .FlightCount = 2};
        const auto contract = ContractInfo::LoadFromSerializer(row);
        ASSERT_TRUE(contract && contract->GetAircraftModel());
        // Loading must go by the saved name and not by the shown one. "Corvane 180" is saved for
        // the model shown as Corvane 156, and it is also what corvane_200 is shown as, so a search
        // by shown name would pick the wrong aircraft.
        EXPECT_EQ(contract->GetAircraftModel()->Id(), id);
        EXPECT_EQ(contract->GetAircraftModel()->Name(), shown);
        // Saving writes the old name back, so a loaded contract can be saved and loaded again
        // without changing its model.
        EXPECT_EQ(contract->Save().AircraftModelName, savedName);
    }
}

// Puts each livery that is not a default on a fresh model and takes it through the stages of a
// visit, which finds a livery whose model lacks the named parts or does not animate.
TEST_F(Fleet, EveryLiveryDressesItsModelThroughAWholeVisit) {
    for (const Ref<Livery>& livery : GameData::Get().AllAircraftLiveries) {
        if (livery->IsDefault()) continue;
        const auto object = Instantiate(livery->GetAircraftModel()->Template().Load());
        const auto view = object->GetComponent<AircraftModelView>();
        const auto model = object->GetComponent<ModelView>();
        const auto unpainted = model->GetModel();
        view->GetAircraftVisual()->SetLivery(livery);
        // A livery is put on by exchanging the model, so the model shown before must be gone.
        EXPECT_NE(model->GetModel(), unpainted);
        EXPECT_LT(view->Door()->Position().x, -1);

        // Sets a status, gives its animation 50 frames to finish, and tells whether the beacon is
        // on. The door checks rely on those frames as well, so a slower animation would need more
        // of them.
        const auto show = [&](AircraftStatus status) {
            view->AnimatorManager()->SetNewConfigurationAnimation(status);
            RunFrames(50);
            return model->FindPart("Beacon")->GetSceneObject().ActiveInHierarchy();
        };
        EXPECT_TRUE(show(AircraftStatus::FinalApproaching));
        // The shut position is read on approach, before the door has moved. The later checks are
        // relative to it: more than 0.2 towards negative x when open, and back within 0.01 when
        // climbing.
        const float shut = model->FindPart("MainDoor")->LocalPosition().x;
        EXPECT_TRUE(show(AircraftStatus::Parking));
        EXPECT_FALSE(show(AircraftStatus::Disembarking));
        EXPECT_LT(model->FindPart("MainDoor")->LocalPosition().x, shut - 0.2F);
        EXPECT_TRUE(show(AircraftStatus::Climbing));
        EXPECT_NEAR(model->FindPart("MainDoor")->LocalPosition().x, shut, 0.01F);
        // Removes the aircraft before the next livery, so that they do not pile up in the scene.
        Destroy(object);
    }
}

TEST_F(Fleet, AFlightIsScoredByItsObjectivesAndTheirTrackersSurviveARestart) {
    RampPlanning planning;
    // Each row holds an objective, the contract's id and the value asked for: a rate of 0.7, 5
    // minutes of delay, 4 minutes of disembarking and completion.
    const auto flight = Plan(planning, {{"boarding_rate", "charter", 0.7F},
                                        {"landing_delay", "charter", 5},
                                        {"disembarkation_duration", "charter", 4},
                                        {"flight_completion", "charter", 1}});
    // 11 of 44 seats make 0.25 against 0.7. The landing is 10 minutes late where 5 are allowed,
    // which gives 0.5, and disembarking takes 300 seconds, 5 minutes against 4, which gives 0.8.
    flight->BoardedPassengersCount.SetValue(11);
    flight->RealLandingStartTime = flight->TheoreticalLandingStartTime + 600;
    flight->RealFinalApproachStartTime = flight->TheoreticalFinalApproachStartTime + 600;
    flight->RealDisembarkationStartTime = flight->RealLandingStartTime + 600;
    flight->RealInspectionStartTime = flight->RealDisembarkationStartTime + 300;
    flight->RealTakeOffEndTime = flight->TheoreticalTakeOffEndTime;
    FlightPenaltyComputer::Instance()->ProcessPenalty(*flight, {});
    // No aircraft flies here, so the messages that the trackers listen to are sent by hand. The
    // second is for another contract and must be ignored: if its 0 were counted, the mean would be
    // 5 minutes and not the 10 shown after the restart.
    Messenger::Broadcast(MessengerEvents::LandingDelayUpdated, "charter", 600);
    Messenger::Broadcast(MessengerEvents::LandingDelayUpdated, "another", 0);
    GameEvents::FlightTookOff().OnNext(flight);

    const FlightPerformanceRow saved = PlayerContractManager::GetContractFlightSaves("charter").at(0);
    std::map<std::string, float> completions;
    // Sorted into a map, so that the comparison does not depend on the order in which the
    // completions were saved.
    for (const auto& entry : saved.ObjectiveCompletions) completions[entry.ObjectiveId] = entry.Completion;
    EXPECT_EQ(completions, (decltype(completions){{"boarding_rate", 0.25F / 0.7F},
                                                  {"landing_delay", 0.5F},
                                                  {"disembarkation_duration", 0.8F},
                                                  {"flight_completion", 1}}));

    Reboot();
    // The result of the search is used without a check, so the id must be one of the contract's
    // objectives.
    const auto tracker = [](std::string_view id) {
        return *std::ranges::find_if(Charter()->Objectives, [&](const auto& each) { return each->Data().Id() == id; });
    };
    EXPECT_EQ(tracker("landing_delay")->GetCompletion(), 0.5F);
    EXPECT_EQ(tracker("landing_delay")->ProgressToString(), "+10 min");
    // With the saved 600 seconds, an early landing makes a mean of five minutes.
    Messenger::Broadcast(MessengerEvents::LandingDelayUpdated, "charter", -90);
    EXPECT_TRUE(tracker("landing_delay")->IsCompleted().Value());

    const ContractObjectiveData::Grading grading{4, *Charter()->GetAirline(), 0};
    // Cuts off the opening colour tag by its length, which is the same for any six-digit colour.
    // The checks below then hold whatever colour the grading picks.
    const auto plain = [](const std::string& text) { return text.substr(std::string_view("<color=#RRGGBB>").size()); };
    const auto& flown = tracker("flight_completion")->Data();
    // For the contract, one flight flown of four gives 25 %. For a single flight, the same
    // objective is a plain yes or no.
    EXPECT_EQ(plain(flown.GetFormattedCompletionForContract(*Charter(), grading)), "25 %</color>");
    EXPECT_EQ(plain(flown.GetFormattedCompletionForFlight(saved, grading)), " Yes</color>");
    EXPECT_EQ(plain(tracker("disembarkation_duration")->Data().GetFormattedCompletionForFlight(saved, grading)),
              " 5 min");
    FlightPerformanceRow partly = saved;
    partly.DebarkedPAX = 50, partly.BoardingDeskedPAX = 10;
    EXPECT_EQ(plain(tracker("boarding_rate")->Data().GetFormattedCompletionForFlight(partly, grading)), "29 %</color>");

    // A share of the seats is not capped: 33 of the 22 that are asked for.
    const auto happy = FindById(GameData::Get().AllContractObjectives, "happy_passengers")->WithVariable(0.5F);
    partly.UpdateObjectiveCompletion("happy_passengers", 0, 33);
    EXPECT_EQ(happy->GetCompletionForFlight(partly), 1.5F);
    EXPECT_EQ(happy->DescriptionFor(*Charter()->Info), "22 passengers on each flight are at least 70 % satisfied.");
}

TEST_F(Fleet, ALiveryConditionCountsTheFlightsThatWoreItButNeverAHangarLivery) {
    // The two conditions differ in the livery alone: one names the airline's default, the other a
    // livery of the hangar.
    WriteContent("test_livery_conditions.assets.yaml", R"(
worn_default: { type: FlightLiveryUnlockData, id: worn_default, variable: 2, livery: coralwing_tessaro_50 }
worn_hangar: { type: FlightLiveryUnlockData, id: worn_hangar, variable: 2, livery: house_tessaro_50 }
)");
    // The fixture has started the game already, so it takes a restart for the new content to be
    // loaded.
    Reboot();
    // The conditions are created for one airline while the flights belong to another, so what is
    // counted is the livery worn and not whose flight it was.
    const Airline& airline = *GameData::GetAirline("sunwick");
    const auto wornDefault = Assets::Load<FlightLiveryUnlockData>("worn_default")->CreateRuntimeObject(airline);
    const auto wornHangar = Assets::Load<FlightLiveryUnlockData>("worn_hangar")->CreateRuntimeObject(airline);
    wornDefault->RegisterListeners();
    wornHangar->RegisterListeners();

    RampPlanning planning;
    const auto flight = Plan(planning, {});
    FlightPenaltyComputer::Instance()->ProcessPenalty(*flight, {});
    GameEvents::FlightTookOff().OnNext(flight);
    // This flight is not planned, so it is given its livery and saved by hand. The livery has to
    // be set first, since the saved row is made from the flight as it stands.
    const auto hangarFlight = Make<CommercialFlight>("ramp", flight->GetContractInfo(), GameDate::Now() + 2 * 86'400);
    hangarFlight->LiveryId = "house_tessaro_50";
    Saved<FlightTable>().AddFlight(hangarFlight->CreateFlightSave());
    FlightPenaltyComputer::Instance()->ProcessPenalty(*hangarFlight, {});
    GameEvents::FlightTookOff().OnNext(hangarFlight);
    EXPECT_EQ(wornDefault->Progress().Value(), 1);
    // The second flight did wear the livery that this condition names, yet it counts for nothing.
    EXPECT_EQ(wornHangar->Progress().Value(), 0);
}

TEST_F(Fleet, AFlightNotYetPaintedIsSavedWithTheLiveryThatItIsShownWith) {
    RampPlanning planning;
    const auto flight = Plan(planning, {});
    // Made but not added to a planning, so it has not been given a livery yet, which the next line
    // makes sure of.
    const auto unpainted = Make<CommercialFlight>("ramp", flight->GetContractInfo(), GameDate::Now() + 2 * 86'400);
    ASSERT_TRUE(unpainted->LiveryId.empty());
    // The saved row must name the livery that GetLivery falls back to. An empty id would leave the
    // save without the paint the player was shown.
    const FlightRow row = unpainted->CreateFlightSave();
    EXPECT_FALSE(row.LiveryId.empty());
    EXPECT_EQ(row.LiveryId, unpainted->GetLivery()->Id());
}

TEST_F(Fleet, TwoAirlinesShareAUniversalLiveryWithoutTouchingEachOther) {
    const FleetPair coralwing{"coralwing", "brenna_60"}, sunwick{"sunwick", "brenna_60"};
    Own("golden_brenna_60");
    // One copy is owned, and Coralwing takes it, so the next try for Sunwick fails until a second
    // copy is unlocked.
    EXPECT_TRUE(Liveries().TrySetLivery(coralwing, "golden_brenna_60"));
    EXPECT_FALSE(Liveries().TrySetLivery(sunwick, "golden_brenna_60"));
    Own("golden_brenna_60");
    EXPECT_TRUE(Liveries().TrySetLivery(sunwick, "golden_brenna_60"));
    // Puts Sunwick back in its own colours, which frees its copy and must not touch the one that
    // Coralwing wears.
    EXPECT_TRUE(LiveryManager::Instance().ResetLiveryToDefault(sunwick));
    // Runs the same checks twice, before and after a restart, so the save has to agree with the
    // state in memory. The count of 1 is the copy that Sunwick gave back.
    for (int run = 0; run < 2; ++run) {
        if (run == 1) Reboot();
        EXPECT_EQ(Worn(coralwing), "golden_brenna_60");
        EXPECT_EQ(Worn(sunwick), "sunwick_brenna_60");
        EXPECT_EQ(Liveries().GetLiveryCount(sunwick, "golden_brenna_60"), 1);
    }
}

// A universal livery that must leave a pair whose airline has no default livery of the model stays, and says so once.
TEST_F(Fleet, AUniversalLiveryWithNoDefaultToGoBackToStaysAndSaysSoOnce) {
    const FleetPair sunwick{"sunwick", "brenna_60"};
    Own("golden_brenna_60");
    ASSERT_TRUE(Liveries().TrySetLivery(sunwick, "golden_brenna_60"));
    // Takes the default out of the game's list after the special livery is on, so the reset finds
    // nothing to go back to.
    std::erase(GameData::Get().AllAircraftLiveries, GameData::GetAircraftLivery("sunwick_brenna_60"));
    TakeErrors();
    EXPECT_FALSE(LiveryManager::Instance().ResetLiveryToDefault(sunwick));
    // Comparing the whole list of errors makes sure that the message comes exactly once.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{
                                "[Livery]: There is no default livery in airline sunwick for aircraft brenna_60\n"});
    EXPECT_EQ(Worn(sunwick), "golden_brenna_60");
}

// A miss is reported by the part that could not be found: an unknown model gives one message, and
// a known model with an unknown airline gives another. The calls and the expected messages are in
// the same order.
TEST_F(Fleet, ADefaultLiveryIsTheModelsOwnForTheAirlineAndAMissSaysWhichPartWasMissing) {
    TakeErrors();
    EXPECT_EQ(GameData::GetDefaultAircraftLivery("brenna_60", "sunwick")->Id(), "sunwick_brenna_60");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
    EXPECT_FALSE(GameData::GetDefaultAircraftLivery("nope", "sunwick"));
    EXPECT_FALSE(GameData::GetDefaultAircraftLivery("brenna_60", "nobody"));
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{
                                "[Livery]: There is no aircraft with id nope when trying to set default livery!\n",
                                "[Livery]: No default livery found for airline ID nobody for brenna_60\n"}));
}

// In random mode, setting a livery puts it in or takes it out of the list to draw from. The
// default is alone in that list at first, so taking it out is refused, while the newly owned
// livery goes in.
TEST_F(Fleet, RandomModeDrawsFromAListThatIsNeverEmptyAndPlannedFlightsKeepTheirPaint) {
    RampPlanning planning;
    const auto flight = Plan(planning, {});
    const FleetPair pair{"coralwing", "tessaro_50"};
    Own("coralwing_reef");
    Liveries().UpdateRandomModeAircraftByAirline(pair, true);
    EXPECT_FALSE(Liveries().TrySetLivery(pair, "coralwing_tessaro_50"));
    EXPECT_TRUE(Liveries().TrySetLivery(pair, "coralwing_reef"));
    // The flight was planned before the list changed and keeps the livery it was given then.
    EXPECT_EQ(flight->GetLivery()->Id(), "coralwing_tessaro_50");

    Reboot();
    std::set<std::string> drawn;
    // Two liveries are in the list. At even odds, 40 draws miss one of them about once in 500
    // billion runs, so the check on the number drawn is not down to luck.
    for (int draw = 0; draw < 40; ++draw) drawn.insert(Liveries().SetLiveryByAirlineAndAircraft(pair)->Id());
    EXPECT_EQ(drawn.size(), 2U);
    EXPECT_EQ(Worn(pair), "coralwing_reef");
}

TEST_F(Fleet, ALiveryEarnedAgainInRandomModeStaysInTheDraw) {
    const FleetPair sunwick{"sunwick", "brenna_60"};
    Liveries().UpdateRandomModeAircraftByAirline(sunwick, true);
    const auto golden = ObjectiveOf("golden_brenna_60");
    // Since setting a livery in random mode can also take it out of the list, the second round is
    // the one that matters: earning it again must not remove it. The second copy stays free, which
    // is the count of 1 below.
    for (int round = 1; round <= 2; ++round) {
        golden->SetCompleted();
        golden->Collect("sunwick", false);
        EXPECT_TRUE(Liveries().IsLiveryAssignedInAirline("golden_brenna_60", sunwick)) << round;
    }
    EXPECT_EQ(Liveries().GetLiveryCount(sunwick, "golden_brenna_60"), 1);
}

// New airlines are given, one after the other, the default livery of each of their models that the save lacks.
TEST_F(Fleet, NewAirlinesGetTheDefaultLiveriesOfTheModelsThatTheSaveLacks) {
    // Makes the save look as if Sunwick had never been given this model's default, while
    // Coralwing's entries stay complete.
    Saved<LiveryTables>().RemoveAircraftLiveryFromDirectory({"sunwick", "brenna_60", "sunwick_brenna_60"});
    RunFrames(2);
    std::vector<std::string> lines;
    {
        // The listener is confined to this block and adds to a list declared outside it. The
        // filter has to let ordinary messages through, as these are not errors, and is put back
        // before the block ends.
        const LogListener listener([&](const LogEntry& entry) { lines.push_back(entry.message); });
        Log::SetFilter(LogType::Log);
        const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
        PlayerLiveryManager::UpdateAircraftNewAirlineList({airlines->GetAirlinePlayerDataInCurrentAirport("coralwing"),
                                                           airlines->GetAirlinePlayerDataInCurrentAirport("sunwick")});
        Log::SetFilter(LogType::Error);
    }
    // Other messages may be logged in the meantime, so just the lines about liveries are kept.
    // Their order shows that the airlines were handled one after the other.
    std::erase_if(lines, [](const std::string& line) { return !Contains(line, "liveries"); });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[Livery]: All new liveries already added for airline coralwing\n",
                         "[Livery]: 1 new liveries from new Airline added to the aircraft liveries directory\n"}));
    RunFrames(2);
    EXPECT_EQ(Saved<LiveryTables>().GetAircraftLiveryByAirline("sunwick", "brenna_60"), "sunwick_brenna_60");
}

TEST_F(Fleet, LiveryObjectivesFilterCountRepeatAndCanBeBought) {
    using enum FlightCompletionStatus;
    // The objective takes flights by model and rating: Good or better with the right model. A
    // perfect flight with another model does not count.
    const LiveryObjectiveData& reef = ObjectiveOf("coralwing_reef")->Data();
    const auto accepts = [&](const char* model, FlightCompletionStatus status) {
        return reef.IsValid({.AircraftModel = GameData::GetAircraft(model),
                             .Airline = GameData::GetAirline("coralwing"),
                             .FlightCompletionStatus = status});
    };
    EXPECT_TRUE(accepts("tessaro_50", Perfect) && accepts("tessaro_50", Good));
    EXPECT_FALSE(accepts("tessaro_50", Warning) || accepts("tessaro_50", Incomplete) || accepts("tessaro_30", Perfect));
    EXPECT_EQ(ObjectiveOf("coralwing_reef")->GetDescription(),
              "Fly 25 Coralwing flights with the Tessaro 44, rated Good or better.");

    // Completes the objective directly, in place of the 25 flights it asks for.
    ObjectiveOf("coralwing_reef")->SetCompleted();
    RunFrames(2);
    ASSERT_TRUE(ObjectiveOf("coralwing_reef")->ReadyToCollect().Value());
    ObjectiveOf("coralwing_reef")->Collect("coralwing", false);
    // The skip costs 60, so the first try is meant to fail for lack of money. If the starting
    // amount ever reached the price, the test would stop here instead of misleading.
    ASSERT_LT(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 60);
    EXPECT_FALSE(ObjectiveOf("golden_brenna_60")->SkipLiveryObjective("sunwick"));
    CurrencyManager::Currencies()["hard_currency"]->SetValue(100);
    EXPECT_TRUE(ObjectiveOf("golden_brenna_60")->SkipLiveryObjective("sunwick"));
    // 100 - 60 = 40, so the refused try before it took nothing.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 40);

    Reboot();
    RunFrames(2);
    // Collecting happens once: after the restart the objective is collected, no longer ready, and
    // its livery is on the aircraft.
    EXPECT_TRUE(ObjectiveOf("coralwing_reef")->Collected());
    EXPECT_FALSE(ObjectiveOf("coralwing_reef")->ReadyToCollect().Value());
    EXPECT_EQ(Worn({"coralwing", "tessaro_50"}), "coralwing_reef");
    // A bought objective is counted as skipped but not as collected, so it can be worked for
    // again. The count of 1 leaves out the try that failed.
    EXPECT_FALSE(ObjectiveOf("golden_brenna_60")->Collected());
    EXPECT_EQ(ObjectiveOf("golden_brenna_60")->SkippedCount(), 1);
}

// Goes through the objectives of every livery, so one whose text is empty or keeps a '#' is named
// in the failure by its id.
TEST_F(Fleet, EveryLiveryObjectiveSaysWhatItAsksWithNoPlaceholderLeft) {
    for (const Ref<Livery>& livery : GameData::Get().AllAircraftLiveries) {
        for (const Ptr<LiveryObjective>& objective : livery->AvailableLiveryObjectives) {
            const std::string text = objective->GetDescription();
            EXPECT_FALSE(text.empty()) << objective->Id();
            EXPECT_EQ(text.find('#'), std::string::npos) << objective->Id() << ": " << text;
        }
    }
    EXPECT_EQ(ObjectiveOf("coralwing_wave")->GetDescription(),
              "Complete 4 Coralwing contracts with the Tessaro 44, rated Good or better.");
}

}  // namespace

}  // namespace paxhaven
