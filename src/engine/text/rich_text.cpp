/*
 * Turns a source string into a flat list of characters, each with its own copy of the style in
 * force at that point. `Parse` walks the source once; at each `<` it offers the text up to the `>`
 * to `ReadTag`, which changes the current style, appends an object or declines, and what it
 * declines is appended as ordinary characters. Problems do not stop the walk.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/core/strings.h"
#include "engine/text/font.h"

namespace paxhaven {
namespace {

// Bounds the search for a `>`, so that a text full of stray `<` does not cost a scan to its end
// each time.
constexpr std::size_t kLongestTag = 128;
constexpr float kLargestSize = 1000;

// The number must fill the whole text: "20px" and an empty text give nothing. `from_chars` takes a
// leading minus but no plus.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Takes the next word of a tag off the front of `rest`.
std::string_view NextWord(std::string_view& rest) {
    // "color=#ff0000" gives "color", then "#ff0000", then empty words.
    constexpr std::string_view kSeparators = " =,\"'";
    rest.remove_prefix(std::min(rest.find_first_not_of(kSeparators), rest.size()));
    const std::string_view word = rest.substr(0, rest.find_first_of(kSeparators));
    rest.remove_prefix(word.size());
    return word;
}

// Good for one text: `Parse` moves the result out, which is why it can only be called on a
// temporary.
class Parser {
public:
    explicit Parser(ColorLookup namedColors) : _namedColors(namedColors) {}

    RichText Parse(std::string_view source, bool readTags) && {
        _text.characters.reserve(source.size());
        if (!IsValidUtf8(source)) Report("invalid UTF-8");
        for (std::size_t at = 0; at < source.size();) {
            if (readTags && source[at] == '<') {
                const std::string_view ahead = source.substr(at + 1, kLongestTag);
                // Stopping at a second `<` keeps the first as text and gives the second its own
                // chance: in "1 < 2 <b>" the `<b>` still works.
                const std::size_t end = ahead.find_first_of("<>");
                if (end != ahead.npos && ahead[end] == '>' && ReadTag(ahead.substr(0, end))) {
                    at += end + 2;
                    continue;
                }
            }
            // Dropping the carriage return makes one line break of a CR LF pair.
            if (const char32_t code = NextCodePoint(source, at); code != '\r') Append(code);
        }
        return std::move(_text);
    }

private:
    /// False if the tag is to be shown as text.
    bool ReadTag(std::string_view tag) {
        if (tag.starts_with(' ')) return false;
        // `rest` and `name` are views into this copy, so it has to outlive them. Colour and icon
        // names are thus looked up in lower case.
        const std::string lower = ToLowerAscii(tag);
        std::string_view rest = lower;
        const bool closing = rest.starts_with('/');
        rest.remove_prefix(closing);
        const std::string_view name = NextWord(rest);

        // Flags do not nest: one `</b>` ends any number of `<b>`. With anything after the name, as
        // in `<b x>`, the tag is shown as text.
        if (bool* flag = FlagOf(name); flag && rest.empty()) {
            *flag = !closing;
            return true;
        }
        // The slash is no separator, so `<br/>` arrives as the word "br/" and `<br />` leaves " /"
        // behind.
        if ((name == "br" || name == "br/") && (rest.empty() || rest == " /")) {
            Append('\n');
            return true;
        }

        bool understood = false;
        if (name == "color") {
            understood = closing ? Restore(_outerColors, &CharacterStyle::color) : OpenColor(NextWord(rest));
        } else if (name == "size") {
            understood = closing ? CloseSize() : OpenSize(NextWord(rest));
        } else if (name == "sprite") {
            understood = closing || AddSprite(rest);
        } else if (name == "icon") {
            understood = closing || AddIcon(NextWord(rest));
        } else {
            return false;
        }
        if (!understood) Report(fmt::format("malformed tag <{}>", tag));
        return understood;
    }

    bool* FlagOf(std::string_view name) {
        if (name == "b") return &_style.bold;
        if (name == "i") return &_style.italic;
        if (name == "u") return &_style.underline;
        if (name == "s") return &_style.strikethrough;
        if (name == "nobr") return &_style.noBreak;
        return nullptr;
    }

    bool OpenColor(std::string_view value) {
        // The caller's names come first and can redefine a built-in one.
        std::optional<Color> color = _namedColors ? _namedColors(value) : std::nullopt;
        if (!color) color = ParseHtmlColor(value);
        if (!color) return false;
        _outerColors.push_back(_style);
        _style.color = color;
        return true;
    }

    // On a text of size 30, "20" gives 20 (scale 0, offset 20), "+4" gives 34, "80%" gives 24 and
    // "-20%" also 24 (scale 1 - 0.2).
    bool OpenSize(std::string_view value) {
        const bool relative = value.starts_with('+') || value.starts_with('-');
        const bool percent = value.ends_with('%');
        value.remove_prefix(value.starts_with('+'));
        value.remove_suffix(percent);
        const std::optional<float> number = ParseNumber<float>(value);
        // Written as a negation so that NaN, which `from_chars` can read, is refused too.
        if (!number || !(std::abs(*number) <= kLargestSize)) return false;
        _outerSizes.push_back(_style);
        _style.sizeScale = (relative ? 1 : 0) + (percent ? *number / 100 : 0);
        _style.sizeOffset = percent ? 0 : *number;
        return true;
    }

    bool CloseSize() { return Restore(_outerSizes, &CharacterStyle::sizeScale, &CharacterStyle::sizeOffset); }

    /// A closing tag that closes nothing is harmless.
    bool Restore(std::vector<CharacterStyle>& outer, auto... members) {
        // Only the given members come back, and colours and sizes have separate stacks, so tags
        // may close in any order: `<color=red><b></color>` leaves the bold on.
        if (outer.empty()) return true;
        ((_style.*members = outer.back().*members), ...);
        outer.pop_back();
        return true;
    }

    // Words after the index are ignored.
    bool AddSprite(std::string_view rest) {
        const std::optional<int> index = ParseNumber<int>(NextWord(rest));
        if (!index || *index < 0) return false;
        RichCharacter& character = Append(RichCharacter::kObject);
        character.sprite = *index;
        return true;
    }

    bool AddIcon(std::string_view name) {
        const std::uint32_t glyph = Font::Of(Typeface::Icons).Ligature(name);
        if (glyph) Append(RichCharacter::kObject).icon = glyph;
        return glyph != 0;
    }

    // The reference holds until the next character is appended.
    RichCharacter& Append(char32_t code) { return _text.characters.emplace_back(RichCharacter{code, _style}); }

    void Report(std::string problem) {
        if (_text.problem.empty()) _text.problem = std::move(problem);
    }

    ColorLookup _namedColors;
    RichText _text;
    CharacterStyle _style;
    std::vector<CharacterStyle> _outerColors, _outerSizes;
};

}  // namespace

RichText ParseRichText(std::string_view source, ColorLookup namedColors) {
    return Parser(namedColors).Parse(source, true);
}

RichText ParsePlainText(std::string_view source) {
    return Parser(nullptr).Parse(source, false);
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) {
        // Five characters are "#RGBA", whose digits are doubled here: "#F80C" becomes "#FF8800CC".
        if (text.size() != 5) return Color::FromHex(text);
        return Color::FromHex(fmt::format("#{0}{0}{1}{1}{2}{2}{3}{3}", text[1], text[2], text[3], text[4]));
    }
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"black", "#000000"},   {"blue", "#0000FF"},   {"brown", "#A52A2A"},  {"cyan", "#00FFFF"},
        {"green", "#008000"},   {"grey", "#808080"},   {"lime", "#00FF00"},   {"magenta", "#FF00FF"},
        {"navy", "#000080"},    {"orange", "#FFA500"}, {"purple", "#800080"}, {"red", "#FF0000"},
        {"silver", "#C0C0C0"},  {"teal", "#008080"},   {"white", "#FFFFFF"},  {"yellow", "#FFFF00"},
        {"clear", "#00000000"},
    };
    const std::string lower = ToLowerAscii(text);
    for (const auto& [name, hex] : kNames)
        if (name == lower) return Color::FromHex(hex);
    return std::nullopt;
}

}  // namespace paxhaven
