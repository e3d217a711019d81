// The triggers, unlock conditions, auto-completions and actions that no funnel of the game uses yet, each read from
// content and run by the funnel engine in a running game.

#include <gmock/gmock.h>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/generation/contract_generation.h"
#include "airport/buildables/airside/pavements.h"
#include "airport/builder/builder_engine.h"
#include "airport/building_test.h"
#include "airport/camera/camera_rig.h"
#include "airport/camera/player_camera.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/content/game_data.h"
#include "economy/inventory/blueprint.h"
#include "economy/inventory/player_inventory.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "foundation/reactive/variables/listener_variable.h"
#include "planning/screen/ui_planning.h"
#include "planning/shop/contract_shop_model.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/licences/licence_screen_manager.h"
#include "progression/missions/mission_manager.h"
#include "progression/tutorial/ftue_player_pref.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "progression/tutorial/tutorial_actions.h"
#include "progression/tutorial/tutorial_triggers.h"
#include "services/store/iap_manager.h"
#include "simulation/running_game_test.h"
#include "ui/shell/navigation/game_screen.h"
#include "ui/shell/screen_components.h"
#include "ui/shell/ui_manager.h"
#include "ui/simviews/paxoverview/pax_overview_window.h"
#include "ui/worlditems/elements/builder_elements.h"

namespace paxhaven {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// One funnel, "tested", whose parts each test gives. Its only block waits for a list that never loads, so that a
// started funnel stays in it. The guide button is the trigger of the tests of conditions and auto-completions.
constexpr char kCommon[] = R"(
MandatoryFunnels: { type: MandatoryFunnels, id: mandatory_funnels, Funnels: [] }
FunnelManagerConfig: { type: FunnelManagerConfig, id: funnel_manager_config, SkipButtonApparitionDelay: 10, AllFunnels: [Tested] }
AllFunnels: { type: FunnelListVariable, Items: [Tested] }
FaroFunnels: { type: FunnelIdListVariable, id: faro_funnels, List: [{ Id: tested }] }
GuideButton: { type: FunnelUISelectableReference, id: guide_button }
GuideClicked: { type: ButtonClickedTrigger, funnelComponent: GuideButton }
Endless: { type: FunnelUIListReference, id: endless }
NeverLoaded: { type: FTUEListContentLoadedEvent, list: Endless }
Screen: { type: GameScreenReference, id: screen }
ScreenOpen: { type: GameScreenIsOpenUnlockCondition, gameScreenReferences: [Screen] }
)";

// Runs a funnel written as content in a fully booted game. A test calls Write, then Play, then
// causes an event or a state and asks Started or Completed. Write has to come first, because the
// funnel and its parts must be in place before the game starts. The helpers are static and work on
// the game's own singletons and loaded assets, so what one call changes is seen by the next.
class FunnelKinds : public RunningGameTest {
protected:
    FunnelKinds() {
        UnpublishRemoteKeys({"available_funnels"});
        // Stores the switch as on before the game starts. A stored value wins over the default
        // passed by a reader, so the tutorials are on for these tests whatever default the game
        // reads with.
        FTUEPlayerPref::SetFunnelsToggledPlayerPref(true);
    }

    /// The funnel's fields, and the parts that they name, before the game starts.
    void Write(std::string_view funnel, std::string_view parts, std::string_view actions = "[]") {
        // The funnel text is pasted between the id and the Blocks of Tested, so it has to be
        // comma-separated fields without a comma at either end. The parts are whole content lines,
        // and the line break before Waiting lets them end with or without one. The actions are a
        // bracketed list of part names, such as [Glide, Nowhere], run by the Waiting block.
        WriteContent("progression/tutorial/funnels.assets.yaml",
                     std::string(kCommon) + std::string(parts) +
                         "\nWaiting: { type: FTUEBlockInfo, id: waiting, Actions: " + std::string(actions) +
                         ", CompletionEvents: [NeverLoaded] }\nTested: { type: FTUEFunnelInfo, id: tested, " +
                         std::string(funnel) + ", Blocks: [Waiting] }\n");
    }
    // Puts the tested funnel alone in the list of available ones before Boot, then gets past the
    // calendars and the camera's arrival, so that a test begins with a settled game. A test that
    // restarts calls it again, while the content from Write stays as it was.
    static void Play() {
        Assets::Load<tools::StringListVariable>("AvailableFunnelIds")->Items() = {"tested"};
        Boot();
        SeeTheDaysCalendars();
        LetTheCameraArrive();
    }

