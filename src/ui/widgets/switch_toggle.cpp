#include "ui/widgets/switch_toggle.h"

#include "engine/animation/transform_tweens.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

REFLECT(SwitchToggle, _stateBackgroundImage, _buttonRectTransform, _openColor, _closedColor, _sliderPositionX,
        _tweenDuration);

void SwitchToggle::OnCreate() {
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
    Vector3 position = _buttonRectTransform->LocalPosition();
    position.x = _isOn.Value() ? _sliderPositionX : -_sliderPositionX;
    KillTransformTweens(_buttonRectTransform);
    if (!animate) return _buttonRectTransform->SetLocalPosition(position);
    TweenLocalMove(_buttonRectTransform, position, _tweenDuration);
}

}  // namespace paxhaven
