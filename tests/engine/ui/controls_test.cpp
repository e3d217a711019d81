/*
 * Builds small screens from YAML, feeds them fingers, mouse and keys through the input queue and
 * compares what the controls report with what they show. Show makes the screen, Note subscribes to
 * a control's events, the gesture helpers push input and run the frames that handle it, and
 * TakeNotes returns the events as one line. Since reading the notes also clears them, each
 * expectation covers only what happened after the one before. An empty line of notes is thus a
 * check that nothing was reported.
 */
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/desktop.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using Change = FingerChanged::Change;

class Controls : public EngineTest {
protected:
    /// The children of a canvas that covers the 1920x1080 screen.
    void Show(const std::string& children) {
        // The text is pasted under the children key, so each child must come indented by two
        // spaces.
        WriteContent("screen.prefab.yaml", "use: ui/kit/canvas\nchildren:\n" + children);
        _screen = Instantiate(Assets::Load<SceneObject>("screen"));
        RunFrames(2);
    }
    // The path must exist, as the object found is used at once.
    template <class T>
    Ref<T> Get(std::string_view path) {
        return _screen->Find(path)->GetComponent<T>();
    }
    Vector2 Middle(std::string_view path) { return Get<RectTransform>(path)->WorldRect().Center(); }

    // One event to a frame, so a press and its release are handled in different frames.
    void Finger(Change change, Vector2 point) {
        Input::Push(FingerChanged{0, change, point});
        RunFrames();
    }
    void Tap(Vector2 point) {
        Finger(Change::Down, point);
        Finger(Change::Up, point);
    }
    /// Ten frames of movement. The finger stays down.
    void Pull(Vector2 from, Vector2 by) {
        Finger(Change::Down, from);
        for (int step = 1; step <= 10; ++step) Finger(Change::Moved, from + by * (step / 10.0F));
    }
    // Both changes are queued before the frame runs, so the key goes down and up within it.
    void Press(Key key) {
        Input::Push(KeyChanged{key, true});
        Input::Push(KeyChanged{key, false});
        RunFrames();
    }

    template <class T>
    void Note(const Observable<T>& stream, std::string name) {
        // The subscription belongs to the screen and ends with it.
        stream
            .Subscribe([this, name](const T& value) {
                // Decided when compiling, since formatting a value without a formatter, such as
                // that of a click, would not build. Such an event leaves only its name.
                if constexpr (fmt::is_formattable<T>::value) {
                    _notes.push_back(fmt::format("{}={}", name, value));
                } else {
                    _notes.push_back(name);
                }
            })
            .AddTo(_screen);
    }
    std::string TakeNotes() { return Join(std::exchange(_notes, {}), " "); }

    Ref<SceneObject> _screen;
    std::vector<std::string> _notes;
};

// The contents are 200 + 200 + 200 + 800 = 1400 high in a view of 400, which leaves 1000 units to
// scroll. The tests below reckon with these figures.
const std::string kList = R"(
  - use: ui/kit/scroll_view
    name: List
    anchor: center
    size: [400, 400]
    children:
      - { use: ui/kit/button, name: Top, height: 200 }
      - { use: ui/kit/panel, name: Card, height: 200, components: { EventTrigger: {} } }
      - use: ui/kit/scroll_row
        name: Row
        height: 200
        children: [{ use: ui/kit/panel, width: 1000 }]
      - { use: ui/kit/panel, height: 800 }
    spacing: 0
)";

