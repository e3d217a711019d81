#include "progression/tutorial/ftue_controller.h"

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "progression/tutorial/dialog_panel.h"
#include "progression/tutorial/funnel_dialog.h"
#include "progression/tutorial/funnel_manager.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

/// Two buttons of the game's interface, under the tutorial's overlay.
class FTUEControllerTest : public EngineTest {
protected:
    FTUEControllerTest() {
        WriteContent("t/screen.prefab.yaml", R"(
use: ui/kit/canvas
sortingOrder: 100
children:
  - { use: ui/kit/button, id: a, name: A, anchor: top-left, pivot: top-left, offset: [200, -300], width: 300, text: Plan }
  - { use: ui/kit/button, id: b, name: B, anchor: top-left, pivot: top-left, offset: [700, -300], width: 300, text: Shop }
  - name: Nested
    components: { Canvas: {} }
    children:
      - { use: ui/kit/button, name: C, anchor: top-left, pivot: top-left, offset: [200, -600], width: 300, text: Build }
)");
        const Ref<SceneObject> screen = Instantiate(Assets::Load<SceneObject>("t/screen"));
        _overlay = Instantiate(Assets::Load<FTUEController>("progression/tutorial/overlay"));
        for (SceneObject* child : screen->Children()) {
            if (child->Name() == "A") _a = RectTransform::Of(child);
            if (child->Name() == "B") _b = RectTransform::Of(child);
            if (child->Name() == "Nested") _c = RectTransform::Of(child->Children().front());
        }
        RunFrames(2);
    }

    /// What a tap at the middle of a rectangle reaches.
    static std::string HitAt(const RectTransform& rect) {
        const Ref<SceneObject> hit = EventSystem::Raycast(rect.WorldRect().Center());
        return hit ? hit->Path() : "nothing";
    }

    /// Whether a tap at its middle, or that far left of its left edge, reaches the control.
    static bool Reaches(const RectTransform& rect, float outside = 0) {
        const Rect world = rect.WorldRect();
        const Vector2 point = outside > 0 ? Vector2(world.x - outside, world.Center().y) : world.Center();
        const Ref<SceneObject> hit = EventSystem::Raycast(point);
        return hit && (hit->IsChildOf(rect.GetSceneObject()) || hit.Get() == &rect.GetSceneObject());
    }

