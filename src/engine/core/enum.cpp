/*
 * Turns the source text of an enum's declaration into a list of names and values, then translates
 * both ways between numbers and text. The constructor reads explicit values with the same term
 * parser that later serves Parse, only with `|` in place of the comma.
 */
#include "engine/core/enum.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace paxhaven {
namespace {

// Succeeds only if the whole text is one number that fits an int. The prefix is skipped by hand
// because std::from_chars does not accept "0x".
std::optional<int> ParseNumber(std::string_view text) {
    const bool hex = text.starts_with("0x");
    int value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + (hex ? 2 : 0), text.data() + text.size(), value, hex ? 16 : 10);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

// Counts as the compiler does: "A = 1, B, C = A | 4" gives 1, 2 and 5. A name can refer only to
// entries already in the table, hence to earlier ones.
EnumTable::EnumTable(std::string_view typeName, std::string_view enumerators) : _typeName(typeName) {
    int next = 0;
    for (const auto& part : Split(enumerators, ',')) {
        const std::string_view enumerator = part;
        const auto equals = enumerator.find('=');
        const std::string name(Trim(enumerator.substr(0, equals)));
        if (name.empty()) continue;
        if (equals != std::string_view::npos) {
            const auto value = ParseJoined(enumerator.substr(equals + 1), '|');
            if (!value) throw std::logic_error(fmt::format("{}: cannot read the value of {}", typeName, name));
            next = *value;
        }
        _entries.push_back({name, next});
        // The unsigned step avoids signed overflow after an enumerator that equals the largest
        // int.
        next = static_cast<int>(static_cast<unsigned>(next) + 1);
    }
    const auto isBit = [](const Entry& entry) { return std::has_single_bit(static_cast<unsigned>(entry.value)); };
    _holdsBits = enumerators.find("<<") != std::string_view::npos ||
                 std::ranges::all_of(_entries, [&](const Entry& entry) { return entry.value <= 0 || isBit(entry); });
    // Without an explicit value it is no table of bits. Otherwise a plain "A, B, C", with values
    // 0, 1 and 2, would pass the test above.
    _holdsBits &= enumerators.find('=') != std::string_view::npos;
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : _entries) {
        if (entry.value == value) return entry.name;
    }
    std::string names;
    int unnamed = value;
    // With A = 1, B = 2 and C = 4, the value 5 becomes "A, C", while 9 leaves bit 8 unnamed and
    // becomes "9".
    for (const Entry& entry : _entries) {
        if (!_holdsBits || entry.value <= 0 || (unnamed & entry.value) != entry.value) continue;
        names += names.empty() ? entry.name : ", " + entry.name;
        unnamed &= ~entry.value;
    }
    return unnamed == 0 && !names.empty() ? names : std::to_string(value);
}

std::optional<int> EnumTable::Parse(std::string_view text) const {
    return ParseJoined(text, ',');
}

std::optional<int> EnumTable::ParseJoined(std::string_view text, char separator) const {
    const auto at = text.find(separator);
    const std::optional<int> first = ParseTerm(Trim(text.substr(0, at)));
    if (!first || at == std::string_view::npos) return first;
    const std::optional<int> rest = ParseJoined(text.substr(at + 1), separator);
    return rest ? std::optional(*first | *rest) : std::nullopt;
}

std::optional<int> EnumTable::ParseTerm(std::string_view text) const {
    // An exact match goes first, so that names differing only in letter case stay distinct.
    for (const Entry& entry : _entries) {
        if (entry.name == text) return entry.value;
    }
    for (const Entry& entry : _entries) {
        if (EqualsIgnoreCase(entry.name, text)) return entry.value;
    }
    if (!text.starts_with("1 << ")) return ParseNumber(text);
    const std::optional<int> shift = ParseNumber(text.substr(5));
    // An empty optional compares less than 0, so a failed parse is refused here too.
    return shift >= 0 && shift < 32 ? std::optional(1 << *shift) : std::nullopt;
}

}  // namespace paxhaven
