#pragma once

#include <functional>
#include <limits>

#include "engine/ui/graphics/ui_mesh.h"

namespace paxhaven {

class GlyphAtlas;
class TextLayout;

/// How the picture of an inline sprite is found among a text's textures.
struct InlinePicture {
    std::uint8_t texture = 0;
    Rect uv;
    Vector2 size;
};

struct TextLook {
    Color color;
    float outlineWidth = 0;
    Color outlineColor;
    /// Screen pixels to a unit, when the text stands square on the screen with its origin on a pixel; else 0.
    float pixelsPerUnit = 0;
    int visibleCharacters = std::numeric_limits<int>::max();
    std::function<InlinePicture(int index)> findSprite;
};

/// Adds a quad for each glyph, inline sprite and underline of an arranged text.
void AddText(UiMesh& mesh, const TextLayout& layout, const TextLook& look, GlyphAtlas& atlas);

}  // namespace paxhaven
