#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. "White space" and "case" mean ASCII here; engine/locale has the rules of real languages.

namespace paxhaven {

inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

/// The three give a view into `text`.
std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

enum class SplitOptions { KeepEmpty, RemoveEmpty };
/// With KeepEmpty there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::KeepEmpty);
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::KeepEmpty);

/// Joins the texts that `toText` gives for the items; by default the items are texts themselves.
template <class Range = std::vector<std::string>, class ToText = std::identity>
std::string Join(const Range& items, std::string_view separator, ToText toText = {}) {
    std::string joined;
    std::string_view before;
    for (const auto& item : items) {
        joined += before;
        joined += std::invoke(toText, item);
        before = separator;
    }
    return joined;
}

/// Replaces every occurrence, from left to right. An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
/// Negative, zero or positive.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at `position`, which must be inside the text, and moves past it.
/// A malformed sequence gives kReplacementCharacter.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
bool IsValidUtf8(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view text);

/// The same in every run and on every machine: random seeds and the image cache's file names come from it.
std::int32_t StableHash(std::string_view text);

/// With std::equal_to<>, lets an unordered container of std::string be searched by a view.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}  // namespace paxhaven
