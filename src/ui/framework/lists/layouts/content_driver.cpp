/*
 * Prepares a scroll rect's content for a layout: scroll direction, anchors, pivot, size and
 * scrollbar. Everything is derived from the layout's expanding axis, so it has to run again when
 * the orientation or alignment changes. It also returns the content to its origin, which drops any
 * scroll offset held there.
 */
#include "ui/framework/lists/layouts/content_driver.h"

#include "engine/core/log.h"
#include "engine/ui/controls/scrollbar.h"
#include "ui/framework/lists/layouts/layout.h"
#include "ui/framework/lists/scrolling/recycler_view_scroll_rect.h"

namespace paxhaven {

void ContentDriver::UpdateContent(const Layout& layout) {
    const Ref<ScrollRect> scrollRect = layout.GetComponent<RecyclerViewScrollRect>();
    if (!scrollRect || !scrollRect->Content())
        return Log::Error("A valid ScrollRect with a Content set is required on this SceneObject!");
    scrollRect->SetHorizontal(layout.Orientation() == Axis::Horizontal);
    scrollRect->SetVertical(layout.Orientation() == Axis::Vertical);

    const int axis = layout.ExpandingAxis();
    Vector2 anchorMin(0), anchorMax(1), pivot(0, 1), sizeDelta(0);
    // On the expanding axis both anchors and the pivot share one point, so sizeDelta is the length
    // itself. On the other axis the anchors span 0 to 1 and sizeDelta stays 0, so the content
    // fills its parent.
    anchorMin[axis] = anchorMax[axis] = pivot[axis] =
        layout.ExpandingAxisAlignment() == Layout::Alignment::Center ? 0.5F : layout.LeadingEdge();
    sizeDelta[axis] = layout.ViewportSize();

    RectTransform& content = *scrollRect->Content();
    content.SetAnchorMin(anchorMin);
    content.SetAnchorMax(anchorMax);
    content.SetPivot(pivot);
    content.SetSizeDelta(sizeDelta);
    content.SetAnchoredPosition(Vector2(0));

    // The bar shows the normalised position, which grows to the right and upwards whichever way the list runs.
    const Ref<Scrollbar>& bar = axis == 0 ? scrollRect->HorizontalScrollbar() : scrollRect->VerticalScrollbar();
    if (bar) bar->SetDirection(axis == 0 ? TrackDirection::LeftToRight : TrackDirection::BottomToTop);
}

}  // namespace paxhaven
