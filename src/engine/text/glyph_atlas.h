#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace paxhaven {

struct AtlasGlyph {
    /// Around the pen position, in pixels of the image, with Y up. Empty for a blank.
    Rect bounds;
    /// Its height is negative, as the atlas keeps the top row first.
    Rect uv;
};

/// Packs glyph images into one square of bytes, as they are asked for. It needs no GL context.
///
/// Text that stands square on the screen uses bitmaps of its exact size. Text that is scaled, turned, outlined or
/// in the world uses distance fields, which serve every size.
class GlyphAtlas {
public:
    static constexpr int kFieldPixelsPerEm = 64;
    /// How far from the outline a distance field reaches, in its pixels.
    static constexpr int kFieldSpread = 10;
    /// A bitmap can start at this many places within a pixel.
    static constexpr int kSubpixelSteps = 4;

    explicit GlyphAtlas(int size = 2048);

    AtlasGlyph Bitmap(Typeface typeface, std::uint32_t glyph, float pixelsPerEm, int subpixelStep);
    AtlasGlyph DistanceField(Typeface typeface, std::uint32_t glyph);

    /// A full atlas is emptied. This number then changes, and all glyphs handed out before are void.
    int Generation() const { return _generation; }

    int Size() const { return _size; }
    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    /// The rows [first, second) that were written since the last call.
    std::pair<int, int> TakeChangedRows();

private:
    struct Shelf {
        int top, height, used;
    };

    AtlasGlyph Add(std::uint64_t key, const GlyphImage& image);
    Shelf* FindShelf(int width, int height);
    void Clear();

    int _size;
    int _generation = 0;
    std::vector<std::uint8_t> _pixels;
    std::vector<Shelf> _shelves;
    std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
    std::pair<int, int> _changedRows;
};

}  // namespace paxhaven
