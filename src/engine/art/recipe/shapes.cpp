#include "engine/art/recipe/shapes.h"

#include <functional>
#include <numbers>

#include "engine/art/recipe/glyph_outlines.h"
#include "engine/core/json.h"
#include "engine/io/yaml.h"

namespace paxhaven {
namespace {

using Ring = Geometry::Ring;

/// How far each layer of flat shapes floats over the one below: enough for the depth buffer, too little to see.
constexpr float kLayerHeight = 0.012F;
constexpr int kMaxSides = 96;
constexpr int kFewestSides = 4;
/// The nearest, from afar and from further.
constexpr int kFarLevels = 3;

/// A shape being built: `value` is what follows its name, `options` are the part's other keys.
struct Shape {
    const Json& value;
    Fields& options;
    const Scope& names;
    Paint paint;
    bool mirrored;
    int far;
    Geometry geometry;
    /// How far, at most, this shape strays from the one built up close, in its own space. Round shapes that lose
    /// sides are measured when they are built.
    float lost = 0;
    int fewestSides = 0;

    Polygon Points() const {
        Polygon points;
        for (const Json& point : RequireList(value, 2)) points.push_back(names.Pair(RequireList(point)));
        return points;
    }

    /// The paint of a row of `numbers` numbers, which a colour may follow.
    Paint RowPaint(const Json& row, size_t numbers, Paint previous) const {
        if (RequireList(row, numbers).size() > numbers) previous.color = names.Colour(row[numbers]);
        return previous;
    }

    int Sides(int otherwise) { return Fewer(options.Count("sides", otherwise, 3, kMaxSides)); }
    /// As many corners as suit the distance: two thirds from afar, a third from further, and never fewer than four.
    int Fewer(int sides) {
        const int fewer =
            sides <= kFewestSides ? sides : std::max(kFewestSides, sides * (kFarLevels - far) / kFarLevels);
        if (fewer < sides && (fewestSides == 0 || fewer < fewestSides)) fewestSides = fewer;
        return fewer;
    }
    /// Steps of a rounded corner: one is a bevel.
    int Steps(int otherwise) {
        const int steps = options.Count("steps", otherwise, 1, kMaxSides);
        const int fewer = std::max(1, steps >> far);
        // The quarter circle of a corner in n steps strays from the round one by r (1 - cos(pi / 4n)).
        if (fewer < steps) Lose(options.Number("round", 0) * (1 - std::cos(kPi / 4 / static_cast<float>(fewer))));
        return fewer;
    }
    Polygon Rounded(const Polygon& outline) {
        return RoundCorners(outline, options.Number("round", 0), Steps(3), true);
    }
    void Lose(float distance) { lost = std::max(lost, distance); }

