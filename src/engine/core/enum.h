#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Defines an `enum class` together with its name table. The names are stored data: saves and content hold them.
/// A value is a number, a shift (`1 << 3`), an earlier name, or several of these joined by `|`.
///
///     ENUM(SlotTime, EAM, AM, AN, PM, ALL = 10);
#define ENUM(Name, ...) PAXHAVEN_ENUM(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) PAXHAVEN_ENUM(friend, Name, __VA_ARGS__)
/// An ENUM of bits, with `|`, `&` and `~`. Its text form is "A, B".
#define FLAGS_ENUM(Name, ...)                       \
    ENUM(Name, __VA_ARGS__);                        \
    constexpr Name operator|(Name a, Name b) {      \
        return Name(int(a) | int(b));               \
    }                                               \
    constexpr Name operator&(Name a, Name b) {      \
        return Name(int(a) & int(b));               \
    }                                               \
    constexpr Name operator~(Name a) {              \
        return Name(~int(a));                       \
    }                                               \
    constexpr Name& operator|=(Name& a, Name b) {   \
        return a = a | b;                           \
    }                                               \
    constexpr bool HasFlag(Name flags, Name flag) { \
        return (flags & flag) == flag;              \
    }                                               \
    static_assert(true)

#define PAXHAVEN_ENUM(linkage, Name, ...)                                          \
    enum class Name { __VA_ARGS__ };                                               \
    [[maybe_unused]] linkage const ::paxhaven::EnumTable& EnumTableOf(Name) {      \
        static const auto* table = new ::paxhaven::EnumTable(#Name, #__VA_ARGS__); \
        return *table;                                                             \
    }                                                                              \
    static_assert(true)

namespace paxhaven {

class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    EnumTable(std::string_view typeName, std::string_view enumerators);

    const std::string& TypeName() const { return _typeName; }
    /// In the order of declaration.
    const std::vector<Entry>& Entries() const { return _entries; }
    /// The first name of that value; else, in a table of bits, the names joined by ", "; else the number.
    std::string NameOf(int value) const;
    /// Takes a name in any letter case, a number, or several joined by commas.
    std::optional<int> Parse(std::string_view text) const;

private:
    std::optional<int> ParseJoined(std::string_view text, char separator) const;
    std::optional<int> ParseTerm(std::string_view text) const;

    std::string _typeName;
    std::vector<Entry> _entries;
    bool _holdsBits = false;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

template <NamedEnum E>
std::string ToString(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const std::optional<int> value = EnumTableOf(E{}).Parse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace paxhaven
