#include "progression/tutorial/funnel_manager.h"

#include <gmock/gmock.h>

#include "app/startup/android_back_manager.h"
#include "economy/wallet/currency_manager.h"
#include "engine/assets/assets.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/io/preferences.h"
#include "engine/reflect/contexts.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/variables/listener_variable.h"
#include "progression/tutorial/ftue_player_pref.h"
#include "progression/tutorial/funnel_config.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "save/gateway/save_table.h"
#include "save/tables/funnel_tables.h"
#include "shop/model/shop_offer.h"
#include "shop/shop_manager.h"
#include "simulation/running_game_test.h"
#include "ui/shell/navigation/game_screen.h"

namespace paxhaven {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

std::pair<std::string, std::string> Checkpoint(const char* funnel, const char* block) {
    return {funnel, block};
}

/// Counts its runs, replays included.
class CountedAction final : public FTUEAction {
    REFLECTED(CountedAction, FTUEAction);

public:
    static int& Runs() {
        static int runs = 0;
        return runs;
    }
    void Execute(Funnel&) override { ++Runs(); }
};
REFLECT(CountedAction);

// A funnel of two blocks, started by a button; each block ends when its list has loaded. Two funnels that a screen
// forces. The first funnel is mandatory, so that it starts without waiting for the homepage's popups.
constexpr char kFunnels[] = R"(
MandatoryFunnels: { type: MandatoryFunnels, id: mandatory_funnels, Funnels: [Guided] }
FunnelManagerConfig: { type: FunnelManagerConfig, id: funnel_manager_config, SkipButtonApparitionDelay: 10, RestAfterSkip: 30, AllFunnels: [Guided, ForcedA, ForcedB, Lesson, NextLesson, Farewell, AfterFarewell] }
AllFunnels: { type: FunnelListVariable, Items: [Guided, ForcedA, ForcedB, Lesson, NextLesson, Farewell, AfterFarewell] }
FaroFunnels: { type: FunnelIdListVariable, id: faro_funnels, List: [{ Id: guided }, { Id: forced_a }, { Id: forced_b }, { Id: lesson }, { Id: next_lesson }, { Id: farewell }, { Id: after_farewell }] }

GuideButton: { type: FunnelUISelectableReference, id: guide_button }
FirstList: { type: FunnelUIListReference, id: first_list }
SecondList: { type: FunnelUIListReference, id: second_list }
ScreenA: { type: GameScreenReference, id: screen_a }
ScreenB: { type: GameScreenReference, id: screen_b }

GuideClicked: { type: ButtonClickedTrigger, funnelComponent: GuideButton }
FirstLoaded: { type: FTUEListContentLoadedEvent, list: FirstList }
SecondLoaded: { type: FTUEListContentLoadedEvent, list: SecondList }
Counted: { type: CountedAction }
SaveHere: { type: CheckpointAction, actionsOnReload: [] }
FirstBlock: { type: FTUEBlockInfo, id: first_block, Actions: [Counted], CompletionEvents: [FirstLoaded] }
SecondBlock: { type: FTUEBlockInfo, id: second_block, Actions: [SaveHere], CompletionEvents: [SecondLoaded] }
Guided: { type: FTUEFunnelInfo, id: guided, Triggers: [GuideClicked], Blocks: [FirstBlock, SecondBlock] }

ScreenAOpen: { type: GameScreenIsOpenUnlockCondition, gameScreenReferences: [ScreenA] }
ScreenBOpen: { type: GameScreenIsOpenUnlockCondition, gameScreenReferences: [ScreenB] }
ForcedA: { type: FTUEFunnelInfo, id: forced_a, Triggers: [GuideClicked], CanBeForced: true, ForceTriggerConditions: [ScreenAOpen], Blocks: [SecondBlock] }
ForcedB: { type: FTUEFunnelInfo, id: forced_b, Triggers: [GuideClicked], CanBeForced: true, ForceTriggerConditions: [ScreenBOpen], Blocks: [SecondBlock] }

LessonButton: { type: FunnelUISelectableReference, id: lesson_button }
LessonClicked: { type: ButtonClickedTrigger, funnelComponent: LessonButton }
AfterTheLesson: { type: FTUEFunnelCompletedTrigger, _funnelInfo: Lesson }
Lesson: { type: FTUEFunnelInfo, id: lesson, Triggers: [LessonClicked], Blocks: [FirstBlock, SecondBlock] }
NextLesson: { type: FTUEFunnelInfo, id: next_lesson, Triggers: [AfterTheLesson], Blocks: [SecondBlock] }

FarewellButton: { type: FunnelUISelectableReference, id: farewell_button }
FarewellClicked: { type: ButtonClickedTrigger, funnelComponent: FarewellButton }
ThirdList: { type: FunnelUIListReference, id: third_list }
ThirdLoaded: { type: FTUEListContentLoadedEvent, list: ThirdList }
GoodbyeBlock: { type: FTUEBlockInfo, id: goodbye_block, Actions: [], CompletionEvents: [ThirdLoaded] }
AfterTheFarewell: { type: FTUEFunnelCompletedTrigger, _funnelInfo: Farewell }
Farewell: { type: FTUEFunnelInfo, id: farewell, Triggers: [FarewellClicked], Blocks: [GoodbyeBlock], RestAfter: true }
AfterFarewell: { type: FTUEFunnelInfo, id: after_farewell, Triggers: [AfterTheFarewell], Blocks: [SecondBlock] }
)";

