#pragma once

#include "engine/assets/asset.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/subject.h"
#include "foundation/reactive/variables/authorable.h"

namespace paxhaven {

/// A list shared by all who refer to this asset.
template <class T>
class ReactiveCollectionVariable : public Asset {
    REFLECTED(ReactiveCollectionVariable, Asset) {
        if constexpr (kAuthorable<T>) REFLECT_HERE(_useInitialValue, _initialValues);
    }

public:
    const ReactiveCollection<T>& Property() const { return _property; }
    int Count() const { return _property.Count(); }

    void Add(T item) { _property.Add(std::move(item)); }
    void AddRange(std::vector<T> items) {
        for (const T& item : items) Add(item);
    }
    bool Remove(const T& item) { return _property.Remove(item); }
    void Clear() { _property.Clear(); }
    /// A reset and one addition for each item, even when they are the same as before.
    void Replace(std::vector<T> items) {
        Clear();
        AddRange(std::move(items));
    }

protected:
    void OnLoad() override {
        if (_useInitialValue) AddRange(_initialValues);
    }

    ReactiveCollection<T> _property;

private:
    bool _useInitialValue = true;
    std::vector<T> _initialValues;
};

using BooleanReactiveCollectionVariable = ReactiveCollectionVariable<bool>;
using FloatReactiveCollectionVariable = ReactiveCollectionVariable<float>;
using IntReactiveCollectionVariable = ReactiveCollectionVariable<int>;
using LongReactiveCollectionVariable = ReactiveCollectionVariable<std::int64_t>;
using StringReactiveCollectionVariable = ReactiveCollectionVariable<std::string>;

/// The form that components register in, and whose collection its users may change.
template <class T>
class ReactiveListVariable : public ReactiveCollectionVariable<T> {
    REFLECTED(ReactiveListVariable, ReactiveCollectionVariable<T>) REFLECT_HERE();

public:
    ReactiveCollection<T>& Items() { return this->_property; }
    void SetValues(std::vector<T> values) {
        this->Replace(std::move(values));
        _valuesSet.OnNext(Unit());
    }
    /// The items at subscription, then after each SetValues once it is over: never the half-replaced list.
    Observable<std::vector<T>> ObserveValues() const {
        return _valuesSet.StartWith(Unit()).Select([this] { return this->_property.ToList(); });
    }
    /// Removes the absent items.
    void Sanitize() {
        if constexpr (requires(const T& item) { item.operator->(); }) {
            for (int index = this->Count() - 1; index >= 0; --index) {
                if (!Items()[index]) Items().RemoveAt(index);
            }
        }
    }

private:
    Subject<Unit> _valuesSet;
};

}  // namespace paxhaven
