/*
 * Turns lettering and icon names into polygons around the origin: a font gives the outlines of the
 * glyphs, and one helper shifts and scales them by the size of the whole.
 */
#include "engine/art/recipe/glyph_outlines.h"

#include "engine/core/strings.h"
#include "engine/text/font.h"

namespace paxhaven {
namespace {

// Dividing both axes by the height keeps the proportions: with a size of 6 by 2, the point (6, 2)
// ends at (1.5, 0.5).
std::vector<Polygon> Centred(std::vector<Polygon> outlines, Vector2 size) {
    for (Polygon& outline : outlines)
        for (Vector2& point : outline) point = (point - size / 2.0F) / size.y;
    return outlines;
}

}  // namespace

std::vector<Polygon> TextOutlines(std::string_view text, int curveSteps) {
    const Font& font = Font::Of(Typeface::Bold);
    const std::u32string characters = DecodeUtf8(text);
    std::vector<ShapedGlyph> glyphs;
    font.Shape(characters, 0, static_cast<int>(characters.size()), {}, glyphs);
    std::vector<Polygon> outlines;
    float pen = 0;
    for (const ShapedGlyph& glyph : glyphs) {
        for (Polygon& outline : font.Outline(glyph.glyph, curveSteps)) {
            for (Vector2& point : outline) point += Vector2(pen + glyph.offsetX, glyph.offsetY);
            outlines.push_back(std::move(outline));
        }
        // The offsets above move one glyph, while the advances add up to the width that centres
        // the line.
        pen += glyph.advance;
    }
    return Centred(std::move(outlines), {pen, Font::kCapHeight});
}

std::optional<std::vector<Polygon>> IconOutlines(std::string_view name, int curveSteps) {
    const Font& font = Font::Of(Typeface::Icons);
    const std::uint32_t glyph = font.Ligature(name);
    if (glyph == 0) return std::nullopt;
    return Centred(font.Outline(glyph, curveSteps), Vector2(1));
}

}  // namespace paxhaven
