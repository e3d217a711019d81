#include "foundation/helpers/input/draggable_scroll_view.h"

#include "engine/ui/controls/scroll_rect.h"
#include "foundation/helpers/input/inputs.h"

namespace paxhaven {

REFLECT(DraggableScrollView);

void DraggableScrollView::OnStart() {
    _scrollRect = GetComponentInParent<ScrollRect>();
}

void DraggableScrollView::OnBeginDrag(PointerEvent& event) {
    // The event system keeps the record at this address.
    _swipeTest = Gestures::ObserveSwipeVertical(0).TakeUntilDestroy(this).Subscribe([this, &event](bool vertical) {
        _swiping = vertical && _scrollRect;
        _swiping ? _scrollRect->OnBeginDrag(event) : OnBeginDragDraggable(event);
        _movementStarted = true;
    });
}

void DraggableScrollView::OnDrag(PointerEvent& event) {
    if (_movementStarted) _swiping ? _scrollRect->OnDrag(event) : OnDragDraggable(event);
}

void DraggableScrollView::OnEndDrag(PointerEvent& event) {
    // An answer that came after the release would begin a drag that never ends.
    _swipeTest.Dispose();
    if (std::exchange(_movementStarted, false)) _swiping ? _scrollRect->OnEndDrag(event) : OnEndDragDraggable(event);
}

}  // namespace paxhaven
