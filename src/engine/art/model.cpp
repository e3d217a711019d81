#include "engine/art/model.h"

#include "engine/art/recipe/recipe_book.h"
#include "engine/art/recipe/scope.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/io/content_folders.h"
#include "engine/io/yaml.h"
#include "engine/render/mesh.h"

namespace paxhaven {
namespace {

constexpr std::string_view kSuffix = ".model.yaml";

Static<RecipeBook> book;
Static<std::map<std::pair<std::string, ModelParameters>, Ref<Model>>> variants;

Ref<Model> Variant(const std::string& recipe, const ModelParameters& parameters) {
    Ref<Model>& model = (*variants)[{recipe, parameters}];
    if (!model) model = Assets::Create<Model>(recipe, recipe, parameters);
    return model;
}

Ref<Asset> LoadModel(const std::string& address) {
    return ContentFolders::Find(address + std::string(kSuffix)) ? Variant(address, {}) : nullptr;
}

const AssetLoader modelLoader(typeid(Model), &LoadModel);

/// Also those that only code asks for.
void BuildEveryRecipe() {
    for (const std::filesystem::path& folder : ContentFolders::All()) {
        std::error_code noFolder;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
            const std::string path = file.path().lexically_relative(folder).generic_string();
            if (path.ends_with(kSuffix)) Variant(path.substr(0, path.size() - kSuffix.size()), {})->Parts();
        }
    }
}

const ContentRule recipesBuild(&BuildEveryRecipe);

Ref<Mesh> MeshOf(const std::string& name, MeshData data) {
    return data.IsEmpty() ? nullptr : Assets::Create<Mesh>(name, std::move(data));
}

MeshData FaultMarker() {
    MeshData cube = MeshData::Cube();
    for (MeshVertex& vertex : cube.vertices) vertex.color = {255, 0, 255, 255};
    return cube;
}

}  // namespace

void Codec<ModelParameters>::Read(ModelParameters& value, const Json& json, ReadContext&) {
    for (auto& [name, text] : ReadModelParameters(json)) value[name] = std::move(text);
}

void Codec<ModelParameters>::Write(const ModelParameters& value, Json& json, const JsonOptions&) {
    json = Json::object();
    for (const auto& [name, text] : value) json[name] = text;
}

REFLECT(Model, _recipe, _with);

Ref<Model> Model::With(const ModelParameters& changes) const {
    ModelParameters parameters = changes;
    parameters.insert(_with.begin(), _with.end());
    return Variant(_recipe, parameters);
}

const std::vector<Model::Part>& Model::Parts() const {
    if (!_parts.empty()) return _parts;
    try {
        const std::vector<ModelNode> nodes = book->Build(_recipe, _with);
        for (const ModelNode& node : nodes) {
            _parts.push_back({node.name, node.parent, node.position, node.rotation,
                              MeshOf(_recipe, node.geometry.ToMesh(false)),
                              MeshOf(_recipe, node.geometry.ToMesh(true))});
        }
        _bounds = Flatten(nodes).CalculateBounds();
    } catch (const ContentError& error) {
        Log::Error(fmt::format("Model {}: {}", _recipe, error.what()));
        _parts = {{.solid = MeshOf(_recipe, FaultMarker())}};
        _bounds = _parts.front().solid->GetBounds();
    }
    return _parts;
}

Bounds Model::GetBounds() const {
    Parts();
    return _bounds;
}

void Model::CheckContent(ContentCheck&) const {
    Parts();
}

Color PaletteColor(std::string_view formula) {
    return Scope(book->Palette()).Colour(Json(formula));
}

}  // namespace paxhaven
