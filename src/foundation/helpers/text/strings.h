#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/math.h"

namespace paxhaven {

namespace Strings {

/// White space alone counts as empty.
bool IsNullOrEmpty(std::string_view text);
template <class Text>
bool IsNullOrEmpty(const std::optional<Text>& text) {
    return !text || IsNullOrEmpty(*text);
}
bool IsNotNullOrEmpty(const auto& text) {
    return !IsNullOrEmpty(text);
}
/// The pieces between single spaces, empty ones included; 0 for a blank text.
int NumberOfWords(std::string_view text);
/// At most that many characters (not bytes).
std::string Truncate(std::string_view text, int maxLength);

std::string WithColor(std::string_view text, std::string_view hexColor);
std::string WithColor(std::string_view text, Color color);
std::string WithBold(std::string_view text);

/// Both by the rules of the current culture.
bool CaseInsensitiveContains(std::string_view text, std::string_view value);
bool CaseInsensitiveStartsWith(std::string_view text, std::string_view value);
/// Whether, somewhere along the longer text, the shorter one agrees with at least that share of its characters.
bool IsSimilar(std::string_view a, std::string_view b, float threshold);
/// Whether `search` occurs in `value`, in any case, or is similar to it.
bool IsMatching(std::string_view value, std::string_view search, float similarityThreshold = 0.9F);

/// Reads "0", "1", "false" and "true" in any case.
std::optional<bool> TryConvertToBool(std::string_view argument);

}  // namespace Strings

namespace StringExtensions {

std::string ToColored(std::string_view text, Color color);
/// Reads a date in the current culture. One without a zone counts as local time.
std::optional<DateTime> ToConditionalDateTimeUtc(std::string_view text);
/// Without full stops, commas, underscores and spaces.
std::string Sanitize(std::string_view text);
/// A tag that is never closed takes the rest of the text with it.
std::string StripRichTextTags(std::string_view text);
/// "FuelDepotInfo" gives "Fuel Depot Info".
std::string ToSplitCamelCase(std::string_view text);
/// "cabin_cleaning" gives "cabinCleaning".
std::string ToTitleCase(std::string_view text);
/// Three full stops at the end at which the current language stops reading.
std::string AddElipsis(std::string_view text);

}  // namespace StringExtensions

}  // namespace paxhaven
