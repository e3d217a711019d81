#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <thread>
#include <tuple>

#include "engine/assets/assets.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/pipeline/mesh_instance.h"

namespace paxhaven {
namespace {

using enum GlAttribute::Type;
constexpr GlAttribute kLayout[] = {
    {0, 3, Float, offsetof(MeshVertex, position)}, {1, 3, Float, offsetof(MeshVertex, normal)},
    {2, 2, Float, offsetof(MeshVertex, uv)},       {3, 4, UnitByte, offsetof(MeshVertex, color)},
    {4, 4, Byte, offsetof(MeshVertex, paint)},     {5, 2, Float, offsetof(MeshVertex, swing)},
};

/// The box around the vertices, and the lowest pivot of a swinging limb (0 for none), in one pass: a model's meshes are
/// megabytes, which a start reads from the model cache.
std::pair<Bounds, float> BoundsAndHipHeightOf(const MeshData& data) {
    VertexExtent extent;
    for (const MeshVertex& vertex : data.vertices) extent.Add(vertex);
    return {extent.Box(), extent.LowestPivot()};
}

Ref<Asset> LoadShape(const std::string& address) {
    const std::pair<std::string_view, MeshData (*)()> makers[] = {{"engine/meshes/cube", &MeshData::Cube},
                                                                  {"engine/meshes/quad", &MeshData::Quad},
                                                                  {"engine/meshes/plane", &MeshData::Plane}};
    for (const auto& [name, make] : makers) {
        if (name == address) return Assets::Create<Mesh>(address, make());
    }
    return nullptr;
}

const AssetLoader shapeLoader(typeid(Mesh), &LoadShape);

struct Shapes {
    Ref<Mesh> cube = Assets::Load<Mesh>("engine/meshes/cube");
    Ref<Mesh> quad = Assets::Load<Mesh>("engine/meshes/quad");
    Ref<Mesh> plane = Assets::Load<Mesh>("engine/meshes/plane");
};
Static<Shapes> shapes;

/// Stand-ins asked for by a view and yet to be made, first asked first.
Static<std::deque<std::shared_ptr<LevelMaker>>> waitingLevels;
/// The last of the numbers that tell each mesh's data apart.
std::uint64_t lastDataVersion = 0;
/// How many MakeLevelsAtOnce live.
int levelsAtOnce = 0;

/// The time of each frame spent making stand-ins, besides the step that runs over: an eighth of the 8 ms that a busy
/// frame may take.
constexpr double kLevelSecondsPerFrame = 0.001;

const FrameHook makeWaitingLevels(FramePhase::EndOfFrame, [] { Mesh::MakeWaitingLevels(kLevelSecondsPerFrame); });

}  // namespace

REFLECT(Mesh);

const Ref<Mesh>& Mesh::Cube() {
    return shapes->cube;
}

const Ref<Mesh>& Mesh::Quad() {
    return shapes->quad;
}

const Ref<Mesh>& Mesh::Plane() {
    return shapes->plane;
}

void Mesh::SetData(MeshData data) {
    if (!data.IsEmpty() && std::ranges::max(data.indices) >= data.vertices.size())
        throw std::out_of_range("A triangle uses a vertex that the mesh does not have");
    _data = std::move(data);
    _later = nullptr;
    std::tie(_bounds, _hipHeight) = BoundsAndHipHeightOf(_data);
    _dataVersion = ++lastDataVersion;
    _closedTriangles.reset();
    _changed = true;
}

void Mesh::SetDataLater(const VertexExtent& extent, std::size_t triangles, Function<MeshData()> read) {
    _data = {};
    _later = std::move(read);
    _laterTriangles = triangles;
    _bounds = extent.Box();
    _hipHeight = extent.LowestPivot();
    _dataVersion = ++lastDataVersion;
    _closedTriangles.reset();
    _changed = true;
}

void Mesh::ReadLater() const {
    const Function<MeshData()> read = std::exchange(_later, nullptr);
    _data = read();
}

const std::vector<MeshData::Closure>& Mesh::ClosedTriangles() const {
    if (!_closedTriangles) _closedTriangles = Data().ClosedTriangles();
    return *_closedTriangles;
}

void Mesh::WorkOutClosedTriangles(std::span<const Mesh* const> meshes) {
    // Below this many, starting threads takes longer than the work.
    constexpr std::size_t kFewest = 16;
    constexpr unsigned kMostThreads = 4;
    std::vector<const Mesh*> waiting;
    for (const Mesh* mesh : meshes)
        if (!mesh->_closedTriangles) waiting.push_back(mesh);
    std::ranges::sort(waiting);
    waiting.erase(std::unique(waiting.begin(), waiting.end()), waiting.end());
    // The data yet to be read is read here, on the main thread.
    for (const Mesh* mesh : waiting) mesh->Data();
    const unsigned threads = std::min({kMostThreads, std::max(1U, std::thread::hardware_concurrency()),
                                       static_cast<unsigned>(waiting.size() / kFewest)});
    if (threads <= 1) {
        for (const Mesh* mesh : waiting) mesh->ClosedTriangles();
        return;
    }
    // Each mesh is written by the one thread that takes it.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t at = next++; at < waiting.size(); at = next++)
            waiting[at]->_closedTriangles = waiting[at]->_data.ClosedTriangles();
    };
    std::vector<std::jthread> helpers;
    for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
}

