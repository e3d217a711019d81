/*
 * Drives the UI's drawing and pointer hits end to end: a screen or prefab written in YAML is
 * built, frames are run or captured, and the result is read back as pixels or as the names under a
 * point. The fixture turns both into short strings, so an expectation states the full stacking
 * order or a colour in a few characters. The other half counts work instead of looking at it,
 * checking when a batch or a window frame is made anew. Most tests change one live screen step by
 * step, so later expectations build on earlier changes.
 */
#include "engine/art/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/draw_statistics.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/ui_batch.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/ui_layout.h"
#include "ui_test.h"

namespace paxhaven {
namespace {

// Points are given in screen pixels from the bottom left for both helpers, so one pair of
// coordinates can be used to ask what is drawn at a place and what is hit there.
class UiDrawingTest : public UiTest {
protected:
    /// The names of what takes the pointer there, the frontmost first.
    static std::string HitsAt(Vector2 point) {
        std::string names;
        // Names are joined without a separator, so tests that compare a whole stack keep them
        // short or distinct: "CBA" means C in front of B in front of A.
        for (const Ref<Graphic>& hit : Canvas::Raycast(point)) names += hit->GetSceneObject().Name();
        return names;
    }
    /// Its red, green and blue as three digits from 0 to 9.
    static std::string ColorAt(const Bitmap& frame, int x, int y) {
        // The bitmap's rows run from the top while y counts from the bottom, hence the flip: in a
        // frame 270 high, y = 5 reads row 264.
        const Color color = frame.At(x, frame.Height() - 1 - y).ToColor();
        std::string digits;
        // Ten steps per channel leave room for small rounding differences in blending. White at
        // alpha 0.33 over black gives 0.33 * 9 = 2.97, so "333".
        for (float channel : {color.r, color.g, color.b}) digits += std::to_string(RoundToInt(channel * 9));
        return digits;
    }
};

// Window covers 860 to 1060 across, while A and B, 400 wide, reach from 760 to 1160. The point at
// 1100 is therefore inside both children but outside the mask that cuts them. Window's group has
// alpha 0 and its children are still hit, and Words is missing from the results although it is the
// last sibling.
TEST_F(UiDrawingTest, ThePointerFollowsSortingGroupsAndMasks) {
    Show(R"(
- name: Window
  size: 200
  components: { Mask: {}, CanvasGroup: { alpha: 0 } }
  children:
    - { name: A, size: 400, components: { Image: {}, Canvas: { sortingOrder: 5 } } }
    - { name: B, size: 400, components: { Image: {}, CanvasGroup: {} } }
- { name: C, components: { Image: {} } }
- { name: Words, components: { Text: { text: Hello } } })");
    const Vector2 middle(960, 540), outside(1100, 540);
    EXPECT_EQ(HitsAt(middle), "CBA");
    EXPECT_EQ(HitsAt(outside), "C");

    // A's sortingOrder of 5 had no effect until now. Once it overrides sorting, A moves to the
    // front and also escapes Window's mask, so it is hit at 1100 as well.
    Get<Canvas>("Window/A")->SetOverrideSorting(true);
    EXPECT_EQ(HitsAt(middle), "ACB");
    EXPECT_EQ(HitsAt(outside), "AC");

    Get<CanvasGroup>("Window")->SetBlocksRaycasts(false);
    Get<CanvasGroup>("Window")->SetInteractable(false);
    EXPECT_EQ(HitsAt(middle), "C");
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(Get("Window/B")));

    // B's own group has default settings, so cutting it off from its parents is enough to make it
    // hit and interactive again. A has no group of its own and stays out.
    Get<CanvasGroup>("Window/B")->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitsAt(middle), "CB");
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(Get("Window/B")));

    // Disabling the root canvas silences the whole tree, including C, which no group had touched.
    _root->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitsAt(middle), "");
}

