#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace paxhaven {

/// What decides the shapes of a text and the distances between them.
struct TextFormat {
    Typeface typeface = Typeface::Regular;
    float size = 26;
    /// Multiplies the natural distance between lines.
    float lineSpacing = 1;
    /// In ems.
    float letterSpacing = 0;
    bool tabularFigures = false;
    bool upperCase = false;

    bool operator==(const TextFormat&) const = default;
};

/// How a text is fitted into a rectangle.
struct TextBox {
    /// A width or height that is not positive sets no limit.
    Rect rect;
    /// Where the text lies in the room that it leaves: (0, 1) is top left.
    Vector2 alignment{0, 1};
    bool justify = false;
    bool wrap = true;
    /// What does not fit is replaced by an ellipsis, instead of spilling out. The first line is always kept.
    bool ellipsis = false;
    /// 0 sets no limit.
    int maxLines = 0;
    /// When positive, the text shrinks to fit, down to this size.
    float minSize = 0;
    /// When positive, the text is set no larger than this, as others beside it that had to shrink.
    float maxSize = 0;
};

/// A glyph or an inline sprite in its place.
struct PlacedGlyph {
    /// The pen position, on the baseline.
    Vector2 position;
    float size = 0, advance = 0;
    std::uint32_t glyph = 0;
    Typeface typeface = Typeface::Regular;
    /// Its index in `TextLayout::Characters`. An ellipsis has that of the first character that it hides.
    int character = 0;
    bool isSprite = false;
};

/// Shapes a text once, then measures and arranges it any number of times. Lengths are in the units of the font size,
/// with Y up, and do not depend on the screen: a text breaks at the same words at every resolution.
class TextLayout {
public:
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    /// Inline sprites and icons are squares of this many ems, centred on the capitals.
    static constexpr float kObjectSize = 1.15F;

    void SetText(std::vector<RichCharacter> characters, const TextFormat& format);
    std::span<const RichCharacter> Characters() const { return _characters; }

    /// The room that the text takes at its full size, when it is wrapped at `width`.
    Vector2 Measure(float width = kNoLimit, int maxLines = 0) const;

    void Arrange(const TextBox& box);

    // The results of the last Arrange.
    std::span<const PlacedGlyph> Glyphs() const { return _placed; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// The font size after shrinking.
    float FittedSize() const { return _format.size * _scale; }
    /// Whether some of the text was cut off or lies outside the box.
    bool Overflows() const { return _overflows; }
    /// The caret before a character, or after the last one: a rectangle without width, as high as the line.
    Rect CaretAt(int character) const;
    /// The caret position nearest to a point.
    int CaretNear(Vector2 point) const;

private:
    /// A shaped glyph, in reading order and at full size.
    struct Item {
        PlacedGlyph glyph;
        std::uint8_t bidiLevel = 0;
        bool isSpace = false, isNewline = false, mayBreakBefore = false;
    };
    struct Line {
        /// Its items, with the blanks that hang at its end.
        int first = 0, end = 0;
        /// Without those blanks.
        int visibleEnd = 0;
        float width = 0;
        /// Of the largest character.
        float size = 0;
        bool splitsWord = false, endsParagraph = false;
        float left = 0, baseline = 0;
    };

    void ShapeRun(std::span<const char32_t> codes, int first, int last, Typeface typeface, std::uint8_t bidiLevel);
    float SizeOf(int character) const;
    Line NextLine(int first, float width) const;
    void BreakLines(float width, std::vector<Line>& lines) const;
    float Pitch(const Line& above, const Line& below) const;
    Vector2 Extent(std::span<const Line> lines) const;
    bool BreakAndTest(const TextBox& box, Vector2 room, float scale);
    void DropHiddenLines(const TextBox& box, float height);
    Item Ellipsize(Line& line, float width) const;
    void Place(Line& line, const TextBox& box, float width, bool cutShort);
    int CharacterOf(int item) const;

    std::vector<RichCharacter> _characters;
    TextFormat _format;
    std::vector<Item> _items;

    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _placed;
    /// The X of the caret before each item.
    std::vector<float> _carets;
    float _scale = 1;
    bool _overflows = false;
};

}  // namespace paxhaven
