/*
 * Reads a sprite's entry into a list of painting steps and later runs them on a canvas. The
 * constructor settles the size first, as every layer is placed by it, then turns each layer into a
 * painter, a closure that returns a white or rendered bitmap as large as the canvas. AddStep wraps
 * the painter with its tint and with blending or erasing. What the layers draw on, such as SVG
 * text and built geometry, is loaded and hashed while reading, so Paint needs neither the recipe
 * book nor the files.
 */
#include "engine/art/bake/sprite_recipe.h"

#include "engine/art/bake/model_picture.h"
#include "engine/art/recipe/glyph_outlines.h"
#include "engine/core/json.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "engine/io/yaml.h"

namespace paxhaven {
namespace {

constexpr int kCurveSteps = 8;
constexpr int kMaxSide = 2040;

/// A rounded rectangle in pixels, with y down.
struct Panel {
    Vector2 center, size;
    /// Top left, top right, bottom right, bottom left.
    Vector4 radii;
    float outline = 0, blur = 0;

    // Works from the signed distance to the edge, negative inside. A pixel centre half a pixel
    // inside is fully covered, one on the edge half covered and one half a pixel outside not at
    // all, which smooths the edge.
    float Coverage(Vector2 pixel) const {
        const Vector2 p = pixel - center;
        const float wanted = p.y < 0 ? (p.x < 0 ? radii[0] : radii[1]) : (p.x < 0 ? radii[3] : radii[2]);
        const float radius = std::min({wanted, size.x / 2, size.y / 2});
        const Vector2 q = glm::abs(p) - size / 2.0F + radius;
        float distance = glm::length(glm::max(q, Vector2())) + std::min(std::max(q.x, q.y), 0.0F) - radius;
        // Folds the distance around the middle of a band that lies just inside the edge. With an
        // outline of 4, distance -2 stays -2, while -10 becomes 6 and so counts as outside.
        if (outline > 0) distance = std::abs(distance + outline / 2) - outline / 2;
        if (blur <= 0) return Clamp01(0.5F - distance);
        return 1 - glm::smoothstep(-blur, blur, distance);
    }

    Bitmap Paint(Vector2Int canvas) const {
        Bitmap bitmap(canvas.x, canvas.y);
        for (int y = 0; y < canvas.y; ++y) {
            for (int x = 0; x < canvas.x; ++x)
                bitmap.At(x, y) = {255, 255, 255, Color32::ToByte(Coverage(Vector2(x, y) + 0.5F))};
        }
        return bitmap;
    }
};

// Crops so that the picture's middle lands on `center`. A picture 100 wide centred on 150 gets the
// offset -100, so its left edge falls on pixel 100.
Bitmap CentredOn(const Bitmap& picture, Vector2 center, Vector2Int canvas) {
    return picture.Cropped(RoundToInt(picture.Width() / 2.0 - center.x), RoundToInt(picture.Height() / 2.0 - center.y),
                           canvas.x, canvas.y);
}

std::vector<Polygon> RequireIcon(const std::string& name, const Json& where) {
    auto outlines = IconOutlines(name, kCurveSteps);
    if (!outlines) throw ContentError(where, fmt::format("The icon font has no '{}'", name));
    return std::move(*outlines);
}

Vector4 ReadFour(const Json& value, const Scope& names) {
    if (!value.is_array()) return Vector4(names.Number(value));
    RequireList(value, 4);
    return {names.Number(value[0]), names.Number(value[1]), names.Number(value[2]), names.Number(value[3])};
}

const Json* Either(std::string_view key, Fields& own, Fields& defaults) {
    const Json* value = own.Find(key);
    return value ? value : defaults.Find(key);
}

}  // namespace

/// The box of a layer, in pixels with y down.
struct SpriteRecipe::Placement {
    Vector2 center, size;
    float degrees = 0;

