/*
 * Opens and closes popups and windows, and keeps the header, background and current window that
 * the windows share. Popups live in a list in order of opening. Windows enter themselves through
 * Register and are found again by the name of their element. What happens on closing hangs on the
 * composite element: once it stops being visible, SetOpened clears the shared state and sends the
 * player home. The background goes its own way: the current window and the main event give a name,
 * and the last name in a frame is loaded while the container is active, or else on its return.
 */
#include "ui/shell/ui_containers.h"

#include <utility>

#include "app/config/config_images.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "engine/core/log.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/contexts.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "liveops/events/live_event.h"
#include "liveops/events/live_event_data.h"
#include "liveops/events/live_event_manager.h"
#include "ui/equipmentpopups/management_list_toggle.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/ui_screen.h"
#include "ui/shell/window_header.h"

namespace paxhaven {

REFLECT(UIPopupContainer);
REFLECT(UIWindowContainer, _background, _backgroundImage, _windowHeader, _element, METHOD(Close));

namespace {

bool HoldsElementOf(const CompositeScreenElement& all, const UIWindow& window) {
    return std::ranges::find(all.ScreenElements(), window.Element()) != all.ScreenElements().end();
}

constexpr std::string_view kEventMissionsWindowConfigId = "window_config_event_missions";

}  // namespace

// An event counts as running only with time left and its token not disabled. With zero time
// remaining, even the event missions' window falls back to the picture in its own config.
std::string UIWindowContainer::BackgroundOf(const WindowConfig& config, const Ptr<LiveEvent>& event) {
    const bool running = event && event->RemainingTime() > TimeSpan::Zero() && !event->TokenDisabled();
    if (running && event->Data() && config.Id() == kEventMissionsWindowConfigId) {
        return event->Data()->EventMissionsBackgroundURL();
    }
    return config.BackgroundImageUrl();
}

void UIPopupContainer::OpenUiPopup(const Ref<UIPopup>& uiPopup, bool closeOtherPopups) {
    // The others go before this one is opened and added, as afterwards it would be closed along
    // with them.
    if (closeOtherPopups) CloseAllUiPopups(true);
    uiPopup->Open();
    _activePopups.Add(uiPopup);
}

void UIPopupContainer::CloseUiPopup(const Ref<UIPopup>& uiPopup) {
    if (uiPopup) uiPopup->Close();
    RemovePopup(uiPopup);
}

void UIPopupContainer::CloseAllUiPopups(bool animate) {
    // Works on a copy, because CloseUiPopup removes each popup from the list being walked. With A,
    // B and C opened in that order, C closes first and A last.
    const std::vector<Ref<UIPopup>> popups = _activePopups.ToList();
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) CloseUiPopup(*popup);
    const auto list = FindObjectOfType<ManagementListToggle>();
    if (list && list->IsOpened().Value()) list->Close(animate);
    _activePopups.Clear();
}

void UIWindowContainer::OnCreate() {
    // The composite tells at the end of the frame, so that one window can follow another without the homepage in
    // between.
    _element->IsVisible().Subscribe([this](bool visible) { SetOpened(visible); }).AddTo(this);
    // While an event runs, its missions have the event's own picture behind them.
    const Ref<LiveEventManager>& events = LiveEventManager::Instance();
    // Without an event manager a single empty event stands in, since CombineLatest gives nothing
    // until both sides have a value. Clearing the current window gives nothing either, as NotNull
    // drops it.
    CombineLatest(_currentWindow.NotNull(),
                  events ? Observable<Ptr<LiveEvent>>(events->MainEvent()) : Observable<Ptr<LiveEvent>>::Return())
        .Subscribe([this](const Ref<UIWindow>& window, const Ptr<LiveEvent>& event) {
            // Notifies even when the name is unchanged, so a window with the same picture as the
            // last one still asks for it.
            _backgroundImageUrl.SetValueAndForceNotify(BackgroundOf(*window->GetWindowConfig(), event));
        })
        .AddTo(this);
    // Window and event may both change in one frame; only the last name is then loaded.
    _backgroundImageUrl.ThrottleToEndOfFrame()
        .Subscribe([this](const std::string& name) { ChangeBackgroundImage(name); })
        .AddTo(this);
}

