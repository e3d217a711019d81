/*
 * Keeps a slider and an animator in step with a toggle, and lets a button switch an object on and
 * off. RefreshToggle sets only the toggle; the slider follows through the subscription made in
 * OnEnable, which lasts until the component is disabled.
 */
#include "foundation/helpers/ui/toggles.h"

#include "engine/animation/clip_animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

namespace paxhaven {

REFLECT(SliderToggle, _toggle, OPTIONAL(_animator));
REFLECT(ToggleSceneObjectOnClick, _target);

void SliderToggle::OnCreate() {
    _slider = GetComponent<Slider>();
}

void SliderToggle::OnEnable() {
    _toggle->OnValueChangedAsObservable().Subscribe([this](bool on) { SetSlider(on); }).AddToOnDisable(this);
}

void SliderToggle::SetSlider(bool on) {
    // Without a slider the animator is not told either.
    if (!_slider) return;
    _slider->SetValue(on ? _slider->MaxValue() : _slider->MinValue());
    if (_animator) _animator->SetBool("isOn", on);
}

void SliderToggle::RefreshToggle(bool on) {
    _toggle->SetIsOn(on);
}

void ToggleSceneObjectOnClick::OnCreate() {
    GetComponent<Button>()->OnClick().Subscribe([this] { OnClick(); }).AddTo(this);
}

}  // namespace paxhaven
