#include "engine/assets/assets.h"
#include "progression/licences/licence_screen_manager.h"
#include "simulation/running_game_test.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/progression/licences/licence_screen_reward_popup.h"

namespace paxhaven {
namespace {

class LicenceRewardPopup : public RunningGameTest {
protected:
    void SetUp() override { Boot(); }

    static LicenceScreenRewardPopup::Model ModelOf(int index) {
        return Make<LicenceScreenRewardPopupModel>(
            LicenceScreenManager::Instance()->AllLicences()[index]->LicenceData());
    }
    static Ref<ScreenElement> Element() { return Assets::Load<ScreenElement>("LicenceRewardPopup"); }
    static bool Shown() { return Element()->IsInStack().Value(); }
};

TEST_F(LicenceRewardPopup, ASecondLicenceTakesThePopupOverAndLeavesNothingBehindWhenItGoes) {
    ASSERT_GE(LicenceScreenManager::Instance()->AllLicences().Count(), 2);
    LicenceScreenRewardPopup::SetModel(ModelOf(0));
    RunFrames(5);
    ASSERT_TRUE(Shown());

    const auto second = ModelOf(1);
    LicenceScreenRewardPopup::SetModel(second);
    RunFrames(5);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(LicenceScreenRewardPopup::CurrentModel().Value(), second) << "the first popup's end kept the second";

    // Closed by the screen stack, and not by its buttons.
    Element()->Close();
    RunFrames(5);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(LicenceScreenRewardPopup::CurrentModel().Value());
}

}  // namespace
}  // namespace paxhaven