TEST_F(UiDrawingTest, CanvasesShareADrawCallThatIsRebuiltOnlyAfterAChange) {
    const std::string screen = R"(
- name: Card
  components: { Image: { radius: 16, shadow: 8 }, Mask: {} }
  children:
    - { name: Icon, components: { Image: { sprite: SP_Icon_Add } } }
    - { name: Words, components: { Text: { text: "12 <sprite=0>" } } })";
    // Shown twice to have two copies of a screen that mixes a rounded shape with a shadow, a mask,
    // a sprite and text with an inline sprite. All of it has to fit in a single draw call.
    Show(screen);
    Show(screen);
    ShownGraphics graphics;
    UiBatch batch;
    // Gathers the overlay's graphics afresh and hands them to the batch, whose answer tells
    // whether it had to be rebuilt. Gathering has to come first, as the batch can compare only
    // what is in the list.
    const auto update = [&] {
        graphics.GatherOverlay();
        return batch.Update(graphics.List());
    };
    EXPECT_TRUE(update());
    EXPECT_EQ(batch.DrawCalls().size(), 1U);
    EXPECT_FALSE(update());

    // What is set to the value that it has changes nothing: no layout pass and no new batch.
    const Action sameAgain[] = {
        [&] { Get<Text>("Card/Words")->SetText(std::string(Get<Text>("Card/Words")->GetText())); },
        [&] { Get<Image>("Card/Icon")->SetTint(Get<Image>("Card/Icon")->Tint()); },
        [&] { Get("Card")->SetAnchoredPosition(Get("Card")->AnchoredPosition()); },
    };
    const int layouts = UiLayout::RebuildCount();
    for (const Action& same : sameAgain) {
        same();
        RunFrames();
        // The pointer difference is the index of the failing entry in the array.
        EXPECT_FALSE(update()) << &same - sameAgain;
    }
    EXPECT_EQ(UiLayout::RebuildCount(), layouts);

    // Each change must cause exactly one rebuild: true on the first update, false on the second.
    // They add up on the same screen, so the one that destroys Words has to stay last; the first
    // still needs it.
    const Action changes[] = {
        [&] { Get<Text>("Card/Words")->SetText("13"); },
        [&] { Get<Image>("Card/Icon")->SetTint(Color::Black()); },
        [&] { Get("Card")->SetAnchoredPosition({1, 0}); },
        [&] { _root->AddComponent<CanvasGroup>()->SetAlpha(0.5F); },
        [&] { DestroyImmediate(_root->Find("Card/Words")); },
    };
    for (const Action& change : changes) {
        change();
        EXPECT_TRUE(update()) << &change - changes;
        EXPECT_FALSE(update());
    }
}

TEST_F(UiDrawingTest, ShapesFillsAndMasksCoverTheRightPixels) {
    // A quarter of the 1920 by 1080 layout, so a size of 400 covers 100 pixels and a border of 16
    // covers 4.
    Screen::SetSize({480, 270});
    Show(R"(
- { components: { Image: { color: black } } }
- name: Round
  anchor: bottom-left
  size: 400
  components: { Image: { radius: 200 }, Mask: {} }
  children: [{ margin: -100, components: { Image: { color: "#FF0000" } } }]
- { anchor: top-left, size: 400, components: { Image: { color: "#00FF00", fillAmount: 0.25, fillMethod: Radial } } }
- { anchor: bottom-right, size: 400, components: { Image: { color: "#0000FF", fillAmount: 0.5, border: 16, borderColor: white, radius: 8 } } }
- { anchor: top-right, size: 400, components: { Image: { icon: stop }, CanvasGroup: { alpha: 0.33 } } })");
    const Bitmap frame = Graphics::CaptureFrame();
    // Round is a circle of radius 50 about (50, 50): (5, 5) lies outside it, and (110, 50) is on
    // the oversized child but cut off by the mask. The radial quarter fills just the upper right
    // part around (50, 220). The half-filled blue box starts at x = 380, so 381 is border, 400 is
    // fill and 450 is empty. The last two points are the icon's middle and a spot beside its
    // shape.
    const struct {
        int x, y;
        const char* color;
    } pixels[] = {{50, 50, "900"},  {5, 5, "000"},     {110, 50, "000"}, {75, 245, "090"},
                  {25, 245, "000"}, {75, 195, "000"},  {400, 50, "009"}, {381, 50, "999"},
                  {450, 50, "000"}, {430, 220, "333"}, {390, 220, "000"}};
    for (const auto& [x, y, color] : pixels) EXPECT_EQ(ColorAt(frame, x, y), color) << x << ", " << y;
}

