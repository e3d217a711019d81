/*
 * Provides assets that hold a single value: DataHolder leaves its value open to any writer, while
 * Variable gives out read access only.
 */
#pragma once

#include "engine/assets/asset.h"
#include "foundation/reactive/variables/authorable.h"

namespace paxhaven {

/// One value that anyone may read and write.
template <class T>
class DataHolder : public Asset {
    REFLECTED(DataHolder, Asset) {
        // A type that is not kAuthorable still compiles: its Value stays unreflected and starts as
        // T{}.
        if constexpr (kAuthorable<T>) REFLECT_HERE(OPTIONAL(Value));
    }

public:
    T Value{};
};

using IntDataHolder = DataHolder<int>;

namespace tolvar {

/// An authored constant.
template <class T>
class Variable : public Asset {
    REFLECTED(Variable, Asset) REFLECT_HERE(_value);

public:
    const T& Value() const { return _value; }
    // Compares the values, so two different assets can be equal.
    bool Equals(const Variable& other) const { return _value == other._value; }

private:
    T _value{};
};

using BoolVariable = Variable<bool>;
using DoubleVariable = Variable<double>;
using FloatVariable = Variable<float>;
using IntVariable = Variable<int>;
using LongVariable = Variable<std::int64_t>;
using StringVariable = Variable<std::string>;

}  // namespace tolvar
}  // namespace paxhaven
