#pragma once

#include <cstdint>
#include <map>

#include "engine/reactive/observable.h"
#include "foundation/core/pools/object_pool.h"

namespace paxhaven {

class Adapter;
class ViewHolder;

/// The spare rows of one list view: a bounded pool for each view type, made on first use.
class MultipleViewTypeViewHolderPool {
public:
    using CreateViewHolder = Function<Ref<ViewHolder>(std::uint32_t viewType)>;

    /// The initial capacity only reserves room.
    MultipleViewTypeViewHolderPool(Ref<Adapter> adapter, CreateViewHolder create, int initialCapacity,
                                   int maxSpareRows);

    /// An active row; empty when it could not be made, which is logged.
    Ref<ViewHolder> GetRecycledView(std::uint32_t viewType) { return PoolOf(viewType).Get(); }
    void PutRecycledView(const Ref<ViewHolder>& holder);
    int CountSpare(std::uint32_t viewType) const;

    /// Makes rows until that many are spare, or the pool is full.
    void PopulatePool(std::uint32_t viewType, int amount) { PoolOf(viewType).Allocate(amount); }
    void PopulateAllPool(int amount);
    /// The same, a few rows in each frame. A subscription must not outlive the list.
    Observable<Unit> PreloadAsync(std::uint32_t viewType, int totalCount, int amountByFrame);
    Observable<Unit> PreloadAllAsync(int totalCount, int amountByFrame);

    /// Empties each pool that holds at least `minSize` rows.
    void ClearPool(int minSize);
    Subscription StartShrinkTimer(TimeSpan interval, int minSize);
    /// Destroys the spare rows. Asking for a row afterwards throws.
    void Dispose();

private:
    ObjectPool<Ref<ViewHolder>>& PoolOf(std::uint32_t viewType);
    Ref<ViewHolder> Create(std::uint32_t viewType) const;
    void HandOut(const Ref<ViewHolder>& holder) const;
    void TakeBack(const Ref<ViewHolder>& holder) const;
    void Discard(const Ref<ViewHolder>& holder) const;

    std::map<std::uint32_t, ObjectPool<Ref<ViewHolder>>> _poolByViewType;
    Ref<Adapter> _adapter;
    CreateViewHolder _createViewHolder;
    int _minItemAmount, _maxItemCapacity;
    bool _disposed = false;
};

struct IMultipleViewTypeViewHolderPoolHolder {
    virtual ~IMultipleViewTypeViewHolderPoolHolder() = default;
    virtual MultipleViewTypeViewHolderPool& Pool() = 0;
};

}  // namespace paxhaven
