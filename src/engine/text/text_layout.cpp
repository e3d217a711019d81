/*
 * Turns styled characters into placed glyphs and caret positions. `SetText` does the work that no
 * box affects: it picks typefaces, shapes runs into items and marks where lines may break.
 * `Arrange` then chooses a scale, breaks the items into lines and places them, while `Measure`
 * breaks into a list of its own and leaves the arrangement alone. The caret queries read what the
 * last `Arrange` left, and find no lines between a `SetText` and the next `Arrange`.
 */
#include "engine/text/text_layout.h"

#include <unicode/uchar.h>

#include <string>
#include <unordered_map>

#include "engine/core/statics.h"
#include "engine/text/text_breaks.h"

namespace paxhaven {
namespace {

/// A text must fit a box of its own measured size, whatever rounding has done to that size since.
constexpr float kTolerance = 0.05F;
constexpr float kLineHeight = Font::kAscent + Font::kDescent;
// In ems, on either side of a sprite or icon.
constexpr float kObjectMargin = 0.04F;
// In ems. A tab is a wide space and does not align to columns.
constexpr float kTabWidth = 1.2F;

bool IsObject(const RichCharacter& character) {
    return character.sprite >= 0 || character.icon != 0;
}

bool IsControl(char32_t code) {
    return code < ' ' || code == 0x7F;
}

/// The glyphs of the runs shaped so far. An interface shows the same words in many places (a list's headings on every
/// row, one button in many windows), and shaping is most of the cost of laying a text out: a run shaped once more, in
/// the same typeface and with the same text around it, takes the glyphs it had. Emptied when full, as clocks and
/// counters keep making new texts.
class ShapedRuns {
public:
    static constexpr std::size_t kMostRuns = 4096;

