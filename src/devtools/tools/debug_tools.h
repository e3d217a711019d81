#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "devtools/development_only.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

class Button;
class Dropdown;
class ScreenElement;
class Text;

/// Space sends the first light aircraft that waits on its stand to the runway, as a tap would.
class DebugGASpaceStart final : public DevelopmentOnlyScript {
    REFLECTED(DebugGASpaceStart, DevelopmentOnlyScript);

    void Update() override;
};

/// Leaves the debug panel for the planet hub.
class OpenHub final : public ObservableButton {
    REFLECTED(OpenHub, ObservableButton);

    void OnClick() override;

    Ref<ScreenElement> _debugPanelScreenElement;
};

/// A plain popup of a title, a text and one button.
class PopupDebug final : public Behaviour {
    REFLECTED(PopupDebug, Behaviour);

public:
    /// The button runs `positive`, if any, then closes the popup.
    void Show(const std::string& title, const std::string& text, Action positive = {});

private:
    Ref<Text> _title, _text;
    Ref<Button> _positiveButton;
    Ref<ScreenElement> _screenElement;
    Subscription _positiveClick;
};

class PopupManagerDebug final : public Behaviour {
    REFLECTED(PopupManagerDebug, Behaviour);

public:
    const Ref<PopupDebug>& Popup() const { return _popup; }

private:
    Ref<PopupDebug> _popup;
};

/// Opens the interface's debug popup with a title and a text over the controls that it holds.
class OpenPopupDebugButton final : public BaseButton {
    REFLECTED(OpenPopupDebugButton, BaseButton);

    void OnClick() override;

    std::string _title, _text;
};

/// Fills every wallet of the current airport to the brim, the other airports' too, and gives the highest level and
/// plenty of workers.
class MakeItRain final : public ObservableButton {
    REFLECTED(MakeItRain, ObservableButton);

public:
    static constexpr std::uint32_t Amount = 1000000000;

    static void O_o();

private:
    void OnClick() override { O_o(); }
};

/// Skips the first steps of a new game: its buildings, the first airline and its first contract, and the lesson
/// that teaches them.
class SimulateAllFTUE final : public Behaviour {
    REFLECTED(SimulateAllFTUE, Behaviour);

public:
    /// Stops with an error where a step finds nothing to act on; the steps before it stay done.
    void Simulate();
};

/// The recurring rewards' debug page: their types in a drop-down.
class RecurringRewardDebug final : public GameReadyBehaviour {
    REFLECTED(RecurringRewardDebug, GameReadyBehaviour);

public:
    static void SetRewardDropdownValues(int /*type*/) {}

private:
    void OnGameReady() override;

    Ref<Dropdown> _typeDropdown, _rewardDropdown;
    Ref<ScreenElement> _element;
};

class RecurringRewardForceSkip final : public ObservableButton {
    REFLECTED(RecurringRewardForceSkip, ObservableButton);

public:
    void ForceAllReward(int /*type*/);

private:
    void OnClick() override;

    Ref<Dropdown> _rewardDropdown, _typeDropdown;
    bool _increaseStreak = false;
    Ref<ScreenElement> _debugPopup;
};

class RecurringRewardResetStreak final : public BaseButton {
    REFLECTED(RecurringRewardResetStreak, BaseButton);

    void OnClick() override {}
};

/// In a debugging start scene: loads the game's first scene when it stands alone, else leaves.
class StartLoadingScene final : public Behaviour {
    REFLECTED(StartLoadingScene, Behaviour);

    void OnStart() override;
};

}  // namespace paxhaven
