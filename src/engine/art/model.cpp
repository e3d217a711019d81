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

/// A simpler mesh is kept only if it has at most this share of the triangles of the one it stands in for.
constexpr float kWorthwhile = 0.8F;

Ref<Mesh> MeshOf(const std::string& name, MeshData data) {
    return data.IsEmpty() ? nullptr : Assets::Create<Mesh>(name, std::move(data));
}

MeshData FaultMarker() {
    MeshData cube = MeshData::Cube();
    for (MeshVertex& vertex : cube.vertices) vertex.color = {255, 0, 255, 255};
    return cube;
}

std::size_t HashOf(const MeshData& data) {
    const auto bytes = [](const auto& items) {
        return std::string_view(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(items.front()));
    };
    return std::hash<std::string_view>()(bytes(data.vertices)) ^ std::hash<std::string_view>()(bytes(data.indices));
}

/// The stand-ins of different models are often the same, as the details that told them apart are left out. They are
/// then one mesh, which is drawn at once.
Static<std::unordered_map<std::size_t, std::vector<Ref<Mesh>>>> standIns;

Ref<Mesh> StandInOf(const std::string& name, MeshData data, const Ref<Mesh>& simpler, float share) {
    std::vector<Ref<Mesh>>& alike = (*standIns)[HashOf(data)];
    std::erase_if(alike, [](const Ref<Mesh>& mesh) { return !mesh; });
    for (const Ref<Mesh>& mesh : alike) {
        if (mesh->Simpler() == simpler && mesh->Data().vertices == data.vertices &&
            mesh->Data().indices == data.indices)
            return mesh;
    }
    Ref<Mesh> mesh = MeshOf(name, std::move(data));
    mesh->SetSimpler(simpler, share);
    return alike.emplace_back(mesh);
}

/// Gives `mesh` the stand-ins of the levels that save enough on the mesh before them.
void AddStandIns(const Ref<Mesh>& mesh, const std::string& name, std::span<MeshData> levels) {
    if (!mesh) return;
    std::vector<std::pair<MeshData*, float>> kept;
    std::size_t triangles = mesh->Data().TriangleCount();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const std::size_t own = levels[level].TriangleCount();
        if (own == 0 || static_cast<float>(own) > kWorthwhile * static_cast<float>(triangles)) continue;
        triangles = own;
        kept.emplace_back(&levels[level], Model::kFarShares[level]);
    }
    Ref<Mesh> simpler;
    float share = 0;
    for (auto level = kept.rbegin(); level != kept.rend(); ++level) {
        simpler = StandInOf(name, std::move(*level->first), simpler, share);
        share = level->second;
    }
    if (simpler) mesh->SetSimpler(simpler, share);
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
        AddSimplerLevels();
    } catch (const ContentError& error) {
        Log::Error(fmt::format("Model {}: {}", _recipe, error.what()));
        _parts = {{.solid = MeshOf(_recipe, FaultMarker())}};
        _bounds = _parts.front().solid->GetBounds();
    }
    return _parts;
}

void Model::AddSimplerLevels() const {
    constexpr std::size_t kLevels = std::size(kFarShares);
    std::vector<std::array<MeshData, kLevels>> solids(_parts.size()), glasses(_parts.size());
    for (std::size_t far = 1; far <= kLevels; ++far) {
        std::vector<ModelNode> nodes;
        try {
            nodes = book->Build(_recipe, _with, static_cast<int>(far));
        } catch (const ContentError& error) {
            // The recipe is sound up close, so it is drawn as it is at every distance.
            Log::Error(fmt::format("Model {} from afar: {}", _recipe, error.what()));
            return;
        }
        // A recipe that leaves out moving parts from afar is drawn in full.
        if (nodes.size() != _parts.size()) return;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].name != _parts[i].name) return;
            solids[i][far - 1] = nodes[i].geometry.ToMesh(false);
            glasses[i][far - 1] = nodes[i].geometry.ToMesh(true);
        }
    }
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        AddStandIns(_parts[i].solid, _recipe, solids[i]);
        AddStandIns(_parts[i].glass, _recipe, glasses[i]);
    }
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
