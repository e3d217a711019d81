/*
 * Plays tutorial actions in a booted game and checks what they change outside themselves:
 * controls, the clock, the wallet, the camera's view, the planning screen and the skip-time panel.
 * The actions are assets written from one YAML text, and a test either executes one directly
 * against a funnel made for it or lets the funnel run it as part of a block. The ends of funnels
 * and blocks are raised by hand, by setting their completion flags, so that what an action undoes
 * can be told from what it does. Frames are run between a change and its check wherever the effect
 * needs the game loop.
 */
#include "progression/tutorial/guidance_actions.h"

#include <gmock/gmock.h>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/generation/contract_generation.h"
#include "airport/buildables/buildable.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/selection/ui_buildable_selection.h"
#include "economy/wallet/currency_manager.h"
#include "engine/assets/assets.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/text/text_builders.h"
#include "liveops/skip_time/skip_time_manager.h"
#include "planning/screen/rows/flight_view_model.h"
#include "planning/screen/rows/flights_row.h"
#include "planning/screen/timeline/ramp_slot_helper.h"
#include "planning/screen/timeline/timeline_model.h"
#include "planning/screen/ui_planning.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "progression/tutorial/tutorial_actions.h"
#include "save/gateway/save_table.h"
#include "save/tables/skip_time_table.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/running_game_test.h"
#include "ui/catch_up/ui_skip_time.h"
#include "ui/feedback/messages/generic_feedback_popup.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {
namespace {

// The file is written as t.assets.yaml, hence the t/ prefix in the references between its entries
// and in the tests' lookups. The entries that lock a control share the one Button, so what one
// action leaves on it is there for the next. Blocks and funnels are declared only for the actions
// that are played through a funnel's blocks; the others run against the empty Tutorial funnel.
constexpr std::string_view kActions = R"(
Gift: { type: FTUESkipTimeGiveFree, id: gift, amount: 2 }
Button: { type: FunnelUISelectableReference, id: button }
Lock: { type: FTUEDisableComponentAction, id: lock, funnelComponent: t/Button }
Pause: { type: FTUEPauseAction, id: pause }
Outside: { type: FTUEGoToExteriorAction, id: outside }
Tutorial: { type: FTUEFunnelInfo, id: tutorial }
Reward: { type: FTUEGiveCurrencyReward, id: reward, currencyReward: { _currency: Dollar, _amount: 1500 } }
Gifted: { type: FTUEBlockInfo, id: gifted, Actions: [t/Reward] }
Gifting: { type: FTUEFunnelInfo, id: gifting, Blocks: [t/Gifted] }
Ghost:
  type: FTUEShowPlanningGhostAction
  id: ghost
  startingHour: 12
  contractInfo: { id: lesson_contract, airline: sunwick, aircraftModel: brenna_60, contractType: Regular, slotTime: ALL, duration: 3 }
Unghost: { type: FTUEHidePlanningGhostAction, id: unghost }
Ghosted: { type: FTUEBlockInfo, id: ghosted, Actions: [t/Ghost] }
Unghosted: { type: FTUEBlockInfo, id: unghosted, Actions: [t/Unghost] }
Ghosting: { type: FTUEFunnelInfo, id: ghosting, Blocks: [t/Ghosted, t/Unghosted] }
Ring: { type: FTUEShowPlanningDayWithRoomAction, id: ring, ringTheFirstLanding: true }
Planned: { type: FTUEOnFlightPlannedEvent, id: planned }
Ringed: { type: FTUEBlockInfo, id: ringed, Actions: [t/Ring], CompletionEvents: [t/Planned] }
Ringing: { type: FTUEFunnelInfo, id: ringing, Blocks: [t/Ringed] }
LetGo: { type: FTUEDeselectAllBuildable, id: let_go }
CloseBar: { type: FTUECloseScreenElementAction, id: close_bar, screenElement: BuildableSelectionPopup }
FoldSkips: { type: FTUECloseSkipTimeAction, id: fold_skips }
Third: { type: FTUEDisableComponentAction, id: third, funnelComponent: t/Button, isAListElementAction: true, positionInList: 3 }
Exact: { type: FTUEDisableComponentAction, id: exact, funnelComponent: t/Button, isAListElementAction: true, listSelectionType: ExactId, positionInList: 3, elementIdInList: AB }
Within: { type: FTUEDisableComponentAction, id: within, funnelComponent: t/Button, isAListElementAction: true, listSelectionType: IdContains, elementIdInList: AB }
Whole: { type: FTUEDisableComponentAction, id: whole, funnelComponent: t/Button, positionInList: 3, elementIdInList: AB }
)";

