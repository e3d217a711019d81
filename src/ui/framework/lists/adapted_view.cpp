#include "ui/framework/lists/adapted_view.h"

#include <utility>

#include "ui/framework/lists/adapters/adapter.h"
#include "ui/framework/lists/logs.h"

namespace paxhaven {

REFLECT(AdaptedView, _layoutTransform, _initialPoolSizeByViewType, _maxPoolSizeByViewType);

void AdaptedView::OnCreate() {
    _adapter = GetComponent<Adapter>();
    if (!_adapter) {
        ordane::Logs::AdaptedView.Error().Context(this).Write("No adapter found for AdaptedView {}.",
                                                              GetSceneObject().Name());
        return GetSceneObject().SetActive(false);
    }
    const auto create = [this](std::uint32_t type) { return _adapter->OnCreateViewHolder(_layoutTransform, type); };
    _pool = Make<MultipleViewTypeViewHolderPool>(_adapter, create, _initialPoolSizeByViewType, _maxPoolSizeByViewType);
    _adapter->AttachToDataObservable(this);
}

void AdaptedView::OnStart() {
    // The adapter begins to tell of its items a frame after its start, after the window that opened with them is
    // first drawn.
    if (!_adapter || !_activeViewHolders.empty() || ItemCount() == 0) return;
    NotifyItemRangeInserted(0, ItemCount());
    _shownAtStart = true;
}

int AdaptedView::ItemCount() const {
    return _adapter->Count();
}

void AdaptedView::InsertAt(int position) {
    PutIn(position, _pool->GetRecycledView(_adapter->GetItemViewType(position)));
    UpdatePositions(position);
    if (const Ref<ViewHolder> holder = GetViewAt(position)) _adapter->OnBindViewHolder(*holder, position);
}

void AdaptedView::RemoveAt(int position) {
    _pool->PutRecycledView(TakeOut(position));
    UpdatePositions(position);
}

void AdaptedView::UpdateAt(int position) {
    const Ref<ViewHolder> holder = GetViewAt(position);
    if (holder && holder->GetViewType() == _adapter->GetItemViewType(position))
        return _adapter->OnBindViewHolder(*holder, position);
    RemoveAt(position);
    InsertAt(position);
}

void AdaptedView::Move(int from, int to) {
    PutIn(to, TakeOut(from));
    UpdatePositions(std::min(from, to));
}

void AdaptedView::Clear() {
    for (const Ref<ViewHolder>& holder : std::exchange(_activeViewHolders, {})) _pool->PutRecycledView(holder);
}

void AdaptedView::NotifyChanged() {
    // Its first word is of all its items, which may stand since the start: they are bound again in place rather than
    // made anew.
    if (std::exchange(_shownAtStart, false) && std::ssize(_activeViewHolders) == ItemCount())
        return NotifyItemRangeChanged(0, ItemCount());
    Clear();
    NotifyItemRangeInserted(0, ItemCount());
}

void AdaptedView::NotifyItemRangeChanged(int positionStart, int itemCount) {
    for (int i = 0; i < itemCount; ++i) UpdateAt(positionStart + i);
}

void AdaptedView::NotifyItemRangeInserted(int positionStart, int itemCount) {
    for (int i = 0; i < itemCount; ++i) InsertAt(positionStart + i);
}

void AdaptedView::NotifyItemRangeRemoved(int positionStart, int itemCount) {
    for (int i = itemCount - 1; i >= 0; --i) RemoveAt(positionStart + i);
}

Ref<ViewHolder> AdaptedView::TakeOut(int position) {
    const Ref<ViewHolder> holder = GetViewAt(position);
    _activeViewHolders.erase(_activeViewHolders.begin() + position);
    return holder;
}

void AdaptedView::PutIn(int position, const Ref<ViewHolder>& holder) {
    if (position < 0 || position > std::ssize(_activeViewHolders)) throw std::out_of_range("a row outside the list");
    _activeViewHolders.insert(_activeViewHolders.begin() + position, holder);
}

void AdaptedView::UpdatePositions(int start) {
    for (int i = start; i < std::ssize(_activeViewHolders); ++i) {
        const Ref<ViewHolder> holder = _activeViewHolders[i];
        if (!holder) continue;
        holder->SetAdapterPosition(i);
        holder->SetLayoutPosition(i);
        if (holder->GetSceneObject().SiblingIndex() != i) holder->GetSceneObject().SetSiblingIndex(i);
    }
}

}  // namespace paxhaven