    static FunnelManager& Funnels() { return *FunnelManager::Instance(); }
    // Both halves count: some funnel has to be in progress, and it has to be the tested one.
    static bool Started() { return Funnels().AFunnelIsInProgress().Value() && Funnels().CurrentFunnelId() == "tested"; }
    static bool Completed() {
        const std::vector<std::string> done = Funnels().CompletedFunnelIds().ToList();
        return std::ranges::find(done, "tested") != done.end();
    }
    // Fires the click on the reference asset itself, so no button showing it has to exist in the
    // scene. The two frames give the funnel manager time to react before the caller looks.
    static void ClickGuide() {
        Assets::Load<FunnelUISelectableReference>("GuideButton")->ButtonClicked.Trigger();
        RunFrames(2);
    }
    /// Whether the guide button starts the funnel now: the funnel is left running when it does.
    static bool GuideStarts() {
        // This clicks as well as asks. After a false answer it can be asked again, but once it has
        // been true the funnel stays in progress and a later call is true whatever the conditions
        // say. To show that a condition has stopped holding, watch the condition itself.
        ClickGuide();
        return Started();
    }

    /// A contract signed as the shop signs it, unplanned.
    static auto Sign(const std::string& id) {
        // The row goes through the same loading and generation as contract content, and the
        // generated contract is what gets signed. It is returned so that a test can cancel that
        // very contract later.
        ContractInfoRow terms{.ContractId = id,
                              .AirlineId = "coralwing",
                              .ContractType = ContractType::Charter,
                              .AircraftModelName = Assets::Load<AircraftModel>("tessaro_30")->Name(),
                              .SlotTime = SlotTime::ALL,
                              .FlightCount = 2,
                              .PaymentPerTakeOff = 1000};
        const auto info = ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(terms));
        PlayerContractManager::Instance().AddSignedContract(*info);
        return info;
    }
    // Announces a landing without flying one: the event carries the first short-haul model found.
    // The return leaves the function right after the broadcast, so the failure below is reached
    // only when no model is short-haul.
    static void LandAShortHaulAirliner() {
        for (const Ref<AircraftModel>& model : GameData::Get().AllAircraftModels)
            if (model->GetHaulType() == HaulType::ShortHaul)
                return Messenger::Broadcast(MessengerEvents::FlightLanded, static_cast<IAircraftModel&>(*model));
        FAIL() << "no short-haul aircraft";
    }
    // Finds a mission among the active ones by its id, or gives null. A completed mission whose
    // reward is still waiting is found here too, which the test of collecting relies on.
    static Ptr<Mission> Current(std::string_view id) {
        for (const Ptr<Mission>& mission : MissionManager::GetActiveMissions())
            if (mission->Data().Id() == id) return mission;
        return nullptr;
    }
};

// Triggers.

TEST_F(FunnelKinds, ABlueprintHeldOrCollectedStartsItsFunnel) {
    // KioskPlan exists as content from the start but is not in the inventory, so the first thirty
    // frames show that a blueprint merely being defined starts nothing. With no unlock condition
    // on the funnel, adding it to the inventory is the one thing that changes before the start.
    Write("Triggers: [Collected]", R"(
Collected: { type: BlueprintCollectedTrigger }
KioskPlan: { type: Blueprint, id: kiosk_plan, _viewInfo: coffee_kiosk_view_info }
)");
    Play();
    RunFrames(30);
    EXPECT_FALSE(Started()) << "a new game holds no blueprint";
    PlayerInventory::Get().Blueprints->Add(*Assets::Load<Blueprint>("KioskPlan"));
    RunFrames(2);
    EXPECT_TRUE(Started());
}

TEST_F(FunnelKinds, APlanningWithoutContractsStartsItsFunnelAtOnce) {
    // No event is sent here: the trigger has to fire from the state it finds, as slots that were
    // empty from the beginning will not become empty.
    Write("Triggers: [Empty]", "Empty: { type: ContractSlotsAllEmptyTrigger }\n");
    Play();
    RunFrames(30);
    EXPECT_TRUE(Started()) << "a new game has signed nothing";
}

TEST_F(FunnelKinds, APlanningEmptiedOrFilledWhileClosedIsReadAsItsFunnelMayStart) {
    // Takes the funnel through three situations: slots empty with the screen closed, a slot taken
    // with the screen open, and slots empty with the screen open. Only the last may start it. Both
    // changes to the contracts are made while the screen is closed, so a count kept from the last
    // time it was open would give the wrong answer.
    Write("Triggers: [Empty], UnlockConditions: [ScreenOpen]", "Empty: { type: ContractSlotsAllEmptyTrigger }\n");
    Play();
    RunFrames(30);
    ASSERT_FALSE(Started()) << "its screen is closed";
    // Signed with the planning closed, whose holders follow nothing meanwhile: the contract waits in a slot.
    const auto waiting = Sign("waiting");
    RunFrames(2);
    const Ref<GameScreenReference> screen = Assets::Load<GameScreenReference>("Screen");
    // The screen is only a reference in the test's content, so it is opened and closed by setting
    // its value, without any real window.
    screen->Opened().SetValue(true);
    RunFrames(30);
    EXPECT_FALSE(Started()) << "a signed contract waits to be planned";
    // Gone while the screen is closed again: the slots are empty as it opens.
    screen->Opened().SetValue(false);
    RunFrames(2);
    PlayerContractManager::Instance().AddCancelledContract(*waiting);
    RunFrames(2);
    screen->Opened().SetValue(true);
    RunFrames(30);
    EXPECT_TRUE(Started());
}

