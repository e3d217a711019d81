#pragma once

#include "engine/core/ptr.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class CompositeScreenElement;
class Image;
class LiveEvent;
class ScreenElement;
class UIPopup;
class UIWindow;
class UIWindowHeader;
class WindowConfig;

class UIPopupContainer final : public Behaviour {
    REFLECTED(UIPopupContainer, Behaviour);

public:
    /// In the order of opening.
    const ReactiveCollection<Ref<UIPopup>>& ActivePopups() const { return _activePopups; }

    void OpenUiPopup(const Ref<UIPopup>& uiPopup, bool closeOtherPopups = true);
    void CloseUiPopup(const Ref<UIPopup>& uiPopup);
    /// The newest first.
    void CloseAllUiPopups(bool animate);
    void RemovePopup(const Ref<UIPopup>& popup) { _activePopups.Remove(popup); }
    /// A popup made by its slot once its element was opened counts as open, as one opened here does.
    void AddOpenedPopup(const Ref<UIPopup>& popup) {
        if (!_activePopups.Contains(popup)) _activePopups.Add(popup);
    }

private:
    ReactiveCollection<Ref<UIPopup>> _activePopups;
};

/// Holds the windows, which are its descendants, and the header and background that they share.
class UIWindowContainer final : public Behaviour {
    REFLECTED(UIWindowContainer, Behaviour);

public:
    const ReadOnlyReactiveProperty<bool>& IsScreenOpened() const { return _isScreenOpened; }
    /// The window shown last; empty while none is open.
    ReactiveProperty<Ref<UIWindow>>& CurrentWindow() { return _currentWindow; }
    const ReadOnlyReactiveProperty<std::string>& BackgroundImageUrl() const { return _backgroundImageUrl; }

    /// The container that holds the window of that element, among those loaded: the airport's, or the planet hub's,
    /// which shows a few of the airport's windows over the globe. None where that window is not loaded.
    static Ref<UIWindowContainer> Holding(const Ref<ScreenElement>& screenElement);
    bool Holds(const Ref<ScreenElement>& screenElement) const;
    /// Displays the window of that element, if there is one.
    void Open(const Ref<ScreenElement>& screenElement, bool openInNewFlow);
    /// Closes every window.
    void Close();
    void EnableHeader(bool display, const UIWindow& window);
    void EnableBackground(bool enable);
    void SetAirlineBackgroundImage(std::string backgroundImageUrl) {
        _backgroundImageUrl.SetValue(std::move(backgroundImageUrl));
    }

    /// The event missions' window shows the running event's picture; every other window, its own.
    static std::string BackgroundOf(const WindowConfig& config, const Ptr<LiveEvent>& event);

    /// Every window enters itself when it is created.
    void Register(const Ref<UIWindow>& window);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckContent(ContentCheck& check) const override;
    void SetOpened(bool visible);
    void ChangeBackgroundImage(const std::string& name);

    Ref<SceneObject> _background;
    Ref<Image> _backgroundImage;
    Ref<UIWindowHeader> _windowHeader;
    /// The elements of all its windows.
    Ref<CompositeScreenElement> _element;
    std::vector<Ref<UIWindow>> _screens;
    ReactiveProperty<bool> _isScreenOpened;
    ReactiveProperty<Ref<UIWindow>> _currentWindow;
    ReactiveProperty<std::string> _backgroundImageUrl;
    Subscription _backgroundLoad;
    /// A picture whose load was cut short, or never begun, while the windows were put away: it loads on their return.
    bool _backgroundDue = false;
};

}  // namespace paxhaven
