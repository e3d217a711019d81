#include "ui/framework/lists/list_edge_shades.h"

#include "engine/reflect/reflect.h"
#include "ui/framework/lists/recycler_view.h"

namespace paxhaven {

REFLECT(ListEdgeShades, OPTIONAL(_start), OPTIONAL(_end));

void ListEdgeShades::OnCreate() {
    _list = GetComponent<RecyclerView>();
}

void ListEdgeShades::LateUpdate() {
    if (!_list) return;
    const Layout& layout = _list->GetLayout();
    const float offset = layout.ScrollOffset(), most = layout.MaxScrollOffset();
    // The offset runs from the end that the list grows away from.
    const bool growsToEnd = layout.ExpandingDirection() == LayoutDirection::End;
    const float pastStart = growsToEnd ? offset : most - offset;
    const float pastEnd = most - pastStart;
    const auto shade = [](const Ref<SceneObject>& edge, float hidden) {
        if (edge && edge->ActiveSelf() != (hidden >= kHiddenAtLeast)) edge->SetActive(hidden >= kHiddenAtLeast);
    };
    shade(_start, pastStart);
    shade(_end, pastEnd);
}

}  // namespace paxhaven
