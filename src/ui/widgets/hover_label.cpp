#include "ui/widgets/hover_label.h"

#include <algorithm>
#include <iterator>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"
#include "engine/render/screen.h"
#include "engine/ui/layout/ui_layout.h"
#include "engine/ui/rect_transform.h"
#include "ui/shell/window_header.h"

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
    _moved = false;
}

bool HoverLabel::Shown() const {
    return _label && _label->ActiveSelf();
}

void HoverLabel::OnDisable() {
    _over = false;
    _moved = false;
    _restingSince.reset();
    Show(false);
}

void HoverLabel::Update() {
    // A finger, or the mouse with a button held, presses: it is over the button only while it does.
    const std::optional<Vector2> mouse = Input::MousePosition();
    const bool pressed = Input::TouchCount() > 0 || Input::GetMouseButton(MouseButton::Left) ||
                         Input::GetMouseButton(MouseButton::Right);
    // A button that comes to lie under a mouse that keeps still, as the globe's once the window whose close button
    // stood over it has gone, waits for the mouse to move over it: the player is not pointing at it.
    if (pressed) {
        _moved = false;
    } else if (_over && mouse && (!_lastMouse || *mouse != *_lastMouse)) {
        _moved = true;
    }
    _lastMouse = mouse;
    const bool resting = _over && _moved && mouse && !pressed;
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
    if (shown) PlaceInTheClear();
}

bool HoverLabel::InTheWay(const RectTransform& label, const bool asPlaced) const {
    // On the interface's canvas the world is the screen, in pixels from its foot.
    const Rect drawn = label.WorldRect();
    if (asPlaced ? _aboveWhereCut && drawn.Min().y < 0 : drawn.Min().y < 0 || drawn.Max().y > Screen::Height())
        return true;
    // The bars that hold a window's title, close and back buttons, and the rows of tabs that name its pages.
    std::vector<Rect> bars = WindowHeads(FrontmostWindowHeader().Get());
    std::ranges::move(WindowTabRows(GetSceneObject()), std::back_inserter(bars));
    return std::ranges::any_of(bars, [&](const Rect& bar) { return bar.Overlaps(drawn); });
}

void HoverLabel::PlaceInTheClear() {
    RectTransform* const label = RectTransform::Of(*_label);
    const Ref<SceneObject> arrowObject = _label->Find("arrow");
    RectTransform* const arrow = arrowObject ? RectTransform::Of(*arrowObject) : nullptr;
    if (!label || !arrow) return;
    if (!_asPlaced) _asPlaced = std::pair(PlacementOf(*label), PlacementOf(*arrow));
    Apply(*label, _asPlaced->first);
    Apply(*arrow, _asPlaced->second);
    UiLayout::RebuildNow(*label);
    if (!InTheWay(*label, true)) return;
    Apply(*label, _asPlaced->first.Mirrored());
    Apply(*arrow, _asPlaced->second.Mirrored());
    UiLayout::RebuildNow(*label);
    if (!InTheWay(*label, false)) return;
    // No better on the other side: it stands as the content placed it.
    Apply(*label, _asPlaced->first);
    Apply(*arrow, _asPlaced->second);
    UiLayout::RebuildNow(*label);
}

}  // namespace paxhaven