class FunnelEngine : public RunningGameTest {
protected:
    FunnelEngine() {
        CountedAction::Runs() = 0;
        WriteContent("progression/tutorial/funnels.assets.yaml", kFunnels);
        UnpublishRemoteKeys({"available_funnels"});
        FTUEPlayerPref::SetFunnelsToggledPlayerPref(true);
    }

    /// The remote list of the funnels that may run is left out: the game's own list names these.
    static void Play() {
        Assets::Load<tools::StringListVariable>("AvailableFunnelIds")->Items() = {
            "guided", "forced_a", "forced_b", "lesson", "next_lesson", "farewell", "after_farewell"};
        Boot();
        SeeTheDaysCalendars();
        LetTheCameraArrive();
    }

    static FunnelManager& Funnels() { return *FunnelManager::Instance(); }
    template <class T>
    static Ref<T> Asset(std::string_view name) {
        return Assets::Load<T>(std::string(name));
    }
    static std::string CurrentBlockId() {
        const Ptr<Funnel>& funnel = Funnels().CurrentFunnel();
        return funnel && funnel->CurrentBlock() ? funnel->CurrentBlock()->Id() : std::string();
    }
    /// Plays until the running funnel is in that block, for at most five seconds.
    static bool ReachBlock(std::string_view id) {
        for (int frame = 0; frame < 300 && CurrentBlockId() != id; ++frame) RunFrames();
        return CurrentBlockId() == id;
    }
    static void StartGuided() {
        Asset<FunnelUISelectableReference>("GuideButton")->ButtonClicked.Trigger();
        ASSERT_TRUE(ReachBlock("first_block"));
    }
};

// The shop stays shut while a lesson runs; an offer tapped then, as a livery's, is not kept to be scrolled to at the
// player's next opening of the shop, long after.
TEST_F(FunnelEngine, AnOfferWhoseShopALessonKeepsShutIsNotScrolledToLater) {
    Play();
    StartGuided();
    ShopManager::TryOpenShop(ShopOfferReader::Read(R"([{"id": "dollars", "category": "dollars"}])")[0]);
    EXPECT_FALSE(ShopManager::ShopOfferToScroll());
    RunFrames(2);
}