    // The reference holds until a later call empties the map; growth of the map does not move its
    // values.
    const std::vector<ShapedGlyph>& Of(Typeface typeface, std::span<const char32_t> codes, int first, int last,
                                       Font::ShapeOptions options) {
        Key key{std::u32string(codes.begin(), codes.end()),
                first,
                last,
                typeface,
                options.rightToLeft,
                options.tabularFigures};
        if (const auto found = _runs.find(key); found != _runs.end()) return found->second;
        // Emptied before the insertion, as the reference taken next must survive until the caller
        // has read it.
        if (_runs.size() >= kMostRuns) _runs.clear();
        std::vector<ShapedGlyph>& glyphs = _runs[std::move(key)];
        Font::Of(typeface).Shape(codes, first, last, options, glyphs);
        return glyphs;
    }

private:
    struct Key {
        /// The whole text, as a run's shapes may depend on the characters around it.
        std::u32string text;
        int first = 0, last = 0;
        Typeface typeface = Typeface::Regular;
        bool rightToLeft = false, tabularFigures = false;

        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const {
            const std::size_t options = (static_cast<std::size_t>(key.typeface) << 2U) | (key.rightToLeft ? 2U : 0U) |
                                        (key.tabularFigures ? 1U : 0U);
            return std::hash<std::u32string>()(key.text) ^
                   (static_cast<std::size_t>(key.first) * 0x9E3779B97F4A7C15U + static_cast<std::size_t>(key.last)) ^
                   (options << 48U);
        }
    };
    std::unordered_map<Key, std::vector<ShapedGlyph>, Hash> _runs;
};

Static<ShapedRuns> shapedRuns;

}  // namespace

void TextLayout::SetText(std::vector<RichCharacter> characters, const TextFormat& format) {
    _characters = std::move(characters);
    _format = format;
    _items.clear();
    _lines.clear();
    _placed.clear();

    const int count = static_cast<int>(_characters.size());
    std::vector<char32_t> codes(count);
    std::vector<Typeface> typefaces(count);
    for (int i = 0; i < count; ++i) {
        const RichCharacter& character = _characters[i];
        // `u_toupper` maps one code to one code, so indices still match `_characters`; a German
        // sharp s stays as it is.
        codes[i] = format.upperCase ? u_toupper(character.code) : character.code;
        const Typeface wanted = character.style.bold ? Typeface::Bold : format.typeface;
        typefaces[i] = IsObject(character) || IsControl(codes[i]) ? wanted : Font::TypefaceFor(codes[i], wanted);
    }
    const std::vector<std::uint8_t> levels = FindBidiLevels(codes);
    const auto standsAlone = [&](int i) { return IsObject(_characters[i]) || IsControl(codes[i]); };
    // A run is the longest stretch with one typeface, level and style, so "ab" with a bold b makes
    // two. Objects and control characters are runs of their own.
    for (int first = 0, last = 0; first < count; first = last) {
        last = first + 1;
        while (last < count && !standsAlone(first) && !standsAlone(last) && typefaces[last] == typefaces[first] &&
               levels[last] == levels[first] && _characters[last].style == _characters[first].style)
            ++last;
        ShapeRun(codes, first, last, typefaces[first], levels[first]);
    }

    // A sprite breaks like a letter: a price stays with its coin.
    std::ranges::replace(codes, RichCharacter::kObject, U'x');
    const std::vector<bool> breaks = FindLineBreaks(codes);
    // When a character has several items, only its first may start a line, which keeps marks with
    // their letter. The look at `at - 1` is in range because `breaks[0]` is false. A break is
    // forbidden only between two `noBreak` characters, so a line may still start with the first of
    // them.
    int previous = -1;
    for (Item& item : _items) {
        const int at = item.glyph.character;
        item.isNewline = codes[at] == '\n';
        item.isSpace = u_isWhitespace(codes[at]);
        item.mayBreakBefore =
            at != previous && breaks[at] && !(_characters[at].style.noBreak && _characters[at - 1].style.noBreak);
        previous = at;
    }
}

// Appends the items of one run, with positions and advances at the text's own size. `Arrange`
// scales them later, so a change of scale needs no new shaping.
void TextLayout::ShapeRun(std::span<const char32_t> codes, int first, int last, Typeface typeface,
                          std::uint8_t bidiLevel) {
    const float size = SizeOf(first);
    const RichCharacter& character = _characters[first];
    if (IsObject(character)) {
        const float side = size * kObjectSize;
        // Centres the object on half the height of a capital letter.
        const Vector2 corner(size * kObjectMargin, (size * Font::kCapHeight - side) / 2);
        _items.push_back(
            {{corner, side, side + 2 * corner.x, character.icon, Typeface::Icons, first, character.sprite >= 0},
             bidiLevel});
        return;
    }

    std::vector<ShapedGlyph> control;
    const std::vector<ShapedGlyph>* glyphs = &control;
    // Control characters borrow the glyph of a space, so that each still has an item for its
    // caret. All but the tab have no width.
    if (IsControl(character.code)) {
        Font::Of(typeface).Shape(std::u32string_view(U" "), 0, 1, {}, control);
        control[0].character = first;
        control[0].advance = character.code == '\t' ? kTabWidth : 0;
    } else {
        glyphs = &shapedRuns->Of(typeface, codes, first, last, {bidiLevel % 2 == 1, _format.tabularFigures});
    }
    // Icons stand on their baseline and are an em high.
    const float lift = typeface == Typeface::Icons ? (Font::kCapHeight - 1) / 2 : 0;
    for (const ShapedGlyph& glyph : *glyphs) {
        // Marks without an advance get no letter spacing, or they would drift off their letter.
        const float advance = glyph.advance > 0 ? glyph.advance + _format.letterSpacing : 0;
        _items.push_back({{Vector2(glyph.offsetX, glyph.offsetY + lift) * size, size, advance * size, glyph.glyph,
                           typeface, glyph.character},
                          bidiLevel});
    }
}

// At a text size of 30, a scale of 0.8 gives 24 and an offset of 4 gives 34. A large negative
// offset stops at 0.
float TextLayout::SizeOf(int character) const {
    const CharacterStyle& style = _characters[character].style;
    return std::max(_format.size * style.sizeScale + style.sizeOffset, 0.0F);
}

int TextLayout::CharacterOf(int item) const {
    return item < std::ssize(_items) ? _items[item].glyph.character : static_cast<int>(_characters.size());
}

// Takes items from `first` on until one does not fit, then goes back to the last place where a
// break was allowed. `end` counts trailing spaces and the newline, while `visibleEnd` and `width`
// stop at the last visible item.
TextLayout::Line TextLayout::NextLine(int first, float width) const {
    Line line{.first = first, .end = first, .visibleEnd = first};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (; line.end < std::ssize(_items); ++line.end) {
        const Item& item = _items[line.end];
        const bool hasContent = line.visibleEnd > first;
        // Copied before the item is added, so the remembered line ends just in front of it.
        if (item.mayBreakBefore && hasContent) atLastBreak = line;
        pen += item.glyph.advance;
        // Spaces may hang over the edge. Each line takes at least one visible item however narrow
        // the box is, without which `BreakLines` would not end, and the glyphs of one character
        // stay together.
        if (!item.isSpace && pen > width + kTolerance && hasContent &&
            item.glyph.character != CharacterOf(line.end - 1)) {
            line.splitsWord = true;
            // The copy at the last break was made before `splitsWord` was set, so only a line that
            // really cuts a word carries the flag.
            return atLastBreak.value_or(line);
        }
        // A newline lends its size only to a line that has none yet, so an empty line gets a
        // height but a large newline does not stretch a line of small text.
        if (!item.isNewline || line.size == 0) line.size = std::max(line.size, SizeOf(item.glyph.character));
        if (item.isNewline) {
            ++line.end;
            break;
        }
        if (!item.isSpace) {
            line.visibleEnd = line.end + 1;
            line.width = pen;
        }
    }
    if (line.end == first) line.size = _format.size;
    line.endsParagraph = true;
    return line;
}

// Gives at least one line, even without items; `Extent` and the caret queries rely on that.
void TextLayout::BreakLines(float width, std::vector<Line>& lines) const {
    lines.assign(1, NextLine(0, width));
    while (lines.back().end < std::ssize(_items)) lines.push_back(NextLine(lines.back().end, width));
}

// From baseline to baseline: two lines of size 20 at a spacing of 1 are 20 * 1.2109375, about
// 24.2, apart.
float TextLayout::Pitch(const Line& above, const Line& below) const {
    return (above.size * Font::kDescent + below.size * Font::kAscent) * _format.lineSpacing;
}

// The spacing applies between lines, not above the first or below the last. The list must not be
// empty.
Vector2 TextLayout::Extent(std::span<const Line> lines) const {
    Vector2 extent(0, lines.front().size * Font::kAscent + lines.back().size * Font::kDescent);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        extent.x = std::max(extent.x, lines[i].width);
        if (i > 0) extent.y += Pitch(lines[i - 1], lines[i]);
    }
    return extent;
}

