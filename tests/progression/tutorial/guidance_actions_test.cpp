#include "progression/tutorial/guidance_actions.h"

#include "engine/assets/assets.h"
#include "liveops/skip_time/skip_time_manager.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "save/gateway/save_table.h"
#include "save/tables/skip_time_table.h"
#include "simulation/core/game_engine.h"
#include "simulation/running_game_test.h"

namespace paxhaven {
namespace {

constexpr std::string_view kActions = R"(
Gift: { type: FTUESkipTimeGiveFree, id: gift, amount: 2 }
Button: { type: FunnelUISelectableReference, id: button }
Lock: { type: FTUEDisableComponentAction, id: lock, funnelComponent: t/Button }
Pause: { type: FTUEPauseAction, id: pause }
Tutorial: { type: FTUEFunnelInfo, id: tutorial }
)";

class GuidanceActionsTest : public RunningGameTest {
protected:
    GuidanceActionsTest() {
        WriteContent("t.assets.yaml", kActions);
        Boot();
    }

    /// A run of the test's funnel, not started: its actions only need its flags.
    Ptr<Funnel> Run() { return Make<Funnel>(*FunnelManager::Instance(), Assets::Load<FTUEFunnelInfo>("t/Tutorial")); }

    template <class T>
    static T& Action(std::string_view name) {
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
    EXPECT_EQ(updates, 1);

    skips.RequestSkipTime(SkipTimeType::Free);
    EXPECT_EQ(skips.RemainingFreeSkips(), before + 1) << "the skip used the gift, and did not write the old count back";
    EXPECT_EQ(Saved<SkipTimeTable>().SkipTimeCounterFree(), -1);
}

TEST_F(GuidanceActionsTest, AControlLockedTwiceInAFunnelIsGivenBackAsItWasWhenTheFunnelEnds) {
    auto& button = *Assets::Load<FunnelUISelectableReference>("t/Button");
    auto& lock = Action<FTUEDisableComponentAction>("Lock");
    const Ptr<Funnel> first = Run();
    lock.Execute(*first);
    lock.Execute(*first);
    EXPECT_FALSE(button.Interactable.Value());
    first->Completed.SetValue(true);
    EXPECT_TRUE(button.Interactable.Value()) << "put back once, as before the first lock";

    // Locked before the next run: that run gives it back locked.
    button.Interactable.SetValue(false);
    const Ptr<Funnel> second = Run();
    lock.Execute(*second);
    second->Completed.SetValue(true);
    EXPECT_FALSE(button.Interactable.Value());
}

TEST_F(GuidanceActionsTest, APausedFunnelGivesTheClockBackHoweverItEnds) {
    const Ptr<Funnel> funnel = Run();
    Action<FTUEPauseAction>("Pause").Execute(*funnel);
    EXPECT_EQ(GameEngine::Speed(), 0);
    funnel->Completed.SetValue(true);
    EXPECT_EQ(GameEngine::Speed(), GameEngine::DefaultSpeed());
}

}  // namespace
}  // namespace paxhaven
