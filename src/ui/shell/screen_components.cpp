/*
 * Creates, shows, animates and removes the pieces of the interface. Popups follow their element's
 * place in the stack, remote windows are made from their template on first need, and entrances
 * play when a canvas check turns from hidden to shown. Side panels work through one static flag
 * and one static tween, so what one panel does decides whether another may open or close.
 */
#include "ui/shell/screen_components.h"

#include "engine/animation/ui_tweens.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_event.h"
#include "engine/core/statics.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui/framework/binding/tweens/tween_animation_holder.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/fold_button.h"

namespace paxhaven {

namespace {

constexpr float kPanelSlideSeconds = 0.3F;
constexpr float kPanelFadeSeconds = 0.15F;

Static<ReactiveProperty<bool>> panelOpened;
Static<Tween> panelSlide;

}  // namespace

REFLECT(PopupInstantiator, _screenElement, _popupTemplate);
REFLECT(ScreenEntrance, OPTIONAL(_entranceSound));
REFLECT(RemoteAssetUIWindow, _windowTemplate, _instantiateOnAwake, _preloadDependencies, METHOD(ShowWindow),
        METHOD(HideWindow));
REFLECT(UISidePanel, _sliderPanel, _sliderArrow, _childParent, _group, _sliderButton, _arrowOpening, _arrowClosing);
REFLECT(UIElement);
REFLECT(CanvasUIElement, OPTIONAL(canvas));

void PopupInstantiator::OnCreate() {
    _screenElement->IsInStack()
        .Subscribe([this](bool inStack) { inStack ? InstantiatePopup() : DestroyPopup(); })
        .AddTo(this);
    // A popup that another one covers is out of sight.
    _screenElement->IsVisible()
        .Subscribe([this](bool visible) {
            // Visibility can change while there is no popup, or the popup may have no canvas; both
            // are passed over.
            if (const auto canvas = _uiPopup ? _uiPopup->GetComponent<Canvas>() : nullptr) canvas->SetEnabled(visible);
        })
        .AddTo(this);
}

void PopupInstantiator::InstantiatePopup() {
    // Any earlier copy goes first, so that this object never holds two, even when the method is
    // called from outside twice in a row.
    DestroyPopup();
    GetSceneObject().SetAsLastSibling();
    _uiPopup = Instantiate(_popupTemplate.Load(), this);
}

void PopupInstantiator::DestroyPopup() {
    // The field is emptied before the destruction, so Popup() no longer hands out the old object.
    Destroy(std::exchange(_uiPopup, nullptr));
}

void ScreenEntrance::LateUpdate() {
    const bool inSight = Canvas::Shows(this);
    // The exchange stores this frame's state and returns the last one, so only a step from hidden
    // to shown plays. OnDisable resets the state, which lets the entrance play again after the
    // object is re-enabled.
    if (!std::exchange(_wasInSight, inSight) && inSight) Play();
}

void ScreenEntrance::Play() {
    for (const Ref<TweenAnimationHolder>& holder : GetComponents<TweenAnimationHolder>()) holder->Play();
    Audio::PlayOneShot(_entranceSound.Address());
}

void RemoteAssetUIWindow::OnCreate() {
    if (_instantiateOnAwake) {
        // The window is built ahead but kept out of sight by its canvas, so the first ShowWindow
        // only has to enable it. This choice takes precedence over preloading, which loads the
        // template without making a window.
        GetOrCreateWindow()->GetComponent<Canvas>()->SetEnabled(false);
    } else if (_preloadDependencies) {
        _windowTemplate.Load();
    }
}

Ref<UIWindow> RemoteAssetUIWindow::GetOrCreateWindow() {
    if (!_window) _window = Instantiate(_windowTemplate.Load(), this);
    return _window;
}

void RemoteAssetUIWindow::ShowWindow() {
    GetOrCreateWindow()->GetComponent<Canvas>()->SetEnabled(true);
}

void RemoteAssetUIWindow::HideWindow() {
    // The whole scene object goes, not just the window component, and the emptied field makes the
    // next ShowWindow build a new one.
    if (_window) Destroy(&std::exchange(_window, nullptr)->GetSceneObject());
}

const ReadOnlyReactiveProperty<bool>& UISidePanel::PanelOpened() {
    return *panelOpened;
}

void UISidePanel::OnCreate() {
    _arrowOpening->SetTarget(&_sliderArrow->GetSceneObject());
    _arrowClosing->SetTarget(&_sliderArrow->GetSceneObject());
    // The arrow turns as long as the panel slides, and the same way both times: through the right as it opens, from
    // 270° up to 90°, and through the left as it closes. A turn runs from the angle read between 0° and 360°, so the
    // opening goes on to 450°.
    _arrowOpening->SetValue(Vector3(0, 0, 450), kPanelSlideSeconds);
    _arrowClosing->SetValue(Vector3(0, 0, 270), kPanelSlideSeconds);
}

void UISidePanel::OnStart() {
    _sliderButton->GetButton()->OnClick().Subscribe([this] { Toggle(); }).AddTo(this);
}

void UISidePanel::Open() {
    // The flag is still false while a panel slides open, so the tween has to be checked as well.
    if (panelOpened->Value() || panelSlide->IsActive()) return;
    Slide(true);
    // This must follow Slide, which puts the new tween into panelSlide.
    panelSlide->OnComplete([] { panelOpened->SetValue(true); });
}

void UISidePanel::Close() {
    // A panel that is still opening has not set the flag yet, so closing it then does nothing.
    if (!panelOpened->Value()) return;
    panelOpened->SetValue(false);
    Slide(false);
}

void UISidePanel::Slide(bool open) {
    TweenAlpha(_group, open ? 1 : 0, kPanelFadeSeconds);
    // Input is cut off as soon as closing begins, not when the fade ends. A panel 400 wide then
    // slides from x = 0 to x = -400.
    _group->SetInteractable(open);
    *panelSlide = TweenAnchoredPosition(_sliderPanel, {open ? 0 : -_sliderPanel->Size().x, 0}, kPanelSlideSeconds)
                      .SetAxis(AxisConstraint::X)
                      .SetEase(Ease::InQuad);
    (open ? _arrowClosing : _arrowOpening)->Stop(false);
    (open ? _arrowOpening : _arrowClosing)->Play();
    _sliderButton->SetFolded(!open);
}

void UISidePanel::ResetScrollView() {
    _childParent->SetAnchoredPosition({_childParent->AnchoredPosition().x, 0});
}

void CanvasUIElement::SetVisible(bool visible) {
    // Observers are told before the canvas switches, and also when there is no canvas, in which
    // case IsVisible stays false.
    UIElement::SetVisible(visible);
    if (canvas) canvas->SetEnabled(visible);
}

bool CanvasUIElement::IsVisible() const {
    return canvas && canvas->Enabled();
}

}  // namespace paxhaven
