#include "airlines/hangar/aircraft_livery_hangar_binder.h"
#include "airlines/hangar/screens/airline_hangar_screen.h"
#include "airlines/hangar/screens/airline_lists.h"
#include "airlines/hangar/screens/livery_screens.h"
#include "airlines/hangar/unlock_conditions.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/livery_objective.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/hangar/plane_hangar_scene.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "economy/inventory/player_inventory.h"
#include "engine/application/application.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "support/engine_test.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

namespace {

/// The real game at its start in Faro, with the hangar's directory built.
class Hangar : public EngineTest {
protected:
    Hangar() {
        Application::Start();
        for (int frame = 0; frame < 8000 && !GameInitializationStatus::GameReady().Value(); ++frame) RunFrames();
    }

    static PlayerLiveryManager& Liveries() { return PlayerLiveryManager::Instance(); }
    static const AircraftLiveryHangarBinder& Directory() { return *AircraftLiveryHangarBinder::Instance(); }
    static Ref<Livery> LiveryOf(const char* id) { return GameData::GetAircraftLivery(id); }
    static Ref<Airline> Partner(const char* id) {
        const Ptr<PlayerAirline> airline = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(id);
        if (!airline->IsUnlocked().Value()) PlayerAirlineManager::Instance()->Unlock(airline);
        return airline->GetAirline();
    }
    static bool Assign(const char* livery, const Ref<Airline>& airline) {
        const LiveryModelData entry(LiveryOf(livery), airline, {}, false);
        return LiveryViewModelFactory::TryAssignLivery(entry, *airline, *entry.AircraftModel());
    }
    static std::vector<std::string> ConditionIds(const char* livery, const Ref<Airline>& airline) {
        const Ref<Livery> chosen = LiveryOf(livery);
        std::vector<std::string> ids;
        for (const Ptr<IUnlockCondition>& condition : UnlockConditionHangarBinder::Collect(
                 UnlockConditionHangarBinder::DefaultFactories(), chosen->GetAircraftModel(), airline, chosen))
            ids.push_back(condition->UniqueId());
        return ids;
    }
};

TEST_F(Hangar, TheDirectoryListsEachAirlinesModelsAndEachModelsLiveries) {
    const auto& models = Directory().AirlineToAircraft().at("coralwing");
    ASSERT_EQ(models.size(), 3U);
    EXPECT_EQ(models[0]->Id(), "tessaro_30");
    const auto& liveries = Directory().AircraftToLivery().at("tessaro_30");
    EXPECT_TRUE(
        std::ranges::any_of(liveries, [](const Ref<Livery>& each) { return each->Id() == "coralwing_heritage"; }));
    EXPECT_TRUE(
        std::ranges::any_of(liveries, [](const Ref<Livery>& each) { return each->Id() == "house_tessaro_30"; }));
    EXPECT_EQ(Directory().GetAircraftUnlockedState(*GameData::GetAircraft("tessaro_30")),
              AircraftRewardState::Collected);
    EXPECT_EQ(Directory().GetAircraftUnlockedState(*GameData::GetAircraft("aldermoor_440")),
              AircraftRewardState::Locked);
}

// A refusal, such as the last copy of a universal livery being in use, is reported to the button as a failure; a
// livery that the pair wears already is not.
TEST_F(Hangar, AssigningALiveryIsASuccessOnlyWhenThePairWearsIt) {
    const Ref<Airline> coralwing = Partner("coralwing"), sunwick = Partner("sunwick");
    Liveries().UnlockLivery(LiveryOf("golden_brenna_60"), PlayerInventory::Get());
    EXPECT_TRUE(Assign("golden_brenna_60", coralwing));
    EXPECT_TRUE(Assign("golden_brenna_60", coralwing));
    EXPECT_FALSE(Assign("golden_brenna_60", sunwick));
    EXPECT_EQ(Liveries().GetLiveryWithoutFlight({"sunwick", "brenna_60"})->Id(), "sunwick_brenna_60");
}

TEST_F(Hangar, ALockedLiveryListsItsObjectiveAndNothingOnceOwned) {
    const Ref<Airline> coralwing = Partner("coralwing");
    EXPECT_EQ(ConditionIds("coralwing_heritage", coralwing),
              std::vector<std::string>{"LiveryObjective_coralwing_heritage_flights"});
    // Another airline's specific livery needs nothing of this one, and a hangar livery is never listed.
    EXPECT_TRUE(ConditionIds("sunwick_heritage", coralwing).empty());
    EXPECT_TRUE(ConditionIds("house_tessaro_30", coralwing).empty());

    const Ptr<LiveryObjective> objective = LiveryOf("coralwing_heritage")->AvailableLiveryObjectives[0];
    objective->SetCompleted();
    objective->Collect("coralwing", false);
    EXPECT_TRUE(ConditionIds("coralwing_heritage", coralwing).empty());
    EXPECT_TRUE(Assign("coralwing_heritage", coralwing));
    EXPECT_EQ(Liveries().SetLiveryByAirlineAndAircraft({"coralwing", "tessaro_30"})->Id(), "coralwing_heritage");
}

// An event's airline: a main event's is covered outside its event and counts down during it; another airline of an
// event does so only while the player has not unlocked it.
TEST(AirlineEventRules, AnEventAirlineShowsItsLockOutsideItsEventAndItsTimerDuringIt) {
    const struct {
        bool event, main, active, unlocked, locked, timer;
    } cases[] = {
        {false, false, false, false, false, false}, {true, true, false, false, true, false},
        {true, true, false, true, true, false},     {true, true, true, true, false, true},
        {true, false, false, false, true, false},   {true, false, true, false, false, true},
        {true, false, false, true, false, false},   {true, false, true, true, false, false},
    };
    for (const auto& each : cases) {
        IAirlineEvent row;
        row.IsAirlineEvent = each.event;
        row.IsMainEventAirline = each.main;
        row.IsEventActive = each.active;
        EXPECT_EQ(AirlineEventRules::IsEventLocked(row, each.unlocked), each.locked)
            << each.event << each.main << each.active << each.unlocked;
        EXPECT_EQ(AirlineEventRules::IsEventTimerVisible(row, each.unlocked), each.timer)
            << each.event << each.main << each.active << each.unlocked;
    }
}

// The airlines come over the models, and their way back leads to the model's liveries when the player came from them,
// else to the models, leaving no airlines behind in the stack.
TEST_F(Hangar, TheAirlinesWayBackLeadsToTheLiveriesThePlayerCameFromElseToTheModels) {
    const auto screen = [](const char* id) { return Assets::Load<ScreenElement>(id); };
    PlaneHangarScene::Instance()->LoadScene(screen("HangarAircraftScreen"))->Subscribe().Detach();
    for (int frame = 0; frame < 3000 && !screen("HangarAircraftScreen")->IsVisible().Value(); ++frame) RunFrames();
    RunFrames(20);
    ASSERT_TRUE(screen("HangarAircraftScreen")->IsVisible().Value());
    const Ref<Button> back = FindObjectOfType<AirlineHangarScreen>(Inactive::Include)
                                 ->GetSceneObject()
                                 .Find("SafeArea/Back")
                                 ->GetComponent<Button>();
    ASSERT_TRUE(back);
    const auto airlinesThenBack = [&] {
        screen("HangarAirlineScreen")->OpenInNewFlow(ScreenLayer::Window);
        RunFrames(5);
        EXPECT_TRUE(screen("HangarAirlineScreen")->IsVisible().Value());
        PointerEvent tap;
        back->OnPointerClick(tap);
        RunFrames(5);
        EXPECT_FALSE(screen("HangarAirlineScreen")->IsInStack().Value());
    };
    airlinesThenBack();
    EXPECT_TRUE(screen("HangarAircraftScreen")->IsVisible().Value());

    PlaneHangarScene::OpenHangarScreen(screen("HangarAircraftLiveryScreen"));
    RunFrames(5);
    airlinesThenBack();
    EXPECT_TRUE(screen("HangarAircraftLiveryScreen")->IsVisible().Value());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

}  // namespace

}  // namespace paxhaven
