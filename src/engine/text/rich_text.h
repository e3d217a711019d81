#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace paxhaven {

/// What the tags around a character say about it.
struct CharacterStyle {
    /// Replaces the colour of the text; its alpha multiplies.
    std::optional<Color> color;
    /// The character's size is the size of the text times `sizeScale`, plus `sizeOffset`.
    float sizeScale = 1, sizeOffset = 0;
    bool bold = false, italic = false, underline = false, strikethrough = false, noBreak = false;

    bool operator==(const CharacterStyle&) const = default;
};

struct RichCharacter {
    /// The code of inline sprites and icons.
    static constexpr char32_t kObject = 0xFFFC;

    char32_t code = 0;
    CharacterStyle style;
    /// The index of an inline sprite, or -1. A white one takes the colour of the text, whatever its tag says.
    int sprite = -1;
    /// A glyph of the icon font, or 0.
    std::uint32_t icon = 0;
};

struct RichText {
    std::vector<RichCharacter> characters;
    /// The first thing that was wrong with the source, or an empty text.
    std::string problem;
};

/// Finds a colour by name.
using ColorLookup = std::optional<Color> (*)(std::string_view name);

/// Reads `<b> <i> <u> <s> <nobr> <br> <color=#RRGGBB[AA]|name> <size=20|+4|80%> <sprite=3 tint=1> <icon=flight>`.
///
/// Case and separators are free, and tags need not be closed. Anything else between angle brackets is plain text.
/// A known tag with a bad value stays visible as it was written, and bad UTF-8 shows as U+FFFD; both are a `problem`.
RichText ParseRichText(std::string_view source, ColorLookup namedColors = nullptr);
/// The same, for a text whose tags mean nothing, such as what a player typed.
RichText ParsePlainText(std::string_view source);

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common colour name such as "red".
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace paxhaven
