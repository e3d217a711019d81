/*
 * Shapes text, arranges it in boxes and checks line breaks, sizes, carets and glyph order, then
 * the atlas that holds the drawn glyphs. The order of calls matters: SetText shapes the
 * characters, Measure can follow at once, while glyphs, carets and the fitted size are read after
 * Arrange. Expected widths are mostly measured from other strings, so that few figures of the font
 * itself are written down. The y axis points up.
 */
#include "engine/text/text_layout.h"

#include "engine/text/glyph_atlas.h"

namespace paxhaven {
namespace {

TextLayout Shaped(std::string_view source, TextFormat format = {.size = 20}) {
    TextLayout layout;
    layout.SetText(ParseRichText(source).characters, format);
    return layout;
}

float WidthOf(std::string_view source) {
    return Shaped(source).Measure().x;
}

/// The characters that were placed, with '|' between lines.
std::string Lines(std::string_view source, const TextBox& box) {
    TextLayout layout = Shaped(source);
    layout.Arrange(box);
    // The ellipsis is recognised by its glyph, found by shaping one alone, since a glyph put in by
    // a cut has no character of its own to tell it by.
    const std::uint32_t dots = [] {
        TextLayout ellipsis = Shaped("…");
        ellipsis.Arrange({});
        return ellipsis.Glyphs()[0].glyph;
    }();
    std::string lines;
    // Needs at least one placed glyph, so the source must not be empty.
    float y = layout.Glyphs().front().position.y;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        // A line break is a fall of more than 10 units; smaller differences in height within a
        // line do not count. The exchange keeps this glyph's height for the next comparison.
        if (std::exchange(y, glyph.position.y) > glyph.position.y + 10) lines += '|';
        const char code = static_cast<char>(layout.Characters()[glyph.character].code);
        lines += glyph.isSprite ? '@' : glyph.glyph == dots ? '~' : code;
    }
    return lines;
}

TEST(TextLayout, WrapsAtWordsAndCutsWithAnEllipsis) {
    // Six letters and a space wide. A single word of eight letters therefore breaks after the
    // sixth, as a space is narrower than an n.
    const float width = WidthOf("nnn nnn");
    EXPECT_EQ(Lines("nnn nnn nn\nn", {.rect = {0, 0, width, 0}}), "nnn nnn|nn|n");
    EXPECT_EQ(Lines("nnn nnn", {.rect = {0, 0, width - 1, 0}}), "nnn|nnn");
    EXPECT_EQ(Lines("nnnnnnnn", {.rect = {0, 0, width, 0}}), "nnnnnn|nn");
    EXPECT_EQ(Lines("nnn nn<sprite=1>", {.rect = {0, 0, width, 0}}), "nnn|nn@");
    EXPECT_EQ(Lines("n <nobr>nnn nnn</nobr>", {.rect = {0, 0, width, 0}}), "n|nnn nnn");
    EXPECT_EQ(Lines("nnn nnn n", {.rect = {0, 0, width, 0}, .wrap = false}), "nnn nnn n");
    EXPECT_EQ(Lines("nnn nnn n", {.rect = {0, 0, width, 0}, .wrap = false, .ellipsis = true}), "nnn n~");
    // A line is about 24 units high at this size, so two fit into 50 and the third is cut.
    EXPECT_EQ(Lines("nnn nnn n nnnnnn", {.rect = {0, 0, width, 50}, .ellipsis = true}), "nnn nnn|n nnn~");
    // The first line is kept even in a box too low for it.
    EXPECT_EQ(Lines("n\nn", {.rect = {0, 0, width, 2}, .ellipsis = true}), "n~");
    EXPECT_EQ(Lines("n\nn\nn", {.ellipsis = true, .maxLines = 2}), "n|n~");
}

TEST(TextLayout, MeasuresShapedText) {
    // Kerning draws the pair together by more than half a unit.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5F);
    EXPECT_GT(WidthOf("<b>Gate"), WidthOf("Gate"));
    EXPECT_FLOAT_EQ(WidthOf("<size=40>Gate"), 2 * WidthOf("Gate"));
    EXPECT_EQ(Shaped("111", {.tabularFigures = true}).Measure(), Shaped("808", {.tabularFigures = true}).Measure());
    // Too narrow for both letters, so they take two lines of about 24.2 units.
    EXPECT_NEAR(Shaped("a b").Measure(15).y, 48.4F, 0.1F);
    EXPECT_EQ(Shaped("").Measure(), Vector2(0));
}

TEST(TextLayout, AShapedRunIsTakenAgainOnlyForTheSameTextTypefaceAndFigures) {
    const Vector2 plain = Shaped("1101").Measure();
    EXPECT_EQ(Shaped("1101").Measure(), plain);
    EXPECT_GT(Shaped("1101", {.size = 20, .tabularFigures = true}).Measure().x, plain.x);
    EXPECT_GT(Shaped("1101", {.typeface = Typeface::Bold, .size = 20}).Measure().x, plain.x);
    // Asked again after the tabular and bold variants, which must not have taken the place of the
    // plain run.
    EXPECT_EQ(Shaped("1101").Measure(), plain);
    // The same run in another text: its glyphs stand for that text's characters.
    TextLayout within = Shaped("<b>Gate</b>1101");
    within.Arrange({});
    // Tags are not counted: Gate takes 0 to 3 and the digits 4 to 7. An index kept from the digits
    // standing alone would be 3.
    EXPECT_EQ(within.Glyphs().back().character, 7);
}

TEST(TextLayout, ShrinksToTheLargestWholeSizeThatFits) {
    TextLayout layout = Shaped("Departures");
    const float width = layout.Measure().x;
    const struct {
        float room, size;
        bool overflows;
    } cases[] = {{1, 20, false}, {0.99F, 19, false}, {0.77F, 15, false}, {0.3F, 10, true}};
    for (const auto& [room, size, overflows] : cases) {
        layout.Arrange({.rect = {0, 0, width * room, 22}, .minSize = 10});
        EXPECT_FLOAT_EQ(layout.FittedSize(), size) << room;
        EXPECT_EQ(layout.Overflows(), overflows) << room;
    }
}

TEST(TextLayout, AlignsAndFindsTheCaret) {
    TextLayout layout = Shaped("ab\nc ");
    layout.Arrange({.rect = {10, 0, 100, 100}, .alignment = {1, 1}});
    EXPECT_NEAR(layout.CaretAt(2).x, 110, 0.01F);
    EXPECT_NEAR(layout.CaretAt(2).Max().y, 100, 0.01F);
    // The trailing space does not count for the alignment: the letter c itself ends at the right
    // edge, at 110.
    EXPECT_NEAR(layout.CaretAt(3).x, 110 - WidthOf("c"), 0.01F);
    // Five characters, the line break among them, have six caret places, and a point at each must
    // lead back to it.
    for (int caret = 0; caret <= 5; ++caret) EXPECT_EQ(layout.CaretNear(layout.CaretAt(caret).Center()), caret);

    layout = Shaped("");
    layout.Arrange({.rect = {0, 0, 100, 100}, .alignment = {0.5F, 0.5F}});
    // Empty text has no glyphs, but still a caret to show in the middle of the box.
    EXPECT_NEAR(glm::distance(layout.CaretAt(0).Center(), Vector2(50)), 0, 0.01F);
}

TEST(TextLayout, RightToLeftWordsRunBackwards) {
    TextLayout layout = Shaped("a שלם b");
    layout.Arrange({});
    std::vector<int> order;
    for (const PlacedGlyph& glyph : layout.Glyphs()) order.push_back(glyph.character);
    // Glyphs come in the order seen from left to right, while their indices count in reading
    // order, so only the Hebrew letters 2 to 4 are reversed.
    EXPECT_EQ(order, (std::vector{0, 1, 4, 3, 2, 5, 6}));
}

TEST(GlyphAtlas, KeepsAGlyphUntilItIsFullAndThenStartsAgain) {
    GlyphAtlas atlas(128);
    const std::uint32_t plane = Font::Of(Typeface::Icons).Ligature("flight");
    const AtlasGlyph field = atlas.DistanceField(Typeface::Icons, plane);
    const Vector2Int centre = field.uv.Center() * 128.0F;
    // The middle of the glyph lies inside its shape, where the field is above its midpoint.
    EXPECT_GT(atlas.Pixels()[centre.y * 128 + centre.x], 128);
    atlas.TakeChangedRows();
    EXPECT_EQ(atlas.DistanceField(Typeface::Icons, plane).uv, field.uv);
    // An empty range of rows: the second request found the glyph and drew nothing.
    EXPECT_EQ(atlas.TakeChangedRows(), std::pair(0, 0));

    // Ten bitmaps of different sizes are more than the small atlas holds. It starts again on the
    // way, and every request must still give a usable glyph.
    for (int size = 40; size < 50; ++size) EXPECT_GT(atlas.Bitmap(Typeface::Icons, plane, size, 0).bounds.height, 30);
    EXPECT_GT(atlas.Generation(), 0);
}

}  // namespace
}  // namespace paxhaven
