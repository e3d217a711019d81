/*
 * Turns text into positioned glyphs with HarfBuzz and glyphs into pixels, distance fields or
 * contours with FreeType, both reading the same bytes of a font file. FontShelf loads each
 * typeface when it is first needed and settles which font stands in for one that cannot be read.
 * Shape and Outline measure in ems, so their results hold for any size, while the images are made
 * for a given number of pixels per em. A Font has one shaping buffer and one glyph slot, so a call
 * must be through with them before the next on that Font begins.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include <hb.h>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace paxhaven {
namespace {

// The order matters: FontShelf finds a file by the number of its Typeface.
constexpr std::array kFiles = {
    "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
    "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

template <auto Destroy>
struct Deleter {
    void operator()(auto* handle) const { Destroy(handle); }
};

// Copies the pixels out, as the next glyph loaded overwrites the slot. It goes row by row because
// rows may be padded: with a width of 5 and a pitch of 8, it takes bytes 0 to 4, then 8 to 12. It
// counts on one byte per pixel, which the render modes used below give.
GlyphImage ImageOf(FT_GlyphSlot slot) {
    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), slot->bitmap_left,
                     slot->bitmap_top};
    for (int row = 0; row < image.height; ++row) {
        const std::uint8_t* start = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        image.pixels.insert(image.pixels.end(), start, start + image.width);
    }
    return image;
}

/// Collects the contours that FreeType walks through.
struct ContourPen {
    // Ems per font unit: at 1000 units per em it is 0.001, and a coordinate of 500 becomes 0.5.
    float unit;
    int curveSteps;
    std::vector<std::vector<Vector2>> contours;

    Vector2 Place(const FT_Vector* point) const { return Vector2(point->x, point->y) * unit; }

    static int MoveTo(const FT_Vector* to, void* self) {
        static_cast<ContourPen*>(self)->contours.emplace_back();
        return LineTo(to, self);
    }
    static int LineTo(const FT_Vector* to, void* self) {
        auto& pen = *static_cast<ContourPen*>(self);
        pen.contours.back().push_back(pen.Place(to));
        // Zero tells FreeType to go on; any other value would end the walk.
        return 0;
    }
    /// Takes the control points and the end of a curve of any degree.
    template <class... Points>
    static int CurveTo(Points... points, void* self) {
        // Repeated blending of neighbours (de Casteljau) leaves the point of the curve in
        // blend[0]. The curve starts at the last point already collected, so the steps count from
        // 1. With two steps and the controls (0, 0), (1, 2), (2, 0), the first step blends to
        // (0.5, 1), (1.5, 1) and then (1, 1); the second gives the end, (2, 0).
        auto& pen = *static_cast<ContourPen*>(self);
        const std::array controls{pen.contours.back().back(), pen.Place(points)...};
        for (int step = 1; step <= pen.curveSteps; ++step) {
            auto blend = controls;
            for (std::size_t left = blend.size() - 1; left > 0; --left) {
                for (std::size_t i = 0; i < left; ++i)
                    blend[i] = glm::mix(blend[i], blend[i + 1], static_cast<float>(step) / pen.curveSteps);
            }
            pen.contours.back().push_back(blend[0]);
        }
        return 0;
    }
};

}  // namespace

struct Font::Handles {
    /// The file's bytes, which both the shaper and the face read: mapped once. It outlives the library's faces.
    std::unique_ptr<hb_blob_t, Deleter<hb_blob_destroy>> file;
    // Freeing the library frees its faces too, so the face below needs no deleter.
    std::unique_ptr<FT_LibraryRec_, Deleter<FT_Done_FreeType>> library;
    /// Belongs to the library.
    FT_Face face = nullptr;
    std::unique_ptr<hb_font_t, Deleter<hb_font_destroy>> shaper;
    std::unique_ptr<hb_buffer_t, Deleter<hb_buffer_destroy>> buffer{hb_buffer_create()};

    // Leaves the glyph's outline in the face's slot at the given size. False also means that there
    // is nothing to draw, as for a space. FreeType takes sizes in 64ths, so 13.5 pixels are
    // requested as 864.
    bool Load(std::uint32_t glyph, float pixelsPerEm, FT_Int32 flags) const {
        FT_Size_RequestRec size{.type = FT_SIZE_REQUEST_TYPE_NOMINAL, .height = RoundToInt(pixelsPerEm * 64)};
        return FT_Request_Size(face, &size) == 0 && FT_Load_Glyph(face, glyph, flags | FT_LOAD_NO_BITMAP) == 0 &&
               face->glyph->outline.n_points > 0;
    }
};

Font::Font(const char* file) : _handles(std::make_unique<Handles>()) {
    if (!std::filesystem::exists(file))
        throw std::runtime_error(fmt::format("The font {} is not installed. Run scripts/setup.", file));
    _handles->file.reset(hb_blob_create_from_file(file));
    unsigned int size = 0;
    const char* bytes = hb_blob_get_data(_handles->file.get(), &size);
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Handed over before the checks, so that the exception below frees it.
    _handles->library.reset(library);
    // An unreadable file gives an empty blob, hence the test of the size. Zero units per em is
    // refused here because Shape and Outline divide by it.
    if (!library || size == 0 ||
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes), size, 0, &_handles->face) != 0 ||
        _handles->face->units_per_EM == 0) {
        throw std::runtime_error(
            fmt::format("The font {} cannot be read: it is damaged. Install its package again.", file));
    }

    const std::unique_ptr<hb_face_t, Deleter<hb_face_destroy>> face(hb_face_create(_handles->file.get(), 0));
    // The shaper takes its own reference to the face, so the local one may go. Its scale stays at
    // the default, the font's units per em, which is what Shape divides by.
    _handles->shaper.reset(hb_font_create(face.get()));
}

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file) {
    return std::unique_ptr<Font>(new Font(file.c_str()));
}

const Font& Font::Of(Typeface typeface) {
    // Fonts hold no state of the game, so they outlive a restart.
    static FontShelf shelf({kFiles[0], kFiles[1], kFiles[2], kFiles[3], kFiles[4]});
    return shelf.Of(typeface);
}

FontShelf::FontShelf(std::array<std::filesystem::path, 5> files) : _files(std::move(files)) {}

FontShelf::~FontShelf() = default;

const Font* FontShelf::Load(Typeface typeface) {
    const auto index = static_cast<std::size_t>(typeface);
    // _tried is set before the attempt, so a font that failed is not read again: later calls just
    // return null.
    if (!_fonts[index] && !std::exchange(_tried[index], true)) {
        // The fallback only adds scripts that the game's own texts do not use.
        if (typeface == Typeface::Fallback && !std::filesystem::exists(_files[index])) return nullptr;
        try {
            _fonts[index] = Font::Load(_files[index]);
        } catch (const std::runtime_error& error) {
            // Said once: a layout asks for its fonts every frame.
            Log::Error(error.what());
        }
    }
    return _fonts[index].get();
}

// Gives a font that can be read, or throws. A typeface that fails takes what Regular is drawn
// with, and Regular itself takes Fallback; as Regular never asks Of again, the recursion ends
// after one step. The choice is kept, so it stays the same for the life of the shelf.
const Font& FontShelf::Of(Typeface typeface) {
    const auto index = static_cast<std::size_t>(typeface);
    if (!_drawnWith[index]) {
        const Font* font = Load(typeface);
        if (!font && typeface != Typeface::Regular) font = &Of(Typeface::Regular);
        if (!font && typeface == Typeface::Regular) font = Load(Typeface::Fallback);
        if (!font) throw std::runtime_error("No font can be read to draw the game's text with. Run scripts/setup.");
        _drawnWith[index] = font;
    }
    return *_drawnWith[index];
}

Typeface Font::TypefaceFor(char32_t character, Typeface wanted) {
    for (Typeface typeface : {wanted, Typeface::Regular, Typeface::Fallback})
        if (Of(typeface).Has(character)) return typeface;
    // No font has the character, so the wanted one will show its own sign for a missing glyph.
    return wanted;
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->shaper.get(), character, &glyph);
}

// Finds the glyph that a whole word stands for, or 0. If the font joins the four letters of
// "home", one glyph comes back and is the answer; otherwise there are four. A single letter always
// gives 0, since one glyph for it proves no ligature. Each byte is taken as a character, so words
// are expected in ASCII.
std::uint32_t Font::Ligature(std::string_view word) const {
    const std::u32string text(word.begin(), word.end());
    std::vector<ShapedGlyph> glyphs;
    Shape(text, 0, static_cast<int>(text.size()), {}, glyphs);
    return text.size() > 1 && glyphs.size() == 1 ? glyphs[0].glyph : 0;
}

void Font::Shape(std::span<const char32_t> text, int first, int last, ShapeOptions options,
                 std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = _handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text goes in, though only first to last is shaped: letters at the edges can then
    // join according to their neighbours outside. Clusters count from the start of the text, so
    // shaping 3 to 5 gives clusters 3 and 4.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        first, last - first);
    hb_buffer_set_direction(buffer, options.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is still unset, here script and language, so the direction has to be set
    // before it.
    hb_buffer_guess_segment_properties(buffer);
    const hb_feature_t features[] = {
        {HB_TAG('t', 'n', 'u', 'm'), options.tabularFigures, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    hb_shape(_handles->shaper.get(), buffer, features, std::size(features));
    // HarfBuzz returns right-to-left glyphs from left to right; this puts them back in the order
    // of the text.
    if (options.rightToLeft) hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto ems = [&](hb_position_t units) { return static_cast<float>(units) / _handles->face->units_per_EM; };
    for (unsigned i = 0; i < count; ++i) {
        // Adds to what the caller's list already holds. After shaping, codepoint is the number of
        // a glyph, no longer a character.
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), ems(positions[i].x_advance),
                          ems(positions[i].x_offset), ems(positions[i].y_offset)});
    }
}

GlyphImage Font::Rasterize(std::uint32_t glyph, float pixelsPerEm, float shift) const {
    if (!_handles->Load(glyph, pixelsPerEm, FT_LOAD_TARGET_LIGHT)) return {};
    FT_GlyphSlot slot = _handles->face->glyph;
    // Moving the outline before it is rendered gives true coverage at a fraction of a pixel: a
    // shift of 0.25 is 16 64ths. Light hinting adjusts heights only, so it does not undo this.
    FT_Outline_Translate(&slot->outline, RoundToInt(shift * 64), 0);
    return FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) == 0 ? ImageOf(slot) : GlyphImage{};
}

GlyphImage Font::DistanceField(std::uint32_t glyph, int pixelsPerEm, int spread) const {
    if (!_handles->Load(glyph, static_cast<float>(pixelsPerEm), FT_LOAD_NO_HINTING)) return {};
    // The spread belongs to the library's renderer, not to the glyph, so it is set for each one.
    FT_Property_Set(_handles->library.get(), "bsdf", "spread", &spread);
    // Made from coverage, not from the outline: that is faster, and right where contours overlap.
    FT_GlyphSlot slot = _handles->face->glyph;
    // The order chooses the method: the first call turns the outline into a bitmap, and only from
    // a bitmap does the second use the "bsdf" renderer set up above.
    const bool made =
        FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0;
    return made ? ImageOf(slot) : GlyphImage{};
}

std::vector<std::vector<Vector2>> Font::Outline(std::uint32_t glyph, int curveSteps) const {
    // Unscaled points come in font units, so no size need be requested first.
    if (FT_Load_Glyph(_handles->face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
    using Point = const FT_Vector*;
    // The types are spelled out because a pack that is not the last parameter cannot be deduced: a
    // quadratic curve brings two points, a cubic one three.
    const FT_Outline_Funcs steps{ContourPen::MoveTo, ContourPen::LineTo, ContourPen::CurveTo<Point, Point>,
                                 ContourPen::CurveTo<Point, Point, Point>};
    ContourPen pen{1.0F / _handles->face->units_per_EM, curveSteps};
    FT_Outline_Decompose(&_handles->face->glyph->outline, &steps, &pen);
    // FreeType ends each contour on its first point.
    for (auto& contour : pen.contours) contour.pop_back();
    return std::move(pen.contours);
}

}  // namespace paxhaven