    /// Lays an upright shape along `axis`. Seen from the right, or from behind, its floor plan is then its profile.
    void LayDown(float shift) {
        const std::string axis = options.Text("axis", "y");
        if (axis == "y") return;
        if (axis != "x" && axis != "z") throw ContentError(options.Require("axis"), "The axis must be x, y or z");
        const Vector3 up = axis == "x" ? kRight : kForward, across = axis == "x" ? kForward : kRight;
        Geometry upright = std::exchange(geometry, {});
        geometry.Append(upright, Matrix4(Vector4(across, 0), Vector4(up, 0), Vector4(kUp, 0), Vector4(up * shift, 1)));
    }
};

Ring LevelRing(const Polygon& outline, float height, const Paint& paint) {
    Ring ring{.paint = paint};
    for (const Vector2& point : outline) ring.points.emplace_back(point.x, height, point.y);
    return ring;
}

void Prism(Shape& shape, const Polygon& outline, float height, float bevel) {
    const Vector2 taper = shape.options.Pair("taper", Vector2(1)), lean = shape.options.Pair("lean", {});
    Paint top = shape.paint;
    top.color = shape.options.Colour("top", top.color);
    std::vector<Ring> rings;
    const auto add = [&](Polygon points, float y, const Paint& paint) {
        const float t = height != 0 ? y / height : 0;
        for (Vector2& point : points) point = point * Lerp(Vector2(1), taper, t) + lean * t;
        rings.push_back(LevelRing(points, y, paint));
    };
    if (bevel > 0) {
        const Polygon inner = Inset(outline, bevel);
        add(inner, 0, shape.paint);
        add(outline, bevel, shape.paint);
        add(outline, height - bevel, shape.paint);
        add(inner, height, top);
    } else {
        add(outline, 0, shape.paint);
        add(outline, height, top);
    }
    shape.geometry.AddSolid(rings);
    shape.LayDown(-height / 2);
}

/// None from afar.
float Bevel(Shape& shape, float smallestSide) {
    const float bevel = std::min(shape.options.Number("bevel", 0), smallestSide * 0.45F);
    if (shape.far == 0) return bevel;
    // A bevel shows as a band of its own shade across the corner, its width times the square root of two.
    shape.Lose(bevel * std::numbers::sqrt2_v<float>);
    return 0;
}

void Box(Shape& shape) {
    const Vector3 size = shape.names.Triple(shape.value);
    const float bevel = Bevel(shape, std::min({size.x, size.y, size.z}));
    const Polygon plan = RectangleOutline({size.x, size.z});
    if (shape.options.Find("round")) {
        const Polygon rounded = shape.Rounded(plan);
        if (shape.far == 0) return Prism(shape, rounded, size.y, bevel);
        // A square corner is further from the round one than the radius's half.
        shape.Lose(shape.options.Number("round", 0) * 0.5F);
        return Prism(shape, plan, size.y, bevel);
    }
    Prism(shape, RoundCorners(plan, bevel, 1, true), size.y, bevel);
}

void Cylinder(Shape& shape) {
    const Vector2 size = shape.names.Pair(shape.value);
    Prism(shape, EllipseOutline(Vector2(size.x), shape.Sides(12)), size.y, Bevel(shape, std::min(size.x * 2, size.y)));
}

void Extrude(Shape& shape) {
    const float depth = shape.names.Number(shape.options.Require("depth"));
    Prism(shape, shape.Rounded(shape.Points()), depth, Bevel(shape, depth));
}

void Sphere(Shape& shape) {
    const Vector3 radii = shape.names.Triple(shape.value);
    const int sides = shape.Sides(10), bands = std::max(sides * 3 / 5, 2);
    const float rough = shape.options.Number("rough", 0);
    float seed = shape.options.Number("seed", 0) * 101;
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = kPi * static_cast<float>(band) / static_cast<float>(bands);
        const bool pole = band == 0 || band == bands;
        const Vector2 girth = Vector2(radii.x, radii.z) * (pole ? 0 : std::sin(angle));
        rings.push_back(LevelRing(EllipseOutline(girth, sides), -radii.y * std::cos(angle), shape.paint));
        if (pole) continue;
        for (Vector3& point : rings.back().points) point *= 1 + rough * (Scatter(++seed) * 2 - 1);
    }
    shape.geometry.AddSolid(rings);
}

// Rows: radius, height.
void Lathe(Shape& shape) {
    const int sides = shape.Sides(12);
    std::vector<Ring> rings;
    Paint paint = shape.paint;
    for (const Json& row : RequireList(shape.value, 2)) {
        paint = shape.RowPaint(row, 2, paint);
        rings.push_back(
            LevelRing(EllipseOutline(Vector2(shape.names.Number(row[0])), sides), shape.names.Number(row[1]), paint));
    }
    shape.geometry.AddSolid(rings);
    shape.LayDown(0);
}

// Rows: z, width, height, y of the middle.
void Loft(Shape& shape) {
    Polygon section = EllipseOutline(Vector2(1), shape.Sides(16));
    const float exponent = 1 - Clamp01(shape.options.Number("square", 0));
    for (Vector2& point : section) point = glm::sign(point) * glm::pow(glm::abs(point), Vector2(exponent)) / 2.0F;
    std::vector<Ring> rings;
    Paint paint = shape.paint;
    for (const Json& row : RequireList(shape.value, 2)) {
        paint = shape.RowPaint(row, 4, paint);
        const auto at = [&](size_t column) { return shape.names.Number(row[column]); };
        const Vector3 middle(0, at(3), at(0));
        const Vector2 size(at(1), at(2));
        rings.push_back({.paint = paint});
        for (const Vector2& point : section) rings.back().points.push_back(middle + Vector3(point * size, 0));
    }
    shape.geometry.AddSolid(rings);
}

// Rows: x, y, z of the leading edge, chord, thickness.
void Wing(Shape& shape) {
    constexpr Vector2 kAerofoil[] = {{0, 0}, {0.07F, 0.36F}, {0.3F, 0.5F},  {0.7F, 0.3F},
                                     {1, 0}, {0.7F, -0.3F},  {0.3F, -0.5F}, {0.07F, -0.36F}};
    const Vector3 across = shape.options.Flag("upright") ? kRight : kUp;
    std::vector<Ring> rings;
    Paint paint = shape.paint;
    for (const Json& row : RequireList(shape.value, 2)) {
        paint = shape.RowPaint(row, 5, paint);
        const auto at = [&](size_t column) { return shape.names.Number(row[column]); };
        const Vector3 edge(at(0), at(1), at(2));
        const float chord = at(3), thickness = at(4);
        rings.push_back({.paint = paint});
        for (const Vector2& point : kAerofoil)
            rings.back().points.push_back(edge + across * (point.y * thickness) - kForward * (point.x * chord));
    }
    shape.geometry.AddSolid(rings);
}

void Beam(Shape& shape) {
    const Polygon section = EllipseOutline(Vector2(shape.options.Number("radius", 0.05F)), shape.Sides(6));
    const Json& path = RequireList(shape.value, 2);
    for (size_t i = 1; i < path.size(); ++i) {
        const Vector3 from = shape.names.Triple(path[i - 1]), to = shape.names.Triple(path[i]);
        const Vector3 along = Normalized(to - from);
        const Quaternion turn = LookRotation(along, std::abs(along.y) > 0.99F ? kForward : kUp);
        Ring ends[] = {{.paint = shape.paint}, {.paint = shape.paint}};
        for (const Vector2& point : section) {
            ends[0].points.push_back(from + turn * Vector3(point, 0));
            ends[1].points.push_back(to + turn * Vector3(point, 0));
        }
        shape.geometry.AddSolid(ends);
    }
}

void Flat(Shape& shape, std::span<const Polygon> outlines) {
    shape.geometry.AddFlat(outlines, shape.options.Number("layer", 1) * kLayerHeight, shape.paint);
}

/// Adds a band of `width` along a path, in pieces that do not overlap.
void Stroke(Shape& shape, const Polygon& path, float width, bool closed) {
    const size_t n = path.size();
    const auto side = [&](size_t i) {
        const Vector2 before = path[closed ? (i + n - 1) % n : i - (i > 0)],
                      after = path[closed ? (i + 1) % n : i + (i + 1 < n)];
        const Vector2 in = Normalized(path[i] - before), out = Normalized(after - path[i]);
        const Vector2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.2F);
        return Vector2(-mitre.y, mitre.x) * (width / 2);
    };
    for (size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
        const size_t next = (i + 1) % n;
        const Polygon piece{path[i] - side(i), path[next] - side(next), path[next] + side(next), path[i] + side(i)};
        Flat(shape, {&piece, 1});
    }
}