TEST_F(Controls, AClickIsAPressAndAReleaseOnTheSameLiveButton) {
    Show("  - { use: ui/kit/button, name: Go, anchor: center, width: 200 }");
    const Ref<Button> button = Get<Button>("Go");
    Note(button->OnClick(), "click");

    // No click has happened yet.
    EXPECT_EQ(EventSystem::LastClickFrame(), -1);
    Tap(Middle("Go"));
    EXPECT_EQ(TakeNotes(), "click");
    EXPECT_EQ(EventSystem::Selected(), _screen->Find("Go"));
    // The click is remembered with its frame; a drag that ends elsewhere is no click, and leaves it.
    EXPECT_EQ(EventSystem::LastClicked(), _screen->Find("Go"));
    const std::int64_t clickFrame = EventSystem::LastClickFrame();
    // The release was handled in the frame that ran last, and that is the frame remembered.
    EXPECT_EQ(clickFrame, Time::FrameCount());

    // Ends outside the button, which is only 200 wide.
    Pull(Middle("Go"), {300, 0});
    Finger(Change::Up, Middle("Go") + Vector2(300, 0));
    EXPECT_EQ(EventSystem::LastClickFrame(), clickFrame);
    Finger(Change::Down, Middle("Go"));
    // The system takes the touch away: the button must come up without a click.
    Input::Push(InputInterrupted{});
    RunFrames(2);
    EXPECT_FALSE(button->IsPressed());
    button->SetInteractable(false);
    Tap(Middle("Go"));
    // Covers all three at once: the drag away, the interrupted press and the tap on a disabled
    // button.
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Controls, ATapThatKeptStillIsAClickOnWhatItPressedThoughThatMovedAwaySince) {
    Show(
        "  - { use: ui/kit/button, name: Go, anchor: center, width: 200 }\n"
        "  - { use: ui/kit/button, name: Other, anchor: center, width: 200, offset: [0, 400] }");
    Note(Get<Button>("Go")->OnClick(), "go");
    Note(Get<Button>("Other")->OnClick(), "other");
    const Vector2 point = Middle("Go");
    // Runs a frame after the move, so the next finger event meets the new arrangement.
    const auto moveTo = [this](std::string_view name, Vector2 position) {
        Get<RectTransform>(name)->SetAnchoredPosition(position);
        RunFrames();
    };

    // Between the frame of the press and that of the release the button went, leaving the world under the finger.
    Finger(Change::Down, point);
    moveTo("Go", {600, 0});
    Finger(Change::Up, point);
    EXPECT_EQ(TakeNotes(), "go");

    // Another control came under the finger: neither is clicked.
    moveTo("Go", {0, 0});
    Finger(Change::Down, point);
    moveTo("Go", {600, 0});
    moveTo("Other", {0, 0});
    Finger(Change::Up, point);
    EXPECT_EQ(TakeNotes(), "");

    // A finger that travelled from the press made no tap, whatever is under it.
    moveTo("Other", {0, 400});
    moveTo("Go", {0, 0});
    Pull(point, {300, 0});
    moveTo("Go", {600, 0});
    // Nothing lies under the finger, as in the first case, but this time it has moved 300 units,
    // and that alone rules out the click.
    Finger(Change::Up, point + Vector2(300, 0));
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Controls, AButtonThatDestroysItsScreenStillKeepsTheTouchFromTheWorld) {
    Show("  - { use: ui/kit/button, name: Go, anchor: center, width: 200 }");
    // Destroys the whole screen from inside the button's own click, while the event is still being
    // handled.
    Get<Button>("Go")->OnClick().Subscribe([this] { DestroyImmediate(_screen); }).Detach();
    Input::Push(MouseMoved{Middle("Go")});
    RunFrames();
    EXPECT_TRUE(EventSystem::IsMouseOverUi());
    // Hovering is not touching: the mouse is over the button, but nothing has been pressed.
    EXPECT_FALSE(EventSystem::IsPointerOverUi());

    for (const bool down : {true, false}) {
        Input::Push(MouseButtonChanged{MouseButton::Left, down});
        RunFrames();
        // On the second pass the click has already destroyed the screen, yet the release still
        // counts as the interface's, so the world does not take it for its own.
        EXPECT_TRUE(EventSystem::IsPointerOverUi());
    }
    EXPECT_FALSE(_screen);
    RunFrames();
    // Only a further frame finds that nothing is left under the mouse.
    EXPECT_FALSE(EventSystem::IsMouseOverUi());
}

