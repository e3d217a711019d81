/*
 * Ties screens to the elements of the screen stack. Calls to open or close go out to the element,
 * and the answer comes back through the subscriptions made in OnCreate, which switch the canvas
 * and lead by way of OnVisibilityChanged to the enable and disable hooks. Nothing here runs the
 * opening hooks at the moment of the call. Windows also share a container, whose current window,
 * header and background they set as they show, while popups leave theirs when they close.
 */
#include "ui/shell/ui_screen.h"

#include "engine/core/strings.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/navigation/game_screen.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/header_button.h"

namespace paxhaven {

REFLECT(UIScreen, _element, _screenLayer, _showMethod);
REFLECT(UIWindow, _config, _iconName, _titleKey, OPTIONAL(_associatedButton), _relatedHeaderButtons, _showHeader,
        _showBackground, METHOD(Display), METHOD(Hide));
REFLECT(UIPopup, OPTIONAL(_config), METHOD(Open), METHOD(Close));

ReadOnlyReactiveProperty<bool> UIScreen::IsVisible() const {
    return _element->IsVisible();
}

ReadOnlyReactiveProperty<bool> UIScreen::IsInStack() const {
    return _element->IsInStack();
}

void UIScreen::OpenElement() {
    if (_showMethod == ShowMethod::Replace) {
        _element->ReplaceInFlow(_screenLayer);
    } else {
        _element->Open(_screenLayer);
    }
}

// Unlike OpenElement, this takes no notice of _showMethod.
void UIScreen::OpenInNewFlow() {
    _element->OpenInNewFlow(_screenLayer);
}

void UIScreen::CloseElement() {
    _element->Close();
}

void UIScreen::ShowCanvas(bool show) {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetEnabled(show);
}

// A screen may be told that it is hidden before it was ever shown. Reports of false, true, false
// run nothing, then CustomOnEnable, then CustomOnDisable.
void UIScreen::OnVisibilityChanged(bool visible) {
    if (visible) {
        CustomOnEnable();
    } else if (_initialized) {
        CustomOnDisable();
    }
}

void UIScreen::CustomOnEnable() {
    // exchange gives back the old value, so the first opening finds false and initializes, and
    // later ones find true.
    if (!std::exchange(_initialized, true)) InitializeActions();
    OpenActions();
    OpenAnimation().Play();
    if (const auto gameScreen = GetComponent<GameScreen>()) gameScreen->Open();
    if (const auto config = GetScreenConfig()) config->RaiseOpened();
}

void UIScreen::CustomOnDisable() {
    CloseActions();
    if (const auto gameScreen = GetComponent<GameScreen>()) gameScreen->Close();
    CloseAnimation().Play();
    if (const auto config = GetScreenConfig()) config->RaiseClosed();
}

Ref<UIWindowContainer> UIWindow::Container() const {
    // An empty result is not remembered: the search runs again at the next call until a container
    // is found.
    if (_container) return _container;
    _container = GetSceneObject().GetComponentInParent<UIWindowContainer>();
    // A window that a scripted game adds elsewhere in the airport's interface joins the airport's windows.
    if (const Ref<UIManager>& ui = UIManager::Instance(); !_container && ui) _container = ui->GetUIWindowContainer();
    return _container;
}

std::string UIWindow::IconName() const {
    return ReplaceAll(_iconName, "Icons/", "");
}

void UIWindow::OnCreate() {
    Container()->Register(this);
    IsVisible().Subscribe([this](bool visible) { ShowCanvas(visible); }).AddTo(this);
    // The canvas follows visibility alone, but the hooks need a place in the stack as well. An
    // element that turns visible first and joins the stack second gives false, then true, and so
    // opens once.
    CombineLatest(IsVisible(), IsInStack())
        .Select([](bool visible, bool inStack) { return visible && inStack; })
        .DistinctUntilChanged()
        .Subscribe([this](bool shown) {
            _isShown = shown;
            if (shown) Container()->CurrentWindow().SetValue(this);
            OnVisibilityChanged(shown);
        })
        .AddTo(this);
}

// A window destroyed while it shows still gets its closing hooks. One that has closed already has
// _isShown false, so they don't run twice.
void UIWindow::OnDestroy() {
    if (_isShown && !Engine::IsQuitting()) CustomOnDisable();
}

void UIWindow::Display(bool inNewFlow) {
    // The planet hub has no container of popups: its own close with the screens above them.
    if (const Ref<UIManager>& ui = UIManager::Instance()) ui->CloseAllUiPopups();
    inNewFlow ? OpenInNewFlow() : OpenElement();
    // Set at once, without waiting for the element to become visible; the subscription in OnCreate
    // sets it again when the window shows.
    Container()->CurrentWindow().SetValue(this);
}

void UIWindow::CustomOnEnable() {
    // A window can come to show without Display, through OpenElement for one, so the popups are
    // closed here too.
    if (const Ref<UIManager>& ui = UIManager::Instance()) ui->CloseAllUiPopups();
    Container()->EnableHeader(_showHeader, *this);
    Container()->EnableBackground(_showBackground);
    UIScreen::CustomOnEnable();
}

Ref<UIPopupContainer> UIPopup::Container() {
    const Ref<UIManager>& manager = UIManager::Instance();
    return manager ? manager->GetUIPopupContainer() : nullptr;
}

void UIPopup::OnCreate() {
    // The hooks hear changes only, and an element that has never been looked at has no present value to skip.
    IsVisible()
        .Subscribe([this](bool visible) {
            ShowCanvas(visible);
            // A value sent during Subscribe itself sets the canvas and stops here, since
            // _listening turns true only after that call returns.
            if (!_listening) return;
            if (visible) GetSceneObject().SetAsLastSibling();
            OnVisibilityChanged(visible);
            // The back key takes it off the stack without a call to Close.
            if (!IsInStack().Value() && Container()) Container()->RemovePopup(this);
        })
        .AddTo(this);
    _listening = true;
}

void UIPopup::OpenIfNot() {
    if (!IsInStack().Value()) OpenElement();
}

void UIPopup::Close() {
    CloseElement();
    if (const auto container = Container()) container->RemovePopup(this);
}

}  // namespace paxhaven