    /// A scrolling list of that size over the screen, made of the given rows (each a line of the list's children).
    Ref<SceneObject> ListOf(const char* size, const std::string& rows) {
        WriteContent("t/list.prefab.yaml", std::string(R"(
use: ui/kit/canvas
sortingOrder: 200
children:
  - use: ui/kit/scroll_view
    name: List
    anchor: center
    size: )") + size + R"(
    spacing: 0
    children:
)" + rows);
        const Ref<SceneObject> screen = Instantiate(Assets::Load<SceneObject>("t/list"));
        RunFrames(2);
        return screen;
    }

    /// A part of the speaker's frame: "Card", "Nameplate" or "Speaker".
    RectTransform& DialogPart(std::string_view name) const {
        return *RectTransform::Of(_overlay->Dialog()->GetSceneObject().Find("Frame")->Find(name).Get());
    }

    Ref<FTUEController> _overlay;
    RectTransform *_a = nullptr, *_b = nullptr, *_c = nullptr;
};

TEST_F(FTUEControllerTest, WhileAFunnelRunsOnlyTheHighlightedControlTakesATouch) {
    ASSERT_TRUE(_a && _b);
    EXPECT_TRUE(Reaches(*_a) && Reaches(*_b)) << "with no funnel the overlay lets everything through";

    _overlay->Toggle(true);
    RunFrames(1);
    EXPECT_FALSE(Reaches(*_a)) << HitAt(*_a);
    EXPECT_FALSE(Reaches(*_b)) << HitAt(*_b);

    const Ref<FTUEHighlight> highlight = _overlay->Highlight(_a, false, true);
    ASSERT_TRUE(highlight);
    RunFrames(1);
    EXPECT_TRUE(Reaches(*_a)) << HitAt(*_a);
    EXPECT_FALSE(Reaches(*_b)) << HitAt(*_b);
    EXPECT_FALSE(Reaches(*_a, 4)) << "just beside the hole";

    // The hole is drawn where the control is.
    const Rect hole = *highlight->ScreenRect(), world = _a->WorldRect();
    EXPECT_NEAR(hole.Center().x, world.Center().x, 0.5);
    EXPECT_NEAR(hole.Center().y, world.Center().y, 0.5);
    EXPECT_NEAR(hole.width, world.width, 0.5);
    EXPECT_NEAR(hole.height, world.height, 0.5);

    _overlay->CloseHighlight(highlight);
    RunFrames(1);
    EXPECT_FALSE(Reaches(*_a)) << "its hole closed with it";
    EXPECT_TRUE(_overlay->Highlights().empty());

    _overlay->Toggle(false);
    RunFrames(1);
    EXPECT_TRUE(Reaches(*_a) && Reaches(*_b));
}

TEST_F(FTUEControllerTest, AStepThatNeitherPointsNorSpeaksLeavesTheInterfaceToThePlayerAfterAMoment) {
    _overlay->Toggle(true);
    RunFor(TimeSpan::FromSeconds(FTUEController::UnguidedVeilSeconds * 0.8));
    EXPECT_FALSE(Reaches(*_a)) << "between two steps the veil holds: " << HitAt(*_a);

    RunFor(TimeSpan::FromSeconds(FTUEController::UnguidedVeilSeconds * 0.4));
    EXPECT_TRUE(Reaches(*_a) && Reaches(*_b)) << "a step that only waits locks nothing: " << HitAt(*_a);

    // The next pointer takes the veil back at once, and its end gives the moment again.
    const Ref<FTUEHighlight> highlight = _overlay->Highlight(_a, false, true);
    RunFrames(1);
    EXPECT_TRUE(Reaches(*_a));
    EXPECT_FALSE(Reaches(*_b)) << HitAt(*_b);
    _overlay->CloseHighlight(highlight);
    RunFrames(2);
    EXPECT_FALSE(Reaches(*_b)) << HitAt(*_b);
    RunFor(TimeSpan::FromSeconds(FTUEController::UnguidedVeilSeconds * 1.2));
    EXPECT_TRUE(Reaches(*_b)) << HitAt(*_b);

    _overlay->Toggle(false);
    _overlay->Toggle(true);
    RunFrames(1);
    EXPECT_FALSE(Reaches(*_a)) << "a new funnel starts veiled";
}

TEST_F(FTUEControllerTest, AVeilThatComesDuringADragWaitsForTheFingerToLift) {
    using Change = FingerChanged::Change;
    Input::Push(FingerChanged{1, Change::Down, {250, 700}});
    RunFrames(1);
    _overlay->Toggle(true);
    RunFrames(2);
    Input::Push(FingerChanged{1, Change::Moved, {400, 650}});
    RunFrames(2);
    EXPECT_TRUE(Reaches(*_a) && Reaches(*_b)) << "the drag under way keeps the interface: " << HitAt(*_b);

    Input::Push(FingerChanged{1, Change::Up, {400, 650}});
    RunFrames(2);
    EXPECT_FALSE(Reaches(*_b)) << "the veil comes once the finger lifts";

    // A finger put down on the veil leaves it up.
    Input::Push(FingerChanged{2, Change::Down, {250, 700}});
    RunFrames(2);
    EXPECT_FALSE(Reaches(*_a)) << HitAt(*_a);
    Input::Push(FingerChanged{2, Change::Up, {250, 700}});
    RunFrames(1);
}

TEST_F(FTUEControllerTest, AHighlightedRowThatItsListLeftHalfHiddenIsScrolledIntoView) {
    const Ref<SceneObject> screen = ListOf("[600, 400]", R"(      - { use: ui/kit/panel, height: 300 }
      - { use: ui/kit/button, name: Row, height: 150, text: Collect }
      - { use: ui/kit/panel, height: 900 }
)");
    const Ref<ScrollRect> list = screen->GetComponentInChildren<ScrollRect>();
    ASSERT_TRUE(list);
    const RectTransform& row = *RectTransform::Of(screen->Find("List/viewport/content/Row").Get());
    const RectTransform& view = *list->Viewport();
    const auto hidden = [&] {
        const Rect seen = view.WorldRect(), shown = row.WorldRect();
        return std::max(shown.Max().y - seen.Max().y, 0.0F) + std::max(seen.Min().y - shown.Min().y, 0.0F);
    };
    // Scrolled on, as a player leaves a list: the row's top half is above the view.
    for (const float scrolled : {375.0F, -100.0F}) {
        list->Content()->SetAnchoredPosition({0, scrolled});
        RunFrames(2);
        ASSERT_GT(hidden(), 40) << "scrolled to " << scrolled;
        _overlay->Toggle(true);
        const Ref<FTUEHighlight> highlight =
            _overlay->Highlight(RectTransform::Of(screen->Find("List/viewport/content/Row").Get()), false, true);
        ASSERT_TRUE(highlight);
        RunFrames(5);
        EXPECT_EQ(hidden(), 0) << "scrolled to " << scrolled;
        _overlay->CloseHighlight(highlight);
        _overlay->Toggle(false);
    }
}

TEST_F(FTUEControllerTest, TheHoleFollowsItsControlWhenItMoves) {
    _overlay->Toggle(true);
    const Ref<FTUEHighlight> highlight = _overlay->Highlight(_a, false, true);
    ASSERT_TRUE(highlight);
    const auto expectHoleOverA = [&](const char* when) {
        const Rect hole = *highlight->ScreenRect(), world = _a->WorldRect();
        EXPECT_NEAR(hole.Center().x, world.Center().x, 0.5) << when;
        EXPECT_NEAR(hole.Center().y, world.Center().y, 0.5) << when;
        EXPECT_NEAR(hole.width, world.width, 0.5) << when;
        EXPECT_TRUE(Reaches(*_a)) << when << ": " << HitAt(*_a);
    };

    expectHoleOverA("at first");
    _a->SetAnchoredPosition(_a->AnchoredPosition() + Vector2(150, -40));
    RunFrames(2);
    expectHoleOverA("after the control moved");
    EXPECT_FALSE(Reaches(*_a, 4)) << "just beside the hole, where the control now is";
}

TEST_F(FTUEControllerTest, APopupOverTheHighlightedControlTakesItsTouchesUntilItCloses) {
    WriteContent("t/popup.prefab.yaml", R"(
use: ui/kit/canvas
sortingOrder: 300
children:
  - { use: ui/kit/button, name: Collect, anchor: top-left, pivot: top-left, offset: [150, -280], width: 900, text: Collect }
)");
    _overlay->Toggle(true);
    const Ref<FTUEHighlight> highlight = _overlay->Highlight(_a, false, true);
    ASSERT_TRUE(highlight);
    RunFrames(1);
    ASSERT_FALSE(Reaches(*_b));

    const Ref<SceneObject> popup = Instantiate(Assets::Load<SceneObject>("t/popup"));
    const RectTransform& collect = *RectTransform::Of(popup->Children().front());
    RunFrames(2);
    EXPECT_TRUE(Reaches(collect)) << "the veil steps aside: " << HitAt(collect);
    EXPECT_EQ(highlight->GetComponent<CanvasGroup>()->Alpha(), 0) << "and the highlight darkens nothing meanwhile";

    DestroyImmediate(popup.Get());
    RunFrames(2);
    EXPECT_TRUE(Reaches(*_a)) << HitAt(*_a);
    EXPECT_FALSE(Reaches(*_b)) << "the veil is back: " << HitAt(*_b);
    EXPECT_EQ(highlight->GetComponent<CanvasGroup>()->Alpha(), 1);
}

TEST_F(FTUEControllerTest, AHiddenControlGetsNoHighlightAndTheHighlightDrawsJustAboveItsCanvas) {
    _overlay->Toggle(true);
    _b->GetSceneObject().SetActive(false);
    EXPECT_FALSE(_overlay->Highlight(_b, true, true));
    const Ref<FTUEHighlight> highlight = _overlay->Highlight(_a, true, false);
    ASSERT_TRUE(highlight);
    EXPECT_EQ(Canvas::Of(highlight->GetSceneObject())->SortingOrder(), 101);
    const Ref<FTUEHighlight> nested = _overlay->Highlight(_c, false, false);
    EXPECT_EQ(Canvas::Of(nested->GetSceneObject())->SortingOrder(), 101)
        << "a canvas inside another is drawn in the order of the outer one";
    _overlay->Clear();
    EXPECT_FALSE(highlight) << "clearing destroys every highlight";
}

TEST_F(FTUEControllerTest, AControlInAListIsScrolledWholeIntoViewWithItsRing) {
    const Ref<SceneObject> screen =
        ListOf("[400, 400]", R"(      - { use: ui/kit/button, name: First, height: 150, text: First }
      - { use: ui/kit/button, name: Second, height: 150, text: Second }
      - { use: ui/kit/button, name: Third, height: 150, text: Third }
      - { use: ui/kit/button, name: Fourth, height: 150, text: Fourth }
      - { use: ui/kit/button, name: Fifth, height: 150, text: Fifth }
)");
    const Ref<ScrollRect> list = screen->Find("List")->GetComponent<ScrollRect>();
    const RectTransform& view = *list->Viewport();
    const auto row = [&](const char* name) {
        return RectTransform::Of(screen->Find(std::string("List/viewport/content/") + name).Get());
    };
    const auto expectWhole = [&](const RectTransform& control, const char* when) {
        const Rect inside = view.WorldRect(), box = control.WorldRect();
        EXPECT_GE(box.y, inside.y + 15) << when << ": its lower edge and ring show";
        EXPECT_LE(box.Max().y, inside.Max().y - 15) << when << ": its upper edge and ring show";
    };
    _overlay->Toggle(true);

    // Kept from an earlier visit: the list scrolled so that the second row stands half above its top.
    list->SetVerticalNormalizedPosition(0.35F);
    RunFrames(1);
    ASSERT_GT(row("Second")->WorldRect().Max().y, view.WorldRect().Max().y) << "the row starts half hidden";
    Ref<FTUEHighlight> highlight = _overlay->Highlight(row("Second"), false, true);
    ASSERT_TRUE(highlight);
    RunFrames(2);
    expectWhole(*row("Second"), "a row half above the list");
    EXPECT_NEAR(highlight->ScreenRect()->Center().y, row("Second")->WorldRect().Center().y, 0.5)
        << "the hole follows it";
    EXPECT_TRUE(Reaches(*row("Second"))) << HitAt(*row("Second"));
    _overlay->CloseHighlight(highlight);

    // One below the list's bottom comes up, and the first, at the top, shows with the list at its very top.
    ASSERT_LT(row("Fourth")->WorldRect().y, view.WorldRect().y) << "the row starts half hidden";
    highlight = _overlay->Highlight(row("Fourth"), false, true);
    RunFrames(2);
    expectWhole(*row("Fourth"), "a row below the list");
    _overlay->CloseHighlight(highlight);
    highlight = _overlay->Highlight(row("First"), false, true);
    RunFrames(2);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 0.01) << "no further than the list goes";
    EXPECT_GE(row("First")->WorldRect().y, view.WorldRect().y);
    EXPECT_LE(row("First")->WorldRect().Max().y, view.WorldRect().Max().y + 0.5F);
}

