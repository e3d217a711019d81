/*
 * Steps a number up and down between two limits, or takes it from typed text, and keeps buttons,
 * field and label in line with it. The buttons and accepted typing end in SetCurrent, which asks
 * Validator, stores the number, tells Setter and redraws. Initialize sets the limits and the first
 * number without that path, so it should run before the counter is used.
 */
#include "ui/equipmentpopups/assign_counter.h"

#include <charconv>

#include "app/config/settings/ui_settings.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/ui/user_interface_utils.h"

namespace paxhaven {

REFLECT(AssignCounter, _valueText, _editable, OPTIONAL(_valueInputField), _minus, _plus, _activeButtonStyle,
        _inactiveButtonStyle);

void AssignCounter::OnCreate() {
    if (!_valueInputField) return;
    _valueInputField->SetInteractable(_editable);
    _valueInputField->OnValueChanged().Subscribe([this](const std::string& text) { ValidateInput(text); }).AddTo(this);
}

void AssignCounter::OnEnable() {
    // These last until the counter is disabled, so enabling it again does not make one click step
    // twice.
    _plus->OnClick().Subscribe([this] { Increase(_increment); }).AddToOnDisable(this);
    _minus->OnClick().Subscribe([this] { Decrease(_increment); }).AddToOnDisable(this);
}

void AssignCounter::Initialize(float min, float max, float initial, float increment) {
    _min = min;
    _max = max;
    _increment = increment;
    _isValid = true;
    _currentValue.SetValue(initial);
    UpdateDisplay();
}

void AssignCounter::ValidateInput(const std::string& text) {
    if (text.empty()) return SetCurrent(0);
    std::int64_t typed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // Text that is not a whole number, such as "12a", leaves the number as it was.
    if (error != std::errc() || end != text.data() + text.size()) return;
    // With a maximum of 50, a typed 80 becomes 50 and the field is rewritten to match.
    const std::int64_t value = Numbers::Clamp(typed, 0, ToInt64(_max));
    _valueInputField->SetTextWithoutNotify(std::to_string(value));
    if (!Validator || Validator(static_cast<float>(value))) SetCurrent(static_cast<float>(value));
}

void AssignCounter::SetCurrent(float value) {
    _isValid = !Validator || Validator(value);
    if (_isValid) {
        // Stored before Setter runs, so a setter that reads CurrentValue finds the new number. A
        // refused value changes only the dimming.
        _currentValue.SetValue(value);
        if (Setter) Setter(value);
    }
    UpdateDisplay();
}

void AssignCounter::Decrease(float step) {
    // With a minimum of 0, a step of 5 from 3 stops at 0.
    if (!_canDecrease || _canDecrease()) return SetCurrent(std::max(_currentValue.Value() - step, _min));
    if (_onDecreaseFailed) _onDecreaseFailed();
}

void AssignCounter::UpdateDisplay() {
    const auto enable = [this](Button& button, bool interactable) {
        button.SetInteractable(interactable);
        UserInterfaceUtils::SetButtonStyle(button, interactable ? *_activeButtonStyle : *_inactiveButtonStyle);
    };
    enable(*_plus, _currentValue.Value() < _max);
    enable(*_minus, _currentValue.Value() > _min);
    // A field being typed in is left alone, and the silent write keeps a redraw from coming back
    // through ValidateInput.
    if (_valueInputField && !_valueInputField->IsFocused())
        _valueInputField->SetTextWithoutNotify(std::to_string(RoundToInt(_currentValue.Value())));
    _valueText->SetColor({1, 1, 1, _isValid ? 1 : Colors::GreyedOutAlpha});
    _valueText->SetText(GetFormattedCount());
}

std::string AssignCounter::GetFormattedCount() const {
    return Numbers::FormatNumberWithSeparator(Numbers::ReallyRoundToInt(_currentValue.Value()));
}

}  // namespace paxhaven
