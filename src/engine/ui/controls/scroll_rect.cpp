/*
 * Scrolls a content rectangle behind a viewport by changing its anchored position. A drag places
 * the content straight from the pointer, while the wheel and a release leave a distance or a speed
 * that Coast spends in the late updates, along with the spring back from an overshoot. Correction
 * judges the limits for both, from bounds in the viewport's space. After moving, LateUpdate
 * compares the bounds with those it last saw, and only a difference updates the bars and raises
 * the event. A drag or wheel turn that does not suit this rect's axis can pass to one around it.
 */
#include "engine/ui/controls/scroll_rect.h"

#include "engine/core/time.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/ui_layout.h"

namespace paxhaven {
namespace {

/// Distances below this, in units, count as none.
constexpr float kTolerance = 0.01F;
// In units a second. Exponential decay never reaches zero, so slower movement is cut off and the
// content can come to rest.
constexpr float kSlowestSpeed = 5;
// Each is the rate, per second, of an exponential approach.
constexpr float kSpringRate = 12;
constexpr float kOvershootBraking = 30;
constexpr float kWheelRate = 20;
constexpr float kSpeedSmoothing = 20;

// The part of the remaining way covered in this time. Two short steps leave as much as one long
// one, so the movement does not depend on the frame rate; a rate of 12 covers about 0.18 in a
// sixtieth of a second.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// How far the content follows a pull beyond its end: less and less, and never a whole viewport.
float Stretch(float pull, float viewSize) {
    constexpr float kGive = 0.55F;
    // In a view of 400, a pull of 100 moves the content about 48 and a pull of 1000 about 232.
    return viewSize > 0 ? pull * kGive * viewSize / (std::abs(pull) * kGive + viewSize) : 0;
}

}  // namespace

REFLECT(ScrollRect, _content, OPTIONAL(_viewport), OPTIONAL(_horizontalScrollbar), OPTIONAL(_verticalScrollbar),
        _horizontal, _vertical, _movementType, _inertia, _decelerationRate, _scrollSensitivity, _onValueChanged);

Ref<RectTransform> ScrollRect::Viewport() const {
    return _viewport ? _viewport : Ref(&GetRectTransform());
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOn(0, position.x);
    SetNormalizedOn(1, position.y);
}

void ScrollRect::SetContentStartPosition(Vector2 position) {
    // Moves along with the start, so that the shift does not count as drag speed in the next late
    // update.
    _lastPosition += position - _contentStartPosition;
    _contentStartPosition = position;
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent&) {
    // A press alone stops content that is still coasting.
    _velocity = _wheelDistance = {};
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!_content || !IsActiveAndEnabled() || HandOver(event)) return;
    _dragging = true;
    _dragPointer = event.pointerId;
    _pointerStartPosition = PointerInView(event);
    _contentStartPosition = _lastPosition = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!_dragging || !_content || event.pointerId != _dragPointer) return;
    // Reckoned from the start of the drag, not from the last event, so limits and stretch do not
    // add up and the content returns with the pointer.
    Vector2 position = _contentStartPosition + PointerInView(event) - _pointerStartPosition;
    const Vector2 correction = Correction(position - _content->AnchoredPosition());
    position += correction;
    if (_movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        // The correction has put the content at its limit; this gives part of the pull back. At
        // 100 past the end in a view of 400, the correction of -100 becomes a stretch of -48, and
        // the content rests 48 past the end.
        position -= Vector2(Stretch(correction.x, view.width), Stretch(correction.y, view.height));
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
    if (event.pointerId == _dragPointer) _dragging = false;
}

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!_content || _dragging) return;
    Vector2 distance = -event.scrollDelta * _scrollSensitivity;
    if (!_vertical && distance.x == 0) {
        // An ordinary wheel belongs to the list around a row, and otherwise scrolls the row.
        if (const Ref<ScrollRect> outer = OuterRunningOn(1)) return outer->OnScroll(event);
        // With the default sensitivity, a wheel delta of -1 gives a y of 120 and so an x of -120,
        // which moves the content left and shows what lies to the right.
        distance.x = -distance.y;
    }
    _velocity = {};
    // Adds up, so that quick notches are all travelled; an axis that does not scroll is multiplied
    // by 0.
    _wheelDistance += distance * Vector2(_horizontal, _vertical);
}

void ScrollRect::OnEnable() {
    for (const int axis : {0, 1}) {
        if (const Ref<Scrollbar>& bar = axis == 0 ? _horizontalScrollbar : _verticalScrollbar)
            _barListeners.Add(bar->OnValueChanged().Subscribe([this, axis](float at) { SetNormalizedOn(axis, at); }));
    }
    // The late update comes before the frame's layout: a window that opens is first laid out after it. The bars follow
    // each size that a layout gives the content or the viewport, so that the frame is drawn with them as they stay.
    if (!_content) return;
    for (const Ref<RectTransform>& rect : {_content, Viewport()})
        _barListeners.Add(rect->SizeChanged().Subscribe([this] { FitScrollbars(); }));
}