void FillOrStroke(Shape& shape, const Polygon& outline) {
    if (const float width = shape.options.Number("outline", 0); width > 0)
        Stroke(shape, outline, width, true);
    else
        Flat(shape, {&outline, 1});
}

void Rectangle(Shape& shape) {
    FillOrStroke(shape, shape.Rounded(RectangleOutline(shape.names.Pair(shape.value))));
}
void Disc(Shape& shape) {
    FillOrStroke(shape, EllipseOutline(shape.names.Pair(shape.value), shape.Sides(20)));
}
void FlatPolygon(Shape& shape) {
    FillOrStroke(shape, shape.Rounded(shape.Points()));
}

void Line(Shape& shape) {
    const Polygon path = RoundCorners(shape.Points(), shape.options.Number("round", 0), shape.Steps(10), false);
    const float width = shape.options.Number("width", 0.2F);
    if (!shape.options.Find("dash")) return Stroke(shape, path, width, false);

    const Vector2 pattern = shape.options.Pair("dash", {});
    if (pattern.x < 0.01F || pattern.y < 0.01F)
        throw ContentError(shape.options.Require("dash"), "Dashes and gaps need a length");
    Polygon dash{path.front()};
    bool drawing = true;
    float left = pattern.x;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vector2 along = Normalized(path[i] - path[i - 1]);
        float ahead = glm::distance(path[i - 1], path[i]);
        while (ahead > left) {
            ahead -= left;
            dash.push_back(path[i] - along * ahead);
            if (drawing) Stroke(shape, dash, width, false);
            dash = {dash.back()};
            drawing = !drawing;
            left = drawing ? pattern.x : pattern.y;
        }
        left -= ahead;
        dash.push_back(path[i]);
    }
    if (drawing) Stroke(shape, dash, width, false);
}

