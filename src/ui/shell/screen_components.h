#pragma once

#include "engine/assets/assets.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

class Canvas;
class CanvasGroup;
class FoldButton;
class ScreenElement;
class SoundEvent;
class TweenAnimationHolder;
class UIWindow;

/// Keeps a copy of a popup's prefab under its own object for as long as the element is in the stack.
class PopupInstantiator : public Behaviour {
    REFLECTED(PopupInstantiator, Behaviour);

public:
    const Ref<ScreenElement>& Element() const { return _screenElement; }
    /// Empty while it is closed.
    const Ref<SceneObject>& Popup() const { return _uiPopup; }
    void InstantiatePopup();
    void DestroyPopup();

private:
    void OnCreate() override;

    Ref<ScreenElement> _screenElement;
    AssetReference<> _popupTemplate;
    Ref<SceneObject> _uiPopup;
};

/// Each time its object comes into sight, plays the tween holders on that object, as a popup's fade and pop, or a
/// window's fade while its frame slides up into place. The holders' animations advance in the late update, so the
/// first frame that shows the screen is already drawn as far into its entrance as that frame lasts.
class ScreenEntrance final : public UiBehaviour {
    REFLECTED(ScreenEntrance, UiBehaviour);

    void LateUpdate() override;
    void OnDisable() override { _wasInSight = false; }
    void Play();

    AssetReference<SoundEvent> _entranceSound;
    bool _wasInSight = false;
};

/// Makes a window from its prefab only when it is wanted, and destroys it when it is hidden.
class RemoteAssetUIWindow final : public Behaviour {
    REFLECTED(RemoteAssetUIWindow, Behaviour);

public:
    Ref<UIWindow> GetOrCreateWindow();
    void ShowWindow();
    void HideWindow();

private:
    void OnCreate() override;

    AssetReference<UIWindow> _windowTemplate;
    bool _instantiateOnAwake = false;
    bool _preloadDependencies = false;
    Ref<UIWindow> _window;
};

/// A panel that slides in from the left. All side panels share their state.
class UISidePanel final : public Behaviour {
    REFLECTED(UISidePanel, Behaviour);

public:
    /// It turns true once the panel has come to rest, and false as soon as it starts to leave.
    static const ReadOnlyReactiveProperty<bool>& PanelOpened();
    const Ref<RectTransform>& ChildParent() const { return _childParent; }

    /// Refused while a panel is moving.
    void Open();
    void Close();
    void Toggle() { PanelOpened().Value() ? Close() : Open(); }
    void ResetScrollView();

private:
    void OnCreate() override;
    void OnStart() override;
    void Slide(bool open);

    Ref<RectTransform> _sliderPanel, _sliderArrow, _childParent;
    Ref<CanvasGroup> _group;
    Ref<FoldButton> _sliderButton;
    /// They turn `_sliderArrow` as the panel opens, and as it closes.
    Ref<TweenAnimationHolder> _arrowOpening, _arrowClosing;
};

/// Base of what floats over the airport's objects: bubbles, timers, tooltips and menus.
class UIElement : public UiBehaviour {
    REFLECTED(UIElement, UiBehaviour);

public:
    Observable<bool> OnVisibilityChanged() const { return _visibilityChanged; }
    virtual void SetVisible(bool visible) { _visibilityChanged.OnNext(visible); }
    /// In pixels of the screen.
    virtual void SetPosition(Vector2 position) { GetTransform().SetPosition({position, 0}); }
    virtual bool IsVisible() const = 0;
    /// Empties it: when it is built, and whenever it returns to its pool.
    virtual void Initialize() {}

private:
    Subject<bool> _visibilityChanged;
};

class CanvasUIElement : public UIElement {
    REFLECTED(CanvasUIElement, UIElement);

public:
    void SetVisible(bool visible) override;
    bool IsVisible() const override;

protected:
    Ref<Canvas> canvas;
};

}  // namespace paxhaven
