/*
 * Builds the nodes of a model from YAML recipes. A Builder binds a recipe's parameters in a scope
 * and walks its parts; each part goes through mirroring, then repeating, then placing, and a
 * Setting copied on the way down carries the matrix, the paint and the node that receives the
 * geometry. Scopes keep pointers to JSON values instead of copies, so the book holds on to the
 * documents it has loaded. Along the way the builder records the largest deviation from the model
 * up close.
 */
#include "engine/art/recipe/recipe_book.h"

#include "engine/art/recipe/shapes.h"
#include "engine/core/json.h"
#include "engine/io/content_folders.h"
#include "engine/io/yaml.h"

namespace paxhaven {
namespace {

// Limits both chains of `extends` and recipes used inside recipes, so that a cycle ends in a
// ContentError rather than in endless recursion.
constexpr int kMaxNesting = 24;
constexpr int kMaxCopies = 10'000;
/// From further than this level the camera, which looks down, sees neither decals nor undersides.
constexpr int kFarthest = 2;
/// A face whose normal points further down than this is an underside.
constexpr float kUnderside = -0.7F;

// The arguments become the columns: the matrix takes the x, y and z axes to them.
Matrix4 Basis(Vector3 x, Vector3 y, Vector3 z) {
    return {Vector4(x, 0), Vector4(y, 0), Vector4(z, 0), Vector4(0, 0, 0, 1)};
}

/// A side that decals can be put on: where their picture's right, top and face point in the part's space.
struct DecalSide {
    // The field of a part that holds the decals. `onSides` has two entries, so its decals are
    // built once for the right and once for the left.
    std::string_view key;
    Vector3 right, top, outward;
};

// On the left as on the right, a picture's x is the model's z.
constexpr DecalSide kDecalSides[] = {
    {"onSides", kForward, kUp, kRight},    {"onSides", kForward, kUp, {-1, 0, 0}}, {"onRight", kForward, kUp, kRight},
    {"onLeft", kForward, kUp, {-1, 0, 0}}, {"onFront", {-1, 0, 0}, kUp, kForward}, {"onBack", kRight, kUp, {0, 0, -1}},
    {"onTop", kRight, kForward, kUp},
};

/// What a part inherits from the parts around it.
struct Setting {
    // The index in the builder's nodes of the one that receives the geometry.
    size_t node = 0;
    // From the part's space to that of the node, not of the whole model. Nodes do not scale, so
    // lengths are the same in both.
    Matrix4 matrix{1};
    Paint paint;
    int nesting = 0;
    /// Scenery: what would move is part of what it stands on, and has no anchors.
    bool still = false;

    // Two mirrorings cancel out: mirrored in x and z, a part is merely turned by half a turn.
    bool Mirrored() const { return glm::determinant(glm::mat3(matrix)) < 0; }
    /// How much a length in the part's space grows in the model's, at most.
    float Scale() const {
        return std::max(
            {glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])), glm::length(Vector3(matrix[2]))});
    }
};

float LargestSide(const Geometry& geometry) {
    const Vector3 size = geometry.CalculateBounds().Size();
    return std::max({size.x, size.y, size.z});
}

// The constructor makes node 0, the body, to which a default Setting points. Parts then add
// geometry to it or open further nodes, and Take hands them over, which leaves the builder without
// them.
class Builder {
public:
    Builder(RecipeBook& book, int far) : _book(book), _far(far), _nodes(1) {}

    std::vector<ModelNode> Take() {
        if (_far >= kFarthest) DropUndersides();
        return std::move(_nodes);
    }

    /// How far, in metres, the model strays from the one built up close, at most. Undersides, which the camera does
    /// not see, are not counted.
    float Lost() const { return _lost; }