// Boots the game with these actions among its content; a test makes as many funnel runs as it
// needs, and holds them itself.
class GuidanceActionsTest : public RunningGameTest {
protected:
    // The content is written before the boot, so that the game starts with it in place.
    GuidanceActionsTest() {
        WriteContent("t.assets.yaml", kActions);
        Boot();
    }

    /// A run of the test's funnel, not started: its actions only need its flags.
    Ptr<Funnel> Run(std::string_view funnel = "Tutorial") {
        // A new run at each call, with its own completion flag and nobody but the caller to hold
        // it in the test: passed as a temporary, it may be gone once the action returns. A test
        // that checks the end of a run keeps the pointer. The default funnel has no blocks, so
        // tests that call ExecuteNextBlock name another.
        return Make<Funnel>(*FunnelManager::Instance(), Assets::Load<FTUEFunnelInfo>(fmt::format("t/{}", funnel)));
    }

    template <class T>
    static T& Action(std::string_view name) {
        // Hands out the loaded asset itself, not a fresh copy made for the test, and the reference
        // relies on that asset staying loaded. T must be the type that the entry declares.
        return *Assets::Load<T>(fmt::format("t/{}", name));
    }
};

TEST_F(GuidanceActionsTest, FreeSkipsGivenByATutorialShowAtOnceAndOutlastTheNextSkip) {
    SkipTimeManager& skips = *SkipTimeManager::Instance();
    const int before = skips.RemainingFreeSkips();
    int updates = 0;
    skips.SkipTimesUpdatedSubject().Subscribe([&] { ++updates; }).AddTo(SkipTimeManager::Instance());

    Action<FTUESkipTimeGiveFree>("Gift").Execute(*Run());
    EXPECT_EQ(skips.RemainingFreeSkips(), before + 2) << "the panel reads the manager's count";
    // One notice for the whole gift, though it holds two skips.
    EXPECT_EQ(updates, 1);

    skips.RequestSkipTime(SkipTimeType::Free);
    EXPECT_EQ(skips.RemainingFreeSkips(), before + 1) << "the skip used the gift, and did not write the old count back";
    // The saved counter reads as skips used, with gifts counted against them: 0 - 2 for the gift,
    // + 1 for the skip, gives -1. A negative value is therefore a legitimate save, meaning gifts
    // still unspent.
    EXPECT_EQ(Saved<SkipTimeTable>().SkipTimeCounterFree(), -1);
}

// The row that an action on a control means is told to the control's reference, whichever action ran last.
TEST_F(GuidanceActionsTest, AnActionOnAControlTellsWhichRowItMeans) {
    auto& button = *Assets::Load<FunnelUISelectableReference>("t/Button");
    // What the control's reference must hold after the action: position -1 and an empty id stand
    // for no row.
    struct Row {
        std::string_view action;
        bool byIndex, byId;
        int position;
        std::string id;
    };
    // The order matters, as all four write to the same reference. Exact must wipe the 3 that Third
    // left, although its own content also gives a position, and Whole must wipe the AB that Within
    // left. Whole has both a position and an id, but without isAListElementAction neither counts.
    for (const Row& row : {Row{"Third", true, false, 3, ""}, Row{"Exact", false, true, -1, "AB"},
                           Row{"Within", false, true, -1, "AB"}, Row{"Whole", false, false, -1, ""}}) {
        auto& action = Action<FTUEDisableComponentAction>(row.action);
        EXPECT_EQ(action.ListSelectionIsByIndex(), row.byIndex) << row.action;
        EXPECT_EQ(action.ListSelectionIsById(), row.byId) << row.action;
        // The two answers above come from the action's own fields; only executing it writes them
        // to the reference.
        action.Execute(*Run());
        EXPECT_EQ(button.IsAListElement, row.byIndex || row.byId) << row.action;
        EXPECT_EQ(button.PositionInList, row.position) << row.action;
        EXPECT_EQ(button.ElementIdInList, row.id) << row.action;
    }
}

