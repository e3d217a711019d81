/*
 * Registers the row classes for reflection and reads the view type from the ViewType that
 * `_viewType` points to.
 */
#include "ui/widgets/reactive_view_holders.h"

#include "engine/reflect/reflect.h"
#include "ui/framework/lists/view_type.h"

namespace paxhaven {

REFLECT(PXHReactiveViewHolder);
REFLECT(MultiViewReactiveViewHolder, _viewType);

std::uint32_t MultiViewReactiveViewHolder::GetViewType() const {
    return _viewType->Value();
}

}  // namespace paxhaven
