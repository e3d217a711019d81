#include "ui/shell/ui_manager.h"
#include "simulation/running_game_test.h"
#include "ui/catch_up/ui_skip_time.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"

namespace paxhaven {
namespace {

class Homepage : public RunningGameTest {
protected:
    void SetUp() override { Boot(); }

    static UIManager& Ui() { return *UIManager::Instance(); }
};

TEST_F(Homepage, TheBackKeyCannotTakeAwayTheLastScreen) {
    ASSERT_TRUE(Ui().HomePageElement()->IsInStack().Value());
    EXPECT_EQ(Ui().GetScreenStack()->PopLast(), PopLastResult::NotAllowed);
    RunFrames(3);
    EXPECT_TRUE(Ui().HomePageElement()->IsVisible().Value());
}

TEST_F(Homepage, TheSkipTimePanelCountsAsAPopupUntilItHasFolded) {
    UISkipTime& panel = *Ui().Get<UISkipTime>();
    EXPECT_FALSE(Ui().IsPopupOpened());
    panel.Open();
    EXPECT_TRUE(Ui().IsPopupOpened()) << "opening";
    RunFrames(30);
    ASSERT_EQ(panel.CurrentPanelState(), SkipTimePanelState::Opened);
    EXPECT_TRUE(Ui().IsPopupOpened());
    panel.Close();
    EXPECT_TRUE(Ui().IsPopupOpened()) << "closing";
    RunFrames(30);
    EXPECT_FALSE(Ui().IsPopupOpened());
}

}  // namespace
}  // namespace paxhaven