TEST_F(GuidanceActionsTest, AControlLockedTwiceInAFunnelIsGivenBackAsItWasWhenTheFunnelEnds) {
    auto& button = *Assets::Load<FunnelUISelectableReference>("t/Button");
    auto& lock = Action<FTUEDisableComponentAction>("Lock");
    const Ptr<Funnel> first = Run();
    lock.Execute(*first);
    // The second lock finds the control off already. Were that state noted as the one to restore,
    // the funnel's end would leave the control off.
    lock.Execute(*first);
    EXPECT_FALSE(button.Interactable.Value());
    first->Completed.SetValue(true);
    EXPECT_TRUE(button.Interactable.Value()) << "put back once, as before the first lock";

    // Locked before the next run: that run gives it back locked.
    button.Interactable.SetValue(false);
    // A new run, since the first is already complete. It must note the control's state afresh: the
    // value to restore is now false, where the first run's was true.
    const Ptr<Funnel> second = Run();
    lock.Execute(*second);
    second->Completed.SetValue(true);
    EXPECT_FALSE(button.Interactable.Value());
}

TEST_F(GuidanceActionsTest, AFunnelTornDownWithItsSceneLeavesTheSharedControlAsItFoundIt) {
    auto& button = *Assets::Load<FunnelUISelectableReference>("t/Button");
    auto& lock = Action<FTUEDisableComponentAction>("Lock");
    Ptr<Funnel> torn = Run();
    lock.Execute(*torn);
    ASSERT_FALSE(button.Interactable.Value());
    // Drops the run without raising its completion flag, so the restore has to come from the
    // funnel's destruction. The pointer is not const for this reason.
    torn = nullptr;
    EXPECT_TRUE(button.Interactable.Value()) << "the next scene's control registers unlocked";

    // The next funnel's first run owns the restore again.
    const Ptr<Funnel> next = Run();
    // Had the torn run left its record of the lock behind, this lock could pass for a repeated one
    // and nothing would be restored at the end.
    lock.Execute(*next);
    EXPECT_FALSE(button.Interactable.Value());
    next->Completed.SetValue(true);
    EXPECT_TRUE(button.Interactable.Value());
}

TEST_F(GuidanceActionsTest, AViewAskedForDuringTheOppositeSwitchIsReachedOnceTheCameraHasTurned) {
    UIManager& ui = *UIManager::Instance();
    ASSERT_TRUE(ui.IsExteriorView().Value());
    // The switch starts from the exterior, so the action below asks for the very view that the
    // camera is leaving.
    ui.SwitchGameView();
    ASSERT_TRUE(ui.IsSwitchingView());
    Action<FTUEGoToExteriorAction>("Outside").Execute(*Run());
    RunFrames(3);
    EXPECT_FALSE(ui.IsExteriorView().Value()) << "the switch under way ends first";
    // Long enough for the rest of the first switch and the whole turn back.
    RunFor(TimeSpan::FromSeconds(2));
    EXPECT_FALSE(ui.IsSwitchingView());
    EXPECT_TRUE(ui.IsExteriorView().Value());
}

TEST_F(GuidanceActionsTest, APausedFunnelGivesTheClockBackHoweverItEnds) {
    const Ptr<Funnel> funnel = Run();
    Action<FTUEPauseAction>("Pause").Execute(*funnel);
    EXPECT_EQ(GameEngine::Speed(), 0);
    // No action resumes the clock here: the funnel's completion alone does.
    funnel->Completed.SetValue(true);
    EXPECT_EQ(GameEngine::Speed(), GameEngine::DefaultSpeed());
}