TEST_F(FunnelKinds, OnlyTheContractThatTakesTheLastSlotStartsItsFunnel) {
    Write("Triggers: [Filled]", "Filled: { type: ContractSlotsAllFilledTrigger }\n");
    Play();
    RunFrames(30);
    const Ref<UIPlanning> planning = UIManager::Instance()->Get<UIPlanning>();
    ASSERT_TRUE(planning);
    // Counts the contracts and also names them c0, c1 and so on, so that no two share an id. With
    // three free slots, the loop checks that nothing has started after 0, 1 and 2 contracts, and
    // ends with the count at 3.
    int signed_ = 0;
    // The limit of 20 keeps the loop from running on if signing did not use up slots. The
    // assertion after it tells a full planning from a loop that merely hit the limit.
    while (planning->HasContractSlotAvailable() && signed_ < 20) {
        EXPECT_FALSE(Started()) << "with a slot free, after " << signed_ << " contracts";
        Sign(fmt::format("c{}", signed_++));
        RunFrames(2);
    }
    ASSERT_FALSE(planning->HasContractSlotAvailable());
    EXPECT_TRUE(Started()) << "after " << signed_ << " contracts";
}

TEST_F(FunnelKinds, ARightClickFiresTheDevelopersTriggerWhileItsRoutineRuns) {
    Write("Triggers: [ByHand]", "ByHand: { type: TestTrigger }\n");
    Play();
    RunFrames(30);
    const Ref<TestTrigger> trigger = Assets::Load<TestTrigger>("ByHand");
    // Press and release go by before the routine exists. The release matters for the second half:
    // it makes the later press a new change of the button and not one that is already held down.
    Input::Push(MouseButtonChanged{MouseButton::Right, true});
    RunFrames(2);
    EXPECT_FALSE(Started()) << "nothing listens to the mouse before the routine runs";
    Input::Push(MouseButtonChanged{MouseButton::Right, false});
    RunFrames(2);

    // The routine gets two frames to reach its wait for the mouse, and the check after them shows
    // that running it is not enough without a click. The earlier press must not count either.
    Task<> routine = trigger->TestRoutine();
    RunFrames(2);
    EXPECT_FALSE(Started()) << "no click yet";
    Input::Push(MouseButtonChanged{MouseButton::Right, true});
    RunFrames(2);
    EXPECT_TRUE(Started());
}

TEST_F(FunnelKinds, TheDevelopersTriggerSwitchesTheViewBeforeItsFunnelIsForced) {
    // No mouse button is pushed in this test. The funnel can be forced, and opening the screen
    // fulfils its force condition, so the trigger is set off by the manager instead of by a click.
    Write("Triggers: [ByHand], CanBeForced: true, ForceTriggerConditions: [ScreenOpen]",
          "ByHand: { type: TestTrigger }\n");
    Play();
    RunFrames(30);
    // The view is noted before forcing and compared for a difference afterwards, so the test does
    // not depend on which view a new game opens with. The 180 frames leave time for the switch and
    // for the start that follows it.
    const bool exterior = UIManager::Instance()->IsExteriorView().Value();
    Assets::Load<GameScreenReference>("Screen")->Opened().SetValue(true);
    RunFrames(180);
    EXPECT_TRUE(Started());
    EXPECT_NE(UIManager::Instance()->IsExteriorView().Value(), exterior);
}

// Unlock conditions: the guide button starts the funnel only while its condition holds.

TEST_F(FunnelKinds, TheMissionConditionsFollowTheLatestMissionOfTheirKind) {
    Write("Triggers: [GuideClicked], UnlockConditions: [Current]",
          "Current: { type: MissionCurrentlyActiveUnlockCondition, mission: main_first_landing }\n");
    Play();
    ASSERT_TRUE(Current("main_first_landing")) << "a new game's third main mission";
    EXPECT_TRUE(GuideStarts()) << "the last main mission of a new game";
}

TEST_F(FunnelKinds, AMissionThatIsNotTheLatestCurrentOneHoldsNothing) {
    // The assertion below proves that the mission is active, so a false answer comes from its
    // place in the list and not from its absence. Together with the test above, this pins the
    // condition to the last main mission alone.
    Write("Triggers: [GuideClicked], UnlockConditions: [Current]",
          "Current: { type: MissionCurrentlyActiveUnlockCondition, mission: main_sign_first_contract }\n");
    Play();
    ASSERT_TRUE(Current("main_sign_first_contract"));
    EXPECT_FALSE(GuideStarts()) << "current, but listed before the last";
}

