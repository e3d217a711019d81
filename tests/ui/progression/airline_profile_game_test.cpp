/*
 * Boots the whole game for each test and checks what the airline profile's pages show for the
 * airline and aircraft chosen. The tests drive two selection assets, which the pages read by asset
 * name, or open the real window, and then run frames by hand. Results are read from the
 * ModelHolder beside a binder, from the screens' visibility or from the errors logged. Since
 * models are built at the end of a frame, a choice has to be followed by at least one frame before
 * its result can be read.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/hangar/hangar_selection.h"
#include "airlines/unlock/airline_pass_list.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "engine/application/application.h"
#include "engine/assets/assets.h"
#include "engine/core/date_time.h"
#include "engine/core/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "foundation/reactive/models/model_holder.h"
#include "save/gateway/housekeeping.h"
#include "save/gateway/save_table.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/flight_performance_tables.h"
#include "save/tables/flight_tables.h"
#include "simulation/core/game_engine.h"
#include "support/engine_test.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/progression/airline_profile/airline_profile_records.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

/// The real game at its start in Faro, with the profile's pages built from test prefabs over its selection.
class AirlineProfileInGame : public EngineTest {
protected:
    // Frames run until the game reports itself ready, so a test body can use the content, the
    // managers and the saved tables at once. The limit of 8000 rounds keeps a start that never
    // gets ready from looping for ever.
    AirlineProfileInGame() {
        Application::Start();
        for (int frame = 0; frame < 8000 && !GameInitializationStatus::GameReady().Value(); ++frame) RunFrames();
    }

    // A choice set through one call is read back through another, and the test prefabs name the
    // same assets in their fields, so the tests and the pages share one state. Inside the fixture
    // this function's name hides the class of the same name, which is why the tests write
    // paxhaven::Airline for the type.
    static Ref<SelectedAirline> Airline() { return Assets::Load<SelectedAirline>("HangarSelectedAirline"); }
    static Ref<SelectedAircraft> Aircraft() { return Assets::Load<SelectedAircraft>("HangarSelectedAircraft"); }

    // Builds a page with nothing on it but a ModelHolder and the given binder. The binder's name
    // serves both as the prefab's file name and as the component's key, so it must be the exact
    // component name. The fields are pasted inside a YAML flow mapping and therefore need commas
    // between them.
    Ref<ModelHolder> Page(const std::string& binder, const std::string& fields) {
        WriteContent("t/" + binder + ".prefab.yaml",
                     "components:\n  ModelHolder: {}\n  " + binder + ": { " + fields + " }\n");
        return Instantiate(Assets::Load<SceneObject>(std::string("t/") + binder))->GetComponent<ModelHolder>();
    }

    /// Whether the holder had a model when the next frame came to its late update, and whether it has one after it.
    static std::pair<bool, bool> ModelBeforeAndAfterTheFramesEnd(const Ref<ModelHolder>& holder) {
        bool beforeEnd = false;
        // The action runs within the single frame below, so its reference to the local variable is
        // still good when it fires. A result of {false, true} places the building of the model
        // after this late update action and before the frame was over; {true, true} would mean
        // that it was built sooner.
        Scheduler::AfterFrames(0, FramePhase::LateUpdate,
                               Action([&] { beforeEnd = static_cast<bool>(holder->Model()); }))
            .Detach();
        RunFrames();
        return {beforeEnd, static_cast<bool>(holder->Model())};
    }
};

TEST_F(AirlineProfileInGame, TheLockedOverviewIsBuiltAtTheEndOfTheFrameInWhichTheAirlineIsChosen) {
    // The page exists before the choice is made, so the model comes from the binder's answer to a
    // change and not from its first look at the selection.
    const Ref<ModelHolder> holder = Page("OverviewLockedTabBinder", "_selectedAirline: HangarSelectedAirline");
    Airline()->SetSelection(GameData::GetAirline("skerry"));
    EXPECT_EQ(ModelBeforeAndAfterTheFramesEnd(holder), std::pair(false, true));
}

TEST_F(AirlineProfileInGame, TheAircraftRecordIsBuiltOnceAtTheEndOfAFrameThatChangesBothChoices) {
    const Ref<ModelHolder> holder = Page("AircraftTabBinder",
                                         "_selectedAirline: HangarSelectedAirline, _selectedAircraft: "
                                         "HangarSelectedAircraft, _liveryAircraftScreenElement: "
                                         "HangarAircraftScreen");
    // Only notifications that carry a model add one. An empty model converts to false and adds
    // nothing, so being told of an empty holder does not spoil the count.
    int records = 0;
    holder->ModelObservable()
        .Subscribe([&](const AnyModel& model) { records += static_cast<bool>(model); })
        .AddTo(&holder->GetSceneObject());
    // Four changes fall in one frame, each choice being made twice. A binder that answered each
    // change at once would publish several records, among them mixed ones such as coralwing with
    // the tessaro_50; the test wants one record, made of the last two values.
    Airline()->SetSelection(GameData::GetAirline("coralwing"));
    Aircraft()->SetSelection(GameData::GetAircraft("tessaro_30"));
    Airline()->SetSelection(GameData::GetAirline("skerry"));
    Aircraft()->SetSelection(GameData::GetAircraft("tessaro_50"));
    EXPECT_EQ(ModelBeforeAndAfterTheFramesEnd(holder), std::pair(false, true));
    EXPECT_EQ(records, 1);
    const auto record = holder->Model().As<AirlineAircraftViewModel>();
    ASSERT_TRUE(record);
    // The record mixes its two sources: its id is the airline's, while its name is the aircraft's.
    EXPECT_EQ(record->Id, "skerry");
    EXPECT_EQ(record->Name, GameData::GetAircraft("tessaro_50")->Name());
}

TEST_F(AirlineProfileInGame, TheAircraftPageLeavesTheHangarsChoicesAloneUntilTheProfileIsInSight) {
    // This is the page of the game's own interface, not one built by Page. It is not in sight yet,
    // so the searches must include inactive objects to find it and its binder.
    const Ref<UIAirlineProfileAircraft> page =
        UIManager::Instance()->GetComponentInChildren<UIAirlineProfileAircraft>(Inactive::Include);
    ASSERT_TRUE(page);
    const Ref<ModelHolder> holder =
        page->GetComponentInChildren<AircraftTabBinder>(Inactive::Include)->GetComponent<ModelHolder>();
    // The hangar's medium hauls choose a model that the airline chosen before does not fly.
    const Ref<paxhaven::Airline> coralwing = GameData::GetAirline("coralwing");
    const Ref<AircraftModel> brenna = GameData::GetAircraft("brenna_110");
    // Guards the premise: if coralwing could fly this model, the pair would no longer be the
    // mismatched choice that the test is about.
    ASSERT_FALSE(AircraftModelExtensions::IsAircraftAvailableInAirport(*brenna, {coralwing}));
    Airline()->SetSelection(coralwing);
    Aircraft()->SetSelection(brenna);
    RunFrames();
    EXPECT_FALSE(holder->Model());
}

TEST_F(AirlineProfileInGame, TheGeneralPageNamesTheMostLikelyContractAndItsShareUnlessItIsTheOnlyOne) {
    // Coralwing flies charters seven times in ten; Skerry Link regular flights a little more often than charters.
    EXPECT_EQ(
        UIAirlineProfileGeneral::ContractTypesText(GameData::GetAirline("coralwing")->ContractTypeProbabilities()),
        "Charter 70%");
    EXPECT_EQ(UIAirlineProfileGeneral::ContractTypesText(GameData::GetAirline("skerry")->ContractTypeProbabilities()),
              "Regular 55%");
    // The parentheses pick the constructor that takes a count and a value, giving a list with one
    // copy of coralwing's first probability.
    const std::vector<AirlineContractTypeProbability> one(
        1, GameData::GetAirline("coralwing")->ContractTypeProbabilities().front());
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // exactly when the text begins with the prefix.
    EXPECT_EQ(UIAirlineProfileGeneral::ContractTypesText(one).rfind("Only ", 0), 0U) << "a single kind is the only one";
}

TEST_F(AirlineProfileInGame, ASegmentsRowGivesEachAirportASlotAndHidesTheSlotsLeftOver) {
    // The binder's slots refer to the children by id, and the children stand in the same order a,
    // b, c. That lets the names below be read by walking the row's children.
    WriteContent("t/segment_airports.prefab.yaml",
                 "components:\n  ModelHolder: {}\n  AirlinePassSegmentAirportBinder: { _airportSlots: [$a, $b, $c] }\n"
                 "children:\n  - { id: a, components: { ModelHolder: {} } }\n"
                 "  - { id: b, components: { ModelHolder: {} } }\n  - { id: c, components: { ModelHolder: {} } }\n");
    const Ref<SceneObject> row = Instantiate(Assets::Load<SceneObject>("t/segment_airports"));
    // Every call sets a new model on the same row, so each result also depends on the slots being
    // updated from the call before.
    const auto shown = [&](int count) {
        AirlinePassSegmentViewModel segment;
        for (int i = 0; i < count; ++i) {
            AirlinePassSegmentAirportViewModel airport;
            airport.Id = std::to_string(i);
            airport.Name = "AP" + std::to_string(i);
            segment.Airports.push_back(airport);
        }
        row->GetComponent<ModelHolder>()->SetModel(segment);
        std::vector<std::string> names;
        for (SceneObject* slot : row->Children()) {
            const auto airport = slot->GetComponent<ModelHolder>()->Model().As<AirlinePassSegmentAirportViewModel>();
            // A slot counts as empty when it is switched off or holds no airport. With two
            // airports the first two slots give AP0 and AP1, and the third gives a dash.
            names.push_back(slot->ActiveSelf() && airport ? *airport->Name : "-");
        }
        return names;
    };
    EXPECT_EQ(shown(2), (std::vector<std::string>{"AP0", "AP1", "-"}));
    EXPECT_EQ(shown(4), (std::vector<std::string>{"AP0", "AP1", "AP2"})) << "the fourth has no slot";
    // The call before filled all three slots, so this one proves that used slots are hidden again.
    EXPECT_EQ(shown(0), (std::vector<std::string>{"-", "-", "-"}));
}

// The aircraft page's binders wait for the profile: the hangar's own browsing changes nothing on the page, and from an
// opened profile the hangar comes up on the liveries of the profile's airline and aircraft, with nothing logged.
TEST_F(AirlineProfileInGame, SeeingAnAircraftInTheHangarOpensItsLiveriesForTheProfilesAirline) {
    const Ref<AircraftTabBinder> binder = FindObjectOfType<AircraftTabBinder>(Inactive::Include);
    ASSERT_TRUE(binder);
    const Ref<ModelHolder> page = binder->GetComponent<ModelHolder>();
    Airline()->SetSelection(GameData::GetAirline("coralwing"));
    Aircraft()->SetSelection(GameData::GetAircraft("brenna_110"));
    RunFrames(2);
    EXPECT_FALSE(page->Model()) << "the page follows a choice made outside the profile";

    FindObjectOfType<UIAirlineProfile>(Inactive::Include)
        ->Open(GameData::GetAirline("skerry"), AirlineProfileTab::Aircraft, true);
    RunFrames(30);
    // The aircraft is chosen only now that the profile is open. The page should follow this
    // choice, though it ignored the one made before opening.
    Aircraft()->SetSelection(GameData::GetAircraft("tessaro_30"));
    RunFrames(2);
    const auto record = page->Model().As<AirlineAircraftViewModel>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Id, "skerry");
    // This call stands for the player's tap. Nothing else in the test starts the way to the
    // hangar, and the wait below depends on it.
    ASSERT_TRUE(record->ClickAction());
    const Ref<ScreenElement> liveries = Assets::Load<ScreenElement>("HangarAircraftLiveryScreen");
    for (int frame = 0; frame < 3000 && !liveries->IsVisible().Value(); ++frame) RunFrames();
    RunFrames(20);
    EXPECT_TRUE(liveries->IsVisible().Value());
    // The liveries are reached directly, without the hangar's aircraft screen being left in the
    // stack.
    EXPECT_FALSE(Assets::Load<ScreenElement>("HangarAircraftScreen")->IsInStack().Value());
    ASSERT_TRUE(Airline()->Value());
    EXPECT_EQ(Airline()->Value()->Id(), "skerry");
    EXPECT_EQ(Aircraft()->Value()->Id(), "tessaro_30");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

// Shown again from the stack, back from another window such as the plane hangar or a photograph, the profile has its
// airline's picture behind it again, rather than the plain one of the windows.
TEST_F(AirlineProfileInGame, TheAirlinesPictureComesBackBehindTheProfileWhenItShowsAgain) {
    const Ref<paxhaven::Airline> coralwing = GameData::GetAirline("coralwing");
    // An airline without a picture of its own could not show the difference between its background
    // and the plain one.
    ASSERT_FALSE(coralwing->BackgroundImage().empty());
    FindObjectOfType<UIAirlineProfile>(Inactive::Include)->Open(coralwing, AirlineProfileTab::Aircraft, true);
    RunFrames(5);
    const Ref<UIWindowContainer> windows = UIManager::Instance()->GetUIWindowContainer();
    EXPECT_EQ(windows->BackgroundImageUrl().Value(), coralwing->BackgroundImage());

    UIManager::Instance()->OpenScreenshotScreen(false);
    RunFrames(5);
    EXPECT_EQ(windows->BackgroundImageUrl().Value(), "");
    // Closing the screen on top brings the profile back without another call to Open, so the
    // picture has to be restored by the showing itself.
    Assets::Load<ScreenElement>("ScreenshotScreen")->Close();
    RunFrames(5);
    EXPECT_TRUE(Assets::Load<ScreenElement>("AirlineProfileScreen")->IsVisible().Value());
    EXPECT_EQ(windows->BackgroundImageUrl().Value(), coralwing->BackgroundImage());
}

// Windows put away while their picture is still on its way do not take it in meanwhile; it comes when they return.
TEST_F(AirlineProfileInGame, APictureOnItsWayWhenTheWindowsArePutAwayComesOnlyWithTheirReturn) {
    const Ref<UIWindowContainer> windows = UIManager::Instance()->GetUIWindowContainer();
    const Ref<Image> picture = windows->GetSceneObject().Find("background/frame/picture")->GetComponent<Image>();
    FindObjectOfType<UIAirlineProfile>(Inactive::Include)
        ->Open(GameData::GetAirline("coralwing"), AirlineProfileTab::Aircraft, true);
    RunFrames(1);
    ASSERT_FALSE(picture->Enabled()) << "the picture is loading";
    windows->GetSceneObject().SetActive(false);
    // The sleep gives the load real time to finish, at least 200 ms over the loop, as frames alone
    // may pass much faster. Otherwise the picture could stay off merely because it had not
    // arrived.
    for (int frame = 0; frame < 200; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames();
    }
    EXPECT_FALSE(picture->Enabled());

    windows->GetSceneObject().SetActive(true);
    // Leaves as soon as the picture is on; the limit ends the wait if it never comes.
    for (int frame = 0; frame < 5000 && !picture->Enabled(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames();
    }
    EXPECT_TRUE(picture->Enabled());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

// A tab that the profile does not have is one fault, told once, and no panel opens.
TEST_F(AirlineProfileInGame, ATabThatDoesNotExistIsToldOnceAndOpensNothing) {
    const Ref<UIAirlineProfile> profile = FindObjectOfType<UIAirlineProfile>(Inactive::Include);
    profile->Open(GameData::GetAirline("coralwing"), static_cast<AirlineProfileTab>(9), true);
    RunFrames(5);
    // ElementsAre with one matcher accepts exactly one error, so a repeated message fails the test
    // just as a missing one does.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No such tab selected! 9")));
}

// The passengers' figures of the month count from the first second of the game's month in UTC, on a device of any
// zone: a flight just after it counts also ten hours west of UTC, where the device's midnight comes later.
TEST_F(AirlineProfileInGame, TheMonthsPassengerFiguresStartAtTheUtcMonth) {
    // Zone names of this family have their sign reversed: GMT+10 lies ten hours behind UTC, so the
    // device's midnight falls at 10:00 UTC.
    WallClock::SetTimeZone("Etc/GMT+10");
    ContractManager& contracts = *ContractManager::Instance();
    ASSERT_GT(contracts.GeneratedContracts.Count(), 0);
    const auto& [contractId, contract] = *contracts.GeneratedContracts.begin();
    const Ref<paxhaven::Airline> airline = contract->GetAirline();
    ASSERT_TRUE(airline);
    const std::int64_t monthStart = Housekeeping::MonthStart(GameEngine::GetTime());
    // The flight and its performance share a flight id and a contract id, and the contract is what
    // links them to the airline. The landing at monthStart plus five hours is 05:00 UTC on the
    // first, still 19:00 on the last day of the previous month on the device, so a month counted
    // from local midnight would miss it.
    Saved<FlightTable>().AddFlight({"early_flight", "r", contractId});
    Saved<FlightPerformanceTables>().AddFlightPerformance(
        Make<FlightPerformanceRow>(FlightPerformanceRow{.FlightId = "early_flight",
                                                        .ContractId = contractId,
                                                        .EmbarkedPAX = 100,
                                                        .CompletionStatus = FlightCompletionStatus::Good,
                                                        .TheoreticalLandingStartTime = monthStart + 5 * 3600}));
    // Shows first that the saved rows are found from the UTC start of the month. A ranking of -1
    // below then points to the month start used by the profile's data, not to rows that were never
    // stored.
    ASSERT_FALSE(Saved<FlightPerformanceQueries>().SelectPaxOverviewData(std::vector{contractId}, monthStart).empty());
    EXPECT_NE(AirlineUnlockedProfileModelData(airline).PAXRanking, -1) << "the flight of the first hours counts";
}

}  // namespace
}  // namespace paxhaven