TEST_F(FTUEControllerTest, TheSpeakerKeepsClearOfAWindowsButtonsWhereSheFitsSo) {
    const Ref<FTUEDialogPanel>& dialog = _overlay->Dialog();
    const RectTransform& card = DialogPart("Card");
    RectTransform& speaker = DialogPart("Speaker");
    // Where she stands once she has slid in.
    speaker.SetAnchoredPosition(dialog->GetComponent<FTUEDialogPanelAnimation>()->AnchoredInPosition());
    const auto placed = [&](const std::vector<Rect>& landmarks) {
        dialog->KeepClearOf(std::nullopt, {}, {}, landmarks);
        Canvas::ForceUpdate();
        return std::pair(card.WorldRect(), speaker.WorldRect());
    };
    const auto [usualCard, usualSpeaker] = placed({});
    ASSERT_GT(usualCard.height, 0);

    // A button where her card stands, and another where she stands: she stands elsewhere, no smaller than 0.6.
    const Rect button{usualCard.x + 40, usualCard.y + 20, 200, 60};
    const Rect other{usualSpeaker.x + 10, usualSpeaker.Center().y, 80, 40};
    for (const std::vector<Rect>& landmarks : {std::vector{button}, std::vector{button, other}}) {
        const auto [moved, figure] = placed(landmarks);
        for (const Rect& landmark : landmarks) {
            EXPECT_FALSE(moved.Overlaps(landmark)) << landmarks.size() << " landmarks";
            EXPECT_FALSE(figure.Overlaps(landmark)) << landmarks.size() << " landmarks";
        }
        EXPECT_GE(moved.height, 0.6F * usualCard.height - 0.5F);
    }
    // Buttons all over the screen leave her nowhere to stand clear of them: she stands where she would have stood.
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    EXPECT_EQ(placed({screen}).first, usualCard);
    // A button that moved away, or went, is not kept clear of any more.
    EXPECT_EQ(placed({Rect{screen.width - 40, screen.height / 2, 20, 20}}).first, usualCard);
    EXPECT_NE(placed({button}).first, usualCard);
    EXPECT_EQ(placed({}).first, usualCard);
}

