#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace paxhaven {

/// `Fallback` supplies the scripts and symbols that the others lack.
enum class Typeface : std::uint8_t { Regular, SemiBold, Bold, Icons, Fallback };

/// Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    /// The first character that the glyph stands for.
    int character = 0;
    float advance = 0, offsetX = 0, offsetY = 0;
};

/// One byte a pixel, top row first.
struct GlyphImage {
    int width = 0, height = 0;
    /// From the pen position to the top left corner, with Y up.
    int left = 0, top = 0;
    std::vector<std::uint8_t> pixels;
};

class Font;

/// The fonts of the typefaces, each loaded from its file on first use. A typeface whose file is missing or damaged is
/// reported once and drawn with another: `Regular` stands for the rest, and `Fallback` for `Regular`. Throws only when
/// neither of those two can be read. Main thread only.
class FontShelf {
public:
    /// One file for each typeface, in the order of `Typeface`.
    explicit FontShelf(std::array<std::filesystem::path, 5> files);
    ~FontShelf();
    FontShelf(const FontShelf&) = delete;

    const Font& Of(Typeface typeface);

private:
    const Font* Load(Typeface typeface);

    std::array<std::filesystem::path, 5> _files;
    std::array<std::unique_ptr<Font>, 5> _fonts;
    std::array<bool, 5> _tried{};
    /// What each typeface is drawn with, once it has been asked for.
    std::array<const Font*, 5> _drawnWith{};
};

/// A font file. Main thread only.
class Font {
public:
    /// The system's fonts, on the game's shelf.
    static const Font& Of(Typeface typeface);
    /// Throws a std::runtime_error that says whether the file is missing or cannot be read as a font.
    static std::unique_ptr<Font> Load(const std::filesystem::path& file);
    /// `wanted` if it can draw the character, else another typeface that can, else `wanted`.
    static Typeface TypefaceFor(char32_t character, Typeface wanted);

    // The proportions of a line of text, in ems. They are the same for all typefaces, so that lines never jump.
    static constexpr float kAscent = 0.96875F;
    static constexpr float kDescent = 0.2421875F;
    static constexpr float kCapHeight = 0.727F;

    ~Font();

    bool Has(char32_t character) const;
    /// The glyph that a whole word turns into, which is how the icon font names its icons; 0 if there is none.
    std::uint32_t Ligature(std::string_view word) const;

    struct ShapeOptions {
        bool rightToLeft = false;
        /// Gives all digits one width, so that a counter does not wobble.
        bool tabularFigures = false;
    };
    /// Appends the glyphs of `text[first, last)` in reading order. The rest of the text is context.
    void Shape(std::span<const char32_t> text, int first, int last, ShapeOptions options,
               std::vector<ShapedGlyph>& glyphs) const;

    /// Coverage, fitted vertically to the pixel grid and moved right by `shift`, a fraction of a pixel.
    GlyphImage Rasterize(std::uint32_t glyph, float pixelsPerEm, float shift) const;
    /// Distance to the outline: 128 on it, 255 at `spread` pixels inside and 0 as far outside.
    GlyphImage DistanceField(std::uint32_t glyph, int pixelsPerEm, int spread) const;
    /// The closed contours, in ems from the pen position. Each curve becomes `curveSteps` straight edges.
    std::vector<std::vector<Vector2>> Outline(std::uint32_t glyph, int curveSteps) const;

private:
    explicit Font(const char* file);

    struct Handles;
    std::unique_ptr<Handles> _handles;
};

}  // namespace paxhaven
