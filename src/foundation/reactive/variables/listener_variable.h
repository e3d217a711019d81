#pragma once

#include <algorithm>

#include "engine/assets/asset.h"
#include "foundation/reactive/variables/authorable.h"

namespace paxhaven::tools {

/// A shared value that calls its listeners at every write, changed or not, the newest listener first.
template <class T>
class Variable : public Asset {
    REFLECTED(Variable, Asset) {
        if constexpr (kAuthorable<T>) REFLECT_HERE(OPTIONAL(_initialValue));
    }

public:
    using Listener = Function<void(const T&)>;

    const T& InitialValue() const { return _initialValue; }
    void SetInitialValue(T value) { _initialValue = std::move(value); }

    const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        Notify();
    }
    /// Notifies twice.
    void SetValueAndForceNotify(T value) {
        SetValue(std::move(value));
        Notify();
    }

    /// The listener is not called now, and never once the subscription has ended.
    Subscription RegisterListener(Listener listener) {
        const auto owned = Make<Listener>(std::move(listener));
        std::erase_if(_listeners, [](const Ptr<Listener>& each) { return !*each; });
        _listeners.insert(_listeners.begin(), owned);
        return Subscription([owned] { *owned = nullptr; });
    }

protected:
    void OnLoad() override { SetValue(_initialValue); }

private:
    void Notify() const {
        for (const Ptr<Listener>& listener : std::vector(_listeners)) {
            if (*listener) (*listener)(_value);
        }
    }

    std::vector<Ptr<Listener>> _listeners;
    T _initialValue{};
    T _value{};
};

using BoolVariable = Variable<bool>;
using FloatVariable = Variable<float>;
using IntVariable = Variable<int>;

/// A shared list that tells nobody of its changes.
template <class T>
class ListVariable : public Asset {
    REFLECTED(ListVariable, Asset) {
        if constexpr (kAuthorable<T>) REFLECT_HERE(_items);
    }

public:
    std::vector<T>& Items() { return _items; }
    const std::vector<T>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }

    void Add(T item) { _items.push_back(std::move(item)); }
    /// Removes the first equal item.
    void Remove(const T& item) {
        if (const auto found = std::find(_items.begin(), _items.end(), item); found != _items.end())
            _items.erase(found);
    }
    void Clear() { _items.clear(); }

private:
    std::vector<T> _items;
};

using StringListVariable = ListVariable<std::string>;

}  // namespace paxhaven::tools
