/*
 * Keeps a boolean state and draws it as a background colour and a knob to the left or right. A
 * click asks the veto of the direction it would go, flips the state and plays a slide, while
 * OnCreate and Initialize place the knob directly. These paths end in Show, which reads the state,
 * so the state is set before it.
 */
#include "ui/widgets/switch_toggle.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "ui/framework/binding/tweens/tween_animation_holder.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

REFLECT(SwitchToggle, _stateBackgroundImage, _buttonRectTransform, _openColor, _closedColor, _sliderPositionX,
        _tweenDuration, _slideOn, _slideOff);

void SwitchToggle::OnCreate() {
    for (const auto& [slide, x] : {std::pair(_slideOn, _sliderPositionX), std::pair(_slideOff, -_sliderPositionX)}) {
        slide->SetTarget(&_buttonRectTransform->GetSceneObject());
        slide->SetValue(Vector3(x, 0, 0), _tweenDuration);
    }
    GetComponent<BooleanButton>()->SetCallback([this] { return OnClick(); });
    Show(false);
}

void SwitchToggle::Initialize(bool isOn) {
    _isOn.SetValue(isOn);
    Show(false);
}

bool SwitchToggle::OnClick() {
    const Function<bool()>& mayChange = _isOn.Value() ? CanSwitchOff : CanSwitchOn;
    if (mayChange && !mayChange()) return false;
    _isOn.SetValue(!_isOn.Value());
    Show(true);
    return true;
}

void SwitchToggle::Show(bool animate) {
    _stateBackgroundImage->SetColor(_isOn.Value() ? _openColor : _closedColor);
    // Both slides stop first, or an earlier one could go on moving the knob against the new state.
    _slideOn->Stop(false);
    _slideOff->Stop(false);
    if (animate) return (_isOn.Value() ? _slideOn : _slideOff)->Play();
    Vector3 position = _buttonRectTransform->LocalPosition();
    position.x = _isOn.Value() ? _sliderPositionX : -_sliderPositionX;
    _buttonRectTransform->SetLocalPosition(position);
}

}  // namespace paxhaven