// A width of 0 or less means no limit. Sizes are those of the format, before any shrinking by
// `Arrange`.
Vector2 TextLayout::Measure(float width, int maxLines) const {
    if (_items.empty()) return {};
    std::vector<Line> lines;
    BreakLines(width > 0 ? width : kNoLimit, lines);
    if (maxLines > 0 && std::ssize(lines) > maxLines) lines.resize(maxLines);
    return Extent(lines);
}

// Divides the room instead of scaling the items: 100 pixels at a scale of 0.5 hold 200 units.
// `_scale` and `_lines` keep the state of the last call, whatever it returned.
bool TextLayout::BreakAndTest(const TextBox& box, Vector2 room, float scale) {
    _scale = scale;
    room /= scale;
    BreakLines(box.wrap ? room.x : kNoLimit, _lines);
    const Vector2 extent = Extent(_lines);
    // A single line needs no leading.
    const float height = _lines.size() == 1 ? _lines[0].size : extent.y;
    return extent.x <= room.x + kTolerance && height <= room.y + kTolerance &&
           (box.maxLines <= 0 || LineCount() <= box.maxLines);
}

void TextLayout::Arrange(const TextBox& box) {
    const Vector2 room(box.rect.width > 0 ? box.rect.width : kNoLimit,
                       box.rect.height > 0 ? box.rect.height : kNoLimit);
    // Stricter than the final test: while there is a smaller size to try, a line that cuts a word
    // counts as not fitting.
    const auto fitsWell = [&](float size) {
        return BreakAndTest(box, room, size / _format.size) && std::ranges::none_of(_lines, &Line::splitsWord);
    };
    const float full = box.maxSize > 0 ? std::min(box.maxSize, _format.size) : _format.size;
    float scale = full / _format.size;
    if (box.minSize > 0 && box.minSize < full && !fitsWell(full)) {
        // Whole sizes only, so that shrunken texts share their glyphs.
        float fitting = box.minSize, tooLarge = full;
        // Halves the gap between a size that fits and one that does not. With 10 and 20, if 16 is
        // the largest that fits, it tries 15, 18, 17 and 16, then stops as the next guess, 17, is
        // already known to be too large. `minSize` is taken untested if nothing above it fits.
        for (float size = 0; (size = std::floor((fitting + tooLarge + 1) / 2)) > fitting && size < tooLarge;)
            (fitsWell(size) ? fitting : tooLarge) = size;
        scale = fitting / _format.size;
    }
    // The search leaves the lines of the last size it tried, so they are broken again at the
    // chosen one.
    _overflows = !BreakAndTest(box, room, scale);
    if (_overflows) DropHiddenLines(box, room.y / _scale);

    _placed.clear();
    // One caret in front of each item and one after the last. Items of dropped lines keep the left
    // edge of the box.
    _carets.assign(_items.size() + 1, box.rect.x);
    const float height = Extent(_lines).y * _scale;
    // Starts at the top of the block, with Y up. For a block of 40 in a box of 100, an alignment
    // of 0.5 starts 70 above the bottom edge, and 1 starts at the top edge.
    float baseline = box.rect.y + (box.rect.height - height) * box.alignment.y + height;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        Line& line = _lines[i];
        baseline -= (i == 0 ? line.size * Font::kAscent : Pitch(_lines[i - 1], line)) * _scale;
        line.baseline = baseline;
        const bool hidesLines = i + 1 == _lines.size() && line.end < std::ssize(_items);
        const float width = room.x / _scale;
        Place(line, box, width, box.ellipsis && (hidesLines || line.width > width + kTolerance));
    }
}

