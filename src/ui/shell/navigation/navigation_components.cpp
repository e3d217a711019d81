/*
 * Connects buttons, toggles and object lifetimes to screens in both directions. The buttons and
 * some toggles act on a screen by opening, replacing or closing it, on a layer set in the prefab.
 * The other components watch a screen and copy its state to a toggle or to a set of objects. Their
 * subscriptions are tied to the component, ending with it or when it is disabled.
 */
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

// What prefabs put on buttons, toggles and screens to drive the screen stack. No code calls them.

/// Keeps a screen open for as long as its object lives.
class AwakeDestroyToScreenStack final : public Behaviour {
    REFLECTED(AwakeDestroyToScreenStack, Behaviour);

    void OnCreate() override { _screen->Open(_layer); }
    void OnDestroy() override {
        // Skipped while the engine quits, so that a shutdown does not close screens through here.
        if (!Engine::IsQuitting()) _screen->Close();
    }

    Ref<ScreenElement> _screen;
    ScreenLayer _layer = ScreenLayer::Window;
};
REFLECT(AwakeDestroyToScreenStack, _screen, _layer);

// One click closes the composite, through its own Close.
class CloseMultipleScreenElementButton final : public BaseButton {
    REFLECTED(CloseMultipleScreenElementButton, BaseButton);

    void OnClick() override { _multipleScreen->Close(); }

    Ref<CompositeScreenElement> _multipleScreen;
};
REFLECT(CloseMultipleScreenElementButton, _multipleScreen);

// Only supplies the layer; the click itself is handled by the base class.
class OpenScreenElementButton : public OpenScreenElementButtonBase {
    REFLECTED(OpenScreenElementButton, OpenScreenElementButtonBase);

    BoxedEnum Layer() const override { return _layer; }

    ScreenLayer _layer = ScreenLayer::Window;
};
REFLECT(OpenScreenElementButton, _layer);

/// Closes the screens of one layer first.
class OpenScreenElementButtonCloseLayer final : public OpenScreenElementButton {
    REFLECTED(OpenScreenElementButtonCloseLayer, OpenScreenElementButton);

    void OnClick() override {
        // A copy, because closing a screen changes the stack that would otherwise be walked.
        const std::vector<ElementInformation> entries = _screenElement->Stack()->Elements().ToList();
        // Goes from the last entry to the first. With Scene A, Window B, Window C and the layer
        // Window, C closes, then B, and A stays.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->Layer == BoxedEnum(_layerToClose)) entry->Screen->Close();
        }
        // Comes after the loop, so that the screen opened here is not closed by it, even when both
        // layers are the same.
        OpenScreenElementButton::OnClick();
    }

    ScreenLayer _layerToClose = ScreenLayer::Window;
};
REFLECT(OpenScreenElementButtonCloseLayer, _layerToClose);

// Unlike the opening buttons, this calls ReplaceInFlow on the screen.
class ReplaceScreenElementButton final : public BaseButton {
    REFLECTED(ReplaceScreenElementButton, BaseButton);

    void OnClick() override { _screenElement->ReplaceInFlow(_screenLayer); }

    Ref<ScreenElement> _screenElement;
    ScreenLayer _screenLayer = ScreenLayer::Window;
};
REFLECT(ReplaceScreenElementButton, _screenElement, _screenLayer);

class ReplaceScreenElementToggleButton final : public BaseToggle {
    REFLECTED(ReplaceScreenElementToggleButton, BaseToggle);

    void OnValueChanged(bool on) override {
        // Switching on replaces, but switching off only closes this screen; it does not bring back
        // what was replaced.
        on ? _screenElement->ReplaceInFlow(_screenLayer) : _screenElement->Close();
    }

    Ref<ScreenElement> _screenElement;
    ScreenLayer _screenLayer = ScreenLayer::Window;
};
REFLECT(ReplaceScreenElementToggleButton, _screenElement, _screenLayer);

// Drives the screen from the toggle; ToggleSelectionOnScreenElement works the other way round.
class SetScreenElementFromToggle final : public BaseToggle {
    REFLECTED(SetScreenElementFromToggle, BaseToggle);

    void OnCreate() override {
        BaseToggle::OnCreate();
        // Applies the starting state at once: on opens the screen, off closes it. With the flag
        // unset, the screen is left alone until the toggle first changes.
        if (_initAtStart) OnValueChanged(GetToggle()->IsOn());
    }
    void OnValueChanged(bool on) override { on ? _screenElement->Open(_layer) : _screenElement->Close(); }

    Ref<ScreenElement> _screenElement;
    ScreenLayer _layer = ScreenLayer::Window;
    bool _initAtStart = true;
};
REFLECT(SetScreenElementFromToggle, _screenElement, _layer, _initAtStart);

/// Keeps the toggle of its object on while a screen, or any screen of a composite, is in the stack.
class ToggleSelectionOnScreenElement : public Behaviour {
    REFLECTED(ToggleSelectionOnScreenElement, Behaviour);

    // Lets a subclass reshape the stream before it reaches the toggle; here it passes unchanged.
    virtual Observable<bool> Follow(const Observable<bool>& inStack) const { return inStack; }
    void OnCreate() override {
        Follow(_screenElement->IsInStack())
            .Subscribe([this](bool on) { GetComponent<Toggle>()->SetIsOn(on); })
            .AddTo(this);
    }

    Ref<ScreenElement> _screenElement;
};
REFLECT(ToggleSelectionOnScreenElement, _screenElement);

/// The same for changes only, and a frame after the last of them.
class SetToggleFromScreenElement final : public ToggleSelectionOnScreenElement {
    REFLECTED(SetToggleFromScreenElement, ToggleSelectionOnScreenElement);

    Observable<bool> Follow(const Observable<bool>& inStack) const override {
        // SkipFirst drops the state reported on subscribing, so the toggle keeps its own start
        // value. ThrottleFrame waits for a quiet frame: a screen that leaves the stack and returns
        // within one frame sets the toggle once, to on.
        return inStack.SkipFirst().ThrottleFrame(1);
    }
};
REFLECT(SetToggleFromScreenElement);

/// Switches objects with the visibility of a screen.
class SceneObjectActiveScreenElementView final : public Behaviour {
    REFLECTED(SceneObjectActiveScreenElementView, Behaviour);

    // Subscribes at each enabling, to match the subscription's end at each disabling.
    void OnEnable() override {
        _screenElement->IsVisible()
            .Subscribe([this](bool visible) {
                // The two lists always get opposite states. With _activeOnVisible false, a visible
                // screen switches the first list off and the second on.
                for (const auto& object : _sceneObjectsToActive) object->SetActive(visible == _activeOnVisible);
                for (const auto& object : _sceneObjectsToDeactivate) object->SetActive(visible != _activeOnVisible);
            })
            .AddToOnDisable(this);
    }

    Ref<ScreenElement> _screenElement;
    std::vector<Ref<SceneObject>> _sceneObjectsToActive, _sceneObjectsToDeactivate;
    bool _activeOnVisible = true;
};
REFLECT(SceneObjectActiveScreenElementView, _screenElement, _sceneObjectsToActive, _sceneObjectsToDeactivate,
        _activeOnVisible);

}  // namespace paxhaven