TEST_F(FunnelKinds, AMissionCompletedHoldsUntilAnotherOneCompletes) {
    Write("Triggers: [GuideClicked], UnlockConditions: [Done]",
          "Done: { type: MissionCompletedUnlockCondition, mission: main_sign_first_contract }\n");
    Play();
    // Records each value the condition gives, the one at subscription included, which is why a
    // single false is expected at once. The vector is declared before the subscription, so it is
    // destroyed after it and the callback cannot write to a vector that is gone.
    std::vector<bool> holds;
    Subscription values = Assets::Load<FTUEUnlockCondition>("Done")->IsValid().Subscribe(
        [&holds](bool value) { holds.push_back(value); });
    EXPECT_EQ(holds, std::vector<bool>{false}) << "a new game has it to do";
    EXPECT_FALSE(GuideStarts());
    // An assertion that fails inside this lambda leaves only the lambda, not the test, so the
    // checks after a call still run and may fail as well.
    const auto complete = [](std::string_view id) {
        const Ptr<Mission> mission = Current(id);
        ASSERT_TRUE(mission) << id;
        MissionManager::TriggerMissionCompletedEvent(mission->Data(), 0, 0);
        RunFrames(2);
    };
    complete("main_sign_first_contract");
    ASSERT_FALSE(holds.empty());
    EXPECT_TRUE(holds.back());
    EXPECT_TRUE(GuideStarts());
    complete("main_first_landing");
    // Read from the recorded values and not with another click: the funnel started two lines
    // earlier is still in progress, so GuideStarts would be true even though the condition no
    // longer holds.
    EXPECT_FALSE(holds.back()) << "another mission came after";
}

TEST_F(FunnelKinds, AMissionCompletedWaitsForItsRewardAndThenIsCollected) {
    // Both conditions must hold together. After the landing the mission is completed but not
    // collected, so Collected keeps the funnel from starting. The start after collecting also
    // shows that ToCollect goes on holding once the reward has been taken.
    Write("Triggers: [GuideClicked], UnlockConditions: [ToCollect, Collected]", R"(
ToCollect: { type: MissionToCollectUnlockCondition, mission: main_first_landing }
Collected: { type: MissionCollectedUnlockCondition, mission: main_first_landing }
)");
    Play();
    LandAShortHaulAirliner();
    RunFrames(2);
    EXPECT_FALSE(GuideStarts()) << "completed, not collected";
    // The mission is looked up while it is still active, and the pointer is then handed to
    // CollectMission. Checking that it is completed makes sure that the refused start above was
    // about the reward and not about a landing that had not counted.
    const Ptr<Mission> landing = Current("main_first_landing");
    ASSERT_TRUE(landing && landing->IsCompleted().Value());
    MissionManager::CollectMission(landing);
    RunFrames(2);
    EXPECT_TRUE(GuideStarts()) << "the reward waited, and is collected now";
}

TEST_F(FunnelKinds, AnAchievementCompletedHoldsForGood) {
    Write("Triggers: [GuideClicked], UnlockConditions: [Signed]",
          "Signed: { type: AchievementCompletedUnlockCondition, achievement: contracts_signed }\n");
    Play();
    EXPECT_FALSE(GuideStarts());
    AchievementManager::Instance()->CompleteAllStepsAchievementByID("contracts_signed");
    RunFrames(2);
    EXPECT_TRUE(GuideStarts());
}

TEST_F(FunnelKinds, TheShopConditionHoldsOnceTheStoreHasStarted) {
    Write("Triggers: [GuideClicked], UnlockConditions: [Store]", "Store: { type: ShopInitializedUnlockedCondition }\n");
    Play();
    // Steps one frame at a time and stops as soon as the store is ready, with 600 frames as the
    // limit. The assertion then reports a store that did not start, before the condition can be
    // blamed for it.
    for (int frame = 0; frame < 600 && !IAPManager::IsInitialized().Value(); ++frame) RunFrames();
    ASSERT_TRUE(IAPManager::IsInitialized().Value()) << "the running game starts its store";
    EXPECT_TRUE(GuideStarts());
}

// Auto-completions: the funnel is recorded as done without being played.

TEST_F(FunnelKinds, AnAchievementCompletedLiveCompletesTheFunnelUnplayed) {
    // The event is watched while the game runs: the funnel is not completed after thirty frames,
    // and is soon after the achievement completes. The guide click at the end shows that a funnel
    // recorded as done no longer starts from its trigger.
    Write("Triggers: [GuideClicked], AutocompletionEvents: [Signed]",
          "Signed: { type: AchievementCompletedAutoCompletionEvent, _achievement: contracts_signed }\n");
    Play();
    RunFrames(30);
    EXPECT_FALSE(Completed());
    AchievementManager::Instance()->CompleteAllStepsAchievementByID("contracts_signed");
    RunFrames(3);
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(GuideStarts());
}

