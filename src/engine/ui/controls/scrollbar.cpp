/*
 * Turns a value and a size into anchors for the handle, and a press or drag back into a value. The
 * value spans only the travel that the handle leaves free, 1 - HandleLength(), so HandleStart()
 * and OnDrag() have to use the same length to undo each other.
 */
#include "engine/ui/controls/scrollbar.h"

#include "engine/ui/rect_transform.h"

namespace paxhaven {
namespace {

/// However long the list, the handle can still be seen and held.
constexpr float kShortestHandle = 0.08F;

}  // namespace

REFLECT(Scrollbar, _value, _size, _direction, _handleRect, _onValueChanged);

void Scrollbar::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so a drag beyond the end of the track raises no further events.
    if (_value != before) _onValueChanged.Invoke(float{_value});
}

void Scrollbar::SetValueWithoutNotify(float value) {
    _value = Clamp01(value);
    PlaceHandle();
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    PlaceHandle();
}

void Scrollbar::SetDirection(TrackDirection direction) {
    _direction = direction;
    PlaceHandle();
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    _grip = FractionOnTrack(*_handleRect, _direction, event.position) - HandleStart();
    // A press beside the handle takes it by its middle. With size 0.2 and value 0.5 the handle
    // spans 0.4 to 0.6: a press at 0.45 grips at 0.05 and gives 0.5 again, one at 0.9 grips at 0.1
    // and gives 1.
    if (_grip < 0 || _grip > HandleLength()) _grip = HandleLength() / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(PointerEvent& event) {
    if (!IsInteractable()) return;
    SetValue(InverseLerp(0, 1 - HandleLength(), FractionOnTrack(*_handleRect, _direction, event.position) - _grip));
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    PlaceHandle();
}

float Scrollbar::HandleLength() const {
    return std::max(_size, kShortestHandle);
}

float Scrollbar::HandleStart() const {
    return _value * (1 - HandleLength());
}

void Scrollbar::PlaceHandle() {
    PlaceOnTrack(*_handleRect, _direction, HandleStart(), HandleStart() + HandleLength());
}

}  // namespace paxhaven
