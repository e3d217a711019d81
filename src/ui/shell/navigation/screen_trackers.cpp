#include <algorithm>

#include "engine/reflect/reflect.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/rewards/calendars/daily_rewards_popup.h"
#include "ui/shell/navigation/game_screen.h"
#include "ui/widgets/custom_toggle.h"

namespace paxhaven {

// What prefabs use to drive a GameScreen that is no window or popup. No code calls them.

/// Follows a screen element with the GameScreen of its object.
class GameScreenObserver final : public Behaviour {
    REFLECTED(GameScreenObserver, Behaviour);

    void OnStart() override {
        _screenElement->IsInStack()
            .Subscribe([this](bool inStack) { GetComponent<GameScreen>()->SetOpened(inStack); })
            .AddTo(this);
    }

    Ref<ScreenElement> _screenElement;
};
REFLECT(GameScreenObserver, _screenElement);

class OpenScreenTrackerButton final : public BaseButton {
    REFLECTED(OpenScreenTrackerButton, BaseButton);

    void OnClick() override { _gameScreen->Open(); }
    void OnDestroy() override {
        if (_gameScreen) _gameScreen->Close();
    }

    Ref<GameScreen> _gameScreen;
};
REFLECT(OpenScreenTrackerButton, _gameScreen);

class OpenScreenTrackerCustomEnable final : public Behaviour {
    REFLECTED(OpenScreenTrackerCustomEnable, Behaviour);

    void OnEnable() override { _gameScreen->Open(); }
    void OnDisable() override {
        if (_gameScreen) _gameScreen->Close();
    }

    Ref<GameScreen> _gameScreen;
};
REFLECT(OpenScreenTrackerCustomEnable, _gameScreen);

class OpenScreenTrackerToggle final : public BaseToggle {
    REFLECTED(OpenScreenTrackerToggle, BaseToggle);

    void OnValueChanged(bool on) override { _gameScreen->SetOpened(on); }

    Ref<GameScreen> _gameScreen;
};
REFLECT(OpenScreenTrackerToggle, _gameScreen);

class OpenScreenTrackerCustomToggle final : public Behaviour {
    REFLECTED(OpenScreenTrackerCustomToggle, Behaviour);

    void OnCreate() override {
        GetComponent<CustomToggle>()
            ->OnValueChanged()
            .Subscribe([this](bool on) { _gameScreen->SetOpened(on); })
            .AddTo(this);
    }

    Ref<GameScreen> _gameScreen;
};
REFLECT(OpenScreenTrackerCustomToggle, _gameScreen);

/// The default tab is selected without a change, so it is reported here whenever its screen opens on it.
class OpenScreenTrackerTabGroup final : public Behaviour {
    REFLECTED(OpenScreenTrackerTabGroup, Behaviour);

public:
    struct TabPair {
        REFLECTED(TabPair);

        Ref<paxhaven::CustomToggle> _customToggle;
        Ref<GameScreen> _gameScreen;
        const Ref<paxhaven::CustomToggle>& CustomToggle() const { return _customToggle; }
    };

    void TrackFirstTab() { _firstScreenTab->Open(); }

private:
    void OnCreate() override {
        _element->IsInStack()
            .WhereTrue()
            .Subscribe([this] {
                if (CurrentTabIsDefault()) TrackFirstTab();
            })
            .AddTo(this);
    }
    /// The current tab is the first selected one; none selected is not the default.
    bool CurrentTabIsDefault() const {
        const auto current = std::ranges::find_if(
            _tabs, [](const TabPair& tab) { return tab._customToggle && tab._customToggle->Selected(); });
        return current != _tabs.end() && current->_gameScreen == _firstScreenTab;
    }

    Ref<ScreenElement> _element;
    Ref<GameScreen> _firstScreenTab;
    std::vector<TabPair> _tabs;
};
REFLECT(OpenScreenTrackerTabGroup::TabPair, _customToggle, _gameScreen);
REFLECT(OpenScreenTrackerTabGroup, _element, _firstScreenTab, _tabs);

/// A calendar's tab counts as an open screen while it is selected.
class OpenScreenCalendarState final : public Behaviour {
    REFLECTED(OpenScreenCalendarState, Behaviour);

    void OnEnable() override {
        _stateSetter->CalendarState()
            .Where([](CalendarItemStates state) { return state != CalendarItemStates::None; })
            .Subscribe([this](CalendarItemStates state) {
                _gameScreen->SetOpened(state == CalendarItemStates::Selected ||
                                       state == CalendarItemStates::SelectedAndCollected);
            })
            .AddToOnDisable(this);
    }
    // Out of sight, as with the popup that holds it, a selected tab is no longer an open screen.
    void OnDisable() override {
        if (_gameScreen) _gameScreen->Close();
    }

    Ref<CalendarItemStateSetter> _stateSetter;
    Ref<GameScreen> _gameScreen;
};
REFLECT(OpenScreenCalendarState, _stateSetter, _gameScreen);

}  // namespace paxhaven