TEST_F(FunnelEngine, ABlockEndsAFrameAfterItsEventAndTheFunnelIsRecordedAFrameAfterItEnds) {
    Play();
    EXPECT_FALSE(Funnels().AFunnelIsInProgress().Value());
    Asset<FunnelUISelectableReference>("GuideButton")->ButtonClicked.Trigger();
    EXPECT_TRUE(Funnels().AFunnelIsInProgress().Value()) << "tagged as started at once, before its start entry runs";
    EXPECT_EQ(Funnels().CurrentFunnelId(), "guided");
    ASSERT_TRUE(ReachBlock("first_block"));
    EXPECT_EQ(CountedAction::Runs(), 1);

    Asset<FunnelUIListReference>("FirstList")->ContentLoaded.SetValue(true);
    EXPECT_TRUE(Funnels().CurrentFunnel()->CurrentBlock()->BlockIsCompleted.Value());
    EXPECT_EQ(CurrentBlockId(), "first_block") << "the next block waits a frame";
    RunFrames();
    EXPECT_EQ(CurrentBlockId(), "second_block");
    EXPECT_EQ(FTUEPlayerPref::GetCurrentFunnelPlayerPrefs(), Checkpoint("guided", "second_block"));

    const Ptr<Funnel> funnel = Funnels().CurrentFunnel();
    Asset<FunnelUIListReference>("SecondList")->ContentLoaded.SetValue(true);
    RunFrames();
    EXPECT_TRUE(funnel->Completed.Value());
    EXPECT_TRUE(Funnels().AFunnelIsInProgress().Value()) << "the completion is recorded a frame after the end";
    RunFrames();
    EXPECT_FALSE(Funnels().AFunnelIsInProgress().Value());
    EXPECT_THAT(Funnels().CompletedFunnelIds().ToList(), Contains("guided"));
    EXPECT_THAT(Saved<FunnelTables>().FetchCompletedFunnelsFromSave(), Contains("guided"));
    EXPECT_EQ(FTUEPlayerPref::GetCurrentFunnelPlayerPrefs(), Checkpoint("", "")) << "no checkpoint";
}

// The wallet does not know the tutorial: the funnel in progress reaches the analytics of an overdraft through it.
TEST_F(FunnelEngine, AnExpenseThatOverdrawsTheWalletNamesTheFunnelInProgress) {
    Play();
    const auto overdraw = [] {
        FinancialOperation cost{FinancialOperationId::Repairs, CurrencyType::Dollar,
                                CurrencyManager::GetAmount(CurrencyType::Dollar) + 1,
                                FinancialOperationCategory::Maintenance, true};
        CurrencyManager::Pay(cost, "", false);
        const std::string written = TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or("");
        const std::size_t last = written.rfind("funnel_expense");
        return last == std::string::npos ? std::string() : written.substr(last);
    };
    StartGuided();
    EXPECT_THAT(overdraw(), ContainsRegex(R"("funnel_id","guided")"));
    Funnels().KillCurrentFunnel();
    RunFrames(2);
    EXPECT_THAT(overdraw(), ContainsRegex(R"("funnel_id","")"));
}

TEST_F(FunnelEngine, ARestartReplaysTheBlocksBeforeTheCheckpointAndWaitsInIt) {
    Play();
    StartGuided();
    Asset<FunnelUIListReference>("FirstList")->ContentLoaded.SetValue(true);
    ASSERT_TRUE(ReachBlock("second_block"));
    RunFrames();

    Restart();
    Play();
    ASSERT_TRUE(ReachBlock("second_block")) << "resumed at its checkpoint";
    EXPECT_EQ(CountedAction::Runs(), 2) << "the first block's actions ran again";
    EXPECT_FALSE(Funnels().GoingBackToCheckpoint);
    EXPECT_FALSE(Funnels().CurrentFunnel()->CurrentBlock()->BlockIsCompleted.Value());
    EXPECT_EQ(FTUEPlayerPref::GetCurrentFunnelPlayerPrefs().second, "second_block") << "the replay saves nothing new";

    Asset<FunnelUIListReference>("SecondList")->ContentLoaded.SetValue(true);
    RunFrames(2);
    EXPECT_THAT(Funnels().CompletedFunnelIds().ToList(), Contains("guided"));
}

// After a change of the tutorial, the saved checkpoint may name a block that no longer exists: the replay would run
// past the end of the blocks. The funnel is started afresh instead, when its trigger fires.
TEST_F(FunnelEngine, ACheckpointWhoseBlockIsGoneIsDroppedAndTheFunnelArmedAgain) {
    FTUEPlayerPref::SetCurrentFunnelPlayerPrefs("guided", "removed_block");
    Play();
    RunFrames(30);
    EXPECT_FALSE(Funnels().AFunnelIsInProgress().Value());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("removed_block")));
    EXPECT_EQ(FTUEPlayerPref::GetCurrentFunnelPlayerPrefs(), Checkpoint("", ""));
    StartGuided();
    EXPECT_EQ(CountedAction::Runs(), 1);
}

