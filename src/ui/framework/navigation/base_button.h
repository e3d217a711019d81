#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "ui/framework/navigation/boxed_enum.h"

namespace paxhaven {

class ScreenElement;

/// Does one thing when the Button of its object is clicked. An override of OnCreate calls this one first.
class BaseButton : public Behaviour {
    REFLECTED(BaseButton, Behaviour);

public:
    Ref<Button> GetButton() const { return GetComponent<Button>(); }
    /// It listens until this component is destroyed.
    void AddListener(Action listener);
    void CheckContent(ContentCheck& check) const override;

protected:
    void OnCreate() override;
    virtual void OnClick() = 0;
};

/// The same for a Toggle.
class BaseToggle : public Behaviour {
    REFLECTED(BaseToggle, Behaviour);

public:
    Ref<Toggle> GetToggle() const { return GetComponent<Toggle>(); }
    void AddListener(Function<void(bool)> listener);
    /// Only a change is ever notified.
    void SetOn(bool isOn, bool notify = true);
    void Trigger() { SetOn(!GetToggle()->IsOn()); }
    void CheckContent(ContentCheck& check) const override;

protected:
    void OnCreate() override;
    virtual void OnValueChanged(bool value) = 0;
};

class OpenScreenElementButtonBase : public BaseButton {
    REFLECTED(OpenScreenElementButtonBase, BaseButton);

protected:
    virtual BoxedEnum Layer() const = 0;
    void OnClick() override;

    Ref<ScreenElement> _screenElement;
};

class CloseScreenElementButton : public BaseButton {
    REFLECTED(CloseScreenElementButton, BaseButton);

protected:
    void OnClick() override;

    Ref<ScreenElement> _screenElement;
};

}  // namespace paxhaven
