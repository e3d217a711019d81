#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_test.h"

namespace paxhaven {
namespace {

using ScreenEntranceTest = UiTest;

// A window fades in over its entrance from the first frame that shows it, drawn as far in as that frame lasts: at
// the screen's rate it starts nearly transparent, and on a slow machine, whose frame lasts longer than the whole
// entrance, it is there in full at once, where that frame drew it wholly transparent.
TEST_F(ScreenEntranceTest, TheFirstFrameIsDrawnAsFarInAsItLasts) {
    const struct {
        double frameSeconds;
        float least, most;
    } cases[] = {{1.0 / 60, 0.01F, 0.2F}, {0.25, 1, 1}};
    for (const auto& [frameSeconds, least, most] : cases) {
        Show(R"(
- name: Window
  components: { Canvas: { _enabled: false }, ScreenEntrance: { _frame: $frame } }
  children: [{ id: frame, size: 100 }])");
        Get<Canvas>("Window")->SetEnabled(true);
        RunFrames(1, frameSeconds);
        const float alpha = Get<CanvasGroup>("Window")->Alpha();
        EXPECT_GE(alpha, least) << frameSeconds;
        EXPECT_LE(alpha, most) << frameSeconds;
        RunFrames(15);
        EXPECT_EQ(Get<CanvasGroup>("Window")->Alpha(), 1) << "it ends in place";
    }
}

}  // namespace
}  // namespace paxhaven
