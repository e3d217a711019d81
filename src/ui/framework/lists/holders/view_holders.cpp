/*
 * Gives the ready-made kinds of row their view types and their ways of binding. Bind in the base
 * class calls BindData, which either hands the item to the ModelHolder on the row's object or, for
 * a row with a skeleton, first decides whether there is content to show yet.
 */
#include "ui/framework/lists/holders/view_holders.h"

#include "engine/reflect/contexts.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/lists/list_item.h"
#include "ui/framework/lists/view_type.h"
#include "ui/framework/navigation/skeleton.h"

namespace paxhaven {

REFLECT(NamedTypeViewHolder, OPTIONAL(_viewType));
REFLECT(ReactiveViewHolder);
REFLECT(NoDataViewHolder);
REFLECT(BaseViewHolder, _viewType);
REFLECT(SkeletonableViewHolder);

std::uint32_t NamedTypeViewHolder::GetViewType() const {
    return _viewType ? _viewType->Value() : ViewHolder::GetViewType();
}

void ReactiveViewHolder::BindData(const AnyModel& item) {
    GetComponent<ModelHolder>()->SetModel(item);
}

// BindData uses the ModelHolder without testing for null, so the need for one is stated here.
void ReactiveViewHolder::CheckContent(ContentCheck& check) const {
    check.Require(static_cast<bool>(GetComponent<ModelHolder>()), "the row needs a ModelHolder on its object");
}

void BaseViewHolder::BindData(const AnyModel& item) {
    GetComponent<ModelHolder>()->SetModel(item);
}

void SkeletonableViewHolder::BindData(const AnyModel& item) {
    if (!IsDisplayingSkeleton(item)) BindDataWhenNotDisplayingSkeleton(item);
}

bool SkeletonableViewHolder::IsDisplayingSkeleton(const AnyModel& item) const {
    const ILoadable* loadable = item.Get<ILoadable>();
    if (!loadable) return false;
    // Set for both outcomes, so binding the item again once it has loaded hides the skeleton.
    GetComponentInChildren<SkeletonRootView>()->Status().SetVisible(loadable->IsLoading());
    return loadable->IsLoading();
}

}  // namespace paxhaven