// A forced start that the freeze drops used to leave the forcing flag up, and no other funnel could be forced.
TEST_F(FunnelEngine, AForcedStartThatTheFreezeDropsLetsAnotherFunnelBeForced) {
    Play();
    RunFrames(30);
    Funnels().FreezeTriggers();
    Asset<GameScreenReference>("ScreenA")->Opened().SetValue(true);
    EXPECT_FALSE(Funnels().AFunnelIsBeingForced().Value());
    EXPECT_FALSE(Funnels().AFunnelIsInProgress().Value());

    Funnels().UnfreezeTriggers();
    Asset<GameScreenReference>("ScreenB")->Opened().SetValue(true);
    EXPECT_TRUE(Funnels().AFunnelIsInProgress().Value());
    EXPECT_EQ(Funnels().CurrentFunnelId(), "forced_b");
    EXPECT_FALSE(Funnels().AFunnelIsBeingForced().Value()) << "lowered as the funnel starts";
}

// A funnel turns the back key off while it runs. Ending it from outside, by a kill or a skip, used to leave the key
// off for good: only its last block's end turned it on again.
TEST_F(FunnelEngine, AFunnelEndedFromOutsideGivesTheBackKeyBack) {
    Play();
    StartGuided();
    const Ref<AndroidBackManager>& back = AndroidBackManager::Instance();
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->Enabled) << "off while the funnel runs";
    Funnels().KillCurrentFunnel();
    EXPECT_TRUE(back->Enabled);
    RunFrames(2);
    EXPECT_FALSE(Funnels().AFunnelIsInProgress().Value());
}

// A skipped lesson used to hand over to the one that follows it in the same breath: a player who skipped one to get
// away met the next at once, and the next after that. The next lesson waits out a rest, then starts as it would have.
TEST_F(FunnelEngine, ASkippedLessonHandsOverToTheNextOnlyAfterARest) {
    Play();
    Asset<FunnelUISelectableReference>("LessonButton")->ButtonClicked.Trigger();
    ASSERT_TRUE(ReachBlock("first_block"));
    ASSERT_EQ(Funnels().CurrentFunnelId(), "lesson");
    ASSERT_TRUE(Funnels().TryToSkipCurrentFunnel());
    RunFrames(2);
    EXPECT_THAT(Funnels().CompletedFunnelIds().ToList(), Contains("lesson"));
    RunFor(TimeSpan::FromSeconds(25));
    EXPECT_FALSE(Funnels().AFunnelIsInProgress().Value()) << "still resting";
    EXPECT_TRUE(AndroidBackManager::Instance()->Enabled) << "the back key works meanwhile";

    RunFor(TimeSpan::FromSeconds(10));
    EXPECT_EQ(Funnels().CurrentFunnelId(), "next_lesson") << "started once the rest is over";
}

// A lesson whose last word says that the lessons are over used to hand over to the next in the same breath, which
// belied it. It rests as a skipped one does, and the next starts after.
TEST_F(FunnelEngine, ALessonThatSaysGoodbyeHandsOverToTheNextOnlyAfterARest) {
    Play();
    Asset<FunnelUISelectableReference>("FarewellButton")->ButtonClicked.Trigger();
    ASSERT_TRUE(ReachBlock("goodbye_block"));
    Asset<FunnelUIListReference>("ThirdList")->ContentLoaded.SetValue(true);
    RunFrames(2);
    ASSERT_THAT(Funnels().CompletedFunnelIds().ToList(), Contains("farewell"));
    RunFor(TimeSpan::FromSeconds(25));
    EXPECT_FALSE(Funnels().AFunnelIsInProgress().Value()) << "still resting";

    RunFor(TimeSpan::FromSeconds(10));
    EXPECT_EQ(Funnels().CurrentFunnelId(), "after_farewell") << "started once the rest is over";
}