TEST_F(FTUEControllerTest, TheSpeakerKeepsClearOfAllThatAWindowShowsWhereSheFitsSo) {
    const Ref<FTUEDialogPanel>& dialog = _overlay->Dialog();
    const RectTransform& card = DialogPart("Card");
    const RectTransform& nameplate = DialogPart("Nameplate");
    RectTransform& speaker = DialogPart("Speaker");
    speaker.SetAnchoredPosition(dialog->GetComponent<FTUEDialogPanelAnimation>()->AnchoredInPosition());
    struct Placed {
        Rect card, nameplate, speaker;
    };
    const auto placed = [&](const std::vector<Rect>& landmarks, const std::vector<Rect>& content) {
        dialog->KeepClearOf(std::nullopt, {}, {}, landmarks, content);
        Canvas::ForceUpdate();
        return Placed{card.WorldRect(), nameplate.WorldRect(), speaker.WorldRect()};
    };
    const Placed usual = placed({}, {});
    ASSERT_GT(usual.speaker.height, 0);
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());

    // A licence's emblem under her card and one under her figure: she stands clear of both, her figure shown.
    const std::vector<Rect> pictures{{usual.card.x + 20, usual.card.y + 20, 140, 170},
                                     {usual.speaker.x + 20, usual.speaker.Center().y, 140, 170}};
    const Placed clear = placed({}, pictures);
    ASSERT_GT(clear.speaker.height, 0) << "her figure shows";
    for (const Rect& picture : pictures)
        for (const Rect& part : {clear.card, clear.nameplate, clear.speaker}) EXPECT_FALSE(part.Overlaps(picture));

    // Texts down to a strip at the screen's foot, too low for her figure even at 60% but not for her card: her card
    // and nameplate stand in it alone.
    const Rect rows{0, 200, width, height - 200};
    const Placed alone = placed({}, {rows});
    EXPECT_EQ(alone.speaker.width * alone.speaker.height, 0) << "her figure steps out of sight";
    EXPECT_GT(alone.card.height, 0);
    EXPECT_FALSE(alone.card.Overlaps(rows));
    EXPECT_FALSE(alone.nameplate.Overlaps(rows));
    EXPECT_GT(placed({}, {}).speaker.height, 0) << "and comes back where she fits again";

    // Texts all over the screen leave her no room: she still keeps clear of the window's buttons.
    const Rect button{usual.card.x + 40, usual.card.y + 20, 200, 60};
    const Placed buttons = placed({button}, {Rect{0, 0, width, height}});
    EXPECT_FALSE(buttons.card.Overlaps(button));
    EXPECT_FALSE(buttons.speaker.Overlaps(button));
    EXPECT_GT(buttons.speaker.height, 0);
}

