/*
 * Runs the on-screen side of the observatory tour: control bars that slide in and out, an idle
 * timer that hides them, a listener that brings them back, and the captions. Timer and listener
 * both work through the panel's animation, whose shown flag changes when a slide starts, not when
 * it ends, so a repeated request can be told from a change of direction. A mouse click is handled
 * earlier, in the input phase, so the later per-frame update finds the panel already shown.
 * Captions and labels redraw when the tour manager's observables change.
 */
#include "liveops/observatory/observatory_screen.h"

#include <algorithm>

#include "airlines/contracts/contract_info.h"
#include "airlines/flights/commercial_flight.h"
#include "airport/aircraft/aircraft.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/animation/ui_tweens.h"
#include "engine/core/scheduler.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/scene_objects.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"

namespace paxhaven {
namespace {

/// The tour's controls that listen for the player, if any.
ActiveOnClickOnScreen* listening = nullptr;

constexpr char kNamedAirlinerKey[] = "Observatory/Spot/NamedAirliner";

/// The left button of a mouse that went down in this frame.
bool MouseClickedNow() {
    // Needs a touch that has just begun as well as the held button, so a button kept down over
    // several frames counts once. It keeps no state: a second call to PrimaryPress in the same
    // frame would spoil its comparison with the frame before.
    if (!Input::MousePosition() || !Input::GetMouseButton(MouseButton::Left)) return false;
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

}  // namespace

REFLECT(ObservatoryPanelAnimation, _panel, _topPanel, _bottomPanel);
REFLECT(ObservatoryDeactivateAfterNoClickOnScreen, _deactivateAfter, _animatedPanel);
REFLECT(ActiveOnClickOnScreen, _toActivate);
REFLECT(StopObservatoryButton);
REFLECT(IterateObservatoryPointButton, _direction);
REFLECT(ObservatoryCaption, _textKey);
REFLECT(ObservatoryFocusCaption, _text, _unnamedKey);
REFLECT(DebugObservatoryFocusLabel, _text);
REFLECT(DebugObservatoryPriorityLabel, _text);

bool PrimaryPress::Pressed() {
    bool touched = false;
    for (const Touch& touch : Input::Touches()) touched |= touch.phase == TouchPhase::Began;
    const bool held = Input::GetMouseButton(MouseButton::Left);
    const bool clicked = held && !_wasHeld;
    // Stored on each call, as only the change from up to down is a click. A second call in the
    // same frame would compare the button with itself and miss it.
    _wasHeld = held;
    return touched || clicked;
}

bool PrimaryPress::PressedOrMouseMoved() {
    // Runs in every case, because the button's state has to be stored even in a frame where the
    // mouse moved.
    const bool pressed = Pressed();
    return pressed || Input::MouseMovedInFrame();
}

void ObservatoryPanelAnimation::Animate(bool show, Action onEnd) {
    if (show == _shown) return;
    // An unfinished slide would otherwise go on moving the same bars against the new one.
    Tween::KillAll(_panel.Get());
    Tween::KillAll(_topPanel.Get());
    Tween::KillAll(_bottomPanel.Get());
    const float duration = show ? kShowSeconds : kHideSeconds;
    // A slide starts from its full end position, wherever the bar was: showing takes the top bar
    // from 100 to 0 and the bottom one from -100 to 0 in 0.3 seconds, and hiding does the reverse
    // in 0.15.
    const auto slide = [&](const Ref<RectTransform>& bar, float from, float to) {
        bar->SetAnchoredPosition(Vector2(bar->AnchoredPosition().x, from));
        TweenAnchoredPosition(bar, Vector2(bar->AnchoredPosition().x, to), duration);
    };
    _panel->SetAlpha(show ? 0 : 1);
    const Tween fade = TweenAlpha(_panel, show ? 1 : 0, duration);
    if (onEnd) fade.OnComplete(std::move(onEnd));
    slide(_topPanel, show ? kBarTravel : 0, show ? 0 : kBarTravel);
    slide(_bottomPanel, show ? -kBarTravel : 0, show ? 0 : -kBarTravel);
    _shown = show;
}

void ObservatoryPanelAnimation::ShowAtOnce() {
    // Sets the shown flag, or does nothing when OnEnable has already begun the slide. Either way
    // the tweens are then cut and the end values set by hand.
    Animate(true);
    Tween::KillAll(_panel.Get());
    Tween::KillAll(_topPanel.Get());
    Tween::KillAll(_bottomPanel.Get());
    _panel->SetAlpha(1);
    for (const Ref<RectTransform>& bar : {_topPanel, _bottomPanel})
        bar->SetAnchoredPosition(Vector2(bar->AnchoredPosition().x, 0));
}

void ObservatoryPanelAnimation::TurnBack() {
    if (_shown) return;
    // The fade of a hide carries the step that deactivates the panel, so it has to go before the
    // panel fades back in.
    Tween::KillAll(_panel.Get());
    Tween::KillAll(_topPanel.Get());
    Tween::KillAll(_bottomPanel.Get());
    // The rest of the way in, at the pace of a whole slide.
    const float left = std::clamp(std::abs(_topPanel->AnchoredPosition().y) / kBarTravel, 0.0F, 1.0F);
    // With the top bar at 40 of 100, 0.4 of the way is left, which gives 0.12 seconds. The top bar
    // stands for both, as they travel alike.
    const float duration = kShowSeconds * left;
    TweenAlpha(_panel, 1, duration);
    for (const Ref<RectTransform>& bar : {_topPanel, _bottomPanel})
        TweenAnchoredPosition(bar, Vector2(bar->AnchoredPosition().x, 0), duration);
    _shown = true;
}

void ObservatoryDeactivateAfterNoClickOnScreen::Update() {
    if (_press.PressedOrMouseMoved()) {
        _lastClickTime = 0;
        return;
    }
    // Despite its name this holds the idle seconds, not a point in time. Past the limit, Hide is
    // called again in each frame, and Animate ignores the repeats.
    _lastClickTime += Time::DeltaTime();
    if (_lastClickTime > _deactivateAfter) Hide();
}

void ObservatoryDeactivateAfterNoClickOnScreen::Hide() {
    // Deactivation waits for the fade to end. The shown flag is already false by then, which lets
    // OnEnable slide the panel in at its next activation.
    _animatedPanel->Animate(false, [panel = _animatedPanel] { panel->GetSceneObject().SetActive(false); });
}

void ActiveOnClickOnScreen::Show() {
    // A panel that was off also starts its slide in its own OnEnable, and whichever call comes
    // second does nothing. For a panel still sliding out, the call below is the one that turns it.
    _toActivate->SetActive(true);
    if (const Ref<ObservatoryPanelAnimation> panel = _toActivate->GetComponent<ObservatoryPanelAnimation>())
        panel->Animate(true);
}

// After the devices are read and before the interface is handed the pointer.
const FrameHook ActiveOnClickOnScreen::clickHook(
    FramePhase::Input,
    [] {
        if (listening && MouseClickedNow()) listening->ShowForClick();
    },
    0);

void ActiveOnClickOnScreen::OnEnable() {
    // There is one listener at a time: the last one enabled takes the clicks.
    listening = this;
}

void ActiveOnClickOnScreen::OnDisable() {
    // Another instance may have been enabled since, and its place must not be cleared.
    if (listening == this) listening = nullptr;
}

void ActiveOnClickOnScreen::ShowForClick() {
    if (!Canvas::Shows(GetSceneObject())) return;
    // Read before the activation, which would make it true in every case.
    const bool drawn = _toActivate->ActiveSelf();
    _toActivate->SetActive(true);
    const Ref<ObservatoryPanelAnimation> panel = _toActivate->GetComponent<ObservatoryPanelAnimation>();
    if (!panel) return;
    if (drawn)
        panel->TurnBack();
    else
        panel->ShowAtOnce();
}

void ActiveOnClickOnScreen::Update() {
    if (_press.PressedOrMouseMoved()) Show();
}

std::string ObservatoryCaption::Text() const {
    const Ref<Aircraft> aircraft = GetComponent<Aircraft>();
    const auto airliner = aircraft ? aircraft->EngineAircraft().As<CommercialEngineAircraft>() : nullptr;
    const Ptr<CommercialFlight> flight = airliner ? airliner->Flight() : nullptr;
    // A spot that is no airliner, or an airliner without a flight or a contract, uses its own
    // fixed text.
    if (!flight || !flight->GetContractInfo()) return Translations::Translate(_textKey);
    return ReplaceAll(ReplaceAll(Translations::Translate(kNamedAirlinerKey), "#MODEL", airliner->Model().Name()),
                      "#FLIGHT", flight->GetContractInfo()->GameId);
}

void ObservatoryFocusCaption::OnStart() {
    // The name changes with the camera's cut, in the same frame, and never with the index alone.
    ObservatoryManager::Instance()
        ->Followed()
        .Subscribe([this](const Ref<Transform>& focus) { RefreshText(focus); })
        .AddTo(this);
    // A change of language brings no new focus, so the last one is kept in _focus and drawn again.
    Translations::Changed().Subscribe([this] { RefreshText(_focus); }).AddTo(this);
}

void ObservatoryFocusCaption::RefreshText(const Ref<Transform>& focus) {
    _focus = focus;
    const Ref<ObservatoryCaption> caption =
        focus ? focus->GetSceneObject().GetComponent<ObservatoryCaption>() : nullptr;
    _text->SetText(caption ? caption->Text() : Translations::Translate(_unnamedKey));
}

void DebugObservatoryFocusLabel::OnStart() {
    // This follows the current focus, while the heading follows what the camera is on, so the two
    // can differ for a time.
    ObservatoryManager::Instance()
        ->CurrentFocus()
        .Subscribe([this](const Ref<Transform>& focus) { RefreshText(focus); })
        .AddTo(this);
}

void DebugObservatoryFocusLabel::RefreshText(const Ref<Transform>& focus) {
    _text->SetText("Focus: " + (focus ? Transforms::ToHierarchyPath(*focus) : std::string("null")));
}

void DebugObservatoryPriorityLabel::OnStart() {
    ObservatoryManager::Instance()
        ->CurrentPriority()
        .Subscribe([this](ObservatoryPriority priority) { RefreshText(priority); })
        .AddTo(this);
}

void DebugObservatoryPriorityLabel::RefreshText(ObservatoryPriority priority) {
    _text->SetText("Priority: " + std::string(ToString(priority)));
}

}  // namespace paxhaven
