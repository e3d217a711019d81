/*
 * Checks that the open state of screens follows the widgets and objects tied to them: tab groups,
 * calendar tabs, navigation buttons and a popup bound to its object. Each test writes its own
 * small catalogue under t/, then shows a scene that names those assets, so the content has to be
 * written first. It then acts on the widgets and reads either a reference's Opened value or the
 * entries of the stack.
 */
#include "engine/assets/assets.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_test.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/rewards/calendars/daily_rewards_popup.h"
#include "ui/shell/navigation/game_screen.h"
#include "ui/shell/screen_layer.h"
#include "ui/widgets/custom_toggle.h"

namespace paxhaven {
namespace {

using NavigationTest = UiTest;

TEST_F(NavigationTest, ATabGroupReportsItsDefaultScreenOnlyWhileTheFirstSelectedTabIsTheDefault) {
    WriteContent("t.assets.yaml", R"(
stack: { type: ScreenStack }
Tabs: { type: ScreenElement, _stack: t/stack }
First: { type: GameScreenReference, id: first_tab }
Second: { type: GameScreenReference, id: second_tab })");
    // The pair of a and the second screen stands before that of b and the first, which is the
    // default. With both selected, a is found first and the default goes unreported; only b
    // selected alone reports it.
    Show(R"(
- name: Group
  components:
    OpenScreenTrackerTabGroup:
      _element: t/Tabs
      _firstScreenTab: $first
      _tabs: [{ _customToggle: $a, _gameScreen: $second }, { _customToggle: $b, _gameScreen: $first }]
  children:
    - { id: first, components: { GameScreen: { _gameScreenReference: t/First } } }
    - { id: second, components: { GameScreen: { _gameScreenReference: t/Second } } }
    - { id: a, components: { Image: {}, CustomToggle: { _image: $self } } }
    - { id: b, components: { Image: {}, CustomToggle: { _image: $self } } })");
    const auto tabs = Assets::Load<ScreenElement>("t/Tabs");
    const auto first = Assets::Load<GameScreenReference>("t/First");
    const struct {
        bool aSelected, bSelected, reported;
    } cases[] = {
        {false, true, true},
        {true, true, false},  // the first selected pair is not the default one
        {false, false, false},
    };
    for (const auto& [aSelected, bSelected, reported] : cases) {
        Get<CustomToggle>("Group/a")->SetSelected(aSelected, false);
        Get<CustomToggle>("Group/b")->SetSelected(bSelected, false);
        // Put back to false in each round, so that a true can only come from this round's opening
        // and not from the case before.
        first->Opened().SetValue(false);
        tabs->Open(ScreenLayer::Window);
        EXPECT_EQ(first->Opened().Value(), reported) << aSelected << bSelected;
        // Closed again so that the next case opens the tabs anew.
        tabs->Close();
    }
}

TEST_F(NavigationTest, ACalendarTabCountsAsOpenWhileSelectedAndNotOnceItHasGone) {
    WriteContent("t.assets.yaml", "Calendar: { type: GameScreenReference, id: calendar_tab }");
    Show(R"(
- use: ui/rewards/calendars/tab
  name: Tab
  components: { GameScreen: { _gameScreenReference: t/Calendar } })");
    const auto calendar = Assets::Load<GameScreenReference>("t/Calendar");
    const Ref<SceneObject> tab = &Get<CalendarItemStateSetter>("Tab")->GetSceneObject();
    Get<CalendarItemStateSetter>("Tab")->SetState(CalendarItemStates::Selected);
    ASSERT_TRUE(calendar->Opened().Value());

    // No frame runs between these steps, so Opened has to change within SetActive or
    // DestroyImmediate itself. The state set on the tab stays Selected throughout: showing it
    // again is enough to count it as open.
    tab->SetActive(false);
    EXPECT_FALSE(calendar->Opened().Value()) << "hidden with its popup";
    tab->SetActive(true);
    EXPECT_TRUE(calendar->Opened().Value()) << "shown again, still selected";
    DestroyImmediate(tab);
    EXPECT_FALSE(calendar->Opened().Value()) << "gone";
}

// The buttons that only open, replace or close screens, and a popup that is open for as long as its object lives, as
// a window's header tab, the settings' Quit, the profile's close button and the credits use them.
TEST_F(NavigationTest, NavigationButtonsOpenReplaceAndCloseTheirScreensOnTheirLayers) {
    WriteContent("t.assets.yaml", R"(
stack: { type: ScreenStack }
Missions: { type: ScreenElement, _stack: t/stack }
Daily: { type: ScreenElement, _stack: t/stack }
Quit: { type: ScreenElement, _stack: t/stack }
Both: { type: CompositeScreenElement, _stack: t/stack, _screenElements: [t/Missions, t/Daily] })");
    Show(R"(
- { name: Tab, components: { Button: {}, ReplaceScreenElementButton: { _screenElement: t/Daily } } }
- { name: Ask, components: { Button: {}, OpenScreenElementButton: { _screenElement: t/Quit, _layer: Popup } } }
- { name: Close, components: { Button: {}, CloseMultipleScreenElementButton: { _multipleScreen: t/Both } } }
- { name: Credits, active: false, components: { AwakeDestroyToScreenStack: { _screen: t/Quit, _layer: Popup } } })");
    const auto stack = Assets::Load<ScreenStack>("t/stack");
    // Writes the stack from the bottom up as one string, such as "Daily@Window Quit@Popup ", so
    // that one comparison checks the order, the layers and the number of entries. An empty stack
    // gives an empty string.
    const auto shown = [&] {
        std::string entries;
        for (const ElementInformation& entry : stack->Elements())
            entries += entry.Screen->Name() + "@" + entry.Layer.Name() + " ";
        return entries;
    };
    // Returns the click instead of making it, so that the table can hold it until its step comes.
    const auto click = [&](const char* button) { return [this, button] { Get<Button>(button)->OnClick().Invoke(); }; };
    // The steps share one stack and each starts from what the last one left, so their order
    // matters. The Close button's composite names both Missions and Daily, and so finds Daily,
    // which took the place of Missions; the Quit popup above goes with it.
    const struct {
        const char* what;
        Function<void()> act;
        std::string stack;
    } steps[] = {
        {"the window opens", [] { Assets::Load<ScreenElement>("t/Missions")->Open(ScreenLayer::Window); },
         "Missions@Window "},
        {"a tab takes the window's place", click("Tab"), "Daily@Window "},
        {"a popup opens over it", click("Ask"), "Daily@Window Quit@Popup "},
        {"the popup is not opened twice", click("Ask"), "Daily@Window Quit@Popup "},
        {"closing either window closes what is above it", click("Close"), ""},
        {"a popup opens with its object", [&] { _root->Find("Credits")->SetActive(true); }, "Quit@Popup "},
        {"and closes with it", [&] { DestroyImmediate(_root->Find("Credits")); }, ""},
    };
    for (const auto& [what, act, expected] : steps) {
        act();
        RunFrames();
        EXPECT_EQ(shown(), expected) << what;
    }
}

}  // namespace
}  // namespace paxhaven
