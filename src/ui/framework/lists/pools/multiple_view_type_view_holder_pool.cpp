#include "ui/framework/lists/pools/multiple_view_type_view_holder_pool.h"

#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/scene/scene.h"
#include "ui/framework/lists/adapters/adapter.h"
#include "ui/framework/lists/logs.h"

namespace paxhaven {

MultipleViewTypeViewHolderPool::MultipleViewTypeViewHolderPool(Ref<Adapter> adapter, CreateViewHolder create,
                                                               int initialCapacity, int maxSpareRows)
    : _adapter(std::move(adapter)),
      _createViewHolder(std::move(create)),
      _minItemAmount(initialCapacity),
      _maxItemCapacity(maxSpareRows) {}

void MultipleViewTypeViewHolderPool::PutRecycledView(const Ref<ViewHolder>& holder) {
    if (!holder) return;
    const auto found = _poolByViewType.find(holder->GetViewType());
    if (found != _poolByViewType.end()) return found->second.Free(holder);
    ordane::Logs::RecyclerView.Warning().Write(
        "Trying to recycle a viewHolder that doesn't have an ObjectPool.(Destroying it)");
    Discard(holder);
}

int MultipleViewTypeViewHolderPool::CountSpare(std::uint32_t viewType) const {
    const auto found = _poolByViewType.find(viewType);
    return found == _poolByViewType.end() ? 0 : found->second.CountInactive();
}

void MultipleViewTypeViewHolderPool::PopulateAllPool(int amount) {
    for (auto& [type, pool] : _poolByViewType) pool.Allocate(amount);
}

Observable<Unit> MultipleViewTypeViewHolderPool::PreloadAsync(std::uint32_t viewType, int totalCount,
                                                              int amountByFrame) {
    const int target = std::min(totalCount, _maxItemCapacity);
    return EveryUpdate()
        .TakeWhile([=, this] { return CountSpare(viewType) < target; })
        .Do([=, this] { PopulatePool(viewType, std::min(CountSpare(viewType) + amountByFrame, target)); })
        .IgnoreElements()
        .DefaultIfEmpty();
}

Observable<Unit> MultipleViewTypeViewHolderPool::PreloadAllAsync(int totalCount, int amountByFrame) {
    std::vector<Observable<Unit>> preloads;
    for (const std::uint32_t type : _adapter->GetItemViewTypes())
        preloads.push_back(PreloadAsync(type, totalCount, amountByFrame));
    return WhenAll(preloads);
}

void MultipleViewTypeViewHolderPool::ClearPool(int minSize) {
    for (auto& [type, pool] : _poolByViewType)
        if (pool.CountInactive() >= minSize) pool.Clear();
}

Subscription MultipleViewTypeViewHolderPool::StartShrinkTimer(TimeSpan interval, int minSize) {
    return Interval(interval).Subscribe([this, minSize] { ClearPool(minSize); });
}

void MultipleViewTypeViewHolderPool::Dispose() {
    ClearPool(0);
    _poolByViewType.clear();
    _disposed = true;
}

ObjectPool<Ref<ViewHolder>>& MultipleViewTypeViewHolderPool::PoolOf(std::uint32_t viewType) {
    if (_disposed) throw InvalidOperationError("The pools of this list are disposed.");
    if (const auto found = _poolByViewType.find(viewType); found != _poolByViewType.end()) return found->second;
    const ObjectPool<Ref<ViewHolder>>::Options options{
        .DefaultCapacity = _minItemAmount,
        .MaxSize = _maxItemCapacity,
        .Create = [this, viewType] { return Create(viewType); },
        .OnGet = [this](const Ref<ViewHolder>& holder) { HandOut(holder); },
        .OnRelease = [this](const Ref<ViewHolder>& holder) { TakeBack(holder); },
        .OnDestroy = [this](const Ref<ViewHolder>& holder) { Discard(holder); },
    };
    return _poolByViewType.try_emplace(viewType, options).first->second;
}

Ref<ViewHolder> MultipleViewTypeViewHolderPool::Create(std::uint32_t viewType) const {
    Ref<ViewHolder> holder;
    RunGuarded([&] { holder = _createViewHolder(viewType); }, _adapter->Path());
    return holder;
}

void MultipleViewTypeViewHolderPool::HandOut(const Ref<ViewHolder>& holder) const {
    if (!holder) return;
    _adapter->OnViewAttached(*holder);
    holder->GetSceneObject().SetActive(true);
}

void MultipleViewTypeViewHolderPool::TakeBack(const Ref<ViewHolder>& holder) const {
    if (!holder) return;
    holder->GetSceneObject().SetActive(false);
    _adapter->OnViewRecycled(*holder);
    holder->ResetInternal();
}

void MultipleViewTypeViewHolderPool::Discard(const Ref<ViewHolder>& holder) const {
    if (!holder) return;
    holder->GetSceneObject().SetActive(false);
    if (_adapter) _adapter->OnViewDetached(*holder);
    Destroy(&holder->GetSceneObject());
}

}  // namespace paxhaven