    void AddRecipe(const Json& recipe, const Json* arguments, const Scope& caller, const Setting& setting) {
        // The defaults have to be bound before the arguments, because Override accepts just the
        // names that are bound already. Formulas in the arguments are read in the caller's scope,
        // so a recipe's own names do not get in their way.
        Scope scope = caller.Blank();
        scope.Bind("far", static_cast<float>(_far));
        const Json& parts = Declare(recipe, scope, 0);
        if (arguments) Override(*arguments, scope, caller);
        AddParts(parts, scope, setting);
    }

private:
    /// Binds a recipe's parameters to their defaults, and gives its parts.
    const Json& Declare(const Json& recipe, Scope& scope, int nesting) {
        Fields fields(recipe, scope);
        const Json *parameters = fields.Find("params"), *base = fields.Find("extends");
        // Read by DetailOf; looked up here so that RejectUnknown accepts it.
        fields.Find("detail");
        const Json* parts = base ? nullptr : &fields.Require("parts");
        fields.RejectUnknown();
        if (base) {
            if (nesting > kMaxNesting) throw ContentError(*base, "The recipe extends itself");
            // The base declares its parameters in the same scope first, and this recipe's `params`
            // then replace their defaults. So a recipe that extends another can neither introduce
            // parameters nor have parts of its own.
            parts = &Declare(_book.Recipe(scope.Text(*base), base), scope, nesting + 1);
            if (parameters) Override(*parameters, scope, scope);
        } else if (parameters) {
            const Fields defaults(*parameters, scope);
            // Defaults are bound to the recipe's own scope and evaluated when first needed, so
            // they may refer to each other and follow the arguments. With defaults `width: 2` and
            // `height: width * 2`, an argument of 3 for `width` makes `height` 6.
            for (const auto& [name, value] : defaults.Source().items()) scope.Bind(name, value, scope);
        }
        return *parts;
    }

    void Override(const Json& arguments, Scope& scope, const Scope& home) {
        Fields given(arguments, home);
        // The preset is bound first, so that the arguments given beside it win. Its formulas see
        // the recipe's parameters, while its path is read in the caller's scope.
        const Json* preset = given.Find("preset");
        if (preset) Bind(Fields(_book.Preset(home.Text(*preset), preset), scope).Source(), scope, scope);
        Bind(arguments, scope, home, preset);
    }

    static void Bind(const Json& values, Scope& scope, const Scope& home, const Json* except = nullptr) {
        for (const auto& [name, value] : values.items()) {
            // Compared by address: this skips the `preset` field itself, which is no parameter.
            if (&value == except) continue;
            if (!scope.Binds(name)) throw ContentError(value, fmt::format("The recipe has no parameter '{}'", name));
            scope.Bind(name, value, home);
        }
    }

    void AddParts(const Json& parts, const Scope& scope, const Setting& setting) {
        for (const Json& part : RequireList(parts)) AddMirrored(part, scope, setting);
    }

    // Comes before repeating and placing, so the whole row of copies is mirrored in the axes of
    // the surrounding part. One axis gives two images and `xz` gives four, the first of them
    // unmirrored.
    void AddMirrored(const Json& part, const Scope& scope, const Setting& setting) {
        Fields fields(part, scope);
        const std::string axes = fields.Text("mirror");
        if (axes.empty()) return AddRepeated(part, scope, setting);
        if (axes != "x" && axes != "z" && axes != "xz")
            throw ContentError(fields.Require("mirror"), "Mirror in x, z or xz");
        for (const float x : {1.0F, -1.0F}) {
            for (const float z : {1.0F, -1.0F}) {
                if ((x < 0 && axes == "z") || (z < 0 && axes == "x")) continue;
                Scope inner = scope.Inner();
                // In formulas `side` is 1 or -1, and in texts it is a word, so a part named
                // "{side}Door" becomes RightDoor and LeftDoor and the names do not clash.
                if (axes != "z") inner.Bind("side", x, x > 0 ? "Right" : "Left");
                if (axes != "x") inner.Bind("end", z, z > 0 ? "Front" : "Back");
                Setting image = setting;
                image.matrix *= Basis(kRight * x, kUp, kForward * z);
                AddRepeated(part, inner, image);
            }
        }
    }