void Mesh::SetTiles(std::vector<Ref<Mesh>> tiles) {
    _tiles = std::move(tiles);
    if (_tiles.empty()) return;
    // Drawn and cast by its tiles only: its own copy of their triangles would be megabytes that nothing reads.
    Bounds bounds = _data.IsEmpty() && !_later ? _tiles.front()->GetBounds() : _bounds;
    for (const Ref<Mesh>& tile : _tiles) bounds.Encapsulate(tile->GetBounds());
    _bounds = bounds;
    _data = {};
    _later = nullptr;
    _dataVersion = ++lastDataVersion;
    _closedTriangles.reset();
    _changed = true;
}

void Mesh::SetSimpler(Ref<Mesh> simpler, float share) {
    for (const Mesh* level = simpler.Get(); level; level = level->_simpler.Get())
        if (level == this) throw std::invalid_argument("A mesh cannot stand in for itself");
    _simpler = std::move(simpler);
    _simplerBelow = share;
}

void Mesh::SetSimplerLater(std::shared_ptr<LevelMaker> maker, float upTo) {
    _maker = std::move(maker);
    _makeBelow = upTo;
}

void Mesh::MakeLevels() const {
    if (!_maker) return;
    const std::shared_ptr<LevelMaker> maker = std::exchange(_maker, nullptr);
    maker->MakeOnce();
}

const Ref<Mesh>& Mesh::Simpler() const {
    MakeLevels();
    return _simpler;
}

Mesh& Mesh::LevelSoonFor(float share) {
    if (_maker && (_maker->IsMade() || share < _makeBelow)) {
        if (_maker->IsMade() || levelsAtOnce > 0) {
            MakeLevels();
        } else {
            if (!std::exchange(_maker->_waiting, true)) waitingLevels->push_back(_maker);
            return *this;
        }
    }
    Mesh* level = this;
    while (level->_simpler && share < level->_simplerBelow) level = level->_simpler.Get();
    return *level;
}

void Mesh::MakeWaitingLevels(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!waitingLevels->empty()) {
        const std::shared_ptr<LevelMaker> maker = waitingLevels->front();
        if (!maker->_made) maker->_made = maker->Step();
        if (maker->_made) waitingLevels->pop_front();
        if (Clock::now() >= until) break;
    }
}

Mesh::MakeLevelsAtOnce::MakeLevelsAtOnce() {
    ++levelsAtOnce;
}

Mesh::MakeLevelsAtOnce::~MakeLevelsAtOnce() {
    --levelsAtOnce;
}

Mesh& Mesh::LevelFor(float share) {
    MakeLevels();
    Mesh* level = this;
    while (level->_simpler && share < level->_simplerBelow) level = level->_simpler.Get();
    return *level;
}

void Mesh::Draw(GlProgram& program, std::span<const MeshInstance> instances) {
    if (std::exchange(_changed, false) || !_uploaded.IsUploaded())
        _uploaded.Upload<MeshVertex>(Data().vertices, Data().indices, kLayout);
    program.Set("uHipHeight", _hipHeight);
    _uploaded.DrawInstances(std::as_bytes(instances), sizeof(MeshInstance), MeshInstance::Layout());
}

}  // namespace paxhaven