TEST_F(FTUEControllerTest, TheSpeakerStandsInTheEmptyMiddleOfAWindowsRowsWhereOnlyThereSheFitsClearOfThem) {
    const Ref<FTUEDialogPanel>& dialog = _overlay->Dialog();
    const RectTransform& card = DialogPart("Card");
    const RectTransform& nameplate = DialogPart("Nameplate");
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // The rows' texts down their left side and their rewards down their right, as the missions' at 1920x1080: the
    // room between them is the only room clear of them.
    const Rect texts{0, 0, width * 0.45F, height}, rewards{width * 0.72F, 0, width * 0.28F, height};
    dialog->KeepClearOf(std::nullopt, {}, {}, {}, {texts, rewards});
    Canvas::ForceUpdate();
    const Rect shown = card.WorldRect(), plate = nameplate.WorldRect();
    ASSERT_GT(shown.height, 0);
    for (const Rect& part : {shown, plate}) {
        EXPECT_FALSE(part.Overlaps(texts));
        EXPECT_FALSE(part.Overlaps(rewards));
    }
    // In the middle of that room.
    EXPECT_NEAR(shown.x - texts.Max().x, rewards.x - shown.Max().x, 0.5F);
}

TEST_F(FTUEControllerTest, OverAWindowsRowsThatFillTheScreenTheSpeakerStaysAtHerEdgeOverAsFewAsSheCan) {
    const Ref<FTUEDialogPanel>& dialog = _overlay->Dialog();
    const RectTransform& card = DialogPart("Card");
    const RectTransform& nameplate = DialogPart("Nameplate");
    RectTransform& speaker = DialogPart("Speaker");
    speaker.SetAnchoredPosition(dialog->GetComponent<FTUEDialogPanelAnimation>()->AnchoredInPosition());
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // A list whose rows, each a button with its texts, fill the screen from a foot of figures at the bottom up to the
    // header, as the contracts' at 1920x1080; the offer on top pointed at. Nowhere is she clear of the rows.
    std::vector<Rect> rows, texts;
    for (float y = 100; y + 120 < height - 180; y += 120) {
        rows.push_back({40, y, width - 80, 112});
        texts.push_back({80, y + 30, 300, 50});
    }
    const Rect header{40, height - 180, width - 80, 120}, offer = rows.back();
    for (const float x : {80.0F, 500.0F, 1200.0F}) texts.push_back({x, 30, 240, 50});
    dialog->KeepClearOf(offer, {offer}, {header}, rows, texts);
    Canvas::ForceUpdate();
    const Rect shown = card.WorldRect(), plate = nameplate.WorldRect();
    ASSERT_GT(shown.height, 0);
    // She stays at the screen's foot, where she would have stood, her figure out of sight, and covers no row but a
    // strip of the lowest: each other stays in sight whole.
    EXPECT_LT(shown.y, 1);
    EXPECT_EQ(speaker.WorldRect().width * speaker.WorldRect().height, 0) << "her figure steps out of sight";
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_FALSE(shown.Overlaps(rows[i])) << "row " << i;
        EXPECT_FALSE(plate.Overlaps(rows[i])) << "row " << i;
    }
    for (const Rect& part : {shown, plate}) {
        EXPECT_FALSE(part.Overlaps(offer));
        EXPECT_FALSE(part.Overlaps(header));
    }
}