    void AddRepeated(const Json& part, const Scope& scope, const Setting& setting) {
        const auto found = part.find("repeat");
        if (found == part.end()) return AddPart(part, scope, setting);
        Fields repeat(*found, scope);
        repeat.Require("count");
        const int count = repeat.Count("count", 0, 0, kMaxCopies);
        const Vector3 step = repeat.Position("step"), turn = repeat.Triple("turn", {});
        // Four centred copies stand at -1.5, -0.5, 0.5 and 1.5 steps. The counter that formulas
        // see still runs from 0 to 3.
        const float first = repeat.Flag("centered") ? static_cast<float>(1 - count) / 2 : 0;
        const std::string counter = repeat.Text("as", "i");
        repeat.RejectUnknown();
        for (int i = 0; i < count; ++i) {
            const float place = first + static_cast<float>(i);
            Scope inner = scope.Inner();
            inner.Bind(counter, static_cast<float>(i));
            Setting copy = setting;
            // Every copy starts from the original setting rather than from the copy before, so the
            // turn of one does not bend the step to the next.
            copy.matrix *= Compose(step * place, FromEuler(turn * place), Vector3(1));
            AddPart(part, inner, copy);
        }
    }

    // The setting is a copy, so what a part changes reaches the parts inside it but not its
    // neighbours.
    void AddPart(const Json& part, const Scope& scope, Setting setting) {
        Fields fields(part, scope);
        // Decided before the other fields are read, so a part that is left out opens no node and
        // its shape is not built.
        if (fields.Number("if", 1) == 0) return LoseLeftOut(part, scope, setting);
        // Both were dealt with on the way here; they are looked up so that RejectUnknown accepts
        // them.
        fields.Find("mirror");
        fields.Find("repeat");
        Place(fields, setting);
        ReadPaint(fields, setting.paint);
        // The node takes its pose from the matrix, so Place has to come first. `still` is set
        // afterwards: a named part that is still becomes a node itself, but the parts inside it do
        // not.
        if (const Json* name = fields.Find("name")) OpenNode(*name, scope, setting);
        setting.still |= fields.Flag("still");

        if (const Json* anchor = fields.Find("anchor")) {
            OpenNode(*anchor, scope, setting);
        } else if (const Json* parts = fields.Find("parts")) {
            AddParts(*parts, scope, setting);
        } else if (const Json* path = fields.Find("use")) {
            // Counted in this part's copy of the setting, so it measures depth: many uses side by
            // side do not add up.
            if (++setting.nesting > kMaxNesting) throw ContentError(*path, "The recipe uses itself");
            AddRecipe(_book.Recipe(scope.Text(*path), path), fields.Find("with"), scope, setting);
        } else if (float lost = 0;
                   const auto shape = BuildShape(fields, setting.paint, setting.Mirrored(), _far, &lost)) {
            // The shape reports its loss in its own lengths, so a loss of 0.01 at a scale of 3
            // counts as 0.03.
            _lost = std::max(_lost, lost * setting.Scale());
            _nodes[setting.node].geometry.Append(*shape, setting.matrix);
            AddDecals(fields, *shape, setting);
        } else {
            throw ContentError(part, "A part needs a shape, 'parts', 'use' or 'anchor'");
        }
        // Has to come last, once the branch taken has looked up the fields it knows.
        fields.RejectUnknown();
    }

    static void Place(Fields& fields, Setting& setting) {
        const Json* rotate = fields.Find("rotate");
        Vector3 angles;
        // A single number turns the part about the upright axis.
        if (rotate) angles = rotate->is_array() ? fields.Names().Triple(*rotate) : kUp * fields.Names().Number(*rotate);
        const Vector3 scale = fields.Triple("scale", Vector3(1));
        // A scale of zero would flatten the matrix, which AddDecals inverts. Negative scales are
        // allowed and mirror the part.
        if (scale.x * scale.y * scale.z == 0) throw ContentError(fields.Require("scale"), "A scale cannot be zero");
        setting.matrix *= Compose(fields.Position("at"), FromEuler(angles), scale);
    }

