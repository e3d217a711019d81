/*
 * Routes the clicks of a Button and the changes of a Toggle to virtual handlers, with ready-made
 * buttons that open or close a ScreenElement. The base OnCreate makes the subscription, and AddTo
 * ends it with the component that the handler captures.
 */
#include "ui/framework/navigation/base_button.h"

#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

REFLECT(BaseButton);
REFLECT(BaseToggle);
REFLECT(OpenScreenElementButtonBase, _screenElement);
REFLECT(CloseScreenElementButton, _screenElement);

void BaseButton::OnCreate() {
    AddListener([this] { OnClick(); });
}

void BaseButton::AddListener(Action listener) {
    GetButton()->OnClick().Subscribe([listener] { listener(); }).AddTo(this);
}

void BaseButton::CheckContent(ContentCheck& check) const {
    check.Require(static_cast<bool>(GetButton()), "its object needs a Button");
}

void BaseToggle::OnCreate() {
    AddListener([this](bool value) { OnValueChanged(value); });
}

void BaseToggle::AddListener(Function<void(bool)> listener) {
    GetToggle()->OnValueChanged().Subscribe(std::move(listener)).AddTo(this);
}

void BaseToggle::SetOn(bool isOn, bool notify) {
    const Ref<Toggle> toggle = GetToggle();
    // The notifying setter runs when both conditions hold. SetOn(true) on a toggle that is already
    // on takes the silent path, as does any call with notify false.
    notify && toggle->IsOn() != isOn ? toggle->SetIsOn(isOn) : toggle->SetIsOnWithoutNotify(isOn);
}

void BaseToggle::CheckContent(ContentCheck& check) const {
    check.Require(static_cast<bool>(GetToggle()), "its object needs a Toggle");
}

void OpenScreenElementButtonBase::OnClick() {
    // The layer is asked for at each click, so an override may answer differently over time.
    _screenElement->Open(Layer());
}

void CloseScreenElementButton::OnClick() {
    _screenElement->Close();
}

}  // namespace paxhaven
