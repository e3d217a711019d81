#pragma once

#include "engine/core/ref.h"
#include "engine/input/input_event.h"

namespace paxhaven {

class SceneObject;

/// One touch, or the mouse, as the interface sees it. Positions are in screen pixels, from the bottom left corner.
/// The event system keeps one for each pointer, at an address that stays valid until the engine is reset.
struct PointerEvent {
    /// The touch's finger. The mouse is 0, held or not.
    int pointerId = 0;
    MouseButton button = MouseButton::Left;
    Vector2 position;
    /// The movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// In notches of the wheel; y is positive away from the player.
    Vector2 scrollDelta;

    /// The foremost object under the pointer now, and when it went down.
    Ref<SceneObject> currentHit, pressHit;
    /// The object that took the press, and will be told of the release.
    Ref<SceneObject> pointerPress;
    /// The object that gets the drag. A handler may set another: it gets the rest of the gesture, without a
    /// begin-drag of its own, and whatever then becomes of the first one does not matter.
    Ref<SceneObject> pointerDrag;

    bool isDown = false;
    bool dragging = false;
    /// A handler may clear it, so that the release is no click.
    bool eligibleForClick = false;
    /// Clear it in OnInitializePotentialDrag to be dragged from the first movement.
    bool useDragThreshold = true;
};

// An event goes to the nearest object, from the one that was hit upwards, that has an enabled handler of its kind,
// and there to every such handler.

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Only the object that took the press is told: at the release, or when another object begins to drag.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// A press and a release over the same handler, or a press and a release that kept still over no interface, its
/// handler having moved away meanwhile. It comes after the pointer-up.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Entering and leaving reach the object under the pointer and all its ancestors.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    /// The pointer went down on it; it may never move.
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    /// In every frame in which the pointer moves.
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};

/// A drag ended over it. It comes before the end-drag.
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

/// Its object became, or is no longer, the event system's selected one.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace paxhaven