// The line limit always cuts, but height cuts only when there is an ellipsis to show for it;
// otherwise the lines run out of the box.
void TextLayout::DropHiddenLines(const TextBox& box, float height) {
    if (box.maxLines > 0 && LineCount() > box.maxLines) _lines.resize(box.maxLines);
    if (!box.ellipsis) return;
    float excess = Extent(_lines).y - height;
    while (_lines.size() > 1 && excess > kTolerance) {
        // What the block loses with its last line: the pitch plus the difference between the last
        // two descents. One line always stays.
        excess -= Extent(std::span(_lines).last(2)).y - Extent(std::span(_lines).last(2).first(1)).y;
        _lines.pop_back();
    }
}

// Refills the line from its first item, leaving room for the dots, and returns them as an item
// that is not part of `_items`. `width` is in unscaled units.
TextLayout::Item TextLayout::Ellipsize(Line& line, float width) const {
    const Typeface typeface = _format.typeface == Typeface::Icons ? Typeface::Regular : _format.typeface;
    std::vector<ShapedGlyph> dots;
    Font::Of(typeface).Shape(std::u32string_view(U"\u2026"), 0, 1, {}, dots);
    const float advance = dots[0].advance * line.size;

    // The line takes as much of the next word as there is room for.
    line.width = 0;
    line.visibleEnd = line.first;
    float pen = 0;
    for (int i = line.first; i < std::ssize(_items) && !_items[i].isNewline; ++i) {
        pen += _items[i].glyph.advance;
        if (pen + advance > width + kTolerance) break;
        // A space counts only once something visible follows, so the dots sit right behind the
        // last word.
        if (_items[i].isSpace) continue;
        line.visibleEnd = i + 1;
        line.width = pen;
    }
    line.end = line.visibleEnd;
    line.width += advance;
    // The dots stand for the first hidden character, or for the last character if the text ends
    // here.
    const int hidden = std::min(CharacterOf(line.visibleEnd), static_cast<int>(_characters.size()) - 1);
    return {{{}, line.size, advance, dots[0].glyph, typeface, hidden}, _items[line.first].bidiLevel};
}

