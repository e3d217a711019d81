#include "engine/art/model.h"

#include "engine/art/model_cache.h"
#include "engine/art/recipe/recipe_book.h"
#include "engine/art/recipe/scope.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/subscription.h"
#include "engine/io/content_folders.h"
#include "engine/io/yaml.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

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
            if (!path.ends_with(kSuffix)) continue;
            const Ref<Model> model = Variant(path.substr(0, path.size() - kSuffix.size()), {});
            model->Parts();
            model->BuildFarLevels();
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

/// A mesh of the model cache is read from its entry when it is first read or drawn.
Ref<Mesh> MeshOf(const std::string& name, StoredMesh stored) {
    if (!stored.read) return MeshOf(name, std::move(stored.data));
    if (stored.IsEmpty()) return nullptr;
    Ref<Mesh> mesh = Assets::Create<Mesh>(name);
    mesh->SetDataLater(stored.extent, stored.triangles, std::move(stored.read));
    return mesh;
}

MeshData FaultMarker() {
    MeshData cube = MeshData::Cube();
    for (MeshVertex& vertex : cube.vertices) vertex.color = {255, 0, 255, 255};
    return cube;
}

template <typename Item>
std::string_view BytesOf(std::span<const Item> items) {
    return {reinterpret_cast<const char*>(items.data()), items.size_bytes()};
}

/// Tells meshes apart well enough to find the few that may be the same, which are then compared whole: their sizes
/// and some of their vertices and indices, spread across them. Hashing every byte of each stand-in took a third of
/// the making of the arrival's far levels from the model cache.
std::size_t KeyOf(const MeshData& data) {
    constexpr std::size_t kSamples = 16;
    std::size_t key = std::hash<std::size_t>()(data.vertices.size() * 0x9E3779B97F4A7C15U + data.indices.size());
    const auto mix = [&key](const auto& items) {
        for (std::size_t sample = 0; sample < kSamples && !items.empty(); ++sample) {
            const std::size_t at = sample * items.size() / kSamples;
            key = (key ^ std::hash<std::string_view>()(BytesOf(std::span(items).subspan(at, 1)))) * 0x100000001B3U;
        }
    };
    mix(data.vertices);
    mix(data.indices);
    return key;
}

/// Byte for byte: meshes alike but for the sign of a zero stay two, as they always were, drawn in batches of their own.
bool IsSame(const MeshData& one, const MeshData& other) {
    return BytesOf(std::span(one.vertices)) == BytesOf(std::span(other.vertices)) &&
           BytesOf(std::span(one.indices)) == BytesOf(std::span(other.indices));
}

/// The stand-ins of different models are often the same, as the details that told them apart are left out. They are
/// then one mesh, which is drawn at once, if they also give way to their own stand-ins alike: otherwise which model
/// was built first would decide where the shared one is drawn.
Static<std::unordered_map<std::size_t, std::vector<Ref<Mesh>>>> standIns;

Ref<Mesh> StandInOf(const std::string& name, MeshData data, const Ref<Mesh>& simpler, float share) {
    std::vector<Ref<Mesh>>& alike = (*standIns)[KeyOf(data)];
    std::erase_if(alike, [](const Ref<Mesh>& mesh) { return !mesh; });
    for (const Ref<Mesh>& mesh : alike) {
        if (mesh->Simpler() == simpler && mesh->SimplerBelow() == share && IsSame(mesh->Data(), data)) return mesh;
    }
    Ref<Mesh> mesh = MeshOf(name, std::move(data));
    mesh->SetSimpler(simpler, share);
    return alike.emplace_back(mesh);
}

/// How much larger than the share of the view's height that a level was made for, the whole of `mesh` may look while
/// the level is drawn: the tiles are drawn where a thing `detail` across, and not the whole tile, looks small enough.
float ScaleOf(const Mesh& mesh, float detail) {
    return detail > 0 ? glm::length(mesh.GetBounds().Size()) / detail : 1;
}

/// The largest share of the view's height at which AddStandIns may draw a stand-in of `mesh`, whatever the levels.
float MostSharedBelow(const Mesh& mesh, float detail, bool knowsLoss) {
    return std::max(std::ranges::max(Model::kFarShares) * ScaleOf(mesh, detail), knowsLoss ? kLargestUnseen : 0);
}

