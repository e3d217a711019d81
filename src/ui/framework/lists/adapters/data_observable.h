#pragma once

namespace paxhaven {

/// The side of a list view that hears of its adapter's changes. Each has already happened.
struct IDataObservable {
    virtual ~IDataObservable() = default;

    virtual void NotifyChanged() = 0;
    virtual void NotifyItemRangeChanged(int positionStart, int itemCount) = 0;
    virtual void NotifyItemRangeInserted(int positionStart, int itemCount) = 0;
    virtual void NotifyItemRangeRemoved(int positionStart, int itemCount) = 0;
    virtual void NotifyItemMoved(int fromPosition, int toPosition) = 0;
};

}  // namespace paxhaven
