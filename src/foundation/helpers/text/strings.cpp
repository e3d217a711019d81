/*
 * Tests, compares, marks up and converts UTF-8 text. Helpers that cut or change single characters
 * step by whole code points, while those that look for ASCII signs walk bytes, which works because
 * no byte of a multi-byte character equals an ASCII one. IsMatching combines the two comparisons,
 * containment and similarity.
 */
#include "foundation/helpers/text/strings.h"

#include "engine/core/strings.h"
#include "engine/locale/parse.h"
#include "engine/locale/right_to_left.h"
#include "engine/locale/translations.h"

namespace paxhaven {

namespace Strings {

bool IsNullOrEmpty(std::string_view text) {
    return IsBlank(text);
}

int NumberOfWords(std::string_view text) {
    return IsBlank(text) ? 0 : static_cast<int>(std::ranges::count(text, ' ')) + 1;
}

std::string Truncate(std::string_view text, int maxLength) {
    std::size_t end = 0;
    // NextCodePoint moves `end` past a whole character, so the cut does not fall inside a
    // multi-byte one. A limit of zero or less gives an empty text.
    for (int count = 0; count < maxLength && end < text.size(); ++count) NextCodePoint(text, end);
    return std::string(text.substr(0, end));
}

std::string WithColor(std::string_view text, std::string_view hexColor) {
    return fmt::format("<color=#{}>{}</color>", hexColor, text);
}

std::string WithColor(std::string_view text, Color color) {
    return WithColor(text, color.ToHex());
}

std::string WithBold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

bool CaseInsensitiveContains(std::string_view text, std::string_view value) {
    return Contains(Culture::Current().ToLower(text), Culture::Current().ToLower(value));
}

bool CaseInsensitiveStartsWith(std::string_view text, std::string_view value) {
    return Culture::Current().ToLower(text).starts_with(Culture::Current().ToLower(value));
}

bool IsSimilar(std::string_view a, std::string_view b, float threshold) {
    if (a.empty() || b.empty()) return a == b;
    std::u32string longer = DecodeUtf8(a);
    std::u32string shorter = DecodeUtf8(b);
    // The loop slides the shorter text along the longer one; swapping makes the order of the
    // arguments irrelevant.
    if (longer.size() < shorter.size()) std::swap(longer, shorter);
    for (std::size_t offset = 0; offset + shorter.size() <= longer.size(); ++offset) {
        int matches = 0;
        for (std::size_t at = 0; at < shorter.size(); ++at) matches += longer[offset + at] == shorter[at] ? 1 : 0;
        // The share is taken of the longer length: "abcd" and "abcx" agree in 3 of 4, which is
        // 0.75. The tiny margin lets a share equal to the threshold pass despite float rounding.
        if (static_cast<float>(matches) / static_cast<float>(longer.size()) - threshold > -0.000001F) return true;
    }
    return false;
}

bool IsMatching(std::string_view value, std::string_view search, float similarityThreshold) {
    if (value.empty() || search.empty()) return value == search;
    // Containment is needed besides similarity, which measures against the longer text: "car" in
    // "carpet" only reaches 0.5. Similarity also compares characters exactly, so case counts
    // there.
    return CaseInsensitiveContains(value, search) || IsSimilar(value, search, similarityThreshold);
}

std::optional<bool> TryConvertToBool(std::string_view argument) {
    if (argument == "1" || EqualsIgnoreCase(argument, "true")) return true;
    if (argument == "0" || EqualsIgnoreCase(argument, "false")) return false;
    // Text that is neither form gives no value, which callers can tell apart from false.
    return {};
}

}  // namespace Strings

namespace StringExtensions {

std::string ToColored(std::string_view text, Color color) {
    return Strings::WithColor(text, color);
}

std::optional<DateTime> ToConditionalDateTimeUtc(std::string_view text) {
    const std::optional<DateTime> date = ParseDateTime(text, Culture::Current());
    if (!date) return {};
    return date->ToUniversalTime();
}

std::string Sanitize(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) { return c == '.' || c == ',' || c == '_' || c == ' '; });
    return kept;
}

std::string StripRichTextTags(std::string_view text) {
    std::string plain;
    bool inTag = false;
    for (const char c : text) {
        // The closing ">" is dropped too, because inTag is still set here and is cleared just
        // below. A ">" outside a tag is kept.
        if (!inTag && c != '<') plain += c;
        inTag = c == '<' || (inTag && c != '>');
    }
    return plain;
}

std::string ToSplitCamelCase(std::string_view text) {
    std::string split;
    for (const char c : text) {
        // Runs of capitals are split as well: "VIPGate" gives "V I P Gate", once Trim has removed
        // the space before the first letter.
        if (c >= 'A' && c <= 'Z') split += ' ';
        split += c;
    }
    return std::string(Trim(split));
}

std::string ToTitleCase(std::string_view text) {
    std::string joined;
    for (std::size_t at = 0; at < text.size();) {
        // The first character stays as it is, even an "_".
        if (at == 0 || text[at] != '_' || at + 1 == text.size()) {
            joined += text[at++];
            continue;
        }
        // Steps over the underscore and raises the whole character after it. In "a__b" that
        // character is the second underscore, so the result is "a_b".
        const std::size_t letter = ++at;
        NextCodePoint(text, at);
        joined += Culture::Invariant().ToUpper(text.substr(letter, at - letter));
    }
    return joined;
}

std::string AddElipsis(std::string_view text) {
    // In a line marked as right-to-left, the renderer draws the end on the left.
    const std::string shortened = fmt::format("{}...", text);
    return Translations::IsRightToLeft() ? FixRightToLeft(shortened) : shortened;
}

}  // namespace StringExtensions

}  // namespace paxhaven
