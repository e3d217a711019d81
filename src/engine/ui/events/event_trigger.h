/*
 * Relays pointer callbacks to streams, one field for each kind, and keeps no state of its own
 * between them. The event system finds this component through the handler interfaces; an override
 * then invokes the stream of its kind with the event it was given. Code listens through the const
 * accessors, and prefab bindings meet in the same fields.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "engine/ui/events/pointer_event.h"

namespace paxhaven {

/// Offers its object's pointer events as streams, and to methods bound in a prefab. It takes every kind, so neither
/// presses nor drags reach the objects above it.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler {
    REFLECTED(EventTrigger, Behaviour);

public:
    // The reference points into this component, so it must not be kept beyond the component's
    // life.
    const Event<PointerEvent>& PointerEntered() const { return _onPointerEnter; }
    const Event<PointerEvent>& PointerExited() const { return _onPointerExit; }
    const Event<PointerEvent>& PointerPressed() const { return _onPointerDown; }
    const Event<PointerEvent>& PointerReleased() const { return _onPointerUp; }
    const Event<PointerEvent>& PointerClicked() const { return _onPointerClick; }
    const Event<PointerEvent>& DragBegan() const { return _onBeginDrag; }
    const Event<PointerEvent>& Dragged() const { return _onDrag; }
    const Event<PointerEvent>& DragEnded() const { return _onEndDrag; }

    void OnPointerEnter(PointerEvent& event) override { _onPointerEnter.Invoke(event); }
    void OnPointerExit(PointerEvent& event) override { _onPointerExit.Invoke(event); }
    void OnPointerDown(PointerEvent& event) override { _onPointerDown.Invoke(event); }
    void OnPointerUp(PointerEvent& event) override { _onPointerUp.Invoke(event); }
    void OnPointerClick(PointerEvent& event) override { _onPointerClick.Invoke(event); }
    // OnInitializePotentialDrag is not overridden, so the drag threshold stays on unless another
    // handler on the object clears it.
    void OnBeginDrag(PointerEvent& event) override { _onBeginDrag.Invoke(event); }
    void OnDrag(PointerEvent& event) override { _onDrag.Invoke(event); }
    void OnEndDrag(PointerEvent& event) override { _onEndDrag.Invoke(event); }

private:
    // These names are listed in REFLECT too: rename or add a field in both places.
    Event<PointerEvent> _onPointerEnter, _onPointerExit, _onPointerDown, _onPointerUp, _onPointerClick;
    Event<PointerEvent> _onBeginDrag, _onDrag, _onEndDrag;
};

}  // namespace paxhaven