TEST_F(FunnelKinds, AnAchievementCollectedInAnEarlierRunCompletesTheFunnelAtOnce) {
    Write("Triggers: [GuideClicked], AutocompletionEvents: [Collected]",
          "Collected: { type: AchievementCollectedAutoCompletionEvent, _achievement: contracts_signed }\n");
    Play();
    const Ptr<Achievement> achievement = AchievementManager::GetAchievementByID("contracts_signed");
    ASSERT_TRUE(achievement);
    AchievementManager::Instance()->CompleteAllStepsAchievementByID("contracts_signed");
    RunFrames(2);
    // Each step is marked as collected directly on the achievement. That changes the state without
    // completing the funnel during this run, so the completion after the restart can only come
    // from what was saved.
    for (const Ptr<AchievementStep>& step : achievement->Steps()) {
        step->SetCollected();
        RunFrames(2);
    }
    RunFrames(30);
    EXPECT_FALSE(Completed()) << "a step collected alone is not watched";

    // The second Play has to follow the restart, since it sets the available funnels and boots the
    // game again. The event then finds every step already collected as it starts, and completes
    // the funnel without waiting for a change.
    Restart();
    Play();
    RunFrames(3);
    EXPECT_TRUE(Completed()) << "the save has every step collected";
}

TEST_F(FunnelKinds, ALicenceObtainedOrLostCompletesTheFunnel) {
    Write("Triggers: [GuideClicked], AutocompletionEvents: [Fuel]",
          "Fuel: { type: ServiceActiveAutocompletionEvent, _service: fuel_service }\n");
    Play();
    RunFrames(30);
    const Ptr<LicenceScreenLicence> licence = LicenceScreenManager::Instance()->FindServiceLicence("fuel");
    ASSERT_TRUE(licence);
    ASSERT_NE(licence->CurrentState().Value(), LicenceState::Obtained) << "a new game has no fuel licence";
    EXPECT_FALSE(Completed());
    // Goes straight to Lost without passing through Obtained, so it is Lost alone that completes
    // the funnel here. Losing a licence counts because the player must have had the service
    // before.
    licence->Restore({licence->LicenceData()->Id(), LicenceState::Lost});
    RunFrames(3);
    EXPECT_TRUE(Completed());
}

TEST_F(FunnelKinds, AServiceWithoutALicenceSaysSoAndWatchesTheFirstLicence) {
    // The service Unlicensed is defined only here, so no licence matches its id. The error names
    // that id, and the event then follows the first licence in the manager's list, which the rest
    // of the test checks.
    Write("Triggers: [GuideClicked], AutocompletionEvents: [Nowhere]", R"(
Unlicensed: { type: FuelService, id: unlicensed, nameKey: Config/Services/Fuel }
Nowhere: { type: ServiceActiveAutocompletionEvent, _service: Unlicensed }
)");
    Play();
    RunFrames(30);
    EXPECT_THAT(TakeErrors(),
                Contains(HasSubstr("Could not find service licence unlicensed for funnel autocompletion!")));
    const auto& licences = LicenceScreenManager::Instance()->AllLicences();
    ASSERT_GT(licences.Count(), 0);
    const LicenceState first = licences[0]->CurrentState().Value();
    // The first licence may already be in a state that completes the funnel, so the expected
    // result is worked out from its state and not written as a fixed value.
    EXPECT_EQ(Completed(), first == LicenceState::Obtained || first == LicenceState::Lost)
        << "the first licence stands in: " << static_cast<int>(first);
    // Picks whichever of the two completing states the licence is not in, so that its state really
    // changes. A licence at Obtained goes to Lost; one in any other state goes to Obtained.
    if (first == LicenceState::Obtained)
        licences[0]->Restore({licences[0]->LicenceData()->Id(), LicenceState::Lost});
    else
        licences[0]->Restore({licences[0]->LicenceData()->Id(), LicenceState::Obtained});
    RunFrames(3);
    EXPECT_TRUE(Completed());
}

// Actions, run by the funnel's block.