void ScrollRect::OnDisable() {
    _barListeners.Clear();
    _dragging = false;
    _velocity = _wheelDistance = {};
}

void ScrollRect::LateUpdate() {
    if (!_content) return;
    const float seconds = Time::UnscaledDeltaTime();
    // The end-drag goes elsewhere when a handler has taken the gesture away.
    if (_dragging && !EventSystem::FindPointer(_dragPointer)) _dragging = false;
    // The bounds take a walk up the hierarchy: they are found again only once the content has moved.
    Rect view = ViewBounds(), content = ContentBounds(view);
    if (!_dragging) {
        if (Coast(seconds, view, content)) {
            view = ViewBounds();
            content = ContentBounds(view);
        }
    } else if (_inertia && seconds > 0) {
        const Vector2 speed = (_content->AnchoredPosition() - _lastPosition) / seconds;
        // Smoothed, so that one uneven frame does not decide the speed at release, and a pointer
        // held still lets it fade.
        _velocity = Lerp(_velocity, speed, Approach(kSpeedSmoothing, seconds));
    }

    // Must come before the early return, or the next drag speed would span more than one frame.
    _lastPosition = _content->AnchoredPosition();
    if (view == _lastView && content == _lastContent) return;
    _lastView = view;
    _lastContent = content;
    UpdateScrollbar(_horizontalScrollbar, 0, view, content);
    UpdateScrollbar(_verticalScrollbar, 1, view, content);
    _onValueChanged.Invoke(NormalizedPosition());
}

Rect ScrollRect::ContentBounds(const Rect& view) const {
    // Through the local placements, which stay exact while a window around them is scaled to nothing.
    const Rect rect = _content->GetRect();
    Vector3 a(rect.Min(), 0), b(rect.Max(), 0);
    const Transform* viewport = Viewport().Get();
    for (const Transform* step = _content.Get(); step && step != viewport; step = step->Parent()) {
        a = step->LocalPosition() + a * step->LocalScale();
        b = step->LocalPosition() + b * step->LocalScale();
    }
    // A negative scale on the way up can swap the corners, hence the min and max.
    const Rect bounds = Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
    const Vector2 spare = glm::max(view.Size() - bounds.Size(), 0.0F);
    // Content of 300 in a view of 400 has 100 to spare. With its pivot at the top, all of it goes
    // below, so content lying at the top of the view counts as within its limits.
    const Vector2 min = bounds.Min() - spare * _content->Pivot();
    return Rect::FromMinMax(min, min + bounds.Size() + spare);
}

Vector2 ScrollRect::Correction(Vector2 shift) const {
    if (_movementType == MovementType::Unrestricted) return {};
    const Rect view = ViewBounds();
    return Correction(shift, view, ContentBounds(view));
}

Vector2 ScrollRect::Correction(Vector2 shift, const Rect& view, const Rect& content) const {
    Vector2 correction;
    if (_movementType == MovementType::Unrestricted) return correction;
    for (const int axis : {0, 1}) {
        if (!ScrollsOn(axis)) continue;
        // With a view from 0 to 400 and content from -100 to 500, a shift of 150 leaves a gap of
        // 50 before and gives -50; a shift of -120 leaves 20 after and gives 20. Bounds from
        // ContentBounds are no smaller than the view, so the two gaps do not occur together.
        const float gapBefore = content.Min()[axis] + shift[axis] - view.Min()[axis];
        const float gapAfter = view.Max()[axis] - content.Max()[axis] - shift[axis];
        if (gapBefore > kTolerance) correction[axis] = -gapBefore;
        if (gapAfter > kTolerance) correction[axis] = gapAfter;
    }
    return correction;
}

float ScrollRect::NormalizedOn(int axis) const {
    if (!_content) return 0;
    const Rect view = ViewBounds(), content = ContentBounds();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    const float before = view.Min()[axis] - content.Min()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= kTolerance) return before > kTolerance ? 1 : 0;
    return before / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float position) {
    if (!_content || std::isnan(position)) return;
    // Positions depend on the sizes, so a waiting layout has to be done before they are measured.
    UiLayout::RebuildPending();
    const Rect view = ViewBounds(), content = ContentBounds();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    Vector2 anchored = _content->AnchoredPosition();
    // With a view from 0 to 400 and content from -100 to 500, 200 is hidden. Position 1 adds 0 -
    // 200 + 100 = -100, and the content then runs from -200 to 400 with its far end in view.
    anchored[axis] += view.Min()[axis] - position * hidden - content.Min()[axis];
    _content->SetAnchoredPosition(anchored);
    _velocity[axis] = _wheelDistance[axis] = 0;
}

