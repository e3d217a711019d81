/*
 * Passes changes of value through Set(), which limits the value, moves the fill and handle, and
 * then raises the event. Pointer input comes in as a fraction of the track and is turned into a
 * value between the limits.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/rect_transform.h"

namespace paxhaven {

REFLECT(Slider, _value, _minValue, _maxValue, _wholeNumbers, _direction, OPTIONAL(_fillRect), OPTIONAL(_handleRect),
        _onValueChanged, METHOD(SetValue));

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    SetValue(_value);
}

Observable<float> Slider::OnValueChangedAsObservable() const {
    return Observable<float>::Defer([self = Ref(this)] { return self->_onValueChanged.StartWith(self->_value); });
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    MoveTo(event.position);
}

void Slider::OnDrag(PointerEvent& event) {
    MoveTo(event.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(_value);
}

void Slider::Set(float value, bool notify) {
    value = value > _minValue ? std::min(value, _maxValue) : _minValue;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    if (_wholeNumbers) value = static_cast<float>(RoundHalfToEven(value));
    const bool changed = value != std::exchange(_value, value);
    // Placed even when the value is the same, because a new limit shifts its fraction: 5 lies at
    // 0.5 between 0 and 10, but at 0.25 between 0 and 20.
    if (_fillRect) PlaceOnTrack(*_fillRect, _direction, 0, NormalizedValue());
    if (_handleRect) PlaceOnTrack(*_handleRect, _direction, NormalizedValue(), NormalizedValue());
    if (changed && notify) _onValueChanged.Invoke(value);
}

void Slider::MoveTo(Vector2 screenPoint) {
    const Ref<RectTransform>& part = _handleRect ? _handleRect : _fillRect;
    if (part && IsInteractable()) SetNormalizedValue(FractionOnTrack(*part, _direction, screenPoint));
}

}  // namespace paxhaven
