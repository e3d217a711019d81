#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"

namespace paxhaven {

class ScrollRect;

/// Base of a row that can be dragged out of a list. A vertical swipe scrolls the list instead.
class DraggableScrollView : public Behaviour, public IDragHandler {
    REFLECTED(DraggableScrollView, Behaviour);

public:
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    /// An override calls this too.
    void OnStart() override;

    virtual void OnBeginDragDraggable(PointerEvent& event) = 0;
    virtual void OnDragDraggable(PointerEvent& event) = 0;
    virtual void OnEndDragDraggable(PointerEvent& event) = 0;

private:
    Subscription _swipeTest;
    Ref<ScrollRect> _scrollRect;
    bool _movementStarted = false;
    bool _swiping = false;
};

}  // namespace paxhaven