TEST_F(FTUEControllerTest, BesideAWindowThatLeavesRoomTheSpeakerStandsOffItsListsRowsNotInTheirEmptyEnds) {
    const Ref<FTUEDialogPanel>& dialog = _overlay->Dialog();
    const RectTransform& card = DialogPart("Card");
    const RectTransform& nameplate = DialogPart("Nameplate");
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // A window's list down the left of a wide screen, as the licences' at 2520x1080: each row's emblem, name and boxes
    // at its left, its right end empty; the screen's right edge left free.
    std::vector<Rect> rows, texts;
    for (float y = 40; y + 140 < height - 180; y += 140) {
        rows.push_back({40, y, width * 0.7F, 132});
        texts.push_back({60, y + 10, width * 0.3F, 112});
    }
    const Rect header{40, height - 180, width * 0.7F, 120};
    dialog->KeepClearOf(std::nullopt, {}, {header}, {}, texts, rows);
    Canvas::ForceUpdate();
    const Rect shown = card.WorldRect(), plate = nameplate.WorldRect();
    ASSERT_GT(shown.height, 0);
    for (const Rect& part : {shown, plate}) {
        EXPECT_FALSE(part.Overlaps(header));
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_FALSE(part.Overlaps(rows[i])) << "row " << i;
    }
}

