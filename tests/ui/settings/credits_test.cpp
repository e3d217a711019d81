#include "engine/assets/assets.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_test.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {
namespace {

using Credits = UiTest;

// The copy of the credits holds their screen in the stack for as long as it lives, and lives only while it shows:
// hidden, as by the settings going, it goes and takes its screen with it; closed, as by the back key, it goes too.
TEST_F(Credits, TheirScreenIsOpenExactlyWhileTheirCopyLives) {
    Show(R"(
- name: Row
  components: { Image: {}, Button: {}, OpenCreditsButton: { _gameCredits: ui/settings/credits, _screenElement: CreditsPopup, _holder: $parent } })");
    const auto screen = Assets::Load<ScreenElement>("CreditsPopup");
    const auto open = [this] {
        PointerEvent click;
        Get<Button>("Row")->OnPointerClick(click);
        RunFrames();
    };
    const auto copy = [this] { return _root->Find("CreditsPopup"); };

    open();
    ASSERT_TRUE(copy());
    EXPECT_TRUE(screen->IsInStack().Value());

    copy()->SetActive(false);
    RunFrames();
    EXPECT_FALSE(copy()) << "hidden, it is gone";
    EXPECT_FALSE(screen->IsInStack().Value()) << "and its screen with it";

    open();
    ASSERT_TRUE(copy());
    screen->Close();
    RunFrames();
    EXPECT_FALSE(copy()) << "its screen closed, it is gone";

    open();
    EXPECT_TRUE(copy()) << "and a third tap shows it again";
    EXPECT_TRUE(screen->IsInStack().Value());
}

}  // namespace
}  // namespace paxhaven
