#pragma once

#include <concepts>
#include <ranges>

#include "foundation/diff/replace.h"
#include "ui/framework/lists/adapters/adapter.h"

namespace paxhaven {

struct ViewTypeItem;

/// An item as its row gets it. A plain value is shared as a copy.
template <class T>
AnyModel ToAnyModel(const T& item) {
    if constexpr (std::is_convertible_v<T, AnyModel>) {
        return item;
    } else {
        return Make<T>(item);
    }
}

/// A parameter that takes a list of items, or of anything that converts to them.
template <class T>
struct ItemList {
    ItemList(std::vector<T> list) : items(std::move(list)) {}
    ItemList(std::initializer_list<T> list) : items(list) {}
    template <std::ranges::range Range>
    ItemList(const Range& range) : items(std::ranges::begin(range), std::ranges::end(range)) {}

    std::vector<T> items;
};

/// An adapter that keeps its items in a collection, whose every change reaches the list from the delayed start on.
template <class T>
class TypedAdapter : public Adapter {
public:
    const ReactiveCollection<T>& Items() const { return _items; }
    int Count() const override { return _items.Count(); }
    int IndexOf(const T& item) const {
        for (int i = 0; i < _items.Count(); ++i)
            if (AreEqual(_items[i], item)) return i;
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { _items.Add(std::move(item)); }
    void Insert(int index, T item) { _items.Insert(index, std::move(item)); }
    void Set(int index, T item) { _items.Set(index, std::move(item)); }
    void RemoveAt(int index) { _items.RemoveAt(index); }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void Clear() { _items.Clear(); }

    /// Goes to the new list in the next frame, by the fewest changes. With stable ids, a row whose item is unchanged
    /// is left alone, and one whose item has changed is bound again in place.
    void Replace(ItemList<T> list, ReplacingMode mode = ReplacingMode::Queue) {
        ReplaceObservable(std::move(list), mode).Subscribe().AddTo(this);
    }
    /// The same once it is subscribed. It fires when the items are in place.
    Observable<Unit> ReplaceObservable(ItemList<T> list, ReplacingMode mode = ReplacingMode::Queue) {
        return paxhaven::ReplaceObservable(_items, std::move(list.items), true, Comparer(), mode);
    }
    void ReplaceImmediate(ItemList<T> list) {
        paxhaven::ReplaceImmediate(_items, std::move(list.items), true, Comparer());
    }

    /// The items that stand in for `count` rows while the real ones load. An adapter shows none unless it says how.
    virtual std::vector<T> CreateSkeleton(int count) const {
        (void)count;
        return {};
    }

    AnyModel GetItemAt(int position) const override { return ModelOf(_items[position]); }
    void OnBindViewHolder(ViewHolder& holder, int position) override { holder.Bind(GetItemAt(position)); }

protected:
    void DelayedStart() override { AttachToAdapter(_items, this).AddTo(this); }
    /// For changes that the methods above do not offer.
    ReactiveCollection<T>& InternalItems() { return _items; }
    /// How items are matched when there are stable ids.
    virtual ItemComparer<T> CreateDiffUtilCallbacks() const {
        return {[this](const T& a, const T& b) {
                    if constexpr (kHasViewType) {
                        if (a.ViewType != b.ViewType) return false;
                    }
                    return GetStableId(ModelOf(a)) == GetStableId(ModelOf(b));
                },
                &AreEqual};
    }

private:
    static constexpr bool kHasViewType = std::is_same_v<T, ViewTypeItem>;

    static AnyModel ModelOf(const T& item) {
        if constexpr (kHasViewType) {
            return item.Item;
        } else {
            return ToAnyModel(item);
        }
    }
    /// View models behind pointers are compared by value too.
    static bool AreEqual(const T& a, const T& b) {
        if constexpr (std::is_convertible_v<T, AnyModel> && !std::derived_from<T, ViewModel>) {
            return AnyModel(a) == AnyModel(b);
        } else {
            return stream::AreEqual(a, b);
        }
    }
    ItemComparer<T> Comparer() const {
        return HasStableIds() ? CreateDiffUtilCallbacks() : ItemComparer<T>{&AreEqual, {}};
    }

    ReactiveCollection<T> _items;
};

/// An item of a list with several kinds of row.
struct ViewTypeItem {
    /// `viewType` is a number or an enumeration.
    ViewTypeItem(auto viewType, AnyModel item)
        : ViewType(static_cast<std::uint32_t>(viewType)), Item(std::move(item)) {}
    /// Asks the model, which must be an IViewType.
    template <std::convertible_to<AnyModel> Model>
    ViewTypeItem(Model model) : Item(std::move(model)) {
        const IViewType* typed = Item.Get<IViewType>();
        if (!typed) throw std::bad_cast();
        ViewType = typed->GetViewType();
    }
    bool operator==(const ViewTypeItem&) const = default;

    std::uint32_t ViewType = 0;
    AnyModel Item;
};

}  // namespace paxhaven