// The skip button is offered by the time spent in a block alone: it comes once the block has lasted the delay,
// whatever the player did meanwhile, and goes at the next block, which waits out the delay afresh. A mandatory
// funnel never offers it.
TEST_F(FunnelEngine, TheSkipButtonComesAfterTheDelayInEachBlockOfALesson) {
    Play();
    StartGuided();
    RunFor(TimeSpan::FromSeconds(11));
    EXPECT_FALSE(Funnels().SkipFunnelButtonDisplayed().Value()) << "a mandatory funnel";
    Funnels().KillCurrentFunnel();
    RunFrames(2);

    Asset<FunnelUISelectableReference>("LessonButton")->ButtonClicked.Trigger();
    ASSERT_TRUE(ReachBlock("first_block"));
    RunFor(TimeSpan::FromSeconds(8));
    EXPECT_FALSE(Funnels().SkipFunnelButtonDisplayed().Value()) << "before the delay";
    RunFor(TimeSpan::FromSeconds(3));
    EXPECT_TRUE(Funnels().SkipFunnelButtonDisplayed().Value()) << "once the block has lasted the delay";

    Asset<FunnelUIListReference>("FirstList")->ContentLoaded.SetValue(true);
    ASSERT_TRUE(ReachBlock("second_block"));
    EXPECT_FALSE(Funnels().SkipFunnelButtonDisplayed().Value()) << "hidden as the next block starts";
    RunFor(TimeSpan::FromSeconds(8));
    EXPECT_FALSE(Funnels().SkipFunnelButtonDisplayed().Value());
    RunFor(TimeSpan::FromSeconds(3));
    EXPECT_TRUE(Funnels().SkipFunnelButtonDisplayed().Value());
}

class FunnelContent : public EngineTest {};

TEST_F(FunnelContent, AFunnelThatTheEngineCouldNotRunIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"Triggers: [~], Blocks: [Plain]", "Trigger 0 does not exist"},
        {"Triggers: [Clicked], Blocks: [~]", "Block 0 does not exist"},
        {"Triggers: [Clicked], Blocks: []", "needs a block"},
        {"Triggers: [Clicked], Blocks: [Plain, Plain]", "Two blocks are called plain"},
        {"Triggers: [Clicked], Blocks: [Nameless]", "needs an id"},
        {"CanBeForced: true, ForceTriggerConditions: [Open], Blocks: [Plain]", "needs a trigger"},
        {"Triggers: [Clicked], Blocks: [Hinting]", "the control that it points at"},
    };
    WriteContent("t/parts.assets.yaml", R"(
Button: { type: FunnelUISelectableReference, id: button }
Clicked: { type: ButtonClickedTrigger, funnelComponent: Button }
Screen: { type: GameScreenReference, id: screen }
Open: { type: GameScreenIsOpenUnlockCondition, gameScreenReferences: [Screen] }
Plain: { type: FTUEBlockInfo, id: plain }
Nameless: { type: FTUEBlockInfo }
BlindHint: { type: FTUEShowHintAction }
Hinting: { type: FTUEBlockInfo, id: hinting, Actions: [BlindHint] }
)");
    int index = 0;
    for (const auto& [fields, fault] : cases) {
        const std::string name = fmt::format("Funnel{}", index++);
        WriteContent("t/" + name + ".assets.yaml",
                     fmt::format("{}: {{ type: FTUEFunnelInfo, id: {}, {} }}\n", name, name, fields));
        const Ref<FTUEFunnelInfo> funnel = Assets::Load<FTUEFunnelInfo>(name);
        ASSERT_TRUE(funnel) << fields;
        ContentCheck check(name);
        static_cast<const Object&>(*funnel).CheckContent(check);
        for (const auto& block : funnel->Blocks) {
            if (!block) continue;
            static_cast<const Object&>(*block).CheckContent(check);
            for (const auto& action : block->Actions)
                if (action) static_cast<const Object&>(*action).CheckContent(check);
        }
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, Contains(HasSubstr(fault))) << fields;
    }
    EXPECT_THAT(TakeErrors(), Not(Contains(HasSubstr("does not exist"))));
}

}  // namespace
}  // namespace paxhaven
