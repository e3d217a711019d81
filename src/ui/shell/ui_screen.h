#pragma once

#include "engine/animation/tween.h"
#include "engine/reactive/reactive_property.h"
#include "engine/ui/rect_transform.h"
#include "ui/shell/screen_config.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

class GameScreen;
class HeaderButton;
class ScreenElement;
class UIPopupContainer;
class UIWindowContainer;

/// Binds an object to an element of the screen stack. The stack decides what is visible; the screen follows with its
/// canvas, its hooks, its GameScreen and the events of its configuration, in that order.
class UIScreen : public UiBehaviour {
    REFLECTED(UIScreen, UiBehaviour);

public:
    NESTED_ENUM(ShowMethod, Open, Replace);

    const Ref<ScreenElement>& Element() const { return _element; }
    ScreenLayer GetLayer() const { return _screenLayer; }
    /// It changes at the end of the frame.
    ReadOnlyReactiveProperty<bool> IsVisible() const;
    ReadOnlyReactiveProperty<bool> IsInStack() const;
    /// May be empty.
    virtual Ref<ScreenConfig> GetScreenConfig() const = 0;

    void OpenElement();
    void OpenInNewFlow();
    void CloseElement();

protected:
    explicit UIScreen(ScreenLayer defaultLayer) : _screenLayer(defaultLayer) {}

    /// Runs before the first OpenActions only.
    virtual void InitializeActions() {}
    virtual void OpenActions() {}
    virtual void CloseActions() {}
    virtual Tween OpenAnimation() { return {}; }
    virtual Tween CloseAnimation() { return {}; }
    /// An override of these two calls the base.
    virtual void CustomOnEnable();
    virtual void CustomOnDisable();

    void OnVisibilityChanged(bool visible);
    void ShowCanvas(bool show);

private:
    Ref<ScreenElement> _element;
    ScreenLayer _screenLayer;
    ShowMethod _showMethod = ShowMethod::Open;
    bool _initialized = false;
};

/// A screen of the window container, which shows one at a time under a shared header and over a shared background.
/// A subclass that overrides OnCreate or OnDestroy calls the base.
class UIWindow : public UIScreen {
    REFLECTED(UIWindow, UIScreen);

public:
    UIWindow() : UIScreen(ScreenLayer::Window) {}

    /// Closes every popup first.
    virtual void Display(bool inNewFlow);
    virtual void Hide() { CloseElement(); }

    Ref<ScreenConfig> GetScreenConfig() const final { return _config; }
    const Ref<WindowConfig>& GetWindowConfig() const { return _config; }
    /// For a window whose configuration is of a subclass.
    template <class TConfig>
    Ref<TConfig> Config() const {
        return _config.As<TConfig>();
    }

    /// A sprite of the icon sheet.
    std::string IconName() const;
    const std::string& TitleKey() const { return _titleKey; }
    /// The header's tab that stands for this window, and the tabs that show with it.
    const Ref<HeaderButton>& AssociatedButton() const { return _associatedButton; }
    const std::vector<Ref<HeaderButton>>& RelatedHeaderButtons() const { return _relatedHeaderButtons; }
    bool ShowHeader() const { return _showHeader; }
    bool ShowBackground() const { return _showBackground; }
    /// The container it lies in: the airport's, or the one that shows a window over the planet hub.
    Ref<UIWindowContainer> Container() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void CustomOnEnable() override;

private:
    Ref<WindowConfig> _config;
    std::string _iconName;
    std::string _titleKey;
    Ref<HeaderButton> _associatedButton;
    std::vector<Ref<HeaderButton>> _relatedHeaderButtons;
    bool _showHeader = true;
    bool _showBackground = true;
    bool _isShown = false;
    mutable Ref<UIWindowContainer> _container;
};

/// Opened through UIPopupContainer::OpenUiPopup, it closes with the other popups. A subclass that overrides OnCreate
/// calls the base.
class UIPopup : public UIScreen {
    REFLECTED(UIPopup, UIScreen);

public:
    UIPopup() : UIScreen(ScreenLayer::Popup) {}

    virtual void Open() { OpenElement(); }
    /// Does nothing while it is in the stack.
    virtual void OpenIfNot();
    virtual void Close();

    Ref<ScreenConfig> GetScreenConfig() const override { return _config; }
    const Ref<PopupConfig>& Config() const { return _config; }
    /// Empty outside an airport.
    static Ref<UIPopupContainer> Container();

protected:
    void OnCreate() override;

private:
    Ref<PopupConfig> _config;
    bool _listening = false;
};

}  // namespace paxhaven
