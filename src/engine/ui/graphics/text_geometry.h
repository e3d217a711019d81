#pragma once

#include <limits>

#include "engine/ui/graphics/ui_mesh.h"

namespace paxhaven {

class GlyphAtlas;
class TextLayout;
struct PlacedGlyph;

struct TextLook {
    Color color;
    float outlineWidth = 0;
    Color outlineColor;
    /// Screen pixels to a unit, when the text stands square on the screen with its origin on a pixel; else 0.
    float pixelsPerUnit = 0;
    int visibleCharacters = std::numeric_limits<int>::max();
};

/// The one that the whole interface draws from.
GlyphAtlas& SharedGlyphAtlas();

void AddGlyph(UiMesh& mesh, const PlacedGlyph& glyph, Color color, float pixelsPerUnit);
/// Adds a quad for each glyph, inline sprite and underline of an arranged text.
void AddText(UiMesh& mesh, const TextLayout& layout, const TextLook& look);

}  // namespace paxhaven
