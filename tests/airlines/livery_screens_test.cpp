#include "airlines/hangar/screens/livery_screens.h"

#include <gmock/gmock.h>

#include <cmath>

#include "airlines/hangar/scene/hangar_aircraft_display.h"
#include "airlines/hangar/screens/aircraft_hangar_screen.h"
#include "airlines/hangar/screens/airline_lists.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/hangar/plane_hangar_scene.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/application/application.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "progression/objectives/airline_objective_data.h"
#include "support/engine_test.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

namespace {

/// The real game at its start in Faro, ready to open the plane hangar's screens.
class HangarScreens : public EngineTest {
protected:
    HangarScreens() {
        Application::Start();
        for (int frame = 0; frame < 8000 && !GameInitializationStatus::GameReady().Value(); ++frame) RunFrames();
    }

    static PlayerLiveryManager& Liveries() { return PlayerLiveryManager::Instance(); }
    static Ref<Airline> Partner(const char* id) {
        const Ptr<PlayerAirline> airline = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(id);
        if (!airline->IsUnlocked().Value()) PlayerAirlineManager::Instance()->Unlock(airline);
        return airline->GetAirline();
    }
    static Ref<ScreenElement> Screen(const char* id) { return Assets::Load<ScreenElement>(id); }
    void RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3000 && !done(); ++frame) RunFrames();
    }
    /// The hangar loaded, on its aircraft screen.
    void OpenHangar() {
        PlaneHangarScene::Instance()->LoadScene(Screen("HangarAircraftScreen"))->Subscribe().Detach();
        RunUntil([] { return Screen("HangarAircraftScreen")->IsVisible().Value(); });
        RunFrames(20);
        ASSERT_TRUE(Screen("HangarAircraftScreen")->IsVisible().Value());
    }
    /// The livery screen of a model, on one airline.
    void OpenLiveries(const char* model, const Ref<Airline>& airline) {
        Assets::Load<SelectedAircraft>("HangarSelectedAircraft")->SetSelection(GameData::GetAircraft(model));
        Assets::Load<SelectedAirline>("HangarSelectedAirline")->SetSelection(airline);
        PlaneHangarScene::OpenHangarScreen(Screen("HangarAircraftLiveryScreen"));
        RunFrames(10);
    }
    static SceneObject& LiveryScreen() {
        return FindObjectOfType<AircraftLiveryScreen>(Inactive::Include)->GetSceneObject();
    }
    static bool Toasts(std::string_view text) {
        const auto texts = MicroMessageUI::Instance()->GetComponentsInChildren<Text>(Inactive::Include);
        return std::ranges::any_of(texts, [text](const Ref<Text>& each) { return each->GetText() == text; });
    }
};

