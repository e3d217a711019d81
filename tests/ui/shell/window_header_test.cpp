/*
 * Puts two copies of one window on screen and asks FrontmostWindowHeader which header is in front
 * after each change. The steps build on each other: sorting order, active state and alpha carry
 * over from one to the next. The test itself runs no frame, so an answer kept too long would show
 * up as the header of the step before.
 */
#include "ui/shell/window_header.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_test.h"

namespace paxhaven {
namespace {

using WindowHeaderTest = UiTest;

constexpr const char* kWindow = R"(
  - name: Window
    components: { CanvasGroup: {} }
    children:
      - name: frame
        children:
          - { name: header, size: [400, 60] }
)";

// The header is kept between searches, so each change that can show or hide one must be seen at once, with no frame
// run in between.
TEST_F(WindowHeaderTest, TheFrontmostHeaderFollowsEveryChangeOfTheInterfaceAtOnce) {
    Show(kWindow);
    // The next Show puts another root in _root, so the first must be kept here.
    const Ref<SceneObject> first = _root;
    const Ref<RectTransform> firstHeader = Get("Window/frame/header");
    EXPECT_EQ(FrontmostWindowHeader(), firstHeader);

    Show(kWindow);
    const Ref<SceneObject> second = _root;
    const Ref<RectTransform> secondHeader = Get("Window/frame/header");
    EXPECT_EQ(FrontmostWindowHeader(), secondHeader) << "of two in one place the later is in front";
    second->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(FrontmostWindowHeader(), firstHeader);
    second->GetComponent<Canvas>()->SetSortingOrder(1);
    EXPECT_EQ(FrontmostWindowHeader(), secondHeader);

    second->Find("Window")->SetActive(false);
    EXPECT_EQ(FrontmostWindowHeader(), firstHeader);
    // The second window is still inactive, so with the first one faded there is no header left and
    // the answer is null.
    first->Find("Window")->GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_EQ(FrontmostWindowHeader(), nullptr) << "a faded window shows no header";
    first->Find("Window")->GetComponent<CanvasGroup>()->SetAlpha(0.5F);
    EXPECT_EQ(FrontmostWindowHeader(), firstHeader);
    first->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(FrontmostWindowHeader(), nullptr);
    first->GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_EQ(FrontmostWindowHeader(), firstHeader);

    // The second canvas still has sorting order 1, so its window is in front again once active.
    second->Find("Window")->SetActive(true);
    EXPECT_EQ(FrontmostWindowHeader(), secondHeader);
    DestroyImmediate(second->Find("Window"));
    EXPECT_EQ(FrontmostWindowHeader(), firstHeader);
    const Ref<SceneObject> bar = SceneObject::Create("bar", SceneObject::Create("Header", second));
    EXPECT_EQ(FrontmostWindowHeader(), RectTransform::Of(bar.Get())) << "a header made later is found";
    // Just the parent changes: below Header the bar counted as a header, directly below the first
    // root it does not.
    bar->SetParent(first);
    EXPECT_EQ(FrontmostWindowHeader(), firstHeader) << "a bar alone is no header";
}

}  // namespace
}  // namespace paxhaven
