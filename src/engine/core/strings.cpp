/*
 * Handles UTF-8 text: cuts and replaces it bytewise, changes ASCII case, and converts to and from
 * code points and UTF-16. Trimming gives views of the caller's text, and bytes outside ASCII pass
 * through the case functions unchanged. Decoding goes through NextOrError, whose negative result
 * NextCodePoint turns into U+FFFD, so DecodeUtf8, ToUtf16 and StableHash accept malformed input.
 * AppendUtf8 makes the same replacement on the way out.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <array>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace paxhaven {
namespace {

char LowerOf(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperOf(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// Negative for a malformed sequence.
UChar32 NextOrError(std::string_view text, std::size_t& position) {
    UChar32 codePoint = 0;
    // Moves on by at least one byte even for a malformed sequence, which is what ends the callers'
    // loops. The position must be before the end on entry.
    U8_NEXT(text.data(), position, text.size(), codePoint);
    return codePoint;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // When nothing else is left the search gives npos, on which substr would throw; the minimum
    // makes it the end, so the view is empty.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 without end, so the text then stays whole. "a,,b"
        // at "," gives a, an empty piece and b, or just a and b with RemoveEmpty.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || options == SplitOptions::KeepEmpty) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Only the rest of the text is searched, not what was put in: replacing "aa" by "b" in "aaa"
    // gives "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result += text;
    return result;
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerOf);
    return result;
}

std::string ToUpperAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperOf);
    return result;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    // Upper case decides where the signs between Z and a sort: "a_" comes after "ab", where lower
    // case would put it before.
    return ToUpperAscii(a).compare(ToUpperAscii(b));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerOf, LowerOf);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap around for a shorter text.
    return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    // A search for an empty part returns an empty range, just as a failed one does.
    return part.empty() || !std::ranges::search(text, part, {}, LowerOf, LowerOf).empty();
}

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const UChar32 codePoint = NextOrError(text, position);
    return codePoint < 0 ? kReplacementCharacter : static_cast<char32_t>(codePoint);
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        // Asks for the error itself, since a U+FFFD written in the text is valid.
        if (NextOrError(text, position) < 0) return false;
    }
    return true;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t position = 0; position < text.size();) codePoints += NextCodePoint(text, position);
    return codePoints;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    // The macro below checks nothing, and these values have no valid UTF-8 form.
    if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint)) codePoint = kReplacementCharacter;
    std::array<char, U8_MAX_LENGTH> bytes{};
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes.data(), length);
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t codePoint = NextCodePoint(text, position);
        if (U_IS_BMP(codePoint)) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 becomes D83D DE00.
            units += {U16_LEAD(codePoint), U16_TRAIL(codePoint)};
        }
    }
    return units;
}

// Units go in turn to two lanes, each multiplied by 33 and then xored with the unit: "ab" makes
// the first (5381 * 33) ^ 97 = 177604 and the second 177607. Changing any step changes the seeds
// and file names that come from it.
std::int32_t StableHash(std::string_view text) {
    // Over the text's UTF-16 units, decoded in place: the replay seeds its generator from a new text for every
    // passenger and every stage.
    std::array<std::uint32_t, 2> lanes{5381, 5381};
    std::size_t lane = 0;
    const auto mix = [&](char16_t unit) {
        lanes[lane] = (lanes[lane] * 33) ^ unit;
        lane = 1 - lane;
    };
    for (std::size_t position = 0; position < text.size();) {
        char32_t codePoint = static_cast<unsigned char>(text[position]);
        if (codePoint < 0x80) {
            ++position;
        } else {
            codePoint = NextCodePoint(text, position);
        }
        // The hash ends at a zero character, so whatever follows one makes no difference.
        if (codePoint == 0) break;
        if (U_IS_BMP(codePoint)) {
            mix(static_cast<char16_t>(codePoint));
        } else {
            mix(U16_LEAD(codePoint));
            mix(U16_TRAIL(codePoint));
        }
    }
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * 1'566'083'941U);
}

}  // namespace paxhaven
