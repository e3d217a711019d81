#pragma once

#include <string>

#include "engine/core/enum.h"

namespace paxhaven {

/// A value of any ENUM, for the layers and kinds that the game defines and the framework only carries.
class BoxedEnum {
public:
    BoxedEnum() = default;
    template <NamedEnum E>
    BoxedEnum(E value) : _table(&EnumTableOf(value)), _value(static_cast<int>(value)) {}

    int Value() const { return _value; }
    std::string Name() const { return _table ? _table->NameOf(_value) : ""; }
    bool HasFlag(BoxedEnum flag) const { return (_value & flag._value) == flag._value; }
    /// Throws std::bad_cast for a value of another enumeration.
    template <NamedEnum E>
    E As() const {
        if (_table != &EnumTableOf(E{})) throw std::bad_cast();
        return static_cast<E>(_value);
    }
    auto operator<=>(const BoxedEnum&) const = default;

private:
    const EnumTable* _table = nullptr;
    int _value = 0;
};

}  // namespace paxhaven