TEST_F(GuidanceActionsTest, AMoneyGiftIsPaidOnceAndToldWithItsAmount) {
    const Ref<GenericFeedbackPopup> feedback = UIManager::Instance()->Get<GenericFeedbackPopup>();
    // Gathers the text of the whole popup, hidden parts included, so the check depends neither on
    // which label carries the sentence nor on whether it is still showing.
    const auto told = [&] {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : feedback->GetComponentsInChildren<Text>(Inactive::Include))
            texts.push_back(text->GetText());
        return texts;
    };
    const std::int64_t before = CurrencyManager::GetAmount(CurrencyType::Dollar);
    const Ptr<Funnel> funnel = Run("Gifting");
    // Played through its block, not executed directly, because the reward looks at the current
    // block's completion before it pays.
    funnel->ExecuteNextBlock(0);
    RunFrames(3);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + 1500);
    EXPECT_THAT(told(), testing::Contains(
                            fmt::format("You earned {}.", Utils::DisplayDollarValue(1500, AbbreviationMode::None))));

    // A block replayed when it is complete already gives nothing.
    funnel->CurrentBlock()->BlockIsCompleted.SetValue(true);
    Action<FTUEGiveCurrencyReward>("Reward").Execute(*funnel);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + 1500);
}

// The lesson's ghost is written with its contract's terms in place, and stands on the first ramp's line at its hour
// until the lesson takes it away.
TEST_F(GuidanceActionsTest, APlanningGhostShowsTheContractsFlightOnTheFirstRampAtItsHourUntilHidden) {
    const Ref<UIPlanning> planning = UIManager::Instance()->Get<UIPlanning>();
    planning->Display(true);
    RunFrames(5);
    // Searches the rows anew at each call, as they may be rebuilt between two checks and objects
    // kept from an earlier search would be stale. Ghosts are told from other blocks by their view
    // type.
    const auto ghosts = [&] {
        std::vector<Ref<SceneObject>> found;
        for (const Ref<FlightsAdapter>& row : planning->GetSceneObject().GetComponentsInChildren<FlightsAdapter>())
            for (const Ref<ViewHolder>& block : row->GetComponentsInChildren<ViewHolder>())
                if (block->GetViewType() == static_cast<std::uint32_t>(FlightViewType::LessonGhost))
                    found.push_back(&block->GetSceneObject());
        return found;
    };
    ASSERT_TRUE(ghosts().empty());
    const Ptr<Funnel> funnel = Run("Ghosting");
    funnel->ExecuteNextBlock(0);
    RunFrames(3);
    const auto shown = ghosts();
    ASSERT_EQ(shown.size(), 1U) << "on the first ramp's row alone";
    const RampSlotHelper& scale = *planning->GetSceneObject().GetComponentInChildren<RampSlotHelper>();
    // Hour 12 is the ghost's startingHour. The expected place comes from the screen's own time
    // scale, so the check holds at any zoom or width; one unit is left for rounding.
    EXPECT_NEAR(RectTransform::Of(*shown[0])->WorldRect().x,
                scale.GetScreenPositionInsideRamp(TimeSpan::FromHours(12)).x, 1);
    // The rows are rebuilt as the window closes and opens again: the ghost stays on the line.
    planning->Hide();
    RunFrames(30);
    planning->Display(true);
    RunFrames(30);
    EXPECT_EQ(ghosts().size(), 1U);

    // The second block holds only the hiding action. The ghost outlives the block that showed it,
    // and goes when this one runs.
    funnel->ExecuteNextBlock(1);
    RunFrames(3);
    EXPECT_TRUE(ghosts().empty());
}