TEST_F(Controls, AListFollowsTheFingerCoastsAndSpringsBack) {
    Show(kList);
    const Ref<ScrollRect> list = Get<ScrollRect>("List");
    Note(Get<Button>("List/viewport/content/Top")->OnClick(), "click");
    const Vector2 start = Middle("List/viewport/content/Top");
    // A position of 1 is the top of the list and 0 its end.
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1);

    // The drag begins at the first step, so the other nine move the 1000 hidden units.
    Pull(start, {0, 200});
    // Nine steps of 20 units are 180 of 1000: 1 - 0.18 = 0.82.
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.82F, 1e-3F);
    Finger(Change::Up, start + Vector2(0, 200));
    RunFor(TimeSpan::FromSeconds(4));
    // The list went on by itself after the release, from 0.82 to below 0.6, and has come to a full
    // stop.
    EXPECT_LT(list->VerticalNormalizedPosition(), 0.6F);
    EXPECT_EQ(list->Velocity(), Vector2());
    // The drag began on a button, and scrolling must not click it.
    EXPECT_EQ(TakeNotes(), "");

    list->SetVerticalNormalizedPosition(1);
    Pull(start, {0, -200});
    // Pulled past its top, the list stretches beyond 1 and must come back once it is let go.
    EXPECT_GT(list->VerticalNormalizedPosition(), 1.03F);
    Finger(Change::Up, start - Vector2(0, 200));
    RunFor(TimeSpan::FromSeconds(2));
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 1e-4F);

    // The wheel turns what lies under the mouse, so the mouse has to be put there first.
    Input::Push(MouseMoved{start});
    Input::Push(WheelTurned{{0, -50}});
    RunFor(TimeSpan::FromSeconds(0.2));
    // A large turn stops at the end of the list and does not stay beyond it.
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0, 1e-4F);
}

TEST_F(Controls, AListsBarFitsTheContentInTheFrameThatLaysItOut) {
    Show(kList);
    const Ref<Scrollbar> bar = Get<ScrollRect>("List")->VerticalScrollbar();
    const Ref<RectTransform> content = Get<RectTransform>("List/viewport/content");
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->Size(), 400.0F / 1400, 1e-4F);
    // Content that grows after the late update, as that of a window laid out in the frame that opens it: the frame is
    // drawn with the bar that fits it, not with the bar of the content before.
    Get<RectTransform>("List/viewport/content/Top")->SetSize(1, 600);
    // A single frame on purpose: a bar that followed one frame late would still have the old size.
    RunFrames();
    ASSERT_EQ(content->Size().y, 1800);
    EXPECT_NEAR(bar->Size(), 400.0F / 1800, 1e-4F);
    // Shorter than the view, the content needs no bar.
    for (const std::string row : {"Top", "Card", "Row"})
        Get<RectTransform>("List/viewport/content/" + row)->SetSize(1, 0);
    // The panel of 800 units has no name and is found as the last child.
    content->GetSceneObject().Children().back()->SetActive(false);
    RunFrames();
    ASSERT_LT(content->Size().y, 400);
    EXPECT_FALSE(bar->GetSceneObject().ActiveSelf());
}

TEST_F(Controls, ARowInAListTakesOnlyTheDragsThatRunItsWay) {
    Show(kList);
    const Ref<ScrollRect> list = Get<ScrollRect>("List"), row = Get<ScrollRect>("List/viewport/content/Row");
    // Scrolls down by 300 units, so the middle of the view stands at 500 of the content, inside
    // the row, which covers 400 to 600. Both drags below therefore start on the row.
    list->SetVerticalNormalizedPosition(0.7F);
    Pull(Middle("List"), {-200, 20});
    Finger(Change::Up, Middle("List"));
    // Mostly sideways, the drag went to the row, and its 20 units upwards did not move the list.
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.7F);

    row->SetHorizontalNormalizedPosition(0);
    Pull(Middle("List"), {-20, 200});
    // Mostly upwards, the drag passes through the row to the list: 0.7 - 0.18 = 0.52.
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.52F, 1e-3F);
    EXPECT_FLOAT_EQ(row->HorizontalNormalizedPosition(), 0);
}

/// Gives its drag to another object, and vanishes.
struct Handover : Behaviour, IDragHandler {
    REFLECTED(Handover, Behaviour);

    void OnBeginDrag(PointerEvent& event) override {
        // Must come before the destruction, as the heir is kept in this very component.
        event.pointerDrag = heir;
        DestroyImmediate(&GetSceneObject());
    }
    // Stays empty: by the first drag event the heir has taken over.
    void OnDrag(PointerEvent&) override {}

    // To be set before a drag begins.
    Ref<SceneObject> heir;
};
REFLECT(Handover);

TEST_F(Controls, ARetargetedDragOutlivesItsSource) {
    Show("  - { name: Ghost, components: { EventTrigger: {} } }\n  - { use: ui/kit/panel, name: Card }");
    _screen->Find("Card")->AddComponent<Handover>()->heir = _screen->Find("Ghost");
    Note(Get<EventTrigger>("Ghost")->Dragged(), "drag");
    Note(Get<EventTrigger>("Ghost")->DragEnded(), "end");

    Finger(Change::Down, {100, 100});
    // Three units are too few to begin a drag, so nothing is handed over yet.
    Finger(Change::Moved, {103, 100});
    EXPECT_EQ(TakeNotes(), "");
    // Begins the drag, and the same move already reaches the heir as its first drag event.
    Finger(Change::Moved, {150, 100});
    Finger(Change::Moved, {200, 100});
    Finger(Change::Up, {200, 100});
    EXPECT_EQ(TakeNotes(), "drag drag end");
}

