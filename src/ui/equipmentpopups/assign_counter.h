#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Button;
class InputField;
class Text;
class UIButtonStyle;

/// A number between a minus and a plus, which may also be typed.
class AssignCounter : public Behaviour {
    REFLECTED(AssignCounter, Behaviour);

public:
    /// Calls neither the validator nor the setter.
    virtual void Initialize(float min, float max, float initial, float increment);
    const ReadOnlyReactiveProperty<float>& CurrentValue() const { return _currentValue; }
    void SetCurrent(float value);
    void Increase(float step) { SetCurrent(std::min(_currentValue.Value() + step, _max)); }
    void Decrease(float step);
    void IncreaseFromPin() { Increase(1); }
    void SetCanDecreaseCallback(Function<bool()> canDecrease) { _canDecrease = std::move(canDecrease); }
    void SetUnassignFailedCallback(Action onDecreaseFailed) { _onDecreaseFailed = std::move(onDecreaseFailed); }

    /// Is told each value that is accepted.
    Function<void(float)> Setter;
    /// May refuse a value; the number is then dimmed until one is accepted.
    Function<bool(float)> Validator;

protected:
    void OnEnable() override;
    virtual std::string GetFormattedCount() const;

    Ref<Button> _minus, _plus;
    float _increment = 1;

private:
    void OnCreate() override;
    void ValidateInput(const std::string& text);
    void UpdateDisplay();

    Ref<Text> _valueText;
    bool _editable = false;
    Ref<InputField> _valueInputField;
    Ref<UIButtonStyle> _activeButtonStyle, _inactiveButtonStyle;
    float _min = 0, _max = 0;
    ReactiveProperty<float> _currentValue;
    bool _isValid = true;
    Function<bool()> _canDecrease;
    Action _onDecreaseFailed;
};

}  // namespace paxhaven