// The arrival lessons' ring stands where a drop is taken an hour or more ahead, time to buy what the flight needs: once
// the clock comes within that hour of its landing, though a drop there would still be taken, it moves on to a later
// one, until its block ends.
TEST_F(GuidanceActionsTest, TheArrivalsRingMovesOnWithTheClockUntilItsBlockEnds) {
    const auto offers = ContractManager::Instance()->GetAvailableContracts();
    ASSERT_FALSE(offers.empty());
    // A signed contract gives the planning a flight to place, without which the ring would have no
    // landing to mark.
    PlayerContractManager::Instance().AddSignedContract(
        *ContractGeneration::Instance()->GenerateContract(*offers.front()));
    const Ref<UIPlanning> planning = UIManager::Instance()->Get<UIPlanning>();
    planning->Display(true);
    RunFrames(5);
    const TimelineModelHolder& timeline = *planning->GetSceneObject().GetComponentInChildren<TimelineModelHolder>();
    // The ring's place as a full date: the day that the timeline shows plus the ring's hour, or
    // nothing without a ring. The day is read at each call, so a ring that moves from 23:00 to
    // 01:00 on the following day still compares as later.
    const auto ringed = [&]() -> std::optional<DateTime> {
        if (!planning->FTUEHintGhost()) return std::nullopt;
        return timeline.CurrentTimelineModel().Value()->CurrentDay.Value.Date().AddHours(
            planning->FTUEHintGhost()->StartingHour);
    };
    const Ptr<Funnel> funnel = Run("Ringing");
    funnel->ExecuteNextBlock(0);
    RunFrames(3);
    const std::optional<DateTime> first = ringed();
    ASSERT_TRUE(first);
    EXPECT_GE(*first, GameDate::Current().Date().Value() + TimeSpan::FromHours(1));

    // Puts the clock one minute inside the hour: for a ring at 14:00 it reads 13:01, with 59
    // minutes left.
    GameDate::Current().Set(first->AddMinutes(-59).ToUnixSeconds());
    RunFrames(3);
    const std::optional<DateTime> next = ringed();
    ASSERT_TRUE(next);
    EXPECT_GT(*next, *first) << "the present has come within the hour";

    funnel->CurrentBlock()->BlockIsCompleted.SetValue(true);
    // The clock now stands on the ring's own landing, which would push a live ring onward. The
    // ring stays where it was, still displayed: the block's end stops it from following the clock,
    // and does not remove it.
    GameDate::Current().Set(next->ToUnixSeconds());
    RunFrames(3);
    EXPECT_EQ(ringed(), next) << "the lesson has moved on";
}

// A lesson that begins with a building selected lets go of it, and closes the bar that stood in place of the HUD's
// own, as the lessons' content pairs them.
TEST_F(GuidanceActionsTest, LettingGoOfTheSelectionAndClosingItsBarBringTheHudBack) {
    BuildablePlacer& placer = *BuildablePlacer::Instance();
    const Ref<Buildable> ramp = GameEngine::BuildableManager().GetOwnedBuildables().at(0);
    placer.SelectBuildable(ramp);
    RunFrames(30);
    const Ref<UIBuildableSelection> bar = UIManager::Instance()->Get<UIBuildableSelection>();
    ASSERT_TRUE(bar->IsInStack().Value());

    const Ptr<Funnel> run = Run();
    // Two actions for two effects: the first releases the building, the second takes the bar off
    // the screen stack.
    Action<FTUEDeselectAllBuildable>("LetGo").Execute(*run);
    Action<FTUECloseScreenElementAction>("CloseBar").Execute(*run);
    RunFrames(30);
    EXPECT_FALSE(placer.CurrentBuildableSelected().Value());
    EXPECT_FALSE(bar->IsInStack().Value()) << "its closing brings the HUD's bottom bar back";
}

// The lesson's word folds the skip-time list, unfolded or still unfolding: while it moves, the list takes no tap.
TEST_F(GuidanceActionsTest, ClosingTheSkipTimeListFoldsItEvenWhileItUnfolds) {
    UISkipTime& panel = *UIManager::Instance()->Get<UISkipTime>();
    // After 30 frames the list has had time to unfold; after one it is still moving. The second
    // round starts from the panel that the first has folded.
    for (const int framesOpen : {30, 1}) {
        panel.Open();
        RunFrames(framesOpen);
        ASSERT_NE(panel.CurrentPanelState(), SkipTimePanelState::Closed);
        Action<FTUECloseSkipTimeAction>("FoldSkips").Execute(*Run());
        RunFrames(60);
        EXPECT_EQ(panel.CurrentPanelState(), SkipTimePanelState::Closed) << framesOpen << " frames after it opened";
    }
}

}  // namespace
}  // namespace paxhaven
