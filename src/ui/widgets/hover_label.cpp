#include "ui/widgets/hover_label.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(HoverLabel, OPTIONAL(_label), _delay);

void HoverLabel::OnPointerEnter(PointerEvent&) {
    _over = true;
}

void HoverLabel::OnPointerExit(PointerEvent&) {
    _over = false;
}

bool HoverLabel::Shown() const {
    return _label && _label->ActiveSelf();
}

void HoverLabel::OnDisable() {
    _over = false;
    _restingSince.reset();
    Show(false);
}

void HoverLabel::Update() {
    // A finger, or the mouse with a button held, presses: it is over the button only while it does.
    const bool resting = _over && Input::MousePosition() && Input::TouchCount() == 0 &&
                         !Input::GetMouseButton(MouseButton::Left) && !Input::GetMouseButton(MouseButton::Right);
    if (!resting) {
        _restingSince.reset();
        return Show(false);
    }
    const double now = Time::RealtimeSinceStartup();
    if (!_restingSince) _restingSince = now;
    Show(now - *_restingSince >= _delay);
}

void HoverLabel::Show(const bool shown) {
    _rested = shown;
    if (_label && _label->ActiveSelf() != shown) _label->SetActive(shown);
}

}  // namespace paxhaven