TEST_F(Controls, AGroupReportsOffBeforeOnAndKeepsOneOn) {
    Show(
        "  - { use: ui/kit/tabs, name: Tabs, children: [{ use: ui/kit/tab, name: A }, { use: ui/kit/tab, name: B }] }");
    Note(Get<Toggle>("Tabs/A")->OnValueChangedAsObservable(), "a");
    Note(Get<Toggle>("Tabs/B")->OnValueChanged(), "b");
    // Only the first of the two streams tells the present value on subscribing; the other waits
    // for a change, so b is missing.
    EXPECT_EQ(TakeNotes(), "a=true");

    Tap(Middle("Tabs/B"));
    EXPECT_EQ(TakeNotes(), "a=false b=true");
    // A tap on the tab that is on cannot turn it off, yet it is reported again.
    Tap(Middle("Tabs/B"));
    EXPECT_EQ(TakeNotes(), "b=true");
    Get<Toggle>("Tabs/A")->SetIsOnWithoutNotify(true);
    // The group turns B off when A goes on, even though neither change is told.
    EXPECT_FALSE(Get<Toggle>("Tabs/B")->IsOn());
    EXPECT_EQ(TakeNotes(), "");
    // Turns off even the last one, which a tap could not do.
    Get<ToggleGroup>("Tabs")->SetAllTogglesOff();
    EXPECT_EQ(TakeNotes(), "a=false");
}

