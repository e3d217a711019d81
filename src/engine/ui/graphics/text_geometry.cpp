/*
 * Turns an arranged text into quads, taking glyph images from one atlas that the whole interface
 * shares. Upright glyphs of moderate size on a known pixel grid come from bitmaps that are snapped
 * to it; large, slanted, outlined or freely placed ones come from distance fields. AddText goes
 * over the glyphs twice, first for outlines and then for fills, sprites and rules, because later
 * quads cover earlier ones. The layout must have been arranged beforehand, as its positions are
 * used as they stand.
 */
#include "engine/ui/graphics/text_geometry.h"

#include "engine/art/sprite.h"
#include "engine/core/statics.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphics/image_geometry.h"

namespace paxhaven {
namespace {

/// Larger glyphs look as good from a distance field, and their bitmaps would crowd the atlas->
constexpr float kLargestBitmap = 96;
constexpr float kItalicSlant = 0.18F;
// In ems.
constexpr float kRuleThickness = 0.07F;
constexpr float kUnderlineHeight = -0.16F;
constexpr float kStrikeHeight = 0.27F;

Static<GlyphAtlas> atlas;

void AddBitmapGlyph(UiMesh& mesh, const PlacedGlyph& glyph, Color color, float pixelsPerUnit) {
    // The pen snaps to a fraction of a pixel across and to a whole pixel up. With 4 steps to a
    // pixel, 10.3 becomes step 41: pixel 10 and the image for step 1. Rounding down keeps that
    // remainder from being negative left of the origin: step -1 is pixel -1 and step 3.
    const float steps = std::round(glyph.position.x * pixelsPerUnit * GlyphAtlas::kSubpixelSteps);
    const Vector2 pen(std::floor(steps / GlyphAtlas::kSubpixelSteps), std::round(glyph.position.y * pixelsPerUnit));
    const AtlasGlyph image = atlas->Bitmap(glyph.typeface, glyph.glyph, glyph.size * pixelsPerUnit,
                                           ToInt(steps - pen.x * GlyphAtlas::kSubpixelSteps));
    if (image.bounds.width == 0) return;
    mesh.AddRect(
        Rect::FromMinMax((pen + image.bounds.Min()) / pixelsPerUnit, (pen + image.bounds.Max()) / pixelsPerUnit),
        image.uv, {.color = Color32::From(color), .paint = UiPaint::Glyph});
}

void AddFieldGlyph(UiMesh& mesh, const PlacedGlyph& glyph, Color color, float outline, bool italic) {
    const AtlasGlyph image = atlas->DistanceField(glyph.typeface, glyph.glyph);
    if (image.bounds.width == 0) return;
    const float scale = glyph.size / GlyphAtlas::kFieldPixelsPerEm;
    // The outline is converted to pixels of the field and held within the distance that the field
    // covers. With 64 pixels to an em, a glyph of size 48 has a scale of 0.75, so an outline of 3
    // becomes 4.
    const float growth = std::min(outline / scale, GlyphAtlas::kFieldSpread - 2.0F);
    mesh.AddRect(
        Rect::FromMinMax(glyph.position + image.bounds.Min() * scale, glyph.position + image.bounds.Max() * scale),
        image.uv,
        {.color = Color32::From(color),
         .paint = UiPaint::GlyphField,
         .isDecoration = outline > 0,
         .shape = {.stroke = growth}});
    if (!italic) return;
    // Slants the quad just added about the height of the glyph's position: a vertex 50 above it
    // moves 9 to the right, and one below it moves left.
    for (UiVertex& vertex : std::span(mesh.vertices).last(4))
        vertex.position.x += (vertex.position.y - glyph.position.y) * kItalicSlant;
}

void AddRule(UiMesh& mesh, const PlacedGlyph& glyph, float height, Color color, float pixelsPerUnit) {
    // At least one screen pixel where the scale is known: at size 12 and one pixel to a unit, 0.84
    // becomes 1.
    const float thickness = std::max(glyph.size * kRuleThickness, pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 0);
    mesh.AddRect({glyph.position.x, glyph.position.y + glyph.size * height, glyph.advance, thickness}, {},
                 {.color = Color32::From(color), .paint = UiPaint::Plain});
}

void AddSprite(UiMesh& mesh, const PlacedGlyph& glyph, const RichCharacter& character, Color color) {
    const Ref<Sprite> sprite = Sprite::ForText(character.sprite);
    // Prices ask for a tint, which in dark text would turn their coin into a blot.
    if (!sprite->IsWhite()) color = Color::White().WithAlpha(color.a);
    mesh.AddRect(FitInside({glyph.position.x, glyph.position.y, glyph.size, glyph.size}, sprite->Size()), sprite->Uv(),
                 {.color = Color32::From(color), .texture = mesh.UseTexture(sprite->GetTexture())});
}

}  // namespace

GlyphAtlas& SharedGlyphAtlas() {
    return *atlas;
}

void AddGlyph(UiMesh& mesh, const PlacedGlyph& glyph, Color color, float pixelsPerUnit) {
    const float pixels = glyph.size * pixelsPerUnit;
    // Size 40 at 2 pixels to a unit is 80 pixels and takes a bitmap; size 50 is 100 and takes the
    // field. A scale of 0, when the pixel grid is unknown, also leads to the field.
    if (pixels > 0 && pixels <= kLargestBitmap) {
        AddBitmapGlyph(mesh, glyph, color, pixelsPerUnit);
    } else {
        AddFieldGlyph(mesh, glyph, color, 0, false);
    }
}

void AddText(UiMesh& mesh, const TextLayout& layout, const TextLook& look) {
    const auto isShown = [&](const PlacedGlyph& glyph) {
        // Counts characters of the text, not glyphs: a limit of 3 shows characters 0, 1 and 2.
        return glyph.character < look.visibleCharacters && glyph.size > 0;
    };
    // All outlines come first, so that none covers the letter before it.
    const bool outlined = look.outlineWidth > 0;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        if (!outlined || !isShown(glyph) || glyph.isSprite) continue;
        // Multiplying the opacities lets the outline fade with the text: 0.8 in a text at 0.5
        // gives 0.4.
        AddFieldGlyph(mesh, glyph, look.outlineColor.WithAlpha(look.outlineColor.a * look.color.a), look.outlineWidth,
                      layout.Characters()[glyph.character].style.italic);
    }

    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        if (!isShown(glyph)) continue;
        const RichCharacter& character = layout.Characters()[glyph.character];
        const CharacterStyle& style = character.style;
        // A colour from a tag replaces the text's colour, but not its opacity.
        const Color color = style.color ? style.color->WithAlpha(style.color->a * look.color.a) : look.color;
        if (glyph.isSprite) {
            AddSprite(mesh, glyph, character, color);
            continue;
        }
        // An outline lies where the field puts it, so its fill must come from the field too: a
        // bitmap snapped to pixels could sit off centre in it. Italics need the field because only
        // AddFieldGlyph slants.
        if (outlined || style.italic) {
            AddFieldGlyph(mesh, glyph, color, 0, style.italic);
        } else {
            AddGlyph(mesh, glyph, color, look.pixelsPerUnit);
        }
        if (style.underline) AddRule(mesh, glyph, kUnderlineHeight, color, look.pixelsPerUnit);
        if (style.strikethrough) AddRule(mesh, glyph, kStrikeHeight, color, look.pixelsPerUnit);
    }
}

}  // namespace paxhaven
