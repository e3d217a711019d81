#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/core/math.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_collection.h"

namespace paxhaven {

/// Anything with an id can be owned.
using IStashable = IIdentifier;

/// Things that the player owns. It never writes to the save: the save follows OnUpdate and OnDelete, on which
/// Restore and Clear say nothing.
template <class Item>
class Inventory : public Asset {
public:
    using ItemType = Item;

    /// In the order in which they came.
    const ReactiveCollection<Ptr<Item>>& Items() const { return _items; }
    /// An item was added or changed.
    Observable<Item> OnUpdate() const { return _onUpdate; }
    /// The id of an item that is gone.
    Observable<std::string> OnDelete() const { return _onDelete; }
    /// Every new item, the restored ones too.
    Observable<Ptr<Item>> ObserveAdd() const {
        return _items.ObserveAdd().Select([](const CollectionItemEvent<Ptr<Item>>& added) { return added.Value; });
    }

    /// Empty when there is none.
    Ptr<Item> GetItem(const IStashable& source) const {
        const auto found = _byId.find(source.Id());
        return found == _byId.end() ? nullptr : found->second;
    }
    virtual bool Contains(const IStashable& source) const { return _byId.contains(source.Id()); }
    virtual bool IsEmpty() const { return _items.IsEmpty(); }

    virtual void Add(const IStashable& source) {
        if (!Contains(source)) Publish(*GetOrCreate(source));
    }
    virtual void Remove(const IStashable& source) {
        if (Contains(source)) Delete(GetItem(source));
    }

    void Restore(const std::vector<Item>& rows) {
        Clear();
        for (const Item& row : rows) Insert(Make<Item>(row));
    }
    void Clear() {
        _byId.clear();
        _items.Clear();
    }

protected:
    /// Fills what a new item holds besides its id.
    virtual void Prepare(Item&, const IStashable&) const {}

    Ptr<Item> GetOrCreate(const IStashable& source) {
        if (Ptr<Item> item = GetItem(source)) return item;
        const auto item = Make<Item>();
        item->Id = source.Id();
        Prepare(*item, source);
        Insert(item);
        return item;
    }
    void Publish(const Item& item) const { _onUpdate.OnNext(item); }
    void Delete(const Ptr<Item>& item) {
        _byId.erase(item->Id);
        _items.Remove(item);
        _onDelete.OnNext(item->Id);
    }

private:
    void Insert(const Ptr<Item>& item) {
        _byId[item->Id] = item;
        _items.Add(item);
    }

    ReactiveCollection<Ptr<Item>> _items;
    std::unordered_map<std::string, Ptr<Item>> _byId;
    Subject<Item> _onUpdate;
    Subject<std::string> _onDelete;
};

/// An inventory that can hold several of one thing.
template <class Item>
class CountedInventory : public Inventory<Item> {
public:
    int Count(const IStashable& source) const {
        const Ptr<Item> item = this->GetItem(source);
        return item ? item->Count : 0;
    }
    bool Contains(const IStashable& source) const final { return Count(source) > 0; }
    bool IsEmpty() const final {
        return std::ranges::all_of(this->Items(), [](const Ptr<Item>& item) { return item->Count < 1; });
    }

    void Add(const IStashable& source) final { Add(source, 1); }
    void Add(const IStashable& source, int count) { this->Publish(*Change(source, count)); }
    void Remove(const IStashable& source) final {
        if (Contains(source)) Remove(source, 1);
    }
    void Remove(const IStashable& source, int count) {
        const Ptr<Item> item = Change(source, -static_cast<double>(count));
        item->Count <= 0 && _clearEmptyStacks ? this->Delete(item) : this->Publish(*item);
    }

protected:
    bool _clearEmptyStacks = true;

private:
    Ptr<Item> Change(const IStashable& source, double by) {
        const Ptr<Item> item = this->GetOrCreate(source);
        item->Count = ToInt(item->Count + by);
        return item;
    }
};

}  // namespace paxhaven
