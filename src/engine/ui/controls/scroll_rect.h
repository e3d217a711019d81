#pragma once

#include "engine/scene/event.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

class Scrollbar;

/// What happens at the ends of the content: nothing, a pull that springs back, or a stop.
ENUM(MovementType, Unrestricted, Elastic, Clamped);

/// Moves its content behind a viewport, by dragging with inertia, by the wheel and by scroll bars. It works in the
/// late update; its bars also follow the layout that comes after it. A drag across its only axis goes to the scroll
/// rect around it, if that one runs that way.
class ScrollRect : public UiBehaviour, public IDragHandler, public IScrollHandler {
    REFLECTED(ScrollRect, UiBehaviour);

public:
    const Ref<RectTransform>& Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = std::move(content); }
    /// Its own rectangle unless it was given another.
    Ref<RectTransform> Viewport() const;
    /// A bar is hidden while there is nothing to scroll.
    const Ref<Scrollbar>& HorizontalScrollbar() const { return _horizontalScrollbar; }
    const Ref<Scrollbar>& VerticalScrollbar() const { return _verticalScrollbar; }

    /// Whether the player can scroll that way.
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }

    /// (0, 0) shows the bottom left of the content, (1, 1) its top right. Setting it stops the movement on that axis.
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedOn(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedOn(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedOn(1, position); }
    /// The normalised position, in each frame in which the content has moved or a size has changed.
    const Event<Vector2>& OnValueChanged() const { return _onValueChanged; }

    /// Of the content, in units a second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }

    bool IsDragging() const { return _dragging; }
    /// The content's anchored position when the drag began. Whoever shifts the content in mid-drag shifts this too.
    Vector2 ContentStartPosition() const { return _contentStartPosition; }
    void SetContentStartPosition(Vector2 position);

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool ScrollsOn(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    /// Both in the viewport's space. Content smaller than the viewport counts as filling it, around its pivot.
    Rect ViewBounds() const { return Viewport()->GetRect(); }
    Rect ContentBounds() const { return ContentBounds(ViewBounds()); }
    Rect ContentBounds(const Rect& view) const;
    /// The move that would bring the content back within its limits after a move by `shift`.
    Vector2 Correction(Vector2 shift = {}) const;
    /// The same, from the bounds as they are.
    Vector2 Correction(Vector2 shift, const Rect& view, const Rect& content) const;
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float position);
    void MoveContentTo(Vector2 position);
    Vector2 PointerInView(const PointerEvent& event) const;
    /// Whether it has moved the content, whose bounds were these.
    bool Coast(float seconds, const Rect& view, const Rect& content);
    void UpdateScrollbar(const Ref<Scrollbar>& bar, int axis, const Rect& view, const Rect& content) const;
    /// The bars as the content and the viewport now stand.
    void FitScrollbars() const;
    Ref<ScrollRect> OuterRunningOn(int axis) const;
    bool HandOver(PointerEvent& event);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    Ref<Scrollbar> _horizontalScrollbar;
    Ref<Scrollbar> _verticalScrollbar;
    bool _horizontal = false;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    bool _inertia = true;
    /// The part of its speed that the content keeps after a second.
    float _decelerationRate = 0.135F;
    /// Units for a notch of the wheel.
    float _scrollSensitivity = 120;
    Event<Vector2> _onValueChanged;

    Vector2 _velocity;
    /// What the wheel has asked for and the content has not moved yet.
    Vector2 _wheelDistance;
    bool _dragging = false;
    int _dragPointer = 0;
    Vector2 _pointerStartPosition, _contentStartPosition;
    Vector2 _lastPosition;
    Rect _lastView, _lastContent;
    CompositeDisposable _barListeners;
};

}  // namespace paxhaven