    // What a part does not set keeps the value inherited from around it.
    static void ReadPaint(Fields& fields, Paint& paint) {
        paint.color = fields.Colour("color", paint.color);
        paint.slot = fields.Count("paint", paint.slot, 0, kPaintSlots);
        paint.glow = fields.Number("glow", paint.glow);
        paint.window = fields.Number("window", paint.window);
        // A part that sets `window` is glossy unless it gives a gloss itself.
        paint.gloss = fields.Number("gloss", fields.Find("window") ? 0.8F : paint.gloss);
        const Vector2 swing = fields.Pair("swing", {paint.swing, paint.swingPivot});
        paint.swing = swing.x;
        paint.swingPivot = swing.y;
    }

    /// A node is only moved and turned: scale and mirroring stay behind in the setting, for its geometry.
    void OpenNode(const Json& name, const Scope& scope, Setting& setting) {
        // The matrix stays as it is, so the geometry ends up in the surrounding node at the right
        // place.
        if (setting.still) return;
        ModelNode node{.name = scope.Text(name),
                       .parent = static_cast<int>(setting.node),
                       .position = Vector3(setting.matrix[3]),
                       .rotation = LookRotation(Vector3(setting.matrix[2]), Vector3(setting.matrix[1]))};
        // Names have to differ among the children of one parent; under different parents they may
        // repeat.
        if (std::ranges::any_of(
                _nodes, [&](const ModelNode& other) { return other.parent == node.parent && other.name == node.name; }))
            throw ContentError(
                name, fmt::format("There is already a part named '{}'; name the copies or make them still", node.name));
        // Takes the node's own pose out of the matrix. A part at (3, 0, 0) with a scale of 2 gives
        // a node at (3, 0, 0) and leaves a matrix that just scales by 2.
        setting.matrix = glm::inverse(Compose(node.position, node.rotation, Vector3(1))) * setting.matrix;
        // The new node goes to the end, so a parent comes before its children. DropUndersides and
        // Flatten rely on that to finish in one pass.
        setting.node = _nodes.size();
        _nodes.push_back(std::move(node));
    }

    /// A part that is left out from afar but not up close is lost whole.
    void LoseLeftOut(const Json& part, const Scope& scope, const Setting& setting) {
        if (_far == 0) return;
        Scope near = scope.Inner();
        // Asks the condition again as if up close. If the part is missing there too, nothing is
        // lost.
        near.Bind("far", 0.0F);
        if (Fields(part, near).Number("if", 1) == 0) return;
        Builder whole(_book, 0);
        Setting alone = setting;
        // The index belongs to this builder's nodes, but the part is built in a separate one that
        // has just its body. Being still, it opens no nodes there, and its names cannot clash.
        alone.node = 0;
        alone.still = true;
        whole.AddPart(part, near, alone);
        _lost = std::max(_lost, LargestSide(Flatten(whole._nodes)));
    }

    void AddDecals(Fields& fields, const Geometry& surface, const Setting& setting) {
        for (const DecalSide& side : kDecalSides) {
            const Json* parts = fields.Find(side.key);
            if (!parts) continue;
            // The decals are built where they will end up, so that lettering knows whether it is mirrored. From
            // further away they are left out, and only measured for what that loses.
            const Matrix4 picture = Basis(side.right, side.outward, side.top);
            // Capped at the last level that has lettering, so that there is something to measure
            // when the decals are left out.
            Builder decals(_book, std::min(_far, kFarthest - 1));
            decals.AddParts(*parts, fields.Names(),
                            {.matrix = setting.matrix * picture, .paint = setting.paint, .nesting = setting.nesting});
            if (_far >= kFarthest) {
                _lost = std::max(_lost, LargestSide(Flatten(decals._nodes)));
                continue;
            }
            _lost = std::max(_lost, decals._lost);
            Geometry flat;
            // Undoes the placing, which brings the decals back into the picture's space. There
            // Projected lays them on the surface, and the result goes to the node through the
            // part's matrix.
            flat.Append(Flatten(decals._nodes), glm::inverse(setting.matrix * picture));
            _nodes[setting.node].geometry.Append(surface.Projected(flat, glm::inverse(picture)), setting.matrix);
        }
    }