// The switch between the airline's own liveries and the universal ones shows only over a list that holds a universal
// livery; over one without, it goes, and the airline's own are the choice again.
TEST_F(HangarScreens, TheLiveryTypeSwitchShowsOnlyOverAListWithUniversalLiveries) {
    const Ref<Airline> coralwing = Partner("coralwing");
    OpenHangar();
    OpenLiveries("brenna_60", coralwing);
    const Ref<SceneObject> types = LiveryScreen().Find("SafeArea/panel/LiveryTypes");
    ASSERT_TRUE(types);
    EXPECT_TRUE(types->ActiveSelf());
    const auto chosen = [] {
        return Assets::Load<SelectedLiveryTypeFilter>("HangarSelectedLiveryTypeFilter")->Value();
    };
    EXPECT_EQ(chosen(), AircraftLiveryType::Specific);
    types->Find("Universal")->GetComponent<Toggle>()->SetIsOn(true);
    RunFrames(2);
    EXPECT_EQ(chosen(), AircraftLiveryType::Universal);

    Assets::Load<SelectedAircraft>("HangarSelectedAircraft")->SetSelection(GameData::GetAircraft("tessaro_30"));
    RunFrames(10);
    EXPECT_FALSE(types->ActiveSelf());
    EXPECT_EQ(chosen(), AircraftLiveryType::Specific);
    EXPECT_TRUE(types->Find("Specific")->GetComponent<Toggle>()->IsOn());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

// The random switch keeps the value of the pair it last showed while the screen is shut. Opening the screen on another
// pair moves the slider to that pair's mode and writes nothing; only the player's change is written, for the pair on
// show.
TEST_F(HangarScreens, TheRandomSwitchWritesOnlyThePlayersChangeForThePairOnShow) {
    const Ref<Airline> coralwing = Partner("coralwing");
    OpenHangar();
    OpenLiveries("tessaro_30", coralwing);
    const Ref<Toggle> toggle = LiveryScreen().Find("SafeArea/panel/random/toggle")->GetComponent<Toggle>();
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetIsOn(true);
    RunFrames(3);
    EXPECT_TRUE(Liveries().IsAircraftAirlineRandom({"coralwing", "tessaro_30"}));

    PlaneHangarScene::OpenHangarScreen(Screen("HangarAircraftScreen"));
    RunFrames(5);
    OpenLiveries("tessaro_50", coralwing);
    EXPECT_FALSE(Liveries().IsAircraftAirlineRandom({"coralwing", "tessaro_50"}));
    EXPECT_TRUE(Liveries().IsAircraftAirlineRandom({"coralwing", "tessaro_30"}));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

// An airline's condition leads into the hangar: below the hangar's level it only says when the hangar opens; then it
// opens the condition's model, or its livery on the livery's airline, which it puts back on that airline's aircraft.
TEST_F(HangarScreens, AnAirlinesConditionLeadsIntoTheHangarOnceThePlayersLevelOpensIt) {
    const auto redirection = [](const char* airline, const char* condition) {
        for (const Ref<AirlineObjectiveData>& each : GameData::GetAirline(airline)->UnlockConditionsFirstAirport())
            if (each->Id() == condition) return each->Redirection();
        return Ref<RedirectionAction>();
    };
    ASSERT_TRUE(redirection("vintara", "vintara_model"));
    ASSERT_TRUE(redirection("saffra", "saffra_livery"));
    std::vector<std::string> errors;
    redirection("vintara", "vintara_model")->Execute();
    RunFrames(5);
    EXPECT_TRUE(Toasts("Reach level 9 to open Hangar."));
    EXPECT_FALSE(Screen("HangarAircraftScreen")->IsInStack().Value());

    PlayerLevelManager::Instance()->GrantExperience(4160);
    RunFrames(5);
    redirection("vintara", "vintara_model")->Execute();
    RunUntil([] { return Screen("HangarAircraftScreen")->IsVisible().Value(); });
    EXPECT_TRUE(Screen("HangarAircraftScreen")->IsVisible().Value());
    EXPECT_EQ(Assets::Load<SelectedAircraft>("HangarSelectedAircraft")->Value()->Id(), "corvane_150");

    redirection("saffra", "saffra_livery")->Execute();
    RunUntil([] { return Screen("HangarAirlineLiveryScreen")->IsVisible().Value(); });
    EXPECT_TRUE(Screen("HangarAirlineLiveryScreen")->IsVisible().Value());
    EXPECT_EQ(Assets::Load<SelectedAirline>("HangarSelectedAirline")->Value()->Id(), "rosalia");
    EXPECT_EQ(Assets::Load<SelectedLivery>("HangarSelectedLivery")->Value()->Id(), "rosalia_corvane_150");
    EXPECT_EQ(Liveries().SetLiveryByAirlineAndAircraft({"rosalia", "corvane_150"})->Id(), "rosalia_corvane_150");
    // The close-up paint comes one livery at a time, and says so when the player moves on before it has come.
    std::erase_if(errors = TakeErrors(), [](const std::string& error) { return Contains(error, "HD texture"); });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A livery screen that an airline's condition opened has no aircraft screen beneath it: its back goes to the model,
// whose own back leads out of the hangar. Opened again on the livery it kept, it paints the stand in that livery, not
// in the house colours that the aircraft screen put on.
TEST_F(HangarScreens, BackFromALiveryOpenedFromElsewhereGoesToTheModelThenOut) {
    PlayerLevelManager::Instance()->GrantExperience(4160);
    RunFrames(5);
    OpenHangar();
    FindObjectOfType<AircraftHangarScreen>()->Hide();
    RunFrames(10);
    ASSERT_FALSE(Screen("HangarAircraftScreen")->IsInStack().Value());
    const auto openFromCondition = [this] {
        for (const Ref<AirlineObjectiveData>& each : GameData::GetAirline("saffra")->UnlockConditionsFirstAirport())
            if (each->Id() == "saffra_livery") each->Redirection()->Execute();
        RunUntil([] { return Screen("HangarAirlineLiveryScreen")->IsVisible().Value(); });
        RunFrames(10);
        ASSERT_TRUE(Screen("HangarAirlineLiveryScreen")->IsVisible().Value());
    };
    const auto stand = [] { return FindObjectOfType<AircraftLiveryModelDisplayer>()->WornLivery()->Id(); };
    openFromCondition();
    EXPECT_EQ(stand(), "rosalia_corvane_150");

    PointerEvent tap;
    FindObjectOfType<AirlineLiveryScreen>()
        ->GetSceneObject()
        .GetComponentInChildren<SwitchLiveryToAircraftButton>()
        ->GetButton()
        ->OnPointerClick(tap);
    RunFrames(10);
    EXPECT_TRUE(Screen("HangarAircraftScreen")->IsVisible().Value());
    EXPECT_FALSE(Screen("HangarAirlineLiveryScreen")->IsInStack().Value());
    EXPECT_EQ(stand(), "house_corvane_150");
    FindObjectOfType<AircraftHangarScreen>()->Hide();
    RunFrames(10);
    EXPECT_FALSE(Assets::Load<CompositeScreenElement>("HangarScreens")->IsInStack().Value());

    openFromCondition();
    EXPECT_EQ(stand(), "rosalia_corvane_150");
    std::vector<std::string> errors = TakeErrors();
    std::erase_if(errors, [](const std::string& error) { return Contains(error, "HD texture"); });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A locked airline's card opens with what unlocking it asks. Its arrow folds that away and brings it back, and only
// once the player has used the arrow does the bar at its edge say which way it stands.
TEST_F(HangarScreens, ALockedAirlinesCardFoldsUnderItsArrowAndThenShowsWhichWayItStands) {
    Assets::Load<SelectedAircraft>("HangarSelectedAircraft")->SetSelection(GameData::GetAircraft("brenna_60"));
    OpenHangar();
    Ref<SceneObject> card;
    for (const Ref<AirlineLockedConditionExpandedView>& view : FindObjectsOfType<AirlineLockedConditionExpandedView>())
        if (view->GetSceneObject().ActiveInHierarchy()) card = &view->GetSceneObject();
    ASSERT_TRUE(card);
    const Ref<SceneObject> requirements = card->Find("text/Requirements");
    const Ref<Toggle> fold = card->Find("Fold")->GetComponent<Toggle>();
    const Ref<Image> open = card->Find("openBar")->GetComponent<Image>();
    const Ref<Image> folded = card->Find("foldedBar")->GetComponent<Image>();
    ASSERT_TRUE(requirements && fold && open && folded);
    EXPECT_TRUE(fold->IsOn());
    EXPECT_TRUE(requirements->ActiveSelf());
    EXPECT_FALSE(open->Enabled());
    EXPECT_FALSE(folded->Enabled());

    fold->SetIsOn(false);
    RunFrames(2);
    EXPECT_FALSE(requirements->ActiveSelf());
    EXPECT_FALSE(open->Enabled());
    EXPECT_TRUE(folded->Enabled());
    fold->SetIsOn(true);
    RunFrames(2);
    EXPECT_TRUE(requirements->ActiveSelf());
    EXPECT_TRUE(open->Enabled());
    EXPECT_FALSE(folded->Enabled());

    // Folded, then shown again for another model and back: each new list opens its cards as their models say.
    fold->SetIsOn(false);
    RunFrames(2);
    const Ref<SelectedAircraft> selected = Assets::Load<SelectedAircraft>("HangarSelectedAircraft");
    selected->SetSelection(GameData::GetAircraft("tessaro_30"));
    RunFrames(5);
    selected->SetSelection(GameData::GetAircraft("brenna_60"));
    RunFrames(5);
    for (const Ref<UnlockConditionExpandedView>& view : FindObjectsOfType<UnlockConditionExpandedView>()) {
        EXPECT_TRUE(view->GetComponent<Toggle>()->IsOn()) << view->GetSceneObject().Path();
        if (const Ref<SceneObject> shown = view->GetSceneObject().Parent()->Find("text/Requirements"))
            EXPECT_TRUE(shown->ActiveSelf()) << view->GetSceneObject().Path();
    }
}

// The details' arrow turns the short way to its angle: set at three quarters of a turn, it goes back a quarter.
TEST_F(HangarScreens, TheDetailsArrowTurnsTheShortWayToItsAngle) {
    WriteContent("test/details_arrow.prefab.yaml", R"(
components:
  AircraftHangarDetailsDropdownAnimation:
    { _arrowImage: $arrow, _rotationAngle: 270, _detailsRectTransform: $details, _detailsCanvasGroup: $details,
      _arrowTurn: $self#turn, _arrowTint: $self#tint }
  TweenAnimationHolder#turn: { _animation: ui/kit/control_tweens/turn, _resetStateOnPlay: false }
  TweenAnimationHolder#tint: { _animation: ui/kit/control_tweens/tint, _resetStateOnPlay: false }
children:
  - { use: ui/kit/picture, id: arrow, size: [40, 40] }
  - { use: ui/kit/picture, id: details, size: [200, 100], components: { CanvasGroup: {} } }
)");
    const Ref<AircraftHangarDetailsDropdownAnimation> animation =
        Instantiate(Assets::Load<AircraftHangarDetailsDropdownAnimation>("test/details_arrow"));
    const Transform& arrow = animation->GetSceneObject().Find("arrow")->GetTransform();
    const auto turned = [&] { return std::fmod(arrow.LocalEulerAngles().z + 360, 360.0F); };
    // Halfway it is within the quarter between its two ends, not on the three quarters the other way round.
    const auto halfway = [&] {
        RunFrames(1, 0.125);
        return turned() > 270 && turned() < 360;
    };
    animation->DisplayAnimation(true);
    EXPECT_TRUE(halfway()) << turned();
    RunFrames(20);
    EXPECT_NEAR(turned(), 270, 1);
    animation->DisplayAnimation(false);
    EXPECT_TRUE(halfway()) << turned();
}

// A pass reward collected from the hangar is told at once, as a reward of its own kind.
TEST_F(HangarScreens, APassRewardCollectedInTheHangarIsToldUnderItsKind) {
    const Ref<Airline> coralwing = Partner("coralwing");
    PlayerAirlineManager::Instance()->GiveAirlinePassRanks(*coralwing, 1);
    const Ptr<PlayerAirline> player =
        PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*coralwing);
    const Ptr<AirlinePassReward> reward = player->PassData()->PassRewardByLevel()[1];
    ASSERT_EQ(reward->GetReward()->Type(), RewardType::Currency);
    AirlineViewModelFactory::CollectAirlinePassReward(AirlineRewardModelData(coralwing, reward), false, false);
    RunFrames(3);
    EXPECT_TRUE(reward->IsCollected().Value());
    const std::string written = TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or("");
    const std::size_t event = written.rfind("airline_pass_progression");
    ASSERT_NE(event, std::string::npos);
    const std::string line = written.substr(event, written.find('\n', event) - event);
    EXPECT_THAT(line, testing::HasSubstr(R"(["airline_id","coralwing"])"));
    EXPECT_THAT(line, testing::HasSubstr(R"(["rank_collected","1"])"));
    EXPECT_THAT(line, testing::HasSubstr(R"(["reward_type","Currency"])"));

    // A second tap on the same row before the list is made again grants nothing more.
    const auto told = [] {
        const std::string all = TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or("");
        std::size_t count = 0;
        for (std::size_t at = all.find("airline_pass_progression"); at != std::string::npos;
             at = all.find("airline_pass_progression", at + 1))
            ++count;
        return count;
    };
    const std::size_t once = told();
    const auto wallet = [] {
        std::vector<std::int64_t> amounts;
        for (const CurrencyType type : {CurrencyType::Dollar, CurrencyType::HardCurrency, CurrencyType::AirlineToken,
                                        CurrencyType::ConstructToken, CurrencyType::AirportToken})
            amounts.push_back(CurrencyManager::GetAmount(type));
        return amounts;
    };
    const std::vector<std::int64_t> before = wallet();
    AirlineViewModelFactory::CollectAirlinePassReward(AirlineRewardModelData(coralwing, reward), false, false);
    RunFrames(3);
    EXPECT_EQ(told(), once);
    EXPECT_EQ(wallet(), before);
}

}  // namespace

}  // namespace paxhaven