void TextLayout::Place(Line& line, const TextBox& box, float width, bool cutShort) {
    const Item ellipsis = cutShort ? Ellipsize(line, width) : Item{};
    // The index just past the visible items means the ellipsis.
    const auto itemAt = [&](int i) -> const Item& { return i < line.visibleEnd ? _items[i] : ellipsis; };
    std::vector<std::uint8_t> levels;
    int spaces = 0;
    for (int i = line.first; i < line.visibleEnd + cutShort; ++i) {
        levels.push_back(itemAt(i).bidiLevel);
        spaces += itemAt(i).isSpace;
    }

    // Negative when the line is wider than the box. In a box of width 0, a line of 40 aligned at
    // 0.5 starts 20 to the left, and so is centred on the box's x.
    const float spare = box.rect.width - line.width * _scale;
    // The last line of a paragraph keeps its natural spaces. In the others the spare width is
    // shared out: 12 pixels over 4 spaces widen each by 3.
    const bool justified = box.justify && !line.endsParagraph && !cutShort && spaces > 0;
    line.left = box.rect.x + (justified ? 0 : spare * box.alignment.x);
    float pen = line.left;
    for (int index : VisualOrder(levels)) {
        const Item& item = itemAt(line.first + index);
        PlacedGlyph glyph = item.glyph;
        glyph.position = Vector2(pen, line.baseline) + glyph.position * _scale;
        glyph.size *= _scale;
        glyph.advance = glyph.advance * _scale + (justified && item.isSpace ? spare / spaces : 0);
        _placed.push_back(glyph);
        // The caret stands where reading enters the item, which is the right edge for an odd
        // level.
        _carets[line.first + index] = item.bidiLevel % 2 == 1 ? pen + glyph.advance : pen;
        pen += glyph.advance;
    }
    // Trailing spaces and the newline have carets but no placed glyphs. The caret at `line.end` is
    // overwritten when the next line is placed, so lines have to be placed in order.
    for (int i = line.visibleEnd; i <= line.end; ++i) {
        _carets[i] = pen;
        if (i < line.end) pen += _items[i].glyph.advance * _scale;
    }
}

Rect TextLayout::CaretAt(int character) const {
    if (_lines.empty()) return {};
    // Items are in the order of their characters. A character without an item of its own, such as
    // the second half of a ligature, gets the caret of the next item.
    const auto after = std::ranges::lower_bound(_items, character, {}, [](const Item& i) { return i.glyph.character; });
    // A character in a dropped line gets the last caret that is shown.
    const int item = std::min(static_cast<int>(after - _items.begin()), _lines.back().end);
    const Line& line = *std::find_if(_lines.begin(), _lines.end() - 1, [&](const Line& l) { return item < l.end; });
    const float size = line.size * _scale;
    return {_carets[item], line.baseline - size * Font::kDescent, 0, size * kLineHeight};
}

int TextLayout::CaretNear(Vector2 point) const {
    if (_lines.empty()) return 0;
    // The first line whose lower edge is not above the point; a point below them all falls to the
    // last line, which the search leaves out for that purpose.
    const Line& line = *std::find_if(_lines.begin(), _lines.end() - 1, [&](const Line& l) {
        return point.y >= l.baseline - l.size * _scale * Font::kDescent;
    });
    // The caret after the end of any other line belongs to the next one.
    const int last = &line == &_lines.back() ? line.end : line.end - 1;
    int nearest = line.first;
    // Looks at every caret, as their positions do not rise steadily where directions mix.
    for (int i = line.first; i <= last; ++i)
        if (std::abs(_carets[i] - point.x) < std::abs(_carets[nearest] - point.x)) nearest = i;
    return CharacterOf(nearest);
}

}  // namespace paxhaven