/// `stray` is how far the outlines are from the smooth ones, in their own units.
void Lettering(Shape& shape, std::vector<Polygon> outlines, bool reads, float stray = 0) {
    const float size = shape.options.Number("size", 1);
    float halfWidth = 0;
    for (const Polygon& outline : outlines)
        for (const Vector2& point : outline) halfWidth = std::max(halfWidth, std::abs(point.x) * size);
    const float room = shape.options.Number("fit", halfWidth * 2);
    Vector2 scale(halfWidth * 2 > room ? size * room / (halfWidth * 2) : size);
    if (reads && shape.mirrored) scale.x = -scale.x;
    shape.Lose(stray * scale.y);
    for (Polygon& outline : outlines)
        for (Vector2& point : outline) point *= scale;
    Flat(shape, outlines);
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const float length = glm::dot(along, along);
    const float t = length > 0 ? Clamp01(glm::dot(point - from, along) / length) : 0;
    return glm::distance(point, from + along * t);
}

/// How far the points of `smooth` lie from `coarse`, the same outlines with fewer steps along their curves, at most.
float Stray(const std::vector<Polygon>& smooth, const std::vector<Polygon>& coarse) {
    if (smooth.size() != coarse.size()) return std::numeric_limits<float>::infinity();
    float most = 0;
    for (std::size_t i = 0; i < smooth.size(); ++i) {
        const Polygon& line = coarse[i];
        for (const Vector2& point : smooth[i]) {
            float nearest = std::numeric_limits<float>::infinity();
            for (std::size_t j = 0; j < line.size(); ++j)
                nearest = std::min(nearest, DistanceToSegment(point, line[j], line[(j + 1) % line.size()]));
            most = std::max(most, nearest);
        }
    }
    return most;
}

/// Gives the outlines of `make(steps)`, with `steps` along each curve. From afar a curve of one step looks the same and
/// costs a third; how far it strays from the smooth one is measured.
void Curved(Shape& shape, int steps, bool reads, const std::function<std::vector<Polygon>(int)>& make) {
    if (shape.far == 0) return Lettering(shape, make(steps), reads);
    std::vector<Polygon> coarse = make(1);
    const float stray = Stray(make(steps), coarse);
    Lettering(shape, std::move(coarse), reads, stray);
}

/// From further away lettering would be a smudge: it is left out, though its options are read all the same.
void Text(Shape& shape) {
    if (shape.far > 1) {
        shape.Lose(shape.options.Number("size", 1));
        return Lettering(shape, {}, true);
    }
    const std::string text = shape.names.Text(shape.value);
    Curved(shape, 3, true, [&](int steps) { return TextOutlines(text, steps); });
}

void Icon(Shape& shape) {
    if (shape.far > 1) {
        shape.Lose(shape.options.Number("size", 1));
        return Lettering(shape, {}, false);
    }
    const std::string name = shape.names.Text(shape.value);
    if (!IconOutlines(name, 1)) throw ContentError(shape.value, fmt::format("The icon font has no '{}'", name));
    Curved(shape, 2, false, [&](int steps) { return *IconOutlines(name, steps); });
}

constexpr std::pair<std::string_view, void (*)(Shape&)> kShapes[] = {
    {"box", Box},        {"cylinder", Cylinder}, {"sphere", Sphere},       {"lathe", Lathe},
    {"loft", Loft},      {"extrude", Extrude},   {"wing", Wing},           {"beam", Beam},
    {"rect", Rectangle}, {"disc", Disc},         {"polygon", FlatPolygon}, {"line", Line},
    {"text", Text},      {"icon", Icon},
};

}  // namespace

std::optional<Geometry> BuildShape(Fields& part, const Paint& paint, bool mirrored, int far, float* lost) {
    for (const auto& [name, build] : kShapes) {
        const Json* value = part.Find(name);
        if (!value) continue;
        Shape shape{*value, part, part.Names(), paint, mirrored, std::clamp(far, 0, kFarLevels - 1)};
        build(shape);
        if (part.Flag("smooth")) shape.geometry.Smooth(50);
        if (lost) {
            if (shape.fewestSides > 0) {
                // Round, with fewer sides: a polygon of n corners strays from its circle by r (1 - cos(pi / n)). A
                // round shape's length, if it has one, is its largest side, and its girth the next; the polygon is
                // at least r cos(pi / n) across each way from its middle.
                Vector3 size = shape.geometry.CalculateBounds().Size();
                std::sort(&size.x, &size.x + 3);
                const float cosine = std::cos(kPi / static_cast<float>(shape.fewestSides));
                shape.Lose(size.y / 2 / cosine * (1 - cosine));
            }
            *lost = std::max(*lost, shape.lost);
        }
        return std::move(shape.geometry);
    }
    return std::nullopt;
}

}  // namespace paxhaven
