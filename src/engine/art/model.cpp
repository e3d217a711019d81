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
/// How far a simpler mesh may stray from the one up close without it being seen: this share of half the view's
/// height, about two pixels of a picture 1080 high.
constexpr float kUnseenLoss = 0.004F;
/// However little a simpler mesh loses, it is not drawn while the whole looks larger than this (see ShareOfHeight),
/// as the faces that look down, which it leaves out, may be seen from close by.
constexpr float kLargestUnseen = 1;
/// The body of a model wider or deeper than two of these, such as scenery, is drawn in tiles this large.
constexpr float kTileSize = 240;
/// About as large as the things that a tile holds: trees, houses, cars. A tile is simplified where they would be.
constexpr float kTileDetail = 6;
/// Where a tile's things look smaller than these shares of the view's height, where it comes nearest, it is drawn as
/// built from afar, from further and as a crowd far off. Of a tile, the crowd level changes only the crowns of its
/// trees and palms, which are already plain from further: it comes at twice the size that a model's does.
constexpr float kTileShares[] = {Model::kFarShares[0], Model::kFarShares[1], 2 * Model::kFarShares[2]};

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

/// Gives `mesh` the stand-ins of the levels that save enough on the mesh before them. A tile's are drawn where a
/// thing `detail` across, and not the whole tile, looks small enough for them. `lost` says how far each level strays
/// from the mesh up close, in metres: one that strays too little to be seen is drawn sooner, however large the whole.
void AddStandIns(const Ref<Mesh>& mesh, const std::string& name, std::span<MeshData> levels, float detail = 0,
                 std::span<const float> lost = {}, std::span<const float> shares = Model::kFarShares) {
    if (!mesh) return;
    const float scale = detail > 0 ? glm::length(mesh->GetBounds().Size()) / detail : 1;
    const float radius = glm::length(mesh->GetBounds().extents);
    std::vector<std::pair<MeshData*, float>> kept;
    std::size_t triangles = mesh->Data().TriangleCount();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const std::size_t own = levels[level].TriangleCount();
        if (own == 0 || static_cast<float>(own) > kWorthwhile * static_cast<float>(triangles)) continue;
        triangles = own;
        float below = shares[level] * scale;
        if (level < lost.size())
            below = std::max(
                below, lost[level] > 0 ? std::min(kLargestUnseen, kUnseenLoss * radius / lost[level]) : kLargestUnseen);
        kept.emplace_back(&levels[level], below);
    }
    // A level is never drawn where one that loses more would be.
    for (std::size_t level = kept.size(); level-- > 1;)
        kept[level - 1].second = std::max(kept[level - 1].second, kept[level].second);
    Ref<Mesh> simpler;
    float share = 0;
    for (auto level = kept.rbegin(); level != kept.rend(); ++level) {
        simpler = StandInOf(name, std::move(*level->first), simpler, share);
        share = level->second;
    }
    if (simpler) mesh->SetSimpler(simpler, share);
}

bool IsTiled(const Geometry& geometry) {
    const Vector3 size = geometry.CalculateBounds().Size();
    return std::max(size.x, size.z) > 2 * kTileSize;
}

/// Each face goes to the tile that its middle is in.
std::map<std::pair<int, int>, Geometry> TilesOf(const Geometry& geometry) {
    std::map<std::pair<int, int>, Geometry> tiles;
    for (const Geometry::Face& face : geometry.faces) {
        const Vector3 middle = (face.corners[0] + face.corners[1] + face.corners[2]) / 3.0F;
        tiles[{FloorToInt(middle.x / kTileSize), FloorToInt(middle.z / kTileSize)}].faces.push_back(face);
    }
    return tiles;
}

/// Cuts `mesh`, which was made of `whole`, into tiles with stand-ins from `far`, the same geometry from afar.
template <std::size_t kLevels>
void AddTiles(const Ref<Mesh>& mesh, const std::string& name, const Geometry& whole,
              const std::array<Geometry, kLevels>& far, bool translucent) {
    if (!mesh) return;
    std::array<std::map<std::pair<int, int>, Geometry>, kLevels> farTiles;
    for (std::size_t level = 0; level < kLevels; ++level) farTiles[level] = TilesOf(far[level]);
    std::vector<Ref<Mesh>> tiles;
    for (const auto& [key, tile] : TilesOf(whole)) {
        Ref<Mesh> own = MeshOf(name, tile.ToMesh(translucent));
        if (!own) continue;
        std::array<MeshData, kLevels> levels;
        for (std::size_t level = 0; level < kLevels; ++level) {
            if (const auto found = farTiles[level].find(key); found != farTiles[level].end())
                levels[level] = found->second.ToMesh(translucent);
        }
        AddStandIns(own, name, levels, kTileDetail, {}, kTileShares);
        own->SetSpread(true);
        tiles.push_back(std::move(own));
    }
    mesh->SetTiles(std::move(tiles));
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
        AddSimplerLevels(nodes.front().geometry);
    } catch (const ContentError& error) {
        Log::Error(fmt::format("Model {}: {}", _recipe, error.what()));
        _parts = {{.solid = MeshOf(_recipe, FaultMarker())}};
        _bounds = _parts.front().solid->GetBounds();
    }
    return _parts;
}

void Model::AddSimplerLevels(const Geometry& body) const {
    constexpr std::size_t kLevels = std::size(kFarShares);
    std::vector<std::array<Geometry, kLevels>> far(_parts.size());
    std::array<float, kLevels> lost{};
    for (std::size_t level = 0; level < kLevels; ++level) {
        std::vector<ModelNode> nodes;
        try {
            nodes = book->Build(_recipe, _with, static_cast<int>(level + 1), &lost[level]);
        } catch (const ContentError& error) {
            // The recipe is sound up close, so it is drawn as it is at every distance.
            Log::Error(fmt::format("Model {} from afar: {}", _recipe, error.what()));
            return;
        }
        // A recipe that leaves out moving parts from afar is drawn in full.
        if (nodes.size() != _parts.size()) return;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].name != _parts[i].name) return;
            far[i][level] = std::move(nodes[i].geometry);
        }
    }
    const float detail = book->DetailOf(_recipe);
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const Part& part = _parts[i];
        if (part.parent < 0 && IsTiled(body)) {
            AddTiles(part.solid, _recipe, body, far[i], false);
            AddTiles(part.glass, _recipe, body, far[i], true);
            continue;
        }
        for (const bool translucent : {false, true}) {
            std::array<MeshData, kLevels> levels;
            for (std::size_t level = 0; level < kLevels; ++level) levels[level] = far[i][level].ToMesh(translucent);
            AddStandIns(translucent ? part.glass : part.solid, _recipe, levels, detail, lost);
        }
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