    // At least one pixel each way, as a large inset can leave a size of zero or less.
    Vector2Int WholeSize() const { return glm::max(Vector2Int(glm::round(size)), 1); }
};

SpriteRecipe::SpriteRecipe(std::string name, const Json& entry, const Json* defaults, RecipeBook& book)
    : _name(std::move(name)) {
    const Scope names(book.Palette());
    const Json none = Json::object();
    // An entry that is only a string has no keys of its own, so everything but the picture comes
    // from the defaults. `none` has to outlive both readers.
    Fields shared(defaults ? *defaults : none, names), own(entry.is_string() ? none : entry, names);
    _hash.Add(entry.dump()).Add(shared.Source().dump());

    _density = own.Number("density", shared.Number("density", 1));
    // The entry's value goes before the default's, and that before the built-in one. A size of 128
    // at density 2 makes 256 pixels.
    _size = glm::round(own.Pair("size", shared.Pair("size", Vector2(128))) * _density);
    if (std::min(_size.x, _size.y) < 1 || std::max(_size.x, _size.y) > kMaxSide)
        throw ContentError(entry, fmt::format("A sprite's sides must be from 1 to {} pixels", kMaxSide));
    _pivot = own.Pair("pivot", shared.Pair("pivot", Vector2(0.5F)));
    if (const Json* border = Either("border", own, shared)) _border = ReadFour(*border, names) * _density;

    if (entry.is_string()) {
        const std::string source = entry.get<std::string>();
        const Placement whole{Vector2(_size) / 2.0F, _size};
        // The ending is tested first because the path of an SVG file may hold a slash too:
        // "a/b.svg" is a file, "a/b" a model and "b" an icon.
        AddStep(source.ends_with(".svg")                ? Svg(source, entry, whole)
                : source.find('/') != std::string::npos ? Picture(entry, own, shared, book, whole)
                                                        : Lettering(RequireIcon(source, entry), whole),
                Color::White(), Color::White());
    } else if (const Json* layers = own.Find("layers")) {
        for (const Json& item : RequireList(*layers, 1)) {
            Fields layer(item, names);
            AddLayer(layer, shared, book);
            layer.RejectUnknown();
        }
    } else {
        AddLayer(own, shared, book);
    }
    if (const Json* badge = own.Find("badge")) AddBadge(*badge, names);
    // Comes last, once every key that the entry may use has been asked for.
    own.RejectUnknown();
}

void SpriteRecipe::AddLayer(Fields& layer, Fields& defaults, RecipeBook& book) {
    const Scope& names = layer.Names();
    const Vector2 canvas = _size;
    // `at` is measured from the middle in shares of the canvas, with y up: (0.25, 0.25) on 128
    // pixels puts the centre at (96, 32). The inset comes off both sides, so 4 at density 2 takes
    // 16 pixels from the width and from the height.
    const Placement place{canvas * (0.5F + layer.Pair("at", {}) * Vector2(1, -1)),
                          canvas * layer.Pair("scale", Vector2(1)) - 2 * _density * layer.Number("inset", 0),
                          layer.Number("rotate", 0)};
    Painter painter;
    if (const Json* icon = layer.Find("icon")) {
        painter = Lettering(RequireIcon(names.Text(*icon), *icon), place);
    } else if (const Json* text = layer.Find("text")) {
        painter = Lettering(TextOutlines(names.Text(*text), kCurveSteps), place);
    } else if (const Json* svg = layer.Find("svg")) {
        painter = Svg(names.Text(*svg), *svg, place);
    } else if (const Json* model = layer.Find("model")) {
        painter = Picture(*model, layer, defaults, book, place);
    } else if (const Json* radii = layer.Find("panel")) {
        // "round" asks for a huge radius, which Coverage cuts to half the shorter side.
        const Panel panel{place.center, place.size,
                          *radii == "round" ? Vector4(kMaxSide) : ReadFour(*radii, names) * _density,
                          layer.Number("outline", 0) * _density, layer.Number("blur", 0) * _density};
        painter = [panel, size = _size] { return panel.Paint(size); };
    } else {
        throw ContentError(layer.Source(), "A sprite needs 'icon', 'text', 'svg', 'model', 'panel' or 'layers'");
    }
    const Color top = layer.Colour("color", Color::White());
    AddStep(std::move(painter), top, layer.Colour("fadeTo", top), layer.Flag("erase"));
}

// A small icon in the bottom right corner, with a clear ring around it.
void SpriteRecipe::AddBadge(const Json& icon, const Scope& names) {
    // On a canvas of 100 pixels the badge spans 49 to 101 and the clearing about 47 to 103. The
    // clearing must be erased first, or it would take the icon with it.
    const Placement place{Vector2(_size) * 0.75F, Vector2(_size) * 0.52F};
    const Panel clearing{place.center, place.size * 1.08F, Vector4(kMaxSide)};
    AddStep([clearing, size = _size] { return clearing.Paint(size); }, Color::White(), Color::White(), true);
    AddStep(Lettering(RequireIcon(names.Text(icon), icon), place), Color::White(), Color::White());
}

void SpriteRecipe::AddStep(Painter painter, Color top, Color bottom, bool erases) {
    // The colours are hashed as resolved, since the name of a palette colour stays the same in the
    // entry when the palette changes.
    _hash.Add(top.ToHex()).Add(bottom.ToHex());
    _steps.push_back([=, painter = std::move(painter)](Bitmap& canvas) {
        Bitmap layer = painter();
        for (int y = 0; y < layer.Height(); ++y) {
            // The layer is as large as the canvas, so the fade runs over the whole sprite and not
            // just over the layer's box.
            const Color tint = Lerp(top, bottom, InverseLerp(0, layer.Height() - 1.0F, static_cast<float>(y)));
            for (int x = 0; x < layer.Width(); ++x) {
                const Color color = layer.At(x, y).ToColor() * tint;
                layer.At(x, y) = Color32::From(color);
                // Only the alpha is lowered: 0.8 under a layer of 0.5 becomes 0.4.
                if (erases) canvas.At(x, y).a = Color32::ToByte(canvas.At(x, y).ToColor().a * (1 - color.a));
            }
        }
        if (!erases) canvas.Blend(layer, 0, 0);
    });
}

// The outlines are scaled by the height of the box alone, so that a height of 1 fills it and the
// width follows from the shape. They are written a thousandfold because the path keeps one
// decimal, and with y negated because SVG counts it downwards.
SpriteRecipe::Painter SpriteRecipe::Lettering(std::vector<Polygon> outlines, const Placement& place) const {
    return [outlines = std::move(outlines), place, canvas = _size] {
        // Twice the size and scaled down: the SVG rasteriser alone leaves steps on shallow edges.
        std::string svg = fmt::format(
            "<svg width='{}' height='{}'><path fill='#fff' "
            "transform='scale(2) translate({} {}) rotate({}) scale({})' d='",
            canvas.x * 2, canvas.y * 2, place.center.x, place.center.y, place.degrees, place.size.y / 1000);
        // All outlines share one path, so that an inner one wound the other way leaves a hole.
        for (const Polygon& outline : outlines) {
            svg += 'M';
            for (const Vector2& point : outline) svg += fmt::format("{:.1f} {:.1f} ", point.x * 1000, point.y * -1000);
            svg += 'Z';
        }
        return Bitmap::DecodeSvg(svg + "'/></svg>", canvas * 2).value().Resized(canvas.x, canvas.y);
    };
}

// A missing file is reported while reading, but one that cannot be decoded only when painting. The
// painter refers to `where`, so the JSON must outlive it.
SpriteRecipe::Painter SpriteRecipe::Svg(const std::string& path, const Json& where, const Placement& place) {
    const auto file = ContentFolders::Find(path);
    if (!file) throw ContentError(where, fmt::format("There is no file {}", path));
    std::string text = ReadFile(*file);
    _hash.Add(text);
    return [text = std::move(text), &where, place, canvas = _size] {
        const auto picture = Bitmap::DecodeSvg(text, place.WholeSize() * 2);
        if (!picture) throw ContentError(where, "The SVG file cannot be drawn");
        // Halving rounds up, so that a side of one pixel does not become zero.
        return CentredOn(picture->Resized((picture->Width() + 1) / 2, (picture->Height() + 1) / 2), place.center,
                         canvas);
    };
}

SpriteRecipe::Painter SpriteRecipe::Picture(const Json& model, Fields& layer, Fields& defaults, RecipeBook& book,
                                            const Placement& place) {
    const Scope& names = layer.Names();
    const std::string path = names.Text(model);
    book.Recipe(path, &model);
    ModelParameters parameters;
    // The entry's parameters replace the default ones as a whole; the two are not merged.
    if (const Json* with = Either("with", layer, defaults)) parameters = ReadModelParameters(*with);
    PictureOptions options{.size = place.WholeSize()};
    if (const Json* view = Either("view", layer, defaults)) options.view = names.Pair(*view);
    if (const Json* zoom = Either("zoom", layer, defaults)) options.zoom = names.Number(*zoom);

    Geometry geometry = Flatten(book.Build(path, parameters));
    // Hashing the built faces catches a change in the recipe that the entry does not show. It
    // reads their raw bytes, so a Face must hold no padding or pointers, and it has to happen
    // before the geometry is moved away.
    _hash.Add({reinterpret_cast<const char*>(geometry.faces.data()), geometry.faces.size() * sizeof(Geometry::Face)});
    return [geometry = std::move(geometry), options, place, canvas = _size] {
        return CentredOn(TakePicture(geometry, options), place.center, canvas);
    };
}

// The steps run in the order they were added, so an erasing one cuts only into what lies beneath
// it.
Bitmap SpriteRecipe::Paint() const {
    Bitmap canvas(_size.x, _size.y);
    for (const auto& step : _steps) step(canvas);
    return canvas;
}

}  // namespace paxhaven