/// Of the levels of a mesh of `triangles`, those that save enough on the one kept before them to be its stand-ins.
std::vector<std::size_t> WorthwhileLevels(std::size_t triangles, std::span<const MeshData> levels) {
    std::vector<std::size_t> worthwhile;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const std::size_t own = levels[level].TriangleCount();
        if (own == 0 || static_cast<float>(own) > kWorthwhile * static_cast<float>(triangles)) continue;
        triangles = own;
        worthwhile.push_back(level);
    }
    return worthwhile;
}

/// Empties the levels that `mesh` would not keep as stand-ins, which then need not be stored.
void LeaveOutUnworthy(const Ref<Mesh>& mesh, std::span<MeshData> levels) {
    const std::vector<std::size_t> worthwhile = WorthwhileLevels(mesh ? mesh->TriangleCount() : 0, levels);
    for (std::size_t level = 0; level < levels.size(); ++level)
        if (std::ranges::find(worthwhile, level) == worthwhile.end()) levels[level] = {};
}

/// Gives `mesh` the stand-ins of the levels that save enough on the mesh before them. A tile's are drawn where a
/// thing `detail` across, and not the whole tile, looks small enough for them. `lost` says how far each level strays
/// from the mesh up close, in metres: one that strays too little to be seen is drawn sooner, however large the whole.
void AddStandIns(const Ref<Mesh>& mesh, const std::string& name, std::span<MeshData> levels, float detail = 0,
                 std::span<const float> lost = {}, std::span<const float> shares = Model::kFarShares) {
    if (!mesh) return;
    const float scale = ScaleOf(*mesh, detail);
    const float radius = glm::length(mesh->GetBounds().extents);
    std::vector<std::pair<MeshData*, float>> kept;
    for (const std::size_t level : WorthwhileLevels(mesh->TriangleCount(), levels)) {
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

using TileKey = std::pair<int, int>;

/// Each face goes to the tile that its middle is in.
std::map<TileKey, Geometry> TilesOf(const Geometry& geometry) {
    std::map<TileKey, Geometry> tiles;
    for (const Geometry::Face& face : geometry.faces) {
        const Vector3 middle = (face.corners[0] + face.corners[1] + face.corners[2]) / 3.0F;
        tiles[{FloorToInt(middle.x / kTileSize), FloorToInt(middle.z / kTileSize)}].faces.push_back(face);
    }
    return tiles;
}

}  // namespace

/// The stand-ins of a model's meshes, which are built from its recipe from afar when one of them is first needed, in
/// steps that each take little of a frame: for each level, one that builds its geometry, then one that keeps the
/// meshes of its parts and cuts it into tiles, and more that keep the tiles' meshes a few at a time; last, steps that
/// give the meshes their stand-ins, a few tiles at a time.
class FarLevels final : public LevelMaker {
public:
    static constexpr std::size_t kLevels = BuiltFarLevels::kLevels;
    static_assert(kLevels == std::size(Model::kFarShares));
    using Levels = BuiltFarLevels::Levels;
    /// The tiles of scenery that a step takes: a tenth of a millisecond or so each.
    static constexpr std::size_t kTilesPerStep = 16;

    explicit FarLevels(const Model& model) : _model(&model) {}

    /// Where the body is drawn in tiles, each tile, where it lies, and its levels once built.
    struct Tile {
        TileKey key;
        Ref<Mesh> mesh;
        bool translucent = false;
        Levels far;
    };
    std::vector<Tile> tiles;
    /// Of each part, solid and glass.
    std::vector<std::array<Levels, 2>> parts;
    std::array<float, kLevels> lost{};
    /// The recipe's `detail:`.
    float detail = 0;
    /// The files that the levels were built from.
    std::set<std::string> files;
    /// The recipe from afar leaves out moving parts.
    bool inFull = false;
    /// The levels built and kept.
    std::size_t built = 0;
    /// The level being built, until its parts are kept; then its body cut into tiles, until they are.
    std::vector<ModelNode> nodes;
    std::map<TileKey, Geometry> cut;
    /// The next tile to keep or to give its stand-ins.
    std::size_t next = 0;
    /// Whether the level being built is being kept.
    bool keeping = false;
    /// Whether the model cache was looked in, and whether it holds the levels.
    bool looked = false, stored = false;

private:
    bool Step() override {
        if (!_model) return Done();
        if (!std::exchange(looked, true) && _model->LoadFarLevels(*this)) {
            stored = true;
            if (inFull) return Done();
            built = kLevels;
            return false;
        }
        if (built == kLevels) {
            if (!std::exchange(stored, true)) _model->StoreFarLevels(*this);
            return _model->AddFarLevels(*this) ? Done() : false;
        }
        if (!keeping) {
            if ((keeping = _model->BuildFarLevel(*this))) return false;
            if (inFull) _model->StoreFarLevels(*this);
            return Done();
        }
        if (_model->KeepFarLevel(*this)) {
            keeping = false;
            ++built;
            next = 0;
        }
        return false;
    }

    bool Done() {
        tiles = {};
        parts = {};
        files = {};
        nodes = {};
        cut = {};
        return true;
    }

    Ref<const Model> _model;
};

namespace {

/// Cuts `mesh`, which was made of `whole`, into tiles whose stand-ins are made later.
void AddTiles(const Ref<Mesh>& mesh, const std::string& name, const std::map<TileKey, Geometry>& whole,
              bool translucent, FarLevels& far) {
    if (!mesh) return;
    std::vector<Ref<Mesh>> tiles;
    for (const auto& [key, tile] : whole) {
        Ref<Mesh> own = MeshOf(name, tile.ToMesh(translucent));
        if (!own) continue;
        own->SetSpread(true);
        far.tiles.push_back({key, own, translucent, {}});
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
    if (std::optional<BuiltModel> cached = ModelCache::Load(_recipe, _with)) {
        Adopt(std::move(*cached));
        return _parts;
    }
    try {
        std::set<std::string> files;
        book->RecordReads(&files);
        const Subscription stopRecording([] { book->RecordReads(nullptr); });
        const std::vector<ModelNode> nodes = book->Build(_recipe, _with);
        for (const ModelNode& node : nodes) {
            _parts.push_back({node.name, node.parent, node.position, node.rotation,
                              MeshOf(_recipe, node.geometry.ToMesh(false)),
                              MeshOf(_recipe, node.geometry.ToMesh(true))});
        }
        _bounds = Flatten(nodes).CalculateBounds();
        auto far = std::make_shared<FarLevels>(*this);
        far->detail = book->DetailOf(_recipe);
        const Geometry& body = nodes.front().geometry;
        if (IsTiled(body)) {
            const std::map<TileKey, Geometry> tiles = TilesOf(body);
            AddTiles(_parts.front().solid, _recipe, tiles, false, *far);
            AddTiles(_parts.front().glass, _recipe, tiles, true, *far);
        }
        PrepareFarLevels(std::move(far));
        ModelCache::Store(_recipe, _with, files, Built());
    } catch (const ContentError& error) {
        Log::Error(fmt::format("Model {}: {}", _recipe, error.what()));
        _parts = {{.solid = MeshOf(_recipe, FaultMarker())}};
        _bounds = _parts.front().solid->GetBounds();
        _farLevels = nullptr;
    }
    return _parts;
}

BuiltModel Model::Built() const {
    BuiltModel built{.bounds = _bounds, .detail = _farLevels->detail};
    const auto data = [](const Ref<Mesh>& mesh) { return mesh ? mesh->Data() : MeshData(); };
    for (const Part& part : _parts)
        built.parts.push_back(
            {part.name, part.parent, part.position, part.rotation, data(part.solid), data(part.glass)});
    for (const FarLevels::Tile& tile : _farLevels->tiles)
        built.tiles.push_back({tile.key.first, tile.key.second, tile.translucent, tile.mesh->Data()});
    return built;
}

void Model::Adopt(BuiltModel built) const {
    auto far = std::make_shared<FarLevels>(*this);
    far->detail = built.detail;
    std::array<std::vector<Ref<Mesh>>, 2> tiles;
    for (BuiltModel::Tile& tile : built.tiles) {
        Ref<Mesh> own = MeshOf(_recipe, std::move(tile.mesh));
        if (!own) continue;
        own->SetSpread(true);
        far->tiles.push_back({{tile.x, tile.z}, own, tile.translucent, {}});
        tiles[tile.translucent ? 1 : 0].push_back(std::move(own));
    }
    // A body drawn in tiles is kept without triangles of its own (Mesh::SetTiles).
    const auto bodyOf = [&](StoredMesh stored, std::vector<Ref<Mesh>>& own) {
        if (own.empty()) return MeshOf(_recipe, std::move(stored));
        Ref<Mesh> mesh = Assets::Create<Mesh>(_recipe, std::move(stored).Take());
        mesh->SetTiles(std::move(own));
        return mesh;
    };
    for (BuiltModel::Part& part : built.parts) {
        const bool isBody = _parts.empty();
        _parts.push_back({std::move(part.name), part.parent, part.position, part.rotation,
                          isBody ? bodyOf(std::move(part.solid), tiles[0]) : MeshOf(_recipe, std::move(part.solid)),
                          isBody ? bodyOf(std::move(part.glass), tiles[1]) : MeshOf(_recipe, std::move(part.glass))});
    }
    _bounds = built.bounds;
    PrepareFarLevels(std::move(far));
}

void Model::PrepareFarLevels(std::shared_ptr<FarLevels> far) const {
    for (const Part& part : _parts) {
        if (part.parent < 0 && !far->tiles.empty()) continue;
        for (const Ref<Mesh>& mesh : {part.solid, part.glass})
            if (mesh) mesh->SetSimplerLater(far, MostSharedBelow(*mesh, far->detail, true));
    }
    for (const FarLevels::Tile& tile : far->tiles)
        tile.mesh->SetSimplerLater(far, MostSharedBelow(*tile.mesh, kTileDetail, false));
    _farLevels = std::move(far);
}

bool Model::LoadFarLevels(FarLevels& far) const {
    std::optional<BuiltFarLevels> cached = ModelCache::LoadFar(_recipe, _with);
    if (!cached) return false;
    if (cached->inFull) return far.inFull = true;
    if (cached->parts.size() != _parts.size() || cached->tiles.size() != far.tiles.size()) return false;
    for (std::size_t i = 0; i < far.tiles.size(); ++i) {
        const BuiltFarLevels::Tile& tile = cached->tiles[i];
        if (TileKey(tile.x, tile.z) != far.tiles[i].key || tile.translucent != far.tiles[i].translucent) return false;
    }
    far.lost = cached->lost;
    far.parts = std::move(cached->parts);
    for (std::size_t i = 0; i < far.tiles.size(); ++i) far.tiles[i].far = std::move(cached->tiles[i].levels);
    return true;
}

void Model::StoreFarLevels(const FarLevels& far) const {
    BuiltFarLevels built{.inFull = far.inFull, .lost = far.lost};
    if (!far.inFull) {
        // Only the levels that are kept as stand-ins: the others, a few megabytes of scenery's, would be read at each
        // start only to be let go.
        built.parts = far.parts;
        built.parts.resize(_parts.size());
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            LeaveOutUnworthy(_parts[i].solid, built.parts[i][0]);
            LeaveOutUnworthy(_parts[i].glass, built.parts[i][1]);
        }
        for (const FarLevels::Tile& tile : far.tiles) {
            built.tiles.push_back({tile.key.first, tile.key.second, tile.translucent, tile.far});
            LeaveOutUnworthy(tile.mesh, built.tiles.back().levels);
        }
    }
    ModelCache::StoreFar(_recipe, _with, far.files, built);
}

void Model::BuildFarLevels() const {
    if (_farLevels) _farLevels->MakeOnce();
}

bool Model::BuildFarLevel(FarLevels& far) const {
    std::vector<ModelNode> nodes;
    try {
        book->RecordReads(&far.files);
        const Subscription stopRecording([] { book->RecordReads(nullptr); });
        nodes = book->Build(_recipe, _with, static_cast<int>(far.built + 1), &far.lost[far.built]);
    } catch (const ContentError& error) {
        // The recipe is sound up close, so it is drawn as it is at every distance.
        Log::Error(fmt::format("Model {} from afar: {}", _recipe, error.what()));
        return false;
    }
    // A recipe that leaves out moving parts from afar is drawn in full.
    bool same = nodes.size() == _parts.size();
    for (std::size_t i = 0; same && i < nodes.size(); ++i) same = nodes[i].name == _parts[i].name;
    if (!same) {
        far.inFull = true;
        return false;
    }
    far.nodes = std::move(nodes);
    return true;
}

bool Model::KeepFarLevel(FarLevels& far) const {
    const std::size_t level = far.built;
    if (!far.nodes.empty()) {
        far.parts.resize(_parts.size());
        for (std::size_t i = 0; i < far.nodes.size(); ++i) {
            const Geometry& geometry = far.nodes[i].geometry;
            if (_parts[i].parent < 0 && !far.tiles.empty()) {
                far.cut = TilesOf(geometry);
            } else {
                far.parts[i][0][level] = geometry.ToMesh(false);
                far.parts[i][1][level] = geometry.ToMesh(true);
            }
        }
        far.nodes = {};
        return far.tiles.empty();
    }
    const std::size_t end = std::min(far.tiles.size(), far.next + FarLevels::kTilesPerStep);
    for (; far.next < end; ++far.next) {
        FarLevels::Tile& tile = far.tiles[far.next];
        if (const auto found = far.cut.find(tile.key); found != far.cut.end())
            tile.far[level] = found->second.ToMesh(tile.translucent);
    }
    if (far.next < far.tiles.size()) return false;
    far.cut = {};
    return true;
}

bool Model::AddFarLevels(FarLevels& far) const {
    const std::size_t end = std::min(far.tiles.size(), far.next + FarLevels::kTilesPerStep);
    for (; far.next < end; ++far.next) {
        FarLevels::Tile& tile = far.tiles[far.next];
        AddStandIns(tile.mesh, _recipe, tile.far, kTileDetail, {}, kTileShares);
    }
    if (far.next < far.tiles.size()) return false;
    const float detail = far.detail;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        if (_parts[i].parent < 0 && !far.tiles.empty()) continue;
        AddStandIns(_parts[i].solid, _recipe, far.parts[i][0], detail, far.lost);
        AddStandIns(_parts[i].glass, _recipe, far.parts[i][1], detail, far.lost);
    }
    return true;
}

Bounds Model::GetBounds() const {
    Parts();
    return _bounds;
}

void Model::CheckContent(ContentCheck&) const {
    Parts();
    BuildFarLevels();
}

namespace {

/// A mesh, its tiles and every stand-in made of either.
void AddWithLevels(const Ref<Mesh>& mesh, std::set<Mesh*>& meshes) {
    for (Mesh* level = mesh.Get(); level && meshes.insert(level).second; level = level->MadeSimpler().Get())
        for (const Ref<Mesh>& tile : level->Tiles()) AddWithLevels(tile, meshes);
}

}  // namespace

int Model::LetGoOfUnshown() {
    std::set<Mesh*> shown;
    for (const Ref<MeshRenderer>& renderer : FindObjectsOfType<MeshRenderer>(Inactive::Include))
        AddWithLevels(renderer->GetMesh(), shown);
    for (const Ref<MeshCollider>& collider : FindObjectsOfType<MeshCollider>(Inactive::Include))
        AddWithLevels(collider->GetMesh(), shown);

    std::vector<const Model*> unshown;
    std::set<Mesh*> kept, dropped;
    for (const auto& [request, model] : *variants) {
        if (!model || model->_parts.empty()) continue;
        std::set<Mesh*> own;
        for (const Part& part : model->_parts) {
            AddWithLevels(part.solid, own);
            AddWithLevels(part.glass, own);
        }
        const bool inLine = model->_farLevels && !model->_farLevels->IsMade() && model->_farLevels->IsWaiting();
        const bool isShown = std::ranges::any_of(own, [&](Mesh* mesh) { return shown.contains(mesh); });
        if (inLine || isShown) {
            kept.merge(own);
        } else {
            unshown.push_back(model.Get());
            dropped.merge(own);
        }
    }
    for (const Model* model : unshown) {
        model->_parts.clear();
        model->_farLevels.reset();
    }
    // A stand-in that a kept model shares, or that something shows, stays.
    for (Mesh* mesh : dropped)
        if (!kept.contains(mesh) && !shown.contains(mesh)) DestroyImmediate(mesh);
    return static_cast<int>(unshown.size());
}

Color PaletteColor(std::string_view formula) {
    return Scope(book->Palette()).Colour(Json(formula));
}

}  // namespace paxhaven