TEST_F(UiDrawingTest, EdgesThatMeetInTheLayoutMeetOnTheScreenAtAnyScale) {
    // The scale is 256 / 1920, about 0.133, so the margin of 34 becomes 4.53 pixels and the width
    // of 803 becomes 107.07: the edges fall between pixels.
    Screen::SetSize({256, 192});
    Show(R"(
- { components: { Image: { color: black } } }
- anchor: top-left
  margin: 34
  size: [803, 500]
  components: { Image: { color: white, radius: 1 } }
  children: [{ components: { Image: { color: black, radius: 1 } } }])");
    const Bitmap frame = Graphics::CaptureFrame();
    // Row 160 crosses the box, which spans roughly 121 to 187. The black child has its white
    // parent's exact rectangle, so a seam of white at either side would show as a digit above 0.
    for (int x = 0; x < frame.Width(); ++x) EXPECT_EQ(ColorAt(frame, x, 160), "000") << x;
}

TEST_F(UiDrawingTest, ACanvasInTheWorldIsSeenAndHitThroughTheCamera) {
    Screen::SetSize({200, 200});
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // Taking this size as half the view's height, a unit is 10 pixels. The sign is 400 * 0.01 = 4
    // units wide around x = 5, which puts it at 130 to 170 on the screen: 165 is on it, 125 is
    // beside it.
    camera->SetOrthographicSize(10);
    camera->SetBackground(Color::Black());
    WriteContent("sign.prefab.yaml", R"(
name: Sign
position: [5, 0, 20]
scale: 0.01
size: 400
components: { Canvas: { renderMode: World }, Image: { color: "#00FF00" } })");
    Instantiate(Assets::Load<SceneObject>("sign"));
    RunFrames();

    const Bitmap frame = Graphics::CaptureFrame();
    EXPECT_EQ(ColorAt(frame, 165, 100), "090");
    EXPECT_EQ(ColorAt(frame, 125, 100), "000");
    EXPECT_EQ(HitsAt({165, 100}), "Sign");
    EXPECT_EQ(HitsAt({125, 100}), "");
}

