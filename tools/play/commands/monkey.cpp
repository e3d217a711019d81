// A player without a plan, to find what breaks.

#include "app/startup/game_initialization_status.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/input_field.h"
#include "liveops/hub/planet_hub.h"
#include "play/command.h"
#include "play/gestures.h"
#include "play/target.h"
#include "ui/equipmentpopups/management_list_toggle.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven::play {
namespace {

/// The quit question, which the back key at the homepage and the settings' Quit both ask.
bool QuitQuestionOpen() {
    return Assets::Load<ScreenElement>("QuitPopup")->IsInStack().Value();
}

class Monkey {
public:
    explicit Monkey(Player& player) : _player(player) {}

    void Act() {
        const int roll = _random.Range(0, 100);
        // Asked whether to quit, it stays: a confirmed quit would end the play that it is here to do.
        if (QuitQuestionOpen()) {
            PressKey(_player, Key::Escape);
            _player.RunFrames(_random.Range(1, 30));
            return;
        }
        if (InputField::Focused() && roll < 50) {
            constexpr std::array kTexts = {"7", "-1", "99999999999", "Zoë's <b>", " "};
            Input::Push(TextEntered{kTexts[_random.Range(0, std::ssize(kTexts))]});
        } else if (roll < 65) {
            Tap(_player, OnControl());
        } else if (roll < 73) {
            Tap(_player, Anywhere());
        } else if (roll < 77) {
            Tap(_player, OnControl(), TimeSpan::FromSeconds(1));
        } else if (roll < 89) {
            Drag(_player, {.from = roll % 2 ? OnControl() : Anywhere(), .to = Anywhere(), .after = {}});
        } else if (roll < 92) {
            const Vector2 center = Anywhere();
            Pinch(_player, center, _random.Range(0.4F, 2.5F));
        } else if (roll < 94) {
            const Vector2 point = Anywhere();
            TurnWheel(_player, point, _random.Range(-4.0F, 4.0F));
        } else {
            PressKey(_player, Key::Escape);
        }
        // Often too soon for an animation to end, which is where the faults are.
        _player.RunFrames(_random.Range(1, 30));
    }

private:
    Vector2 Anywhere() { return Vector2{_random.Value(), _random.Value()} * Vector2(Screen::Size()); }

    Vector2 OnControl() {
        std::vector<Vector2> points;
        for (const Ref<SceneObject>& object : ActiveObjects()) {
            const std::optional<Vector2> point = IsControl(*object) ? ShownAt(*object) : std::nullopt;
            if (point && Obstacle(*object, *point).empty()) points.push_back(*point);
        }
        return points.empty() ? Anywhere() : points[_random.Range(0, std::ssize(points))];
    }

    Player& _player;
    /// Its own, because the game reseeds the shared one.
    RandomGenerator _random;
};

/// More than any chain of screens takes: a screen that needs more presses to leave traps the player.
constexpr int kMostBackPresses = 12;

/// The HUD's list of management buttons is slid open: the back key shuts it before it asks to quit.
bool ManagementListOpen() {
    const Ref<ManagementListToggle> list = FindObjectOfType<ManagementListToggle>();
    return list && list->IsOpened().Value();
}

/// Only the homepage is open, and no popup lies over it, nor its list of management buttons. The skip-time panel is
/// part of it, open or not. A journey under way, as from the planet hub back to the airport below it, has not arrived.
bool AtHomepage() {
    const Ref<UIManager> ui = UIManager::Instance();
    if (!GameInitializationStatus::GameReady().Value() || PlanetHubSceneController::Instance()) return false;
    if (!ui || !ui->OpenedPopups().IsEmpty() || ManagementListOpen()) return false;
    const auto& screens = ui->GetScreenStack()->Elements();
    return screens.Count() == 1 && screens[0].Screen == ui->HomePageElement() &&
           ui->GetScreenStack()->PendingAnimations().Count() == 0;
}

std::string TopScreen() {
    const Ref<UIManager> ui = UIManager::Instance();
    if (!ui) return "a game without its airport";
    const auto& popups = ui->OpenedPopups();
    if (!popups.IsEmpty()) return popups[popups.Count() - 1]->GetSceneObject().Name();
    if (ManagementListOpen()) return "the HUD's management list";
    const auto& screens = ui->GetScreenStack()->Elements();
    return screens.Count() == 0 ? "no screen" : screens[screens.Count() - 1].Screen->Name();
}

/// Then, in an airport, the back key must lead to the homepage.
void RunMonkey(Player& player, Arguments& arguments) {
    const bool inAirport = static_cast<bool>(UIManager::Instance());
    Monkey monkey(player);
    // A game that has asked to quit, as from the quit question or the debug panel's deletions, is gone for a player.
    for (int left = arguments.Integer(); left > 0 && !Engine::IsQuitRequested(); --left) monkey.Act();
    if (!inAirport || Engine::IsQuitRequested()) return;
    // A game that starts over, or another airport, loads first.
    if (!player.RunUntil([] { return GameInitializationStatus::GameReady().Value(); }, TimeSpan::FromSeconds(60)))
        throw Failure("the game did not come back from loading");
    player.RunFor(TimeSpan::FromSeconds(1));
    for (int presses = 0; !AtHomepage(); ++presses) {
        if (presses == kMostBackPresses)
            throw Failure(fmt::format("{} presses of back did not leave {}", kMostBackPresses, TopScreen()));
        PressKey(player, Key::Escape);
        player.RunFor(TimeSpan::FromSeconds(1));
    }
}

const Command monkey("monkey", "N", "Makes N random gestures, mostly on live controls, then goes back to the homepage",
                     RunMonkey);

}  // namespace
}  // namespace paxhaven::play