// The comparison used to put each of two lines of the chosen contract before the other, which no sort may be given:
// the second line jumped ahead of the first.
TEST_F(FunnelKinds, TheContractPutFirstLeadsTheShopAndItsLinesKeepTheirOrder) {
    Write("Triggers: [GuideClicked]",
          "First: { type: FTUEForceContractToFirstPositionInListAction, contractId: c2, "
          "list: Endless }\n");
    Play();
    // Builds a shop line from a real available contract, changing only its id. The profit serves
    // as a label that tells apart the two lines sharing the id c2.
    const auto line = [](const std::string& id, int profit) {
        ContractInfoRow row = ContractManager::Instance()->GetAvailableContracts()[0]->Save();
        row.ContractId = id;
        return contract_shop::ContractModel{Ptr<ContractInfo>(ContractInfo::LoadFromSerializer(row)),
                                            ContractState::Signable, profit};
    };
    const std::vector<contract_shop::ContractModel> shop = {line("c1", 1), line("c2", 2), line("c3", 3), line("c2", 4)};
    std::string order;
    // The sort is called directly, without starting the funnel. From c1:1, c2:2, c3:3, c2:4 both
    // c2 lines move to the front, 2 still before 4, and c1 and c3 keep their order behind them.
    for (const auto& model : Assets::Load<FTUEForceContractToFirstPositionInListAction>("First")->OverrideSort(shop))
        order += fmt::format("{}:{} ", model.Info->Id(), model.TotalProfitRounded);
    EXPECT_EQ(order, "c2:2 c2:4 c1:1 c3:3 ");
}

TEST(GeneralAviationPlace, TheNearestPlaceIsTheFirstOfEqualsAndTheOriginWithoutAny) {
    // From the origin the distances are 10, 4, 4 and 40, so the tie goes to the earlier entry.
    // From (0, 0, 30) the last place is 10 away and the next best 26. With no places the result is
    // the origin, not the position asked from.
    const std::vector<Vector3> places{{10, 0, 0}, {0, 0, 4}, {-4, 0, 0}, {0, 0, 40}};
    EXPECT_EQ(FTUEMoveToGeneralAviation::NearestPlace(places, {0, 0, 0}), Vector3(0, 0, 4)) << "first of two at 4";
    EXPECT_EQ(FTUEMoveToGeneralAviation::NearestPlace(places, {0, 0, 30}), Vector3(0, 0, 40));
    EXPECT_EQ(FTUEMoveToGeneralAviation::NearestPlace({}, {5, 5, 5}), Vector3(0));
}

TEST_F(FunnelKinds, AStepCanGlideTheCameraToTheNearestLightAircraftPlace) {
    Write("Triggers: [GuideClicked]", "ToLightAircraft: { type: FTUEMoveToGeneralAviation }\n", "[ToLightAircraft]");
    Play();
    RunFrames(30);
    const Ref<Taxiway> taxiway = Taxiway::First();
    ASSERT_TRUE(taxiway && !taxiway->GetGeneralAviationSnapPoints().empty());
    std::vector<Vector3> places;
    for (const Taxiway::SnapPoint& point : taxiway->GetGeneralAviationSnapPoints()) places.push_back(point.Position);
    PlayerCamera& camera = *PlayerCamera::Instance();
    // Worked out before the funnel starts, because the choice depends on where the camera stands
    // and the action will move it.
    const Vector3 target = FTUEMoveToGeneralAviation::NearestPlace(places, camera.GetTransform().Position());
    // Measures where the camera looks, not where it is: the ground point at the centre of the
    // view. The distances below drop the height, so only the position over the ground counts.
    const auto seen = [&camera] { return camera.Rig().GroundPointAt(CameraRig::kViewportCenter); };
    const float before = glm::distance(Vector3(seen().x, 0, seen().z), Vector3(target.x, 0, target.z));
    ASSERT_TRUE(GuideStarts());
    RunFrames(240);
    const float after = glm::distance(Vector3(seen().x, 0, seen().z), Vector3(target.x, 0, target.z));
    // The view has to cover at least three quarters of the way, with 2 as the smallest tolerance.
    // Starting 40 away it must end within 10; starting 4 away, within 2 and not 1.
    EXPECT_LT(after, std::max(2.0f, before / 4)) << "from " << before;
}

TEST_F(FunnelKinds, AStepCanCloseThePassengerOverviewsSidePanel) {
    Write("Triggers: [GuideClicked]", "ClosePanel: { type: FTUEForceClosePaxOverviewSidePanel }\n", "[ClosePanel]");
    Play();
    UIManager::Instance()->OpenPaxOverviewWindow();
    RunFrames(60);
    const Ref<PaxOverviewWindow> window = UIManager::Instance()->Get<PaxOverviewWindow>();
    ASSERT_TRUE(window);
    const Ref<UISidePanel> panel = window->GetComponentInChildren<UISidePanel>();
    ASSERT_TRUE(panel);
    // The panel may have opened along with its window, so it is opened only if it is closed. The
    // assertion afterwards makes sure that there is an open panel for the action to close.
    if (!UISidePanel::PanelOpened().Value()) panel->Open();
    RunFrames(120);
    ASSERT_TRUE(UISidePanel::PanelOpened().Value());
    ClickGuide();
    RunFrames(60);
    EXPECT_FALSE(UISidePanel::PanelOpened().Value());
}

