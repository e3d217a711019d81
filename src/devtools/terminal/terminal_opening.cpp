/*
 * Opens and closes the developer's terminal, runs the small popup that stands for it, and fits
 * panels to the safe area. Keys, touches, the close button and a tap on the popup all go through
 * DevTerminalFlowEvent, and an enabled DevTerminalOpener reacts by showing or hiding its instance.
 * The popup registers itself in a static slot, where the code that moves it out of the way and the
 * console command find it. Its place is decided each frame in LateUpdate, from the drag state and
 * the visible screens, while its counts are rebuilt from log changes.
 */
#include "devtools/terminal/terminal_opening.h"

#include <algorithm>

#include "devtools/terminal/console/log_view_models.h"
#include "devtools/terminal/terminal_logs.h"
#include "engine/core/statics.h"
#include "engine/input/input.h"
#include "engine/reactive/combine.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/developer_mode.h"
#include "foundation/helpers/text/strings.h"
#include "foundation/reactive/models/model_holder.h"
#include "progression/tutorial/dialog_panel.h"
#include "progression/tutorial/ftue_controller.h"
#include "ui/framework/navigation/screen_displayer.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/ui_screen.h"
#include "ui/shell/window_header.h"

namespace paxhaven {
namespace {

Static<DevTerminalFlowEvent> flowEvent;
// Set and cleared by the popup itself, so readers must expect null when there is none.
Static<Ref<MinimizedDevTerminalDraggable>> minimizedTerminal;

}  // namespace

REFLECT(DevTerminalOpener, _terminalTemplate, OPTIONAL(_minimizedTerminal), _openKey, _touchCountToOpen);
REFLECT(CloseDevTerminalButton);
REFLECT(MinimizedDevTerminalDraggable, _removePoint);
REFLECT(MinimizedDevTerminalMakeWay, _screen, OPTIONAL(_hud), _homeFromTop, OPTIONAL(_homeBelowHudFromTop), _edgeMargin,
        OPTIONAL(_speakerMargin));
REFLECT(MinimizedDevTerminalBinder);
REFLECT(ConsolePopupCommand, OPTIONAL(_consolePopup));
REFLECT(SafeArea, _apply, _conformX, _conformY, _panel, METHOD(ForceRefresh));
REFLECT(SafeAreaSimulation, _currentDevice, _iPhoneX, _iPhoneXsMax, _onePlus6T);

DevTerminalFlowEvent& DevTerminalFlowEvent::Instance() {
    return *flowEvent;
}

void DevTerminalOpener::OnCreate() {
    if (!DeveloperMode::IsOn()) return DestroyImmediate(&GetSceneObject());
    // An unknown key name is only reported: the touch gesture and the flow event still open the
    // terminal.
    if (!KeyNamed(_openKey)) quillon::Logs::Engine.Warning().Write("The terminal opens by no key called {}", _openKey);
}

void DevTerminalOpener::OnEnable() {
    // The subscriptions last only while the component is enabled and are made anew at the next
    // enabling, so none is doubled.
    DevTerminalFlowEvent::Instance().Opened().Subscribe([this] { Open(); }).AddToOnDisable(this);
    DevTerminalFlowEvent::Instance().Closed().Subscribe([this] { Close(); }).AddToOnDisable(this);
}

void DevTerminalOpener::Update() {
    // While an input field has the focus the key is probably being typed as text, so it must not
    // open the terminal.
    if (HasReceivedDebugInput() && !InputField::Focused()) DevTerminalFlowEvent::Instance().Open();
}

bool DevTerminalOpener::HasReceivedDebugInput() const {
    if (const std::optional<Key> key = KeyNamed(_openKey); key && Input::GetKeyDown(*key)) return true;
    const int touches = Input::TouchCount();
    // Requiring the last touch to have just begun makes the gesture fire as the final finger
    // lands, not on every frame the fingers rest. With a count of 5, the touch at index 4 is
    // tested.
    return touches == _touchCountToOpen && Input::GetTouch(touches - 1).phase == TouchPhase::Began;
}

void DevTerminalOpener::Open() {
    if (!_devTerminalInstance) _devTerminalInstance = Instantiate(_terminalTemplate, GetSceneObject());
    _devTerminalInstance->SetActive(true);
}

void DevTerminalOpener::Close() {
    // A close request before the first opening finds no instance and does nothing.
    if (_devTerminalInstance) _devTerminalInstance->SetActive(false);
}

void CloseDevTerminalButton::OnEnable() {
    GetComponent<Button>()->OnClick().Subscribe([] { DevTerminalFlowEvent::Instance().Close(); }).AddToOnDisable(this);
}

Ref<MinimizedDevTerminalDraggable> MinimizedDevTerminalDraggable::Instance() {
    return *minimizedTerminal;
}

void MinimizedDevTerminalDraggable::OnCreate() {
    *minimizedTerminal = {};
    // The slot was emptied just before, so without developer mode Instance() stays null.
    if (!DeveloperMode::IsOn()) return DestroyImmediate(&GetSceneObject());
    *minimizedTerminal = this;
    _selfRectTransform = &GetRectTransform();
    _rootCanvas = const_cast<Canvas*>(&GetComponentInParent<Canvas>()->Root());
    _canvasRectTransform = &_rootCanvas->GetRectTransform();
    // Measured once: a later change of the popup's size would not reach the snapping.
    _halfSize = _selfRectTransform->Size() / 2.0F;
}

void MinimizedDevTerminalDraggable::OnDestroy() {
    // Another popup may have registered since, and its entry must survive the destruction of this
    // one.
    if (*minimizedTerminal == this) *minimizedTerminal = {};
}

void MinimizedDevTerminalDraggable::OnBeginDrag(PointerEvent&) {
    _moving.SetValue(true);
}

void MinimizedDevTerminalDraggable::OnDrag(PointerEvent& event) {
    // When the pointer has no matching point on the canvas, the popup stays where it was.
    if (const std::optional<Vector2> point = _canvasRectTransform->ScreenToLocal(event.position))
        _selfRectTransform->SetAnchoredPosition(*point);
}

void MinimizedDevTerminalDraggable::OnEndDrag(PointerEvent&) {
    // The drag is ended before the removal test, so a popup hidden by the drop is not left marked
    // as moving.
    _moving.SetValue(false);
    if (ShouldRemove()) return RemoveMinimizedDevTerminal();
    UpdatePosition();
}

void MinimizedDevTerminalDraggable::OnPointerClick(PointerEvent&) {
    // A click reported during a drag does not count as a tap.
    if (!_moving.Value()) DevTerminalFlowEvent::Instance().Open();
}

bool MinimizedDevTerminalDraggable::ShouldRemove() const {
    return _removePoint->ContainsScreenPoint(_selfRectTransform->WorldRect().Center());
}

// Works from the canvas's lower left corner and converts back to its centre at the end. On a 1000
// by 600 canvas with a half size of 50 by 30, position (400, 100) becomes (900, 400). The right
// edge is 100 away and the top 200, so x becomes 950 while y stays, giving (450, 100).
Vector2 MinimizedDevTerminalDraggable::SnapToEdge(Vector2 position, Vector2 canvasSize, Vector2 halfSize) {
    const float width = canvasSize.x, height = canvasSize.y;
    float x = width / 2 + position.x, y = height / 2 + position.y;
    // The comparison is strict, so equal distances go to the top or bottom edge.
    if (std::min(x, width - x) < std::min(y, height - y)) {
        x = x < width - x ? halfSize.x : width - halfSize.x;
        // The inner max keeps the upper bound from falling below the lower one when the popup is
        // taller than the canvas, which std::clamp does not allow.
        y = std::clamp(y, halfSize.y, std::max(halfSize.y, height - halfSize.y));
    } else {
        y = y < height - y ? halfSize.y : height - halfSize.y;
        x = std::clamp(x, halfSize.x, std::max(halfSize.x, width - halfSize.x));
    }
    return {x - width / 2, y - height / 2};
}

void MinimizedDevTerminalDraggable::UpdatePosition() {
    _selfRectTransform->SetAnchoredPosition(
        SnapToEdge(_selfRectTransform->AnchoredPosition(), _canvasRectTransform->Size(), _halfSize));
}

void MinimizedDevTerminalMakeWay::OnStart() {
    // Done before subscribing, so the first position that MakeWay can save is not the one laid out
    // in the scene.
    KeepToHome();
    _screen->IsVisible().Subscribe([this](bool shown) { MakeWay(shown); }).AddTo(this);
}

void MinimizedDevTerminalMakeWay::MakeWay(bool screenShown) {
    RectTransform& rect = GetRectTransform();
    if (!screenShown) {
        // Taking the saved position also empties it, so a repeated report that the screen is
        // hidden moves nothing.
        if (_positionBefore) rect.SetAnchoredPosition(*std::exchange(_positionBefore, std::nullopt));
        return;
    }
    // A repeated report that the screen is shown must not replace the saved position with the home
    // one.
    if (!_positionBefore) _positionBefore = rect.AnchoredPosition();
    KeepToHome();
}

void MinimizedDevTerminalMakeWay::LateUpdate() {
    const Ref<MinimizedDevTerminalDraggable> draggable = MinimizedDevTerminalDraggable::Instance();
    if (draggable && draggable->Moving().Value()) {
        // A drag counts as the player's choice of place only while no position is saved. One made
        // over a shown screen is temporary: the popup returns home after release, and to its
        // earlier place once the screen closes.
        _placedByHand |= !_positionBefore;
        return StandAside();
    }
    // Repeated each frame so that a new canvas size or a change in the HUD's visibility moves the
    // home place. A popup placed by hand is left alone unless a screen is shown.
    if (_positionBefore || !_placedByHand) KeepToHome();
    StandAside();
}

void MinimizedDevTerminalMakeWay::StandAside() {
    // The group of the popup's root, above the count's own, which shows how it is dragged.
    const SceneObject* root = GetSceneObject().Parent();
    const Ref<CanvasGroup> group = root ? root->GetComponent<CanvasGroup>() : nullptr;
    if (!group) return;
    const Ref<MinimizedDevTerminalDraggable> draggable = MinimizedDevTerminalDraggable::Instance();
    const Ref<FTUEController>& tutorial = FTUEController::Instance();
    bool meets = false;
    // A count being dragged stays in sight under the finger.
    if (!(draggable && draggable->Moving().Value())) {
        const RectTransform& rect = GetRectTransform();
        // World units per interface unit, since the overlaps are tested in world space. A popup 80
        // high that measures 40 in the world gives 0.5, so a margin of 12 becomes 6. A height of
        // zero gives no margin instead of a division by zero.
        const float unit = rect.Size().y > 0 ? rect.WorldRect().height / rect.Size().y : 0;
        const float margin = _speakerMargin * unit;
        const Rect own = rect.WorldRect();
        const Rect kept{own.x - margin, own.y - margin, own.width + 2 * margin, own.height + 2 * margin};
        if (tutorial && tutorial->Dialog()) {
            const std::vector<Rect> parts = tutorial->Dialog()->ShownParts();
            meets = std::ranges::any_of(parts, [&](const Rect& part) { return part.Overlaps(kept); });
        }
        // Screen content is tested against the bare rectangle, without the margin, and only if the
        // dialog does not already overlap, which spares the walk through the graphics.
        meets = meets || MeetsScreenContent(own);
    }
    const float alpha = meets ? 0.0F : 1.0F;
    if (group->Alpha() != alpha) group->SetAlpha(alpha);
    // Equality means the wrong state, because taps must be blocked exactly when nothing is met.
    // Both settings are written only on a change.
    if (group->BlocksRaycasts() == meets) group->SetBlocksRaycasts(!meets);
}

bool MinimizedDevTerminalMakeWay::MeetsScreenContent(const Rect& own) {
    const Ref<ScreenStack>& stack = _screen ? _screen->Stack() : nullptr;
    if (!stack) return false;
    std::vector<Ref<ScreenElement>> shown;
    for (const ElementInformation& entry : stack->Elements())
        if (entry.Screen != _hud && entry.Screen->IsVisible().Value()) shown.push_back(entry.Screen);
    if (shown.empty()) return false;
    // The objects that draw the screens are found again only when another screen opens, as a popup made for its
    // gift.
    if (std::ranges::any_of(shown,
                            [&](const Ref<ScreenElement>& screen) { return !_screenObjects.contains(screen); })) {
        // The map is rebuilt whole, which also drops entries for screens that no longer exist.
        _screenObjects.clear();
        for (const Ref<UIScreen>& screen : FindObjectsOfType<UIScreen>(Inactive::Include))
            _screenObjects[screen->Element()] = Ref<SceneObject>(&screen->GetSceneObject());
        // Runs second, so if both kinds of object draw the same element, the displayer's is kept.
        for (const Ref<ScreenDisplayer>& displayer : FindObjectsOfType<ScreenDisplayer>(Inactive::Include))
            _screenObjects[displayer->Element()] = Ref<SceneObject>(&displayer->GetSceneObject());
        // One drawn by neither is not looked for again each frame.
        for (const Ref<ScreenElement>& screen : shown) _screenObjects.try_emplace(screen);
    }
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    // Without a canvas the empty rectangle lets no box pass as a card or a band, so nothing is
    // met.
    const Rect screenRect = canvas ? canvas->Root().GetRectTransform().WorldRect() : Rect{};
    // A veil or a backdrop as large as the screen holds the content, and the count stands over those. A band across
    // the screen's width, as a reward's, is the popup's own: the count makes way for it as for a card.
    const auto content = [&](const Rect& box) {
        if (box.width <= 0 || box.height <= 0) return false;
        // On a screen of 1000 by 2000, a card is under 500 wide and under 1000 high, and a band is
        // at least 900 wide and under 1500 high. A box of 700 by 300 is neither and is ignored.
        const bool card = box.width < screenRect.width / 2 && box.height < screenRect.height / 2;
        const bool band = box.width >= screenRect.width * 0.9F && box.height < screenRect.height * 0.75F;
        return card || band;
    };
    for (const Ref<ScreenElement>& screen : shown) {
        const auto found = _screenObjects.find(screen);
        // A screen without a known object, or whose object is gone, cannot be measured and is
        // skipped.
        if (found == _screenObjects.end() || !found->second) continue;
        for (const Ref<Graphic>& graphic : found->second->GetComponentsInChildren<Graphic>()) {
            const SceneObject& object = graphic->GetSceneObject();
            if (!Canvas::Shows(&object) || IsFadedOut(object)) continue;
            if (const Rect box = RectTransform::Of(&object)->WorldRect(); content(box) && box.Overlaps(own))
                return true;
        }
    }
    return false;
}

void MinimizedDevTerminalMakeWay::KeepToHome() {
    RectTransform& rect = GetRectTransform();
    const Vector2 canvasSize = GetComponentInParent<Canvas>()->Root().GetRectTransform().Size();
    // The debug panel, open over the HUD, dims the HUD in its place: the count keeps to the HUD's room below its left
    // column, which lies in the panel's margin too, rather than rising over the HUD's buttons and the event's card.
    const bool belowHud = _hud && _hud->IsVisible().Value();
    const float fromTop = belowHud ? _homeBelowHudFromTop : _homeFromTop;
    // Measured from the canvas's centre. On a canvas of 1080 by 1920, a popup 100 wide with a
    // margin of 4 and 250 from the top gets x = -540 + 50 + 4 = -486 and y = 960 - 250 = 710.
    const Vector2 home{-canvasSize.x / 2.0F + rect.Size().x / 2.0F + _edgeMargin, canvasSize.y / 2.0F - fromTop};
    // This runs nearly every frame, so the position is written only when it differs.
    if (rect.AnchoredPosition() != home) rect.SetAnchoredPosition(home);
}

void MinimizedDevTerminalBinder::OnCreate() {
    _logHandler = GetComponentInParent<quillon::ApplicationLogHandler>();
    _minimizedConsoleViewModelFactory = GetComponent<quillon::MinimizedConsoleViewModelFactory>();
    // Inactive children are included, so a popup that is hidden at this moment is still found.
    _minimizedDevTerminalDraggable = GetComponentInChildren<MinimizedDevTerminalDraggable>(Inactive::Include);
    _modelHolder = GetComponent<ModelHolder>();
}

void MinimizedDevTerminalBinder::OnEnable() {
    const ReactiveCollection<quillon::LogEntry>& entries = _logHandler->LogEntries();
    // Merges count changes with resets, so clearing the log updates the popup too. Sampling every
    // 50 milliseconds turns a burst of lines into one update, and unscaled time keeps it running
    // while the game is paused. StartWith supplies the first value, which CombineLatest needs from
    // both sources before it emits.
    const Observable<Unit> changes = entries.ObserveCountChanged(true)
                                         .AsUnit()
                                         .Merge(entries.ObserveReset())
                                         .Sample(TimeSpan::FromMilliseconds(50), TimeBase::Unscaled)
                                         .StartWith({})
                                         .Share();
    // The drag state joins after the sampling, so the start or end of a drag reaches the model
    // without that delay.
    CombineLatest(changes, _minimizedDevTerminalDraggable->Moving().AsObservable())
        .Subscribe([this](const Unit&, bool moving) {
            _modelHolder->SetModel(Make<quillon::MinimizedConsoleViewModel>(
                _minimizedConsoleViewModelFactory->CreateViewModel(quillon::CountLogs(*_logHandler), moving)));
        })
        .AddToOnDisable(this);
}

std::string ConsolePopupCommand::Help() const {
    return "Command to enable/disable the console popup that allows to quickly check error/warning/log amount.\n" +
           Name() + " enable\n#Enable the console popup\n\n" + Name() + " disable\n#Disable the console popup\n\n\n" +
           Name() + "\n#Toggle the console popup (Enable if it was disabled, disable if it was enabled)";
}

bool ConsolePopupCommand::EnsureConsolePopupIsFound() const {
    if (!_consolePopup) {
        // A popup hidden by SetActive stays registered, so it can be found here and enabled again.
        // The result is cached for later calls.
        if (const auto popup = MinimizedDevTerminalDraggable::Instance()) _consolePopup = &popup->GetSceneObject();
    }
    if (!_consolePopup) quillon::Logs::Commands.Warning().Write("Console popup is not setup in the project.");
    return static_cast<bool>(_consolePopup);
}

void ConsolePopupCommand::Process(CommandArguments arguments) {
    if (!EnsureConsolePopupIsFound()) return;
    // The toggle is the default, and a recognised option replaces it. An unknown option returns
    // before anything changes.
    bool enable = !_consolePopup->ActiveSelf();
    if (!arguments.empty()) {
        if (arguments[0] == EnableOption) {
            enable = true;
        } else if (arguments[0] == DisableOption) {
            enable = false;
        } else {
            return quillon::Logs::Commands.Warning().Write("Unknown argument. Please use enable or disable.");
        }
    }
    _consolePopup->SetActive(enable);
    quillon::Logs::Commands.Write(enable ? "Console popup enabled." : "Console popup disabled.");
}

bool ConsolePopupCommand::TryGetAutoCompleteResult(CommandArguments arguments,
                                                   std::vector<std::string>& results) const {
    if (!EnsureConsolePopupIsFound() || arguments.size() >= 2) return false;
    if (arguments.empty()) {
        // Results are appended, not replaced: this relies on the caller having emptied the list,
        // as AutoCompleteProcessor does.
        results.insert(results.end(), {EnableOption, DisableOption});
        return true;
    }
    bool added = false;
    for (const char* option : {EnableOption, DisableOption}) {
        if (Strings::IsMatching(arguments[0], option, 0.9F)) {
            results.emplace_back(option);
            added = true;
        }
    }
    return added;
}

void SafeArea::OnStart() {
    // The _apply switch governs only this automatic fit: ForceRefresh fits the panel regardless of
    // it.
    if (_apply && SafeAreaSimulation::Instance()) ApplySafeArea(SafeAreaSimulation::Instance()->GetSafeArea());
}

void SafeArea::ForceRefresh() {
    if (SafeAreaSimulation::Instance()) ApplySafeArea(SafeAreaSimulation::Instance()->GetSafeArea());
}

void SafeArea::ApplySafeArea(Rect area) {
    const auto width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // An axis that does not conform takes the screen's full extent, so its anchors become 0 and 1.
    if (!_conformX) area.x = 0, area.width = width;
    if (!_conformY) area.y = 0, area.height = height;
    // Anchors are fractions of the parent, so pixels are divided by the screen's size. With a
    // width of 1000, an area starting at 50 and 900 wide gives anchors at 0.05 and 0.95.
    _panel->SetAnchorMin({area.x / width, area.y / height});
    _panel->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
}

Rect SafeAreaSimulation::GetSafeArea() const {
    // The pretended phones are for a developer's desktop; anywhere else the screen says.
    if (!DeveloperMode::IsOn() || _currentDevice == SimDevice::None) return Screen::SafeArea();
    // The last branch takes every value not named before it, so a new device needs its own test
    // here.
    const Rect& device = _currentDevice == SimDevice::IphoneX       ? _iPhoneX
                         : _currentDevice == SimDevice::IphoneXsMax ? _iPhoneXsMax
                                                                    : _onePlus6T;
    const auto width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // The device rectangles are fractions of the screen. At a width of 1000, _iPhoneX starts at
    // 54.187 and is 891.626 wide, ending at 945.813.
    return {device.x * width, device.y * height, device.width * width, device.height * height};
}

}  // namespace paxhaven
