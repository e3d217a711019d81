#include "engine/assets/assets.h"
#include "engine/ui/ui_test.h"
#include "ui/framework/navigation/screen_element.h"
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
        first->Opened().SetValue(false);
        tabs->Open(ScreenLayer::Window);
        EXPECT_EQ(first->Opened().Value(), reported) << aSelected << bSelected;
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

    tab->SetActive(false);
    EXPECT_FALSE(calendar->Opened().Value()) << "hidden with its popup";
    tab->SetActive(true);
    EXPECT_TRUE(calendar->Opened().Value()) << "shown again, still selected";
    DestroyImmediate(tab);
    EXPECT_FALSE(calendar->Opened().Value()) << "gone";
}

}  // namespace
}  // namespace paxhaven
