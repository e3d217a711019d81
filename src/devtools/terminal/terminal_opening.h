#pragma once

#include <unordered_map>

#include "devtools/terminal/command.h"
#include "engine/input/key.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class Canvas;
class ModelHolder;
class ScreenElement;

namespace quillon {
class ApplicationLogHandler;
class MinimizedConsoleViewModelFactory;
}  // namespace quillon

/// The terminal's opening and closing, which anything may ask for.
class DevTerminalFlowEvent {
public:
    static DevTerminalFlowEvent& Instance();

    Observable<Unit> Opened() const { return _opened; }
    Observable<Unit> Closed() const { return _closed; }
    void Open() const { _opened.OnNext({}); }
    void Close() const { _closed.OnNext({}); }

private:
    Subject<> _opened, _closed;
};

/// Makes the terminal at its first opening and shows or hides it afterwards. A key, or as many fingers as it asks
/// for, opens it. Without the developer's switch it removes its object as it wakes.
class DevTerminalOpener final : public Behaviour {
    REFLECTED(DevTerminalOpener, Behaviour);

public:
    /// Null until the first opening.
    const Ref<SceneObject>& Terminal() const { return _devTerminalInstance; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    bool HasReceivedDebugInput() const;
    void Open();
    void Close();

    Ref<SceneObject> _terminalTemplate;
    Ref<SceneObject> _minimizedTerminal;
    /// A key's name, as in the enumeration of keys.
    std::string _openKey = "BackQuote";
    int _touchCountToOpen = 5;
    Ref<SceneObject> _devTerminalInstance;
};

class CloseDevTerminalButton final : public Behaviour {
    REFLECTED(CloseDevTerminalButton, Behaviour);

    void OnEnable() override;
};

/// The small popup that stands for the closed terminal: it counts the errors, warnings and lines, follows a drag,
/// keeps to an edge and opens the terminal when tapped. Dropped on its remove zone, it hides.
class MinimizedDevTerminalDraggable final : public UiBehaviour, public IDragHandler, public IPointerClickHandler {
    REFLECTED(MinimizedDevTerminalDraggable, UiBehaviour);

public:
    static Ref<MinimizedDevTerminalDraggable> Instance();

    const ReadOnlyReactiveProperty<bool>& Moving() const { return _moving; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    /// Where a popup dropped at `position` (from the canvas's centre) comes to rest against the nearest edge.
    static Vector2 SnapToEdge(Vector2 position, Vector2 canvasSize, Vector2 halfSize);

private:
    void OnCreate() override;
    void OnDestroy() override;
    bool ShouldRemove() const;
    void RemoveMinimizedDevTerminal() { GetSceneObject().SetActive(false); }
    void UpdatePosition();

    Ref<RectTransform> _removePoint;
    ReactiveProperty<bool> _moving;
    Ref<RectTransform> _canvasRectTransform;
    Vector2 _halfSize{0};
    Ref<Canvas> _rootCanvas;
    Ref<RectTransform> _selfRectTransform;
};

/// Keeps the small popup upright at the screen's left edge, where it covers none of the HUD's labels, until the player
/// drags it elsewhere. While a screen shows it stays there, dragged or
/// not, so that it covers none of that screen, and it goes back where it was once the screen is gone.
class MinimizedDevTerminalMakeWay final : public UiBehaviour {
    REFLECTED(MinimizedDevTerminalMakeWay, UiBehaviour);

    void OnStart() override;
    /// The screen's size may change while it shows.
    void LateUpdate() override;
    void MakeWay(bool screenShown);
    /// Upright at the screen's left edge, in the margin that a window leaves, and above the builder's panel and its
    /// tabs, badges and all, where a window has neither a word nor a button; while the HUD shows, dimmed under the
    /// debug panel or not, lower, below the buttons and the event's card of its left column and above its buttons at
    /// the foot, which lies in the debug panel's margin too.
    void KeepToHome();
    /// Out of sight, and deaf to taps, while it would meet the tutorial's speaker, her figure, her card or her
    /// nameplate, or what a popup or a window shows over its place, as the level-up's reward cards or a reward's band
    /// across the screen, wherever it stands: the player's screen has the room, and the count shows again once they
    /// have gone or moved away.
    void StandAside();
    /// Whether a card, a label, a picture or a band of a screen that shows, other than the HUD, lies over its place.
    bool MeetsScreenContent(const Rect& own);

    Ref<ScreenElement> _screen;
    /// The HUD, whose left column holds the event's call buttons and its card.
    Ref<ScreenElement> _hud;
    /// From the screen's top to the middle of its place at the left edge, under a window and under the HUD, and its
    /// room from that edge, in the interface's units.
    float _homeFromTop = 250, _homeBelowHudFromTop = 612, _edgeMargin = 4;
    /// The room kept free between it and the speaker, in the interface's units.
    float _speakerMargin = 12;
    std::optional<Vector2> _positionBefore;
    bool _placedByHand = false;
    /// The object that draws each screen.
    std::unordered_map<Ref<ScreenElement>, Ref<SceneObject>> _screenObjects;
};

/// Keeps the small popup's model up to date.
class MinimizedDevTerminalBinder final : public Behaviour {
    REFLECTED(MinimizedDevTerminalBinder, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<quillon::ApplicationLogHandler> _logHandler;
    Ref<quillon::MinimizedConsoleViewModelFactory> _minimizedConsoleViewModelFactory;
    Ref<MinimizedDevTerminalDraggable> _minimizedDevTerminalDraggable;
    Ref<ModelHolder> _modelHolder;
};

/// Shows or hides the small popup.
class ConsolePopupCommand final : public Command, public IAutoCompleteProvider {
    REFLECTED(ConsolePopupCommand, Command);

public:
    static constexpr char EnableOption[] = "enable";
    static constexpr char DisableOption[] = "disable";

    std::string Help() const override;
    void Process(CommandArguments arguments) override;
    bool TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const override;
    int AutoCompleteResultLimit() const override { return 2; }
    int AutoCompleteTriggerLength() const override { return 0; }

private:
    bool EnsureConsolePopupIsFound() const;

    mutable Ref<SceneObject> _consolePopup;
};

/// Fits a panel to the part of the screen that no notch covers.
class SafeArea final : public Behaviour {
    REFLECTED(SafeArea, Behaviour);

public:
    void ForceRefresh();

private:
    void OnStart() override;
    void ApplySafeArea(Rect area);

    bool _apply = true;
    bool _conformX = true;
    bool _conformY = true;
    Ref<RectTransform> _panel;
};

/// The safe area, or a phone's notch pretended on a desktop.
class SafeAreaSimulation final : public BehaviourSingleton<SafeAreaSimulation> {
    REFLECTED(SafeAreaSimulation, BehaviourSingleton);

public:
    NESTED_ENUM(SimDevice, None = 0, IphoneX = 1, IphoneXsMax = 2, OnePlus6T = 3);

    /// In screen pixels.
    Rect GetSafeArea() const;

private:
    SimDevice _currentDevice = SimDevice::None;
    Rect _iPhoneX{0.054187F, 0.056F, 0.891626F, 0.944F};
    Rect _iPhoneXsMax{0.049107F, 0.050725F, 0.901786F, 0.949275F};
    Rect _onePlus6T{0.033761F, 0, 0.966239F, 1};
};

}  // namespace paxhaven