TEST_F(FunnelKinds, AConstructionZoneMarksItsPlaceUntilTheFunnelEndsAndARunAgainLeavesOnlyOne) {
    WriteContent("t/zone.prefab.yaml", "name: TutorialZone\n");
    Write(
        "Triggers: [GuideClicked]",
        "Zone: { type: FTUEShowBuildableConstructionZoneAction, zone: t/zone, position: [-20, -5, -24], rotation: [0, "
        "90, 0], scale: [12, 1, 30] }\n",
        "[Zone]");
    Play();
    ASSERT_TRUE(GuideStarts());
    RunFrames(3);
    auto& action = *Assets::Load<FTUEShowBuildableConstructionZoneAction>("Zone");
    // A reference to a scene object turns false once the object is destroyed. The test relies on
    // that below to see that the first zone is really gone and not just forgotten by the action.
    const Ref<SceneObject> first = action.Zone();
    ASSERT_TRUE(first);
    EXPECT_NEAR(glm::distance(first->GetTransform().Position(), Vector3(-20, -5, -24)), 0, 0.01f);
    EXPECT_NEAR(ToEuler(first->GetTransform().Rotation()).y, 90, 0.1f);
    RunFrames(20);
    const Vector3 punched = first->GetTransform().LocalScale();
    EXPECT_NE(punched, Vector3(12, 1, 30)) << "it pulses about its scale";

    // Runs the action by hand a second time within the same funnel, as its block would run it only
    // once. The first zone must go as the second appears, and ending the funnel then has to remove
    // the second.
    action.Execute(*Funnels().CurrentFunnel());
    RunFrames(1);
    EXPECT_FALSE(first) << "a second run replaces the first zone";
    const Ref<SceneObject> second = action.Zone();
    ASSERT_TRUE(second);
    Funnels().KillCurrentFunnel();
    RunFrames(3);
    EXPECT_FALSE(second);
    EXPECT_FALSE(action.Zone());
}

TEST_F(FunnelKinds, AMovingHintGoesFromTheFirstControlOfItsRouteToTheNextUntilItsBlockEnds) {
    WriteContent("t/glow.prefab.yaml", "name: TutorialGlow\nsize: [40, 40]\ncomponents: { RectTransform: {} }\n");
    // Glide has two controls that the running game shows. The route of Nowhere names only the
    // guide button, which no control in the scene carries, so that action has to report an error
    // and make no hint, without keeping Glide from working.
    Write("Triggers: [GuideClicked]",
          "Glide: { type: FTUEMoveHintBetweenComponents, elementsRoute: [HudPlanningButton, HudContractsButton], "
          "hintTemplate: t/glow, timeBetweenEachMove: 1, loopCount: -1 }\n"
          "Nowhere: { type: FTUEMoveHintBetweenComponents, elementsRoute: [GuideButton], hintTemplate: t/glow }\n",
          "[Glide, Nowhere]");
    Play();
    // Gives the position of the control in the scene that carries a reference. Failing to find one
    // is recorded as a failure, and the zero returned then only lets the test go on.
    const auto at = [](const Ref<FunnelUISelectableReference>& reference) {
        for (const Ref<FunnelUIComponent>& each : FindObjectsOfType<FunnelUIComponent>())
            if (each->GetComponentReference() == reference) return each->GetTransform().Position();
        ADD_FAILURE() << "no control";
        return Vector3(0);
    };
    const Vector3 planning = at(Assets::Load<FunnelUISelectableReference>("HudPlanningButton"));
    const Vector3 contracts = at(Assets::Load<FunnelUISelectableReference>("HudContractsButton"));
    ASSERT_TRUE(GuideStarts());
    RunFrames(3);
    EXPECT_FALSE(Assets::Load<FTUEMoveHintBetweenComponents>("Nowhere")->Hint()) << "a route with no control";
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Could not find any corresponding elements!")));
    const Ref<SceneObject> hint = Assets::Load<FTUEMoveHintBetweenComponents>("Glide")->Hint();
    ASSERT_TRUE(hint);
    EXPECT_LT(glm::distance(hint->GetTransform().Position(), planning), 1) << "it sets off from the first";
    // Sixty frames of 0.95/60 s make 0.95 s, just under the one second of a move. The hint is
    // therefore caught near the end of its way to the second control, before it sets off again.
    RunFrames(60, 1.0f / 60 * 0.95f);
    EXPECT_LT(glm::distance(hint->GetTransform().Position(), contracts), glm::distance(planning, contracts) / 4);
    // It goes where the control stands now, as a ringed block that moves on along its line.
    for (const Ref<FunnelUIComponent>& each : FindObjectsOfType<FunnelUIComponent>())
        if (each->GetComponentReference() == Assets::Load<FunnelUISelectableReference>("HudContractsButton"))
            each->GetTransform().SetPosition(contracts + Vector3(0, -300, 0));
    // After another 0.95 s the hint is near the end of its next pass. It must be close to the
    // control's new place, 300 lower, which fails if the target was fixed when the hint was made.
    RunFrames(60, 1.0f / 60 * 0.95f);
    EXPECT_LT(glm::distance(hint->GetTransform().Position(), contracts + Vector3(0, -300, 0)),
              glm::distance(planning, contracts) / 4);
    // The block waits for a list that does not load, so its end is set by hand. The hint must be
    // destroyed with the block, although the funnel's loop count would let it go on.
    Funnels().CurrentFunnel()->CurrentBlock()->BlockIsCompleted.SetValue(true);
    RunFrames(2);
    EXPECT_FALSE(hint);
}

