/*
 * Drives a button and a scroll arrow through their event handlers and checks the state they leave
 * behind. The button test decides by hand when the purchase emits and fails; the scroll test loads
 * an authored prefab and lets frames run.
 */
#include "engine/assets/assets.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using UiHelpersTest = EngineTest;

TEST_F(UiHelpersTest, AButtonIsLockedWhileItsActionRunsAndWorksAgainAfterAFailure) {
    const auto button = SceneObject::Create("Buy")->AddComponent<Button>();
    Subject<int> purchase;
    std::string heard;
    // Each click stores a new Subject in purchase, because one that has failed can emit nothing
    // more. The test then feeds the same variable that the action returned.
    SubscribeToClick<TimeoutError>(
        button, [&] { return purchase = {}; }, [&] { heard += 'v'; }, [&](const TimeoutError&) { heard += 'e'; })
        .AddTo(button);
    // The second round proves that the click subscription survives the failure: the button locks
    // again and both handlers run again, which makes "veve".
    for (int click = 0; click < 2; ++click) {
        button->OnClick().Invoke();
        EXPECT_FALSE(button->Interactable());
        purchase.OnNext(1);
        purchase.OnError(std::make_exception_ptr(TimeoutError("slow")));
        EXPECT_TRUE(button->Interactable());
    }
    EXPECT_EQ(heard, "veve");
}

TEST_F(UiHelpersTest, AHeldArrowScrollsUpToTheEndOfTheContent) {
    WriteContent("test_strip.prefab.yaml", R"(
components:
  RectTransform: {}
  ManualScrollRect: { _emitter: $content, _viewport: $self, _content: $content, _endButton: $next, _orientation: Horizontal, _scrollSpeed: 600 }
children:
  - { id: content, components: { ContentSizeFitterEmitter: {} } }
  - { id: next, components: { Button: {} } }
)");
    const auto strip = Instantiate(Assets::Load<SceneObject>("test_strip"));
    const auto arrow = strip->Find("next")->GetComponent<EventTrigger>();
    RectTransform& content = *RectTransform::Of(strip->Find("content"));
    RectTransform::Of(strip)->SetSize({200, 50});
    content.SetSize({500, 50});

    PointerEvent pointer;
    // At a speed of 600 the content moves 10 per frame, so 10 frames give -100. Another 60 would
    // reach -700, but content 500 wide in a 200 wide viewport stops at -300. The frames after the
    // release would reveal any further drift.
    for (const auto& [frames, expected] : {std::pair(10, -100), std::pair(60, -300)}) {
        arrow->OnPointerDown(pointer);
        RunFrames(frames);
        arrow->OnPointerUp(pointer);
        RunFrames(5);
        EXPECT_NEAR(content.AnchoredPosition().x, expected, 0.01);
    }
    // Content of 150 fits into the viewport of 200, so there is nothing to scroll and the arrow
    // hides, without a frame having to run.
    content.SetSize({150, 50});
    EXPECT_FALSE(arrow->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace paxhaven
