#include "liveops/observatory/observatory_screen.h"

#include "engine/animation/ui_tweens.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/scene_objects.h"

namespace paxhaven {

REFLECT(ObservatoryPanelAnimation, _panel, _topPanel, _bottomPanel);
REFLECT(ObservatoryDeactivateAfterNoClickOnScreen, _deactivateAfter, _animatedPanel);
REFLECT(ActiveOnClickOnScreen, _toActivate);
REFLECT(StopObservatoryButton);
REFLECT(IterateObservatoryPointButton, _direction);
REFLECT(DebugObservatoryFocusLabel, _text);
REFLECT(DebugObservatoryPriorityLabel, _text);

bool PrimaryPress::Pressed() {
    bool touched = false;
    for (const Touch& touch : Input::Touches()) touched |= touch.phase == TouchPhase::Began;
    const bool held = Input::GetMouseButton(MouseButton::Left);
    const bool clicked = held && !_wasHeld;
    _wasHeld = held;
    return touched || clicked;
}

bool PrimaryPress::PressedOrMouseMoved() {
    const bool pressed = Pressed();
    return pressed || Input::MouseDelta() != Vector2();
}

void ObservatoryPanelAnimation::Animate(bool show, Action onEnd) {
    if (show == _shown) return;
    Tween::KillAll(_panel.Get());
    Tween::KillAll(_topPanel.Get());
    Tween::KillAll(_bottomPanel.Get());
    const float duration = show ? kShowSeconds : kHideSeconds;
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

void ObservatoryDeactivateAfterNoClickOnScreen::Update() {
    if (_press.PressedOrMouseMoved()) {
        _lastClickTime = 0;
        return;
    }
    _lastClickTime += Time::DeltaTime();
    if (_lastClickTime > _deactivateAfter) Hide();
}

void ObservatoryDeactivateAfterNoClickOnScreen::Hide() {
    _animatedPanel->Animate(false, [panel = _animatedPanel] { panel->GetSceneObject().SetActive(false); });
}

void ActiveOnClickOnScreen::Show() {
    _toActivate->SetActive(true);
    if (const Ref<ObservatoryPanelAnimation> panel = _toActivate->GetComponent<ObservatoryPanelAnimation>())
        panel->Animate(true);
}

void ActiveOnClickOnScreen::Update() {
    if (_press.PressedOrMouseMoved()) Show();
}

void DebugObservatoryFocusLabel::OnStart() {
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
