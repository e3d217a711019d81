#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/core/enum.h"

namespace paxhaven {

namespace Enums {

/// Throws std::overflow_error for a negative value.
template <NamedEnum E>
std::uint32_t ToUInt(E value) {
    if (static_cast<int>(value) < 0) throw std::overflow_error(ToString(value) + " is negative");
    return static_cast<std::uint32_t>(value);
}

}  // namespace Enums

namespace EnumExtensions {

/// The members whose bits are all set, lowest first. A member of value 0 is always among them.
template <NamedEnum E>
std::vector<E> GetFlags(E flags) {
    const auto bits = [](E value) { return static_cast<std::uint32_t>(value); };
    std::vector<E> members = EnumValues<E>();
    std::erase_if(members, [&](E member) { return (bits(flags) & bits(member)) != bits(member); });
    std::ranges::sort(members, {}, bits);
    return members;
}

/// A tag is a type that lists who carries it: `struct Exterior { static constexpr std::array Members{...}; };`
template <class Tag, NamedEnum E>
bool HasAttribute(E value) {
    return std::ranges::find(Tag::Members, value) != std::end(Tag::Members);
}

}  // namespace EnumExtensions

namespace Strings {

/// Throws std::invalid_argument for a text that names no member.
template <NamedEnum E>
E ToEnum(std::string_view text, bool ignoreCase = true) {
    const std::optional<E> value = ParseEnum<E>(text);
    if (value && (ignoreCase || ToString(*value) == text)) return *value;
    throw std::invalid_argument("'" + std::string(text) + "' is not a " + EnumTableOf(E{}).TypeName());
}

}  // namespace Strings

namespace StringExtensions {

/// The member of exactly that serialisation name, else of that name in any case. An enumeration has serialisation
/// names when a function `std::string_view SerializationNameOf(E)` stands beside it, empty for a member without one.
template <NamedEnum E>
std::optional<E> GetEnumFromString(std::string_view text) {
    if constexpr (requires(E member) { SerializationNameOf(member); }) {
        for (const E member : EnumValues<E>()) {
            if (!text.empty() && SerializationNameOf(member) == text) return member;
        }
    }
    return ParseEnum<E>(text);
}

}  // namespace StringExtensions

}  // namespace paxhaven