TEST_F(FTUEControllerTest, OverAWindowThatFillsTheScreenTheSpeakersCardStandsInItsHeadersEmptyMiddleOffItsRows) {
    const Ref<FTUEDialogPanel>& dialog = _overlay->Dialog();
    const RectTransform& card = DialogPart("Card");
    const RectTransform& nameplate = DialogPart("Nameplate");
    RectTransform& speaker = DialogPart("Speaker");
    speaker.SetAnchoredPosition(dialog->GetComponent<FTUEDialogPanelAnimation>()->AnchoredInPosition());
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // A list whose rows, each with its texts down its left and its rewards down its right, fill the screen from its
    // foot up to the window's header, as the missions' at 1920x1080; the header's bar at the screen's top, its title at
    // its left, its tabs and close button at its right, the middle empty.
    std::vector<Rect> rows, texts;
    for (float y = 20; y + 200 < height - 200; y += 200) {
        rows.push_back({40, y, width - 80, 190});
        texts.push_back({80, y + 30, width * 0.3F, 130});
        texts.push_back({width * 0.75F, y + 30, width * 0.2F, 130});
    }
    const Rect header{40, height - 190, width - 80, 120};
    const std::vector<Rect> bar{
        {60, height - 170, 300, 80}, {width - 560, height - 170, 360, 80}, {width - 180, height - 170, 100, 80}};
    const auto placed = [&](const std::vector<Rect>& barMarks) {
        dialog->KeepClearOf(std::nullopt, {}, {header}, {}, texts, rows, barMarks);
        Canvas::ForceUpdate();
        return std::pair(card.WorldRect(), nameplate.WorldRect());
    };
    // Told nothing of what the bar shows, she keeps clear of it whole and, as nothing else is left, stands in the
    // empty middle of the rows.
    const auto [overRows, overRowsPlate] = placed({});
    bool coversARow = false;
    for (const Rect& row : rows) coversARow = coversARow || overRows.Overlaps(row) || overRowsPlate.Overlaps(row);
    EXPECT_TRUE(coversARow) << "the window leaves her no room clear of its rows and its header";
    // Told, her card and nameplate stand alone over the bar's empty middle, clear of every row and of what the bar
    // shows, and on the screen.
    const auto [shown, plate] = placed(bar);
    ASSERT_GT(shown.height, 0);
    EXPECT_EQ(speaker.WorldRect().width * speaker.WorldRect().height, 0) << "her figure steps out of sight";
    const Rect screen{0, 0, width, height};
    for (const Rect& part : {shown, plate}) {
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_FALSE(part.Overlaps(rows[i])) << "row " << i;
        for (const Rect& mark : bar) EXPECT_FALSE(part.Overlaps(mark));
        EXPECT_TRUE(part.Overlaps(header));
        EXPECT_GE(part.y, screen.y - 1);
        EXPECT_LE(part.Max().y, screen.Max().y + 1);
    }
    EXPECT_GT(shown.x, bar[0].Max().x);
    EXPECT_LT(shown.Max().x, bar[1].x);
    // A bar whose marks leave no room as wide as her card: she stands as she did without them.
    const std::vector<Rect> full{{60, height - 170, width - 120, 80}};
    EXPECT_EQ(placed(full).first, overRows);
}

TEST_F(FTUEControllerTest, OverAHeaderLowerThanHerCardTheSpeakersCardHangsFromItsTopOverTheHeadingBelowIt) {
    const Ref<FTUEDialogPanel>& dialog = _overlay->Dialog();
    const Ref<SceneObject> frame = dialog->GetSceneObject().Find("Frame");
    ASSERT_TRUE(frame);
    const RectTransform& card = *RectTransform::Of(frame->Find("Card").Get());
    const RectTransform& nameplate = *RectTransform::Of(frame->Find("Nameplate").Get());
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // A window a little below the screen's top, its bar lower than her card; under the bar the heading of the list's
    // first section across the list, its letters at its left, then rows down to the screen's foot, each with its
    // texts and rewards.
    const Rect header{40, height - 150, width - 80, 100};
    const std::vector<Rect> bar{{60, height - 130, 300, 60}, {width - 420, height - 130, 360, 60}};
    const Rect heading{60, height - 250, width - 120, 60};
    std::vector<Rect> rows, texts;
    for (float y = heading.y - 20 - 190; y >= 0; y -= 200) {
        rows.push_back({40, y, width - 80, 190});
        texts.push_back({80, y + 30, width * 0.3F, 130});
        texts.push_back({width * 0.75F, y + 30, width * 0.2F, 130});
    }
    ASSERT_FALSE(rows.empty());
    const auto placed = [&](const std::vector<Rect>& headings) {
        dialog->KeepClearOf(std::nullopt, {}, {header}, {heading}, texts, rows, bar, headings);
        Canvas::ForceUpdate();
        return std::pair(card.WorldRect(), nameplate.WorldRect());
    };
    // Told that it is a heading, she hangs from the bar's top edge over its line, clear of the bar's marks and of
    // every row, and not risen past the window's top.
    const auto [shown, plate] = placed({heading});
    ASSERT_GT(shown.height, 0);
    for (const Rect& part : {shown, plate}) {
        EXPECT_LE(part.Max().y, header.Max().y + 1) << "risen past the window's top";
        EXPECT_TRUE(part.Overlaps(header));
        for (const Rect& mark : bar) EXPECT_FALSE(part.Overlaps(mark));
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_FALSE(part.Overlaps(rows[i])) << "row " << i;
    }
    EXPECT_NEAR(std::max(shown.Max().y, plate.Max().y), header.Max().y, 1) << "hangs from the bar's top edge";
    // Told nothing of it, she keeps clear of that landmark whole, as of a window's buttons: she does not hang over it.
    const auto [elsewhere, elsewherePlate] = placed({});
    EXPECT_GT(std::abs(std::max(elsewhere.Max().y, elsewherePlate.Max().y) - header.Max().y), 1);
}

