#include "ui/widgets/hover_label.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/layout/ui_layout.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

REFLECT(HoverLabel, OPTIONAL(_label), _delay, _aboveWhereCut);

namespace {

using Placement = HoverLabel::Placement;

Placement PlacementOf(const RectTransform& rect) {
    return {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition()};
}

void Apply(RectTransform& rect, const Placement& placement) {
    rect.SetAnchorMin(placement.anchorMin);
    rect.SetAnchorMax(placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetAnchoredPosition(placement.position);
}

}  // namespace

Placement Placement::Mirrored() const {
    const auto flip = [](Vector2 fractions) { return Vector2(fractions.x, 1 - fractions.y); };
    return {flip(anchorMin), flip(anchorMax), flip(pivot), Vector2(position.x, -position.y)};
}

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
    if (!_label || _label->ActiveSelf() == shown) return;
    _label->SetActive(shown);
    if (shown && _aboveWhereCut) PlaceOnScreen();
}

void HoverLabel::PlaceOnScreen() {
    RectTransform* const label = RectTransform::Of(*_label);
    const Ref<SceneObject> arrowObject = _label->Find("arrow");
    RectTransform* const arrow = arrowObject ? RectTransform::Of(*arrowObject) : nullptr;
    if (!label || !arrow) return;
    if (!_below) _below = std::pair(PlacementOf(*label), PlacementOf(*arrow));
    Apply(*label, _below->first);
    Apply(*arrow, _below->second);
    UiLayout::RebuildNow(*label);
    // On the interface's canvas the world is the screen, in pixels from its foot.
    if (label->WorldRect().Min().y >= 0) return;
    Apply(*label, _below->first.Mirrored());
    Apply(*arrow, _below->second.Mirrored());
}

}  // namespace paxhaven