TEST_F(Controls, TheContentCheckRefusesCheckBoxesForAChoiceOfOne) {
    // The flag says whether the check must refuse the content: check boxes in a group, given by
    // the tabs around them or named outright, are refused. Check boxes without a group, tabs and a
    // dropdown pass.
    const std::pair<const char*, bool> cases[] = {
        {"use: ui/kit/tabs\nchildren: [{ use: ui/kit/checkbox, text: Off }, { use: ui/kit/checkbox, text: On }]", true},
        {"use: ui/kit/row\nchildren:\n  - { id: off, use: ui/kit/checkbox, components: { Toggle: { _group: $g } } }\n"
         "  - { id: g, components: { ToggleGroup: {} } }",
         true},
        {"use: ui/kit/column\nchildren: [{ use: ui/kit/checkbox, text: Wear }, { use: ui/kit/checkbox, text: Tear }]",
         false},
        {"use: ui/kit/tabs\nchildren: [{ use: ui/kit/tab, text: Off }, { use: ui/kit/tab, text: On }]", false},
        {"use: ui/kit/dropdown\noptions: [Off, On]", false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        WriteContent(fmt::format("t/choice{}.prefab.yaml", i), std::string(cases[i].first) + "\n");
    // Silent only for the check, and switched on again directly after it.
    Log::SetConsoleOutput(false);
    const std::vector<std::string> faults = CheckAllContent();
    Log::SetConsoleOutput(true);
    TakeErrors();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The root takes the name of its file, and the path of each object begins with it.
        const std::string place = fmt::format("choice{}/", i);
        // Looks for a fault with both the case's own path and the wording of this rule, so faults
        // in other content or of another kind do not count.
        EXPECT_EQ(std::ranges::any_of(faults,
                                      [&](const std::string& fault) {
                                          return Contains(fault, place) && Contains(fault, "ticked box");
                                      }),
                  cases[i].second)
            << cases[i].first;
    }
}

TEST_F(Controls, ASliderRoundsAndClamps) {
    Show(
        "  - { use: ui/kit/slider, name: S, anchor: center, width: 448, minValue: 2, maxValue: 6, wholeNumbers: true "
        "}");
    const Ref<Slider> slider = Get<Slider>("S");
    Note(slider->OnValueChanged(), "v");
    // Four steps lie between 2 and 6, at most 112 units each. Thirty units right of the middle are
    // less than half a step, so the press gives 4. The pull then passes 5 and stops at 6, far
    // short of the finger.
    Pull(Middle("S") + Vector2(30, 0), {500, 0});
    // Not a number falls to the minimum, hence the last v=2.
    slider->SetValue(NAN);
    EXPECT_EQ(TakeNotes(), "v=4 v=5 v=6 v=2");
}

TEST_F(Controls, ADropdownOpensWithTheChosenOptionWholeInViewAndTellsTheNewChoice) {
    Show("  - { use: ui/kit/dropdown, name: Pick, anchor: top, options: [A, B, C, D, E, F, G, H, I, J, K, L] }");
    const Ref<Dropdown> pick = Get<Dropdown>("Pick");
    // The list is inactive while the dropdown is closed, so an ordinary search would miss it.
    const Ref<ScrollRect> list = _screen->Find("Pick")->GetComponentInChildren<ScrollRect>(Inactive::Include);
    Note(pick->OnValueChanged(), "v");
    // The list shows almost five options of twelve: the chosen one is whole, at the top unless it is in view there.
    const struct {
        int value;
        bool atTop;
        bool atEnd;
    } cases[] = {{0, true, false}, {2, true, false}, {5, false, false}, {11, false, true}};
    for (const auto& [value, atTop, atEnd] : cases) {
        // Set silently, so that the notes at the end hold only the choice made by a tap.
        pick->SetValueWithoutNotify(value);
        Tap(Middle("Pick"));
        ASSERT_TRUE(pick->IsExpanded()) << value;
        const Rect view = list->Viewport()->WorldRect();
        const Ref<Toggle> chosen = list->Content()->GetSceneObject().GetComponentsInChildren<Toggle>()[value];
        const Rect row = chosen->GetRectTransform().WorldRect();
        // Half a unit of tolerance for rounding at both edges.
        EXPECT_TRUE(row.Min().y >= view.Min().y - 0.5F && row.Max().y <= view.Max().y + 0.5F) << value;
        EXPECT_EQ(list->VerticalNormalizedPosition() == 1, atTop) << value;
        EXPECT_EQ(list->VerticalNormalizedPosition() == 0, atEnd) << value;
        // Option 5 is out of view from the top and far enough from the end to be brought exactly
        // to the upper edge.
        if (!atTop && !atEnd) EXPECT_NEAR(row.Max().y, view.Max().y, 0.5F);
        Tap(Middle("Pick"));
        EXPECT_FALSE(pick->IsExpanded());
    }
    Tap(Middle("Pick"));
    // The value is still 11 from the last case, so the list opens at its end, where option 9 is in
    // view and can be tapped.
    Tap(list->Content()
            ->GetSceneObject()
            .GetComponentsInChildren<Toggle>()[9]
            ->GetRectTransform()
            .WorldRect()
            .Center());
    EXPECT_EQ(pick->Value(), 9);
    EXPECT_FALSE(pick->IsExpanded());
    EXPECT_EQ(TakeNotes(), "v=9");
}

TEST_F(Controls, AFieldFiltersTypingAndKeepsEscapeToItself) {
    Show(
        "  - { use: ui/kit/input, name: F, anchor: center, text: none, contentType: IntegerNumber, characterLimit: 4 "
        "}");
    const Ref<InputField> field = Get<InputField>("F");
    Note(field->OnSubmit(), "submit");
    Note(field->OnEndEdit(), "end");

    Tap(Middle("F"));
    // The letters, the second minus and whatever passes the limit of four are dropped, which
    // leaves -123. Backspace makes it -12.
    Input::Push(TextEntered{"-1é-2x345"});
    Press(Key::Backspace);
    Press(Key::Enter);
    EXPECT_EQ(TakeNotes(), "submit=-12 end=-12");

    Tap(Middle("F"));
    Clipboard::SetText("7\n8");
    // Pushed without a release, so Control is held while V is pressed.
    Input::Push(KeyChanged{Key::Control, true});
    Press(Key::V);
    // The line break is filtered out, and the paste replaces the old -12 instead of adding to it.
    EXPECT_EQ(field->GetText(), "78");
    Press(Key::Escape);
    // The field used the key to leave the edit, so a screen that closes on Escape must not see it
    // as well.
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    // Escape gives back the text from before the edit and submits nothing.
    EXPECT_EQ(TakeNotes(), "end=-12");

    Tap(Middle("F"));
    Tap({10, 10});
    // A tap elsewhere ends the edit too, again without a submit.
    EXPECT_EQ(TakeNotes(), "end=-12");
}

}  // namespace
}  // namespace paxhaven