TEST_F(UiDrawingTest, ASignInTheWorldThatShowsThroughEverythingIsDrawnAndHitOverTheInterface) {
    Screen::SetSize({200, 200});
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(10);
    camera->SetBackground(Color::Black());
    WriteContent("signs.prefab.yaml", R"(
children:
  - { name: Behind, position: [5, 0, 20], scale: 0.01, size: 400, components: { Canvas: { renderMode: World }, Image: { color: "#00FF00" } } }
  - name: Through
    position: [-5, 0, 20]
    scale: 0.01
    size: 400
    components: { Canvas: { renderMode: World, _alwaysOnTop: true }, Image: { color: "#FF0000" } })");
    // Behind lands around x = 150 and Through around x = 50, both 40 pixels wide, with Panel
    // filling the screen between them in depth.
    Instantiate(Assets::Load<SceneObject>("signs"));
    Show(R"(- { name: Panel, components: { Image: { color: "#0000FF" } } })");

    const Bitmap frame = Graphics::CaptureFrame();
    EXPECT_EQ(ColorAt(frame, 165, 100), "009") << "the panel covers a sign of the world";
    EXPECT_EQ(ColorAt(frame, 35, 100), "900") << "but not one that shows through everything";
    // The covered sign is still reported, after the panel: a raycast lists what lies behind too,
    // in the same order as the drawing.
    EXPECT_EQ(HitsAt({165, 100}), "PanelBehind");
    EXPECT_EQ(HitsAt({35, 100}), "ThroughPanel");
}

TEST_F(UiDrawingTest, TheWorldUnderAnOpaquePanelIsLeftOutOnlyWhereNothingOfItShows) {
    Screen::SetSize({400, 400});
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackground(Color{1, 0, 0, 1});
    RunFrames();
    // At 400 / 1920 the panel spans about 117 to 283 pixels, Under about 106 to 294 and the badge
    // 190 to 210. That leaves a strip some 10 pixels wide where Under shows beside the panel,
    // which is where y = 286 looks.
    Show(R"(
- { name: Under, size: 900, components: { Image: { color: "#00FF00" }, CanvasGroup: { alpha: 0.5 } } }
- name: Panel
  size: 800
  components: { Image: { color: "#0000FF", radius: 12 } }
  children: [{ name: Badge, size: 100, components: { Image: { color: "#FF0000" } } }]
- { name: Veil, size: [100, 300], anchor: left, components: { Image: { color: "#000000" }, CanvasGroup: { alpha: 0.5 } } })");

    Bitmap frame = Graphics::CaptureFrame();
    EXPECT_EQ(ColorAt(frame, 200, 200), "900") << "what lies over the panel";
    EXPECT_EQ(ColorAt(frame, 200, 250), "009");
    EXPECT_EQ(ColorAt(frame, 200, 340), "900") << "the world beside the panel";
    EXPECT_EQ(ColorAt(frame, 200, 286), "450") << "just beside it, under what lies under the panel";
    EXPECT_EQ(ColorAt(frame, 10, 200), "400") << "under the veil, which lets half of it through";

    // A panel that lets some of the world through hides none of it.
    Get<Image>("Panel")->GetSceneObject().AddComponent<CanvasGroup>()->SetAlpha(0.5F);
    frame = Graphics::CaptureFrame();
    // Red passes through two half-transparent layers, Under and then the panel: 1 * 0.5 * 0.5 =
    // 0.25, and 0.25 * 9 rounds to 2. If the world had been left out, this digit would be 0.
    EXPECT_EQ(ColorAt(frame, 200, 250).front(), '2') << ColorAt(frame, 200, 250);
}

TEST_F(UiDrawingTest, ACoverOverTheWholeWorldIsDrawnInTheWindowAgainOnlyOnceWhatItShowsHasChanged) {
    Screen::SetSize({200, 200});
    Window::EnsureContext();
    Show(R"(
- { name: Picture, components: { Image: { color: "#336699" }, WorldCover: {} } }
- { name: Icon, size: 40, components: { Image: { sprite: SP_Icon_Add } } }
- { name: Words, components: { Text: { text: Loading } } })");
    // A frame of the window, as the game's loop draws it after the frame's layout.
    const auto drawnAnew = [] {
        RunFrames();
        Graphics::DrawFrame(nullptr);
        // Both conditions are needed: the frame must not have been skipped, and it must have
        // issued draw calls.
        return !Graphics::DrewNothingNew() && DrawStatistics::Current().drawCalls > 0;
    };
    EXPECT_TRUE(drawnAnew());
    EXPECT_FALSE(drawnAnew()) << "nothing has changed";
    EXPECT_FALSE(drawnAnew());

    // The entries reach the frame by different routes: a component's own value, a texture altered
    // behind an unchanged image, and the state of the window itself. After each one a single frame
    // is drawn and the next is skipped again.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"its words", [&] { Get<Text>("Words")->SetText("Loading the airport"); }},
        {"a colour", [&] { Get<Image>("Picture")->SetColor(Color{0.2F, 0.4F, 0.8F, 1}); }},
        {"the pixels of a picture", [&] { Get<Image>("Icon")->ShownSprite()->GetTexture()->SetBitmap(Bitmap(8, 8)); }},
        {"the window's picture lost", [] { Graphics::ForgetShownPicture(); }},
        {"a capture drawn meanwhile", [] { static_cast<void>(Graphics::CaptureFrame()); }},
        {"the window's size", [] { Screen::SetSize({240, 200}); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(drawnAnew()) << change;
        EXPECT_FALSE(drawnAnew()) << "after " << change;
    }

    // The world, uncovered, is drawn at every frame, as it moves.
    Get<Image>("Picture")->GetSceneObject().GetComponent<WorldCover>()->SetEnabled(false);
    EXPECT_TRUE(drawnAnew());
    EXPECT_TRUE(drawnAnew());
}

}  // namespace
}  // namespace paxhaven