void UIWindowContainer::OnEnable() {
    // The flag is cleared before the load, which may set it again if the container is still not
    // active and enabled.
    if (std::exchange(_backgroundDue, false)) ChangeBackgroundImage(_backgroundImageUrl.Value());
}

void UIWindowContainer::OnDisable() {
    // A picture still on its way is not wanted behind windows that are put away.
    if (!_backgroundLoad.IsActive()) return;
    _backgroundLoad.Dispose();
    _backgroundDue = true;
}

void UIWindowContainer::Register(const Ref<UIWindow>& window) {
    _screens.push_back(window);
    // The content lists the airport's windows; one that is added later joins them.
    _element->Add(window->Element());
}

void UIWindowContainer::CheckContent(ContentCheck& check) const {
    for (const Ref<UIWindow>& window : GetComponentsInChildren<UIWindow>(Inactive::Include)) {
        check.Require(HoldsElementOf(*_element, *window),
                      fmt::format("the element of the window {} is one of the container's", window->Path()));
    }
}

Ref<UIWindowContainer> UIWindowContainer::Holding(const Ref<ScreenElement>& screenElement) {
    for (const Ref<UIWindowContainer>& container : FindObjectsOfType<UIWindowContainer>(Inactive::Include)) {
        if (container->Holds(screenElement)) return container;
    }
    return nullptr;
}

bool UIWindowContainer::Holds(const Ref<ScreenElement>& screenElement) const {
    return screenElement && std::ranges::any_of(_screens, [&](const Ref<UIWindow>& window) {
               return window && window->Element()->Name() == screenElement->Name();
           });
}

// The first window whose element has the same name is displayed, and nothing happens if none has.
// The element must not be null, as its name is read for the comparison.
void UIWindowContainer::Open(const Ref<ScreenElement>& screenElement, bool openInNewFlow) {
    const auto found = std::ranges::find_if(_screens, [&](const Ref<UIWindow>& window) {
        return window && window->Element()->Name() == screenElement->Name();
    });
    if (found != _screens.end()) (*found)->Display(openInNewFlow);
}

// Does only part of the closing at once. The background and the opened flag follow in SetOpened,
// when the composite's visibility settles.
void UIWindowContainer::Close() {
    _element->Close();
    _windowHeader->Enable(false);
    _currentWindow.SetValue(nullptr);
}

void UIWindowContainer::EnableHeader(bool display, const UIWindow& window) {
    _windowHeader->Enable(display);
    _windowHeader->UpdateHeaderForWindow(window);
}

void UIWindowContainer::EnableBackground(bool enable) {
    _background->SetActive(enable);
}

void UIWindowContainer::SetOpened(bool visible) {
    // A repeated value stops here, so one closing navigates home once.
    if (visible == _isScreenOpened.Value()) return;
    if (visible) return _isScreenOpened.SetValue(true);

    Log::Info("[UIWindowContainer] Quit to homepage");
    _windowHeader->Enable(false);
    EnableBackground(false);
    _currentWindow.SetValue(nullptr);
    // Changed only after the header, background and current window are cleared, so whoever listens
    // to this flag finds no window left over.
    _isScreenOpened.SetValue(false);
    // Over the planet hub the hub's own screens stand under the window, and show again by themselves.
    if (const Ref<UIManager>& ui = UIManager::Instance()) ui->NavigateToHomepage();
}

void UIWindowContainer::ChangeBackgroundImage(const std::string& name) {
    // The earlier load is dropped first, or a slow picture could arrive over the one asked for
    // later. The image stays disabled until the new picture is in, and an empty name leaves it so.
    _backgroundLoad.Dispose();
    _backgroundImage->SetEnabled(false);
    _backgroundDue = false;
    if (name.empty()) return;
    if (!IsActiveAndEnabled()) {
        _backgroundDue = true;
        return;
    }

    const std::string url = BucketImageUrl("background_image", name);
    _backgroundLoad =
        ImageLoader::Load(url)
            .NoRestoringToInitialState()
            .Into(ToTextureContainer(_backgroundImage))
            .Subscribe([this] { _backgroundImage->SetEnabled(true); },
                       [this, url](const Error&) {
                           _backgroundImage->SetEnabled(false);
                           Log::Error(fmt::format("Url {} does not exist. Falling back on default image", url));
                       });
}

}  // namespace paxhaven
