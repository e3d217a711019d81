/*
 * Checks where the layout puts things and how often it runs. A screen is built from YAML, changed
 * through its components, and compared after a frame, or after an immediate rebuild, with
 * rectangles worked out by hand from padding, spacing and preferred sizes. A running count of
 * layout passes shows that nested content settles in one pass and that unchanged or hidden content
 * causes none. The last tests turn to text: sizes shared within a group, words that follow
 * translations, and the errors reported for bad content.
 */
#include "engine/locale/translations.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/text_size_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/ui_layout.h"
#include "ui_test.h"

namespace paxhaven {
namespace {

using UiLayoutTest = UiTest;

// Expected rectangles are left, bottom, width and height on a screen of 1920 by 1080. A list of
// four margins reads left, top, right, bottom: [10, 20, 30, 40] gives x = 10, y = 40, width 1920 -
// 40 and height 1080 - 60. A pair reads horizontal, then vertical. The two top-right rows hold the
// same keys in a different order and must agree.
TEST_F(UiLayoutTest, ContentPlacesARectangleWhateverTheOrderOfItsKeys) {
    const struct {
        const char* keys;
        Rect expected;
    } cases[] = {
        {"active: true", {0, 0, 1920, 1080}},
        {"margin: [10, 20, 30, 40]", {10, 40, 1880, 1020}},
        {"size: [200, 100]", {860, 490, 200, 100}},
        {"height: 100", {0, 490, 1920, 100}},
        {"anchor: top-right, size: [200, 100], margin: 24", {1696, 956, 200, 100}},
        {"margin: 24, size: [200, 100], anchor: top-right", {1696, 956, 200, 100}},
        {"anchor: bottom-stretch, height: 80, margin: [16, 8]", {16, 8, 1888, 80}},
        {"pivot: center, anchor: top-left, size: 40, offset: [100, -100]", {80, 960, 40, 40}},
        {"position: [5, 7, 0], size: 40", {945, 527, 40, 40}},
        {"anchor: [0.5, 0, 1, 0.5], margin: { left: 10 }", {970, 0, 950, 540}},
        {"components: { AspectRatioFitter: { aspectRatio: 1 } }", {420, 0, 1080, 1080}},
    };
    for (const auto& [keys, expected] : cases) {
        Show(std::string("- { name: A, ") + keys + " }");
        EXPECT_TRUE(IsAt("A", expected)) << keys;
    }
}

TEST_F(UiLayoutTest, TheCanvasFollowsTheScreenAndItsSafeArea) {
    Show(R"(
- name: Safe
  components: { SafeAreaFitter: {} }
  children: [{ name: Corner, anchor: top-left, size: 100 }])");
    int resizes = 0;
    const Subscription listening = Get("Safe")->SizeChanged().Subscribe([&](Unit) { ++resizes; });

    // The canvas stays 1920 units wide and takes its height from the screen's shape: 1920 * 720 /
    // 960 = 1440. One unit is then half a pixel, so the corner's 100 becomes 50 and its bottom
    // edge is at 720 - 50 = 670.
    Screen::SetSize({960, 720});
    RunFrames();
    EXPECT_EQ(Get("Safe")->Size(), Vector2(1920, 1440));
    // Two values change at once, the screen's size and its shape, yet listeners hear of it a
    // single time.
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(IsAt("Safe/Corner", {0, 670, 50, 50}));

    Screen::SetSafeArea(Rect{60, 0, 900, 720});
    RunFrames();
    EXPECT_TRUE(IsAt("Safe/Corner", {60, 670, 50, 50}));
    // The point is 20 pixels below the top edge, which is 40 units at this scale, and local y is
    // measured downwards as negative from the corner's pivot at its top.
    EXPECT_EQ(Get("Safe/Corner")->ScreenToLocal({70, 700}).value_or(Vector2(0)).y, -40);

    // Positions are in screen pixels and place the pivot, here the top left, so the bottom edge
    // ends up at 300 - 50 = 250.
    Get("Safe/Corner")->SetPosition({200, 300, 0});
    EXPECT_TRUE(IsAt("Safe/Corner", {200, 250, 50, 50}));
}

TEST_F(UiLayoutTest, ACanvasCoversTheScreenOnlyWhileNoCanvasIsAboveIt) {
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    holder->AddComponent<RectTransform>();
    const Ref<SceneObject> inner = SceneObject::Create("Inner", holder);
    inner->AddComponent<Canvas>();
    // A reference of 960 by 540 on a screen twice as large gives a scale of 2, for as long as this
    // canvas is the topmost one.
    inner->AddComponent<CanvasScaler>()->SetReferenceResolution({960, 540});
    RunFrames();
    EXPECT_EQ(inner->GetTransform().LocalScale().x, 2);

    const Ref<Canvas> outer = holder->AddComponent<Canvas>();
    RunFrames();
    // Under another canvas the scaler no longer applies: the inner canvas becomes an ordinary
    // rectangle that fills its parent at scale 1.
    EXPECT_EQ(inner->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(RectTransform::Of(inner)->Size(), Vector2(1920, 1080));

    DestroyImmediate(outer);
    RunFrames();
    EXPECT_EQ(inner->GetTransform().LocalScale().x, 2);
    EXPECT_EQ(RectTransform::Of(inner)->Size(), Vector2(960, 540));
    // These objects were created by hand and not through Show, so the test removes them itself.
    DestroyImmediate(holder);
}

TEST_F(UiLayoutTest, ARowSharesItsRoomAndFollowsItsChildren) {
    Show(R"(
- name: Row
  anchor: bottom-left
  size: [1000, 100]
  components: { LayoutRow: { padding: 10, spacing: 20 } }
  children:
    - { name: Fixed, size: [100, 40] }
    - { name: One, grow: 1 }
    - { name: Badge, ignoreLayout: true, anchor: bottom-left, size: 8 }
    - { name: Three, grow: 3, height: 20 })");
    // Inside the padding are 980 units. Fixed takes 100 and two gaps take 40, which leaves 840 to
    // share 1 to 3: 210 for One and 630 for Three. A child without a height fills the 80 between
    // the paddings, while one with a height is centred. Badge takes neither room nor a gap.
    EXPECT_TRUE(IsAt("Row/Fixed", {10, 30, 100, 40}));
    EXPECT_TRUE(IsAt("Row/One", {130, 10, 210, 80}));
    EXPECT_TRUE(IsAt("Row/Three", {360, 40, 630, 20}));
    EXPECT_TRUE(IsAt("Row/Badge", {0, 0, 8, 8}));

    _root->Find("Row/One")->SetActive(false);
    RunFrames();
    // An inactive child gives up its gap as well as its width: 980 - 100 - 20 = 860.
    EXPECT_TRUE(IsAt("Row/Three", {130, 40, 860, 20}));

    // A child that stops ignoring the layout takes its place in the line, half way up, and leaves it again.
    Get("Row/Badge")->SetIgnoreLayout(false);
    RunFrames();
    EXPECT_TRUE(IsAt("Row/Badge", {130, 46, 8, 8}));
    // Badge costs its 8 units plus one gap of 20, so Three moves from 130 to 158 and narrows from
    // 860 to 832.
    EXPECT_TRUE(IsAt("Row/Three", {158, 40, 832, 20}));
    Get("Row/Badge")->SetIgnoreLayout(true);
    RunFrames();
    EXPECT_TRUE(IsAt("Row/Three", {130, 40, 860, 20}));

    // An object with a plain transform has no place in the row until it becomes a rectangle.
    const Ref<SceneObject> plain = SceneObject::Create("Plain");
    plain->SetParent(_root->Find("Row"));
    RunFrames();
    EXPECT_TRUE(IsAt("Row/Three", {130, 40, 860, 20}));
    plain->AddComponent<RectTransform>();
    RunFrames();
    // The new rectangle gets no width in the row but still counts as a child, so Three loses one
    // gap of 20.
    EXPECT_TRUE(IsAt("Row/Three", {130, 40, 840, 20}));
    DestroyImmediate(plain);

    Get("Row/Fixed")->SetSizeDelta({300, 40});
    _root->Find("Row/Fixed")->SetAsLastSibling();
    // Rebuilds at once, without a frame in between, and has to pick up both the new size and the
    // new order. Fixed now ends at the right padding: 1000 - 10 - 300 = 690.
    UiLayout::RebuildNow(Get("Row"));
    EXPECT_TRUE(IsAt("Row/Fixed", {690, 30, 300, 40}));

    DestroyImmediate(_root->Find("Row/Fixed"));
    RunFrames();
    EXPECT_TRUE(IsAt("Row/Three", {10, 40, 980, 20}));
}

TEST_F(UiLayoutTest, ARowTooShortForItsButtonBesideItsWordsPutsTheButtonWholeUnderThem) {
    Show(R"(
- name: Notice
  anchor: bottom-left
  components:
    LayoutRow: { padding: 10, spacing: 20, breakBefore: $button }
    LayoutElement: {}
  children:
    - { name: Icon, size: 40 }
    - { name: Words, components: { LayoutElement: { preferredWidth: 500, preferredHeight: 30 } } }
    - { id: button, name: Button, size: [200, 60] })");
    // The notice has no size of its own and takes what its row asks for: 10 + 40 + 20 + 500 + 20 +
    // 200 + 10 = 800 wide, and 60 + 20 = 80 high.
    const Ref<LayoutElement> notice = Get<LayoutElement>("Notice");
    // Words start at 70, after padding, icon and gap. The 300 taken from the width is everything
    // in the line except them.
    const auto isOneLine = [&](float width) {
        EXPECT_FALSE(Get<LayoutRow>("Notice")->IsBroken()) << width;
        EXPECT_TRUE(IsAt("Notice", {0, 0, width, 80})) << width;
        EXPECT_TRUE(IsAt("Notice/Words", {70, 25, width - 300, 30})) << width;
        EXPECT_TRUE(IsAt("Notice/Button", {width - 210, 10, 200, 60})) << width;
    };
    isOneLine(800);

    // Too short for all three: the words take the row's width beside the icon, and the button its own under them.
    notice->SetMaxWidth(500);
    RunFrames();
    EXPECT_TRUE(Get<LayoutRow>("Notice")->IsBroken());
    // The height is two lines and a gap within the padding: 40 + 20 + 60 + 20 = 140. The words get
    // 500 - 70 - 10 = 420, and the button keeps its 200 and stays at the right, at 500 - 10 - 200
    // = 290.
    EXPECT_TRUE(IsAt("Notice", {0, 0, 500, 140}));
    EXPECT_TRUE(IsAt("Notice/Icon", {10, 90, 40, 40}));
    EXPECT_TRUE(IsAt("Notice/Words", {70, 95, 420, 30}));
    EXPECT_TRUE(IsAt("Notice/Button", {290, 10, 200, 60}));

    // Without its button the row keeps one line, the words squeezed beside the icon.
    _root->Find("Notice/Button")->SetActive(false);
    RunFrames();
    EXPECT_TRUE(IsAt("Notice", {0, 0, 500, 60}));
    EXPECT_TRUE(IsAt("Notice/Words", {70, 15, 420, 30}));

    // Given room again, it goes back to one line, as it does where there is just enough.
    _root->Find("Notice/Button")->SetActive(true);
    // A negative maximum lifts the limit.
    notice->SetMaxWidth(-1);
    RunFrames();
    isOneLine(800);
    // Exactly the 800 that the line needs: the row breaks when it has less than that, not when it
    // has just enough.
    notice->SetMaxWidth(800);
    RunFrames();
    isOneLine(800);
}

TEST_F(UiLayoutTest, AGridWrapsAtItsWidthAndTakesTheHeightItNeeds) {
    Show(R"(
- name: Grid
  anchor: bottom-left
  width: 330
  components: { LayoutGrid: { cellSize: [100, 50], spacing: 10 } }
  children: [{ name: A }, { name: B }, { name: C }, { name: D }])");
    // Three cells and two gaps take 320 of the 330, and a fourth would need 430, so D wraps. Two
    // rows of 50 and a gap of 10 give the height of 110. Rows fill from the top, which puts C at y
    // = 60 and D at 0.
    EXPECT_TRUE(IsAt("Grid", {0, 0, 330, 110}));
    EXPECT_TRUE(IsAt("Grid/C", {220, 60, 100, 50}));
    EXPECT_TRUE(IsAt("Grid/D", {0, 0, 100, 50}));
}

TEST_F(UiLayoutTest, NestedLayoutsGrowWithTheirTextInOnePassAndThenRest) {
    Show(R"(
- name: Card
  anchor: top-left
  width: 400
  components: { LayoutColumn: { padding: 16 } }
  children:
    - name: Line
      components: { LayoutRow: {} }
      children:
        - { name: Icon, size: 24 }
        - { name: Words, components: { Text: { text: Short } } })");
    const Ref<Text> words = Get<Text>("Card/Line/Words");
    // One line of text, 32 high, plus 16 of padding above and below. The text is taller than the
    // icon's 24, so it decides the height of the line.
    EXPECT_EQ(Get("Card")->Size().y, 32 + 32);

    // The text's height depends on the width that the row gives it, and the card's height depends
    // on the text. All of that has to be resolved within a single pass, which is why the count is
    // compared at the end.
    const int before = UiLayout::RebuildCount();
    words->SetText("A much longer sentence, which has to wrap twice in a card as narrow as this.");
    RunFrames();
    EXPECT_EQ(words->GetRectTransform().Size().x, 400 - 32 - 24);
    EXPECT_EQ(words->Arranged().LineCount(), 3);
    EXPECT_FALSE(words->Arranged().Overflows());
    EXPECT_EQ(Get("Card")->Size().y, 32 + words->PreferredHeight());

    words->SetText(std::string(words->GetText()));
    // Three frames after setting the same words again must add nothing, so the total stays at one
    // pass since the count was taken.
    RunFrames(3);
    EXPECT_EQ(UiLayout::RebuildCount(), before + 1);
}

TEST_F(UiLayoutTest, AWindowUnderADisabledCanvasIsLaidOutOnceItIsEnabledOrWhenAskedFor) {
    Show(R"(
- name: Window
  components: { Canvas: { _enabled: false } }
  children:
    - name: Card
      anchor: top-left
      width: 400
      components: { LayoutColumn: { padding: 16 } }
      children: [{ name: Words, components: { Text: { text: Short } } }])");
    const Ref<Text> words = Get<Text>("Window/Card/Words");
    const int before = UiLayout::RebuildCount();
    words->SetText("Shorter");
    RunFrames();
    // A change under a disabled canvas costs no pass while it stays hidden.
    EXPECT_EQ(UiLayout::RebuildCount(), before);

    // Laid out as it opens, before the frame's layout: what opened it, or a tap, may read where its parts are.
    Get<Canvas>("Window")->SetEnabled(true);
    EXPECT_GT(UiLayout::RebuildCount(), before);
    EXPECT_EQ(Get("Window/Card")->Size().y, 32 + 32);

    Get<Canvas>("Window")->SetEnabled(false);
    words->SetText("A much longer sentence, which has to wrap twice in a card as narrow as this.");
    // An explicit request is honoured even though the canvas has just been disabled again.
    UiLayout::RebuildNow(Get("Window/Card"));
    EXPECT_EQ(words->Arranged().LineCount(), 3);
    EXPECT_EQ(Get("Window/Card")->Size().y, 32 + words->PreferredHeight());

    // Once the game is under way, what waits unseen is laid out over the frames.
    UiLayout::LayOutHiddenOverFrames();
    words->SetText("Short");
    // The window is still disabled here. Its card returns to one line within two frames, with no
    // call to rebuild it.
    RunFrames(2);
    EXPECT_EQ(Get("Window/Card")->Size().y, 32 + 32);
}

TEST_F(UiLayoutTest, TextsOfAGroupShrinkAlikeToTheSizeOfTheOneThatHasToShrinkMost) {
    Show(R"(
- name: Tabs
  anchor: top-left
  size: [600, 80]
  components: { LayoutRow: {}, TextSizeGroup: {} }
  children:
    - { name: A, width: 200, components: { Text: { text: Packs, fontSize: 40, wrap: false }, SharedTextSize: {} } }
    - { name: B, width: 200, components: { Text: { text: Staff, fontSize: 40, wrap: false }, SharedTextSize: {} } }
    - { name: Apart, width: 200, components: { Text: { text: Apart, fontSize: 40, wrap: false } } })");
    const Ref<Text> a = Get<Text>("Tabs/A"), b = Get<Text>("Tabs/B"), apart = Get<Text>("Tabs/Apart");
    // The size the text is drawn at, which the group may have lowered, as opposed to FittingSize,
    // which is what the text would need by itself.
    const auto drawnAt = [](const Ref<Text>& text) { return text->Arranged().FittedSize(); };
    EXPECT_EQ(drawnAt(a), 40);
    EXPECT_EQ(drawnAt(b), 40);

    // Too long for its room at 40, it shrinks, and its neighbour with it; a text outside the group keeps its size.
    b->SetText("Special packs");
    RunFrames();
    const float shrunk = drawnAt(b);
    // The exact size depends on the font, so it is only bounded here, then kept as the value that
    // the neighbour must match.
    EXPECT_LT(shrunk, 40);
    EXPECT_GE(shrunk, 30);
    EXPECT_EQ(drawnAt(a), shrunk);
    EXPECT_EQ(drawnAt(apart), 40);
    EXPECT_EQ(b->FittingSize(), shrunk) << "the size it fits at is its own";

    // Once the long words are gone, or their text leaves the group, the others take their own size again.
    b->SetText("Staff");
    RunFrames();
    EXPECT_EQ(drawnAt(a), 40);
    b->SetText("Special packs");
    RunFrames();
    EXPECT_EQ(drawnAt(a), shrunk);
    // Leaving the group frees A but does not help B, whose words are still too long for its 200
    // units and keep it at the smaller size.
    Get<SharedTextSize>("Tabs/B")->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(drawnAt(a), 40);
    EXPECT_EQ(drawnAt(b), shrunk);
}

TEST_F(UiLayoutTest, AKeyedTextFollowsTheTranslationsUntilCodeSetsIt) {
    WriteContent("locale/zz_test.csv", "Key;English [en]\ntest.hello;Hello\n");
    Show("- { name: A, components: { Text: { textKey: test.hello } } }");
    const Ref<Text> text = Get<Text>("A");
    EXPECT_EQ(text->GetText(), "Hello");

    // New words are merged over the old entry under the same key, and Refresh then brings them to
    // texts that are already shown.
    Translations::ImportCsv("Key;English [en]\ntest.hello;Welcome\n", ImportMode::Merge);
    Translations::Refresh();
    EXPECT_EQ(text->GetText(), "Welcome");

    text->SetText("Gate 4");
    // Setting the text from code ends its tie to the key, so this refresh must not bring "Welcome"
    // back.
    Translations::Refresh();
    EXPECT_EQ(text->GetText(), "Gate 4");
}

TEST_F(UiLayoutTest, TheContentCheckFindsUnknownKeysAndStyles) {
    WriteContent("bad.prefab.yaml", "components: { Text: { textKey: no.such.key, style: enormous } }");
    ContentCheck check("bad");
    Assets::Load<Text>("bad")->CheckContent(check);
    // One error for the unknown key and one for the unknown style: the check goes on after the
    // first problem it finds.
    EXPECT_EQ(TakeErrors().size(), 2U);
}

}  // namespace
}  // namespace paxhaven
