#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/enum.h"
#include "engine/reflect/codec.h"

namespace paxhaven {

/// A row's field that holds an enumeration by its name; a plain one would be stored as its number. A name that this
/// version does not know is kept, and fails only when its value is asked for. Left unset, it is stored as NULL.
template <NamedEnum E>
struct StoredName {
    StoredName() = default;
    StoredName(E value) : Text(ToString(value)) {}

    /// Throws std::invalid_argument when it is unset or names no value.
    E Value() const {
        if (const auto value = ParseEnum<E>(Text)) return *value;
        throw std::invalid_argument('"' + Text + "\" is not a " + EnumTableOf(E{}).TypeName() + ".");
    }
    E ValueOr(E whenUnset) const { return Text.empty() ? whenUnset : Value(); }
    bool operator==(const StoredName& other) const { return ParseEnum<E>(Text) == ParseEnum<E>(other.Text); }

    std::string Text;
};

template <class E>
struct Codec<StoredName<E>> {
    static constexpr ValueKind kKind = ValueKind::Text;

    static void Read(StoredName<E>& name, const Json& json, ReadContext& context) {
        ReadValue(name.Text, json, context);
    }
    static void Write(const StoredName<E>& name, Json& json, const JsonOptions& options) {
        WriteValue(name.Text, json, options);
    }
};

}  // namespace paxhaven
