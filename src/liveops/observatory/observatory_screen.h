#pragma once

#include "engine/animation/tween.h"
#include "engine/core/scheduler.h"
#include "liveops/observatory/observatory.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class CanvasGroup;
class RectTransform;
class Text;

/// Whether the primary pointer went down in this frame: a finger that touched, or the left mouse button.
/// With a mouse, a move counts too: the pointer on its way to a control is the player at work, and the controls that
/// slid away on a desktop would otherwise be gone by the time it reaches them.
class PrimaryPress {
public:
    /// Call it once a frame.
    bool Pressed();
    /// A press, or the mouse moved in this frame.
    bool PressedOrMouseMoved();

private:
    bool _wasHeld = false;
};

/// The tour's controls: a bar at the top and one at the bottom, which slide in with a fade.
class ObservatoryPanelAnimation final : public Behaviour {
    REFLECTED(ObservatoryPanelAnimation, Behaviour);

public:
    static constexpr float kShowSeconds = 0.3F;
    static constexpr float kHideSeconds = 0.15F;
    static constexpr float kBarTravel = 100;

    /// Nothing happens, and `onEnd` is not called, when it already shows or hides.
    void Animate(bool show, Action onEnd = {});
    /// In place at once, with no slide: a click has to find its control where it is drawn.
    void ShowAtOnce();
    /// Slides back in from where the bars are drawn now, as they slide out: nothing jumps under a click.
    void TurnBack();
    bool Shown() const { return _shown; }

private:
    void OnEnable() override { Animate(true); }

    Ref<CanvasGroup> _panel;
    Ref<RectTransform> _topPanel, _bottomPanel;
    bool _shown = false;
};

/// Slides the controls out after a while without a tap.
class ObservatoryDeactivateAfterNoClickOnScreen final : public Behaviour {
    REFLECTED(ObservatoryDeactivateAfterNoClickOnScreen, Behaviour);

public:
    void Hide();

private:
    void OnEnable() override { _lastClickTime = 0; }
    void Update() override;

    float _deactivateAfter = 2;
    Ref<ObservatoryPanelAnimation> _animatedPanel;
    float _lastClickTime = 0;
    PrimaryPress _press;
};

/// Brings the controls back at a tap, also while they slide out: on a loaded machine that slide can take the frame
/// of a long move, which would otherwise be lost, and the controls gone when it ends.
/// A click of the mouse where the controls are gone brings them in at once, in place, before it is handed to the
/// interface: the pointer is where the player aims, so the click lands on the control under it. On a loaded machine
/// the move onto "Back to the airport" and the click come in one frame, and the click fell through to the airport while
/// the controls slid in. Where they show, sliding in or out, they stay where they are drawn for the click, which the
/// player aimed at them there: put in place at once, they jumped from under it, and it met the airport instead.
/// A finger's tap only brings them in, as the controls are not seen where it lands.
class ActiveOnClickOnScreen final : public Behaviour {
    REFLECTED(ActiveOnClickOnScreen, Behaviour);

public:
    void Show();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowForClick();

    static const FrameHook clickHook;

    Ref<SceneObject> _toActivate;
    PrimaryPress _press;
};

class StopObservatoryButton final : public BaseButton {
    REFLECTED(StopObservatoryButton, BaseButton);

protected:
    void OnClick() override { ObservatoryManager::Instance()->StopObservatory(); }
};

class IterateObservatoryPointButton final : public BaseButton {
    REFLECTED(IterateObservatoryPointButton, BaseButton);

protected:
    void OnClick() override { ObservatoryManager::Instance()->IterateObservatoryPoint(_direction); }

private:
    int _direction = 1;
};

/// What a spot of the tour is called for the player, on the spot's object: "The runway". An airliner is named as its
/// popup names it, by its model and its flight: "Brenna 56 – SWK-6912".
class ObservatoryCaption final : public Behaviour {
    REFLECTED(ObservatoryCaption, Behaviour);

public:
    const std::string& TextKey() const { return _textKey; }
    /// In the player's language.
    std::string Text() const;

private:
    std::string _textKey;
};

/// The top bar's heading: what the camera follows, or what the tour is while it follows nothing named.
class ObservatoryFocusCaption final : public Behaviour {
    REFLECTED(ObservatoryFocusCaption, Behaviour);

public:
    void RefreshText(const Ref<Transform>& focus);

private:
    void OnStart() override;

    Ref<Text> _text;
    std::string _unnamedKey;
    Ref<Transform> _focus;
};

class DebugObservatoryFocusLabel final : public Behaviour {
    REFLECTED(DebugObservatoryFocusLabel, Behaviour);

public:
    void RefreshText(const Ref<Transform>& focus);

private:
    void OnStart() override;

    Ref<Text> _text;
};

class DebugObservatoryPriorityLabel final : public Behaviour {
    REFLECTED(DebugObservatoryPriorityLabel, Behaviour);

public:
    void RefreshText(ObservatoryPriority priority);

private:
    void OnStart() override;

    Ref<Text> _text;
};

}  // namespace paxhaven