// The arrow that asks for a tap pulses from full to a quarter and back, a second each way, until it is hidden.
// A dialog shown over one still on the screen starts at its own first page without opening the card again, and a
// tap on the earlier dialog's page, whose wait it replaced, no longer turns the new one's pages; after its last page
// the taps turn nothing until the card is hidden.
TEST_F(FTUEControllerTest, ADialogShownOverAnotherTurnsOnlyItsOwnPages) {
    const Ref<FTUEDialogPanel>& panel = _overlay->Dialog();
    const auto dialogOf = [](int pages) {
        FTUEDialog dialog;
        for (int i = 0; i < pages; ++i) {
            const auto page = std::make_shared<FTUEDialogPage>();
            page->Text = i % 2 ? "FTUE/Welcome/Airlines" : "FTUE/Welcome/Hello";
            dialog.Pages.push_back(page);
        }
        return dialog;
    };
    int turned = 0;
    const Subscription counting = panel->OnNextPage.Subscribe([&] { ++turned; });
    const auto shownWhole = [] { RunFor(TimeSpan::FromSeconds(3)); };
    FunnelBlock block(nullptr);

    const FTUEDialog first = dialogOf(2);
    panel->Show(block, first);
    shownWhole();
    ASSERT_TRUE(first.Pages[0]->Read.Value());
    const FTUEDialog second = dialogOf(2);
    panel->Show(block, second);
    EXPECT_TRUE(panel->Displayed().Value());
    shownWhole();
    first.Pages[0]->TapEvent();
    RunFrames(2);
    EXPECT_EQ(turned, 0);
    EXPECT_FALSE(second.Pages[1]->Read.Value());

    for (const int page : {0, 1}) {
        ASSERT_TRUE(second.Pages[page]->Read.Value()) << "page " << page;
        second.Pages[page]->TapEvent();
        RunFrames(2);
        EXPECT_EQ(turned, page + 1);
        shownWhole();
    }
    for (const auto& page : second.Pages) page->TapEvent();
    shownWhole();
    EXPECT_EQ(turned, 2);
    panel->Hide();
    EXPECT_FALSE(panel->Displayed().Value());
}

TEST_F(FTUEControllerTest, TheSkipArrowPulsesASecondEachWayUntilItIsHidden) {
    const Ref<FTUEDialogPanel>& dialog = _overlay->Dialog();
    FTUEDialogPanelAnimation& animation = *dialog->GetComponent<FTUEDialogPanelAnimation>();
    Ref<Image> arrow;
    for (const Ref<Image>& image : dialog->GetSceneObject().GetComponentsInChildren<Image>(Inactive::Include))
        if (image->GetSceneObject().Name() == "Next") arrow = image;
    ASSERT_TRUE(arrow);
    animation.ShowSkipArrow();
    EXPECT_EQ(arrow->GetColor(), Color(1, 0.86F, 0, 1));
    RunFor(TimeSpan::FromSeconds(1));
    EXPECT_NEAR(arrow->GetColor().a, 0.25F, 0.02F);
    RunFor(TimeSpan::FromSeconds(1));
    EXPECT_NEAR(arrow->GetColor().a, 1, 0.02F);
    animation.HideSkipArrow();
    RunFor(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(arrow->GetColor(), Color(1, 1, 1, 0));
}

TEST_F(FTUEControllerTest, TheSpeakersShadeFadesInToTheDarkItWasLaidOutWithAtEachOpening) {
    const Ref<FTUEDialogPanel>& dialog = _overlay->Dialog();
    FTUEDialogPanelAnimation& animation = *dialog->GetComponent<FTUEDialogPanelAnimation>();
    const Image& shade = *dialog->GetSceneObject().Find("Frame/Fade")->GetComponent<Image>();
    const Color laidOut = shade.GetColor();
    // A dark shade, part see-through, under the card at the edge she stands nearer.
    ASSERT_LT(laidOut.r + laidOut.g + laidOut.b, 1.5F);
    ASSERT_GT(laidOut.a, 0);
    ASSERT_LT(laidOut.a, 1);
    for (int opening = 1; opening <= 2; ++opening) {
        animation.OpenFtuePanel();
        EXPECT_EQ(shade.GetColor(), laidOut.WithAlpha(0)) << "opening " << opening;
        RunFor(TimeSpan::FromSeconds(1));
        EXPECT_EQ(shade.GetColor(), laidOut) << "opening " << opening;
        animation.CloseFtuePanel();
    }
}

}  // namespace
}  // namespace paxhaven