    /// In the rest pose.
    void DropUndersides() {
        std::vector<Quaternion> turns;
        for (ModelNode& node : _nodes) {
            // Adds up the turns from the body down; the parent's is ready because it comes
            // earlier. An upright wall has a normal with y at 0 and stays, while the lower face of
            // a level floor has -1 and goes.
            turns.push_back(node.parent < 0 ? node.rotation : turns[node.parent] * node.rotation);
            std::erase_if(node.geometry.faces,
                          [&](const Geometry::Face& face) { return (turns.back() * face.Normal()).y < kUnderside; });
        }
    }

    RecipeBook& _book;
    int _far;
    std::vector<ModelNode> _nodes;
    // The largest single loss, not a sum: the deviations are in different places.
    float _lost = 0;
};

}  // namespace

std::vector<ModelNode> RecipeBook::Build(std::string_view path, const ModelParameters& parameters, int far,
                                         float* lost) {
    // The recipe's scope points into this object, so it has to live until AddRecipe returns. The
    // values are texts, evaluated as formulas that can name colours of the palette.
    Json arguments = Json::object();
    for (const auto& [name, value] : parameters) arguments[name] = value;
    Builder builder(*this, far);
    builder.AddRecipe(Recipe(path), &arguments, Scope(Palette()), {});
    if (lost) *lost = builder.Lost();
    return builder.Take();
}

float RecipeBook::DetailOf(std::string_view path) {
    const Json& recipe = Recipe(path);
    const auto detail = recipe.find("detail");
    // 0 stands for a recipe without `detail`, so a written value has to be above it. It must be a
    // plain number, as there is no scope here to evaluate a formula in.
    if (detail == recipe.end()) return 0;
    if (!detail->is_number() || detail->get<float>() <= 0)
        throw ContentError(*detail, "The detail is a size in metres");
    return detail->get<float>();
}

const Json& RecipeBook::Recipe(std::string_view path, const Json* usedAt) {
    return Read(fmt::format("{}.model.yaml", path), usedAt);
}

const Json& RecipeBook::Preset(std::string_view path, const Json* usedAt) {
    return Read(fmt::format("{}.preset.yaml", path), usedAt);
}

const Json& RecipeBook::Palette() {
    return Read("art/palette.yaml", nullptr);
}

const Json& RecipeBook::Read(const std::string& file, const Json* usedAt) {
    // If the file is missing or fails to load, the entry stays empty and the next call tries
    // again. Once loaded, a document is kept, so references to its root stay valid as long as the
    // book.
    auto& document = _documents[file];
    if (!document) {
        const auto found = ContentFolders::Find(file);
        const std::string missing = fmt::format("There is no file {}", file);
        if (!found) throw usedAt ? ContentError(*usedAt, missing) : ContentError(missing);
        document = YamlDocument::Load(*found);
    }
    if (_read) _read->insert(file);
    return document->Root();
}

ModelParameters ReadModelParameters(const Json& mapping) {
    if (!mapping.is_object()) throw ContentError(mapping, "Expected parameters and their values");
    ModelParameters parameters;
    for (const auto& [name, value] : mapping.items())
        parameters[name] = value.is_string() ? value.get<std::string>() : value.dump();
    return parameters;
}

Geometry Flatten(const std::vector<ModelNode>& nodes) {
    Geometry whole;
    std::vector<Matrix4> matrices;
    for (const ModelNode& node : nodes) {
        const Matrix4 local = Compose(node.position, node.rotation, Vector3(1));
        // The matrices run parallel to the nodes, and a parent's is already there when its child
        // needs it.
        matrices.push_back(node.parent < 0 ? local : matrices[node.parent] * local);
        whole.Append(node.geometry, matrices.back());
    }
    return whole;
}

}  // namespace paxhaven
