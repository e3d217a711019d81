#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_test.h"

namespace paxhaven {
namespace {

using ScreenEntranceTest = UiTest;

// The kit's fade of a screen, in the late update: it first clears the screen, then brings it in.
constexpr std::string_view kFade = R"(
    TweenAnimationHolder#fade:
      _animation:
        type: SequenceTweenAnimationScriptable
        _updateType: Late
        _animations:
          - { type: AlphaTweenAnimationScriptable, _rendererType: CanvasGroup, _value: 0, _duration: 0 }
          - { type: AlphaTweenAnimationScriptable, _rendererType: CanvasGroup, _value: 1, _duration: 0.2, _ease: OutCubic })";

// A screen hidden at first, with the kit's fade, one more tween holder on its frame and its entrance.
std::string HiddenScreen(std::string_view name, std::string_view holder, std::string_view frame) {
    return fmt::format(R"(
- name: {}
  components:
    Canvas: {{ _enabled: false }}
    CanvasGroup: {{}}{}{}
    ScreenEntrance: {{}}
  children: [{}])",
                       name, kFade, holder, frame);
}

// A window fades in while its frame rises into place, from the first frame that shows it, drawn as far in as that
// frame lasts: at the screen's rate it starts nearly transparent and low, and on a slow machine, whose frame lasts
// longer than the whole entrance, it is there in full at once. The rise is measured from where the frame stands, so
// entering again, even in the middle of the last entrance, ends where it stood and never drifts.
TEST_F(ScreenEntranceTest, AWindowsFrameRisesIntoPlaceFromItsFirstFrame) {
    const struct {
        double frameSeconds;
        float least, most;
    } cases[] = {{1.0 / 60, 0.01F, 0.4F}, {0.25, 1, 1}};
    for (const auto& [frameSeconds, least, most] : cases) {
        Show(HiddenScreen("Window", R"(
    TweenAnimationHolder#slide:
      _target: $frame
      _animation:
        type: SequenceTweenAnimationScriptable
        _updateType: Late
        _animations:
          - { type: MoveTweenAnimationScriptable, _localSpace: true, _value: [0, -32, 0], _duration: 0 }
          - { type: MoveTweenAnimationScriptable, _localSpace: true, _value: [0, 0, 0], _duration: 0.2, _ease: OutCubic })",
                          "{ id: frame, size: 100, offset: [0, 40] }"));
        const auto frame = Get<RectTransform>("Window/frame");
        const Vector2 rest = frame->AnchoredPosition();
        for (const int framesShown : {15, 3}) {
            Get<Canvas>("Window")->SetEnabled(true);
            RunFrames(1, frameSeconds);
            const float alpha = Get<CanvasGroup>("Window")->Alpha();
            EXPECT_GE(alpha, least) << frameSeconds;
            EXPECT_LE(alpha, most) << frameSeconds;
            EXPECT_NEAR(frame->AnchoredPosition().y, rest.y - 32 * (1 - alpha), 1e-3F) << "both follow one ease";
            RunFrames(framesShown);
            Get<Canvas>("Window")->SetEnabled(false);
            RunFrames(1);
        }
        Get<Canvas>("Window")->SetEnabled(true);
        RunFrames(15);
        EXPECT_EQ(Get<CanvasGroup>("Window")->Alpha(), 1) << "it ends in place";
        EXPECT_EQ(frame->AnchoredPosition(), rest);
    }
}

// A popup's entrance is its tween holders': it fades in while its frame pops up from a little smaller, and the same
// holds of its first frame, as their animations advance in the late update of the frame that first shows it. Covered
// and shown again, it enters again from where it stood.
TEST_F(ScreenEntranceTest, APopupsHoldersEnterInTheFrameThatShowsIt) {
    const struct {
        double frameSeconds;
        float least, most;
    } cases[] = {{1.0 / 60, 0.01F, 0.4F}, {0.25, 1, 1}};
    for (const auto& [frameSeconds, least, most] : cases) {
        Show(HiddenScreen("Popup", R"(
    TweenAnimationHolder#pop:
      _target: $frame
      _animation:
        type: SequenceTweenAnimationScriptable
        _updateType: Late
        _animations:
          - { type: UniformScaleTweenAnimationScriptable, _value: 0.8, _duration: 0 }
          - { type: UniformScaleTweenAnimationScriptable, _value: 1, _duration: 0.2, _ease: OutCubic })",
                          "{ id: frame, size: 100 }"));
        const auto frame = Get<RectTransform>("Popup/frame");
        for (int shown = 0; shown < 2; ++shown) {
            Get<Canvas>("Popup")->SetEnabled(true);
            RunFrames(1, frameSeconds);
            const float alpha = Get<CanvasGroup>("Popup")->Alpha();
            EXPECT_GE(alpha, least) << frameSeconds;
            EXPECT_LE(alpha, most) << frameSeconds;
            EXPECT_NEAR(frame->LocalScale().x, 0.8F + 0.2F * alpha, 1e-4F) << "both follow one ease";
            RunFrames(15);
            EXPECT_EQ(Get<CanvasGroup>("Popup")->Alpha(), 1) << "it ends in place";
            EXPECT_EQ(frame->LocalScale(), Vector3(1));
            Get<Canvas>("Popup")->SetEnabled(false);
            RunFrames(1);
        }
    }
}

}  // namespace
}  // namespace paxhaven
