/*
 * Draws glyphs on demand into one square of bytes and hands out where each lies. A lookup answers
 * from the map if it can; otherwise the font makes an image and `Add` finds it a shelf, copies it
 * in and widens the changed rows. When no shelf has room, everything is dropped and the generation
 * goes up, so callers must compare `Generation` before they reuse older results.
 */
#include "engine/text/glyph_atlas.h"

namespace paxhaven {
namespace {

/// Keeps a neighbour from bleeding in when the atlas is filtered.
constexpr int kGap = 1;
constexpr int kShelfStep = 8;
constexpr float kSizeStepsPerPixel = 8;

// The glyph takes the low 32 bits and the size the next 12. Size 0 marks a distance field, as
// `Bitmap` clamps its steps to at least 1.
std::uint64_t KeyOf(Typeface typeface, std::uint32_t glyph, std::uint64_t sizeSteps, std::uint64_t subpixelStep) {
    return static_cast<std::uint64_t>(typeface) << 56 | subpixelStep << 52 | sizeSteps << 32 | glyph;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int size) : _size(size), _pixels(static_cast<std::size_t>(size) * size), _changedRows(0, size) {}

AtlasGlyph GlyphAtlas::Bitmap(Typeface typeface, std::uint32_t glyph, float pixelsPerEm, int subpixelStep) {
    // 12.3 pixels become 98 steps and are drawn at 12.25, so that nearly equal sizes share an
    // image.
    const int sizeSteps = std::clamp(RoundToInt(pixelsPerEm * kSizeStepsPerPixel), 1, 0xFFF);
    const std::uint64_t key = KeyOf(typeface, glyph, sizeSteps, subpixelStep);
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
    return Add(key, Font::Of(typeface).Rasterize(glyph, sizeSteps / kSizeStepsPerPixel,
                                                 static_cast<float>(subpixelStep) / kSubpixelSteps));
}

AtlasGlyph GlyphAtlas::DistanceField(Typeface typeface, std::uint32_t glyph) {
    const std::uint64_t key = KeyOf(typeface, glyph, 0, 0);
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
    return Add(key, Font::Of(typeface).DistanceField(glyph, kFieldPixelsPerEm, kFieldSpread));
}

std::pair<int, int> GlyphAtlas::TakeChangedRows() {
    // An empty range that any later `Add` can widen with its min and max.
    const auto rows = std::exchange(_changedRows, {_size, 0});
    return rows.first < rows.second ? rows : std::pair(0, 0);
}

AtlasGlyph GlyphAtlas::Add(std::uint64_t key, const GlyphImage& image) {
    // Gap and rounding add at most `kShelfStep` to a side, so what passes here fits an emptied
    // atlas and the second search below succeeds. The rest is remembered as blank.
    if (image.pixels.empty() || std::max(image.width, image.height) + kShelfStep > _size) return _glyphs[key] = {};

    Shelf* shelf = FindShelf(image.width + kGap, image.height + kGap);
    if (!shelf) {
        Clear();
        shelf = FindShelf(image.width + kGap, image.height + kGap);
    }
    const int left = shelf->used + kGap;
    const int top = shelf->top + kGap;
    shelf->used += image.width + kGap;
    for (int row = 0; row < image.height; ++row)
        std::copy_n(&image.pixels[row * image.width], image.width, &_pixels[(top + row) * _size + left]);
    _changedRows = {std::min(_changedRows.first, top), std::max(_changedRows.second, top + image.height)};

    const Vector2 size(image.width, image.height);
    const Vector2 bottomLeft = Vector2(left, top + image.height) / static_cast<float>(_size);
    return _glyphs[key] = {.bounds = {static_cast<float>(image.left), image.top - size.y, size.x, size.y},
                           .uv = {bottomLeft.x, bottomLeft.y, size.x / _size, -size.y / _size}};
}

// Heights of 17 and 20 both round up to 24 and share a shelf.
GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves)
        if (shelf.height == height && shelf.used + width <= _size) return &shelf;
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    return top + height <= _size ? &_shelves.emplace_back(Shelf{top, height, 0}) : nullptr;
}

void GlyphAtlas::Clear() {
    std::ranges::fill(_pixels, 0);
    _shelves.clear();
    _glyphs.clear();
    _changedRows = {0, _size};
    ++_generation;
}

}  // namespace paxhaven
