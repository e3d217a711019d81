#include "ui/framework/lists/list_edge_shades.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/lists/recycler_view.h"

namespace paxhaven {

REFLECT(ListEdgeShades, OPTIONAL(_start), OPTIONAL(_end));

void ListEdgeShades::OnCreate() {
    _list = GetComponent<RecyclerView>();
    if (!_list) _scroll = GetComponent<ScrollRect>();
}

void ListEdgeShades::LateUpdate() {
    float pastStart = 0, pastEnd = 0;
    if (_list) {
        const Layout& layout = _list->GetLayout();
        const float offset = layout.ScrollOffset(), most = layout.MaxScrollOffset();
        // The offset runs from the end that the list grows away from.
        const bool growsToEnd = layout.ExpandingDirection() == LayoutDirection::End;
        pastStart = growsToEnd ? offset : most - offset;
        pastEnd = most - pastStart;
    } else if (_scroll && _scroll->Content() && _scroll->Viewport()) {
        const Rect content = _scroll->Content()->WorldRect(), view = _scroll->Viewport()->WorldRect();
        // A horizontal strip starts at its left, a column at its top, with Y up.
        if (_scroll->Horizontal()) {
            pastStart = view.Min().x - content.Min().x;
            pastEnd = content.Max().x - view.Max().x;
        } else {
            pastStart = content.Max().y - view.Max().y;
            pastEnd = view.Min().y - content.Min().y;
        }
    } else {
        return;
    }
    const auto shade = [](const Ref<SceneObject>& edge, float hidden) {
        if (edge && edge->ActiveSelf() != (hidden >= kHiddenAtLeast)) edge->SetActive(hidden >= kHiddenAtLeast);
    };
    shade(_start, pastStart);
    shade(_end, pastEnd);
}

}  // namespace paxhaven