TEST_F(FunnelKinds, AFocusHintRingsTheFirstBuildingOfItsKindUntilItsBlockEndsAndNoneWithoutOne) {
    Write("Triggers: [GuideClicked]",
          "Focus: { type: FTUEShowBuildableFocusCameraHintAction, buildableConfig: ramp_short_haul }\n"
          "Nowhere: { type: FTUEShowBuildableFocusCameraHintAction, buildableConfig: coffee_kiosk }\n",
          "[Nowhere, Focus, Nowhere]");
    Play();
    ASSERT_TRUE(GuideStarts());
    RunFrames(3);
    const Ref<UIElementBuildableFocusHint> hint = FindObjectOfType<UIElementBuildableFocusHint>(Inactive::Include);
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->IsVisible());
    ASSERT_TRUE(hint->AssociatedBuildable());
    EXPECT_EQ(hint->AssociatedBuildable()->BuildableId(), "ramp_short_haul") << "no kiosk stands to take it over";
    Funnels().CurrentFunnel()->CurrentBlock()->BlockIsCompleted.SetValue(true);
    RunFrames(2);
    EXPECT_FALSE(hint->IsVisible());
}

class TutorialWorks : public BuildingTest {};

TEST_F(TutorialWorks, TheCameraGoesToTheNewestWorksiteOrTheLastOpenedBuilding) {
    WriteContent("t.assets.yaml", R"(
Any: { type: FTUEMoveToLastBuildableAction }
Working: { type: FTUEMoveToLastActiveBuildableAction }
Worksite: { type: FTUEMoveToLastInactiveBuildableAction }
)");
    const auto latest = [](std::string_view name) {
        const Ref<Buildable> found = Assets::Load<FTUEMoveToLastBuildableAction>(fmt::format("t/{}", name))->Latest();
        return found ? found->BuildableId() : std::string("none");
    };
    EXPECT_EQ(latest("Worksite"), "none");
    const std::string before = latest("Working");
    ASSERT_TRUE(Buy("fuel_station", 162, 10));
    EXPECT_EQ(latest("Worksite"), "fuel_station");
    EXPECT_EQ(latest("Any"), "fuel_station") << "its works end after every opening so far";
    EXPECT_EQ(latest("Working"), before);
    Wait(120);
    Find("fuel_station")->Select();
    Wait(0);
    EXPECT_EQ(latest("Working"), "fuel_station");
    EXPECT_EQ(latest("Worksite"), "none");
}

TEST_F(TutorialWorks, AWorkerIsFreedOnlyWhereTheWorksNeedEveryHand) {
    WriteContent("t.assets.yaml", R"(
Inside: { type: FTUEFreeInsideWorker }
Outside: { type: FTUEFreeOutsideWorker }
Tutorial: { type: FTUEFunnelInfo, id: tutorial }
)");
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 1000);
    const auto run = [](std::string_view name) {
        const Ptr<Funnel> funnel = Make<Funnel>(*FunnelManager::Instance(), Assets::Load<FTUEFunnelInfo>("t/Tutorial"));
        Assets::Load<FTUEAction>(fmt::format("t/{}", name))->Execute(*funnel);
        RunFrames(2);
    };
    const Ref<Buildable> station = Buy("fuel_station", 162, 10);
    ASSERT_TRUE(station);
    const int needed = station->WorkersNeeded();
    BuilderEngine::AddOutsideWorkers(needed + 1 - BuilderEngine::TotalOutsideWorkers());
    run("Outside");
    run("Inside");
    EXPECT_EQ(station->CurrentBuilderStatus().Value(), BuilderStatus::BeingConstructed) << "a hand was still free";
    BuilderEngine::AddOutsideWorkers(-1);
    run("Inside");
    EXPECT_EQ(station->CurrentBuilderStatus().Value(), BuilderStatus::BeingConstructed) << "the terminal's are free";
    run("Outside");
    EXPECT_NE(station->CurrentBuilderStatus().Value(), BuilderStatus::BeingConstructed) << "its works are finished";
}

}  // namespace
}  // namespace paxhaven
