#pragma once

#include "engine/core/math.h"
#include "engine/reactive/reactive_property.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

class Image;
class TweenAnimationHolder;

/// A sliding switch, on a BooleanButton, that may refuse to change.
class SwitchToggle final : public Behaviour {
    REFLECTED(SwitchToggle, Behaviour);

public:
    const ReadOnlyReactiveProperty<bool>& IsOn() const { return _isOn; }
    /// Without animation or veto.
    void Initialize(bool isOn);
    /// Whether it changed.
    bool OnClick();

    /// An empty one agrees.
    Function<bool()> CanSwitchOn, CanSwitchOff;

private:
    void OnCreate() override;
    void Show(bool animate);

    Ref<Image> _stateBackgroundImage;
    Ref<RectTransform> _buttonRectTransform;
    Color _openColor, _closedColor;
    float _sliderPositionX = 33;
    float _tweenDuration = 0.3F;
    /// They slide the knob to the side of on, or of off, as far and as long as the two settings above say.
    Ref<TweenAnimationHolder> _slideOn, _slideOff;
    ReactiveProperty<bool> _isOn;
};

}  // namespace paxhaven
