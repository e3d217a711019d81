/*
 * Ties a row to the item it shows and reports changes of the row's size to the recycler view.
 * OnCreate reaches that view through the adapter above the row; without an adapter the row still
 * binds, but its size notices are dropped. Binding and positioning do nothing once the row is
 * being destroyed.
 */
#include "ui/framework/lists/holders/view_holder.h"

#include "ui/framework/lists/adapters/adapter.h"
#include "ui/framework/lists/logs.h"
#include "ui/framework/lists/recycler_view.h"

namespace paxhaven {

REFLECT(ViewHolder, _hasFixedSize, _internalViewType);

void ViewHolder::OnCreate() {
    const Ref<Adapter> adapter = GetComponentInParent<Adapter>();
    if (!adapter) {
        return ordane::Logs::RecyclerView.Warning().Context(this).Write(
            "{} > {} is used without Adapter. Consider using a Adapter for consistency.", GetSceneObject().Name(),
            TypeNameOf(typeid(*this)));
    }
    _recyclerView = adapter->GetRecyclerView();
    if (!_hasFixedSize) GetRectTransform().SizeChanged().Subscribe([this] { NotifyItemSizeChange(); }).AddTo(this);
}

void ViewHolder::Bind(const AnyModel& item) {
    if (IsItemBeingDestroyed()) return;
    BindData(item);
    // Set last, so a BindData that throws does not mark the row's data valid.
    _isDataValid = true;
}

void ViewHolder::SetAdapterPosition(int position) {
    if (IsItemBeingDestroyed()) return;
    _adapterPosition = position;
    GetSceneObject().SetName(fmt::format("{}: ", position));
    NotifyItemSizeChange();
}

void ViewHolder::ResetInternal() {
    _stableId.clear();
    // With NoPosition the size notice inside this call returns at once, so a row on its way out
    // resizes no item.
    SetAdapterPosition(NoPosition);
    // Otherwise a row last placed at 4 and given position 4 again would pass for already placed.
    MarkPositionInvalid();
    MarkDataInvalid();
}

bool ViewHolder::NotifyItemSizeChange() {
    if (_adapterPosition == NoPosition || _hasFixedSize || !_recyclerView) return false;
    // A row that waits to be recycled still bears the position of an item that is gone.
    if (_recyclerView->GetViewHolderForAdapterPosition(_adapterPosition) != this) return false;
    _recyclerView->NotifyItemSizeChanged(_adapterPosition, GetSize());
    return true;
}

bool ViewHolder::IsItemBeingDestroyed() const {
    if (IsAlive()) return false;
    ordane::Logs::RecyclerView.Warning().Write(
        "ViewHolder {} is being destroyed. Avoid updating RecyclerView or AdaptedView during destruction.", _stableId);
    return true;
}

}  // namespace paxhaven