void ScrollRect::MoveContentTo(Vector2 position) {
    const Vector2 now = _content->AnchoredPosition();
    _content->SetAnchoredPosition({_horizontal ? position.x : now.x, _vertical ? position.y : now.y});
}

Vector2 ScrollRect::PointerInView(const PointerEvent& event) const {
    // A pointer that cannot be mapped counts as not having moved since the drag began.
    return Viewport()->ScreenToLocal(event.position).value_or(_pointerStartPosition);
}

bool ScrollRect::Coast(float seconds, const Rect& view, const Rect& content) {
    const Vector2 overshoot = Correction({}, view, content);
    // At rest it reports no movement, which spares LateUpdate a second measuring of the bounds.
    if (overshoot == Vector2() && _velocity == Vector2() && _wheelDistance == Vector2()) return false;

    Vector2 move;
    for (const int axis : {0, 1}) {
        float& speed = _velocity[axis];
        // Within the limits, the default rate leaves 135 of a speed of 1000 after a second. Past
        // an end the braking leaves about a twentieth after a tenth of a second.
        speed *= overshoot[axis] == 0 ? std::pow(_decelerationRate, seconds) : 1 - Approach(kOvershootBraking, seconds);
        if (!_inertia || std::abs(speed) < kSlowestSpeed) speed = 0;
        // The last unit is covered in one step, since the approach alone would never arrive.
        const float spring = std::abs(overshoot[axis]) < 1 ? 1 : Approach(kSpringRate, seconds);
        const float wheel = std::abs(_wheelDistance[axis]) < 1 ? 1 : Approach(kWheelRate, seconds);
        // Elastic content may coast past an end and spring back, but the wheel stops there. Read
        // before the distance is used up below, so that the wheel's last step is held as well.
        const bool stopsAtEnds = _movementType == MovementType::Clamped || _wheelDistance[axis] != 0;
        move[axis] = speed * seconds + overshoot[axis] * spring + _wheelDistance[axis] * wheel;
        _wheelDistance[axis] *= 1 - wheel;

        if (const float back = Correction(move, view, content)[axis]; back != 0 && stopsAtEnds) {
            move[axis] += back;
            speed = _wheelDistance[axis] = 0;
        }
    }
    MoveContentTo(_content->AnchoredPosition() + move);
    return true;
}

// Leaves the last bounds alone, so the next LateUpdate still notices the new size and raises the
// event.
void ScrollRect::FitScrollbars() const {
    const Rect view = ViewBounds(), content = ContentBounds(view);
    UpdateScrollbar(_horizontalScrollbar, 0, view, content);
    UpdateScrollbar(_verticalScrollbar, 1, view, content);
}

void ScrollRect::UpdateScrollbar(const Ref<Scrollbar>& bar, int axis, const Rect& viewBounds,
                                 const Rect& contentBounds) const {
    if (!bar) return;
    const float view = viewBounds.Size()[axis], content = contentBounds.Size()[axis];
    const bool needed = ScrollsOn(axis) && content > view + kTolerance;
    bar->GetSceneObject().SetActive(needed);
    if (!needed) return;
    // The handle shrinks during an overshoot: with a view of 400 and content of 1000 it takes 0.4,
    // and 0.3 when pulled 100 past an end.
    bar->SetSize((view - std::abs(Correction()[axis])) / content);
    // Silent, because the bar's listener would set the position again and stop the movement.
    bar->SetValueWithoutNotify(NormalizedOn(axis));
}

Ref<ScrollRect> ScrollRect::OuterRunningOn(int axis) const {
    for (const Ref<ScrollRect>& outer : GetComponentsInParent<ScrollRect>())
        if (outer.Get() != this && outer->IsActiveAndEnabled() && outer->ScrollsOn(axis)) return outer;
    return nullptr;
}

bool ScrollRect::HandOver(PointerEvent& event) {
    const Vector2 travel = glm::abs(event.position - event.pressPosition);
    // The larger part of the travel decides the axis, and a tie counts as vertical.
    const int axis = travel.x > travel.y ? 0 : 1;
    if (ScrollsOn(axis) || event.pointerDrag != &GetSceneObject()) return false;
    const Ref<ScrollRect> outer = OuterRunningOn(axis);
    if (!outer) return false;
    // Redirected before the call, so that the outer rect finds itself as the drag's target. This
    // rect never starts dragging, as OnBeginDrag returns on true.
    event.pointerDrag = &outer->GetSceneObject();
    EventSystem::Send(outer, &IDragHandler::OnBeginDrag, event);
    return true;
}

}  // namespace paxhaven
