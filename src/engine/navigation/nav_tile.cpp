/*
 * Turns triangles into storeys of walkable cells with Recast, and those into Detour polygons for
 * one tile of the mesh. Bake does the heavy part and keeps its result as floors. Carve copies each
 * floor, blocks the cells that obstacles take, and puts the polygons of what is left into the mesh
 * in place of the old ones. A tile without floors just loses its polygons when carved.
 */
#include "engine/navigation/nav_tile.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <memory>

#include "engine/core/log.h"

namespace paxhaven {
namespace {

using Settings = NavMeshSettings;

constexpr int kCells = Settings::kTileCells;
constexpr int kBorderCells = static_cast<int>(Settings::kTileMargin / Settings::kCellSize);
constexpr int kRadiusCells = static_cast<int>(Settings::kAgentRadius / Settings::kCellSize);
// Half is added so that a quotient which floating point leaves just under a whole number is not
// cut to the one below: 1.8 / 0.05 gives 36 cells.
constexpr int kHeightCells = static_cast<int>(Settings::kAgentHeight / Settings::kCellHeight + 0.5F);
constexpr int kStepCells = static_cast<int>(Settings::kStepHeight / Settings::kCellHeight + 0.5F);
constexpr float kOutlineErrorCells = 0.9F;

template <class T>
auto Owned(T* pointer, void (*free)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(pointer, free);
}

void Rasterize(rcContext& context, std::span<const Triangle> triangles, rcHeightfield& field) {
    // The vertical part of a unit normal is 1 for a level floor and 0 for a wall; at 45 degrees it
    // is about 0.71, and only more than that is walkable.
    const float steepest = std::cos(Settings::kMaxSlope * kDegToRad);
    for (const auto& [a, b, c] : triangles) {
        // Either winding will do: an underside is covered by what lies on top of it.
        const bool level = std::abs(Normalized(glm::cross(b - a, c - a)).y) > steepest;
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, level ? RC_WALKABLE_AREA : RC_NULL_AREA, field, 1);
    }
    // Low steps are made walkable first, and only then is walkable ground with too little headroom
    // taken out. The other way round, a step without headroom could become walkable again.
    rcFilterLowHangingWalkableObstacles(&context, kStepCells, field);
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, field);
}

}  // namespace

Bounds NavTile::Surroundings() const {
    // Tile (0, 0) has its centre at (8, 8) and reaches 9 to each side, so it takes in everything
    // from -1 to 17.
    const Vector2 center = (Vector2(_coordinates) + 0.5F) * Settings::kTileSize;
    const float reach = Settings::kTileSize / 2 + Settings::kTileMargin;
    return {{center.x, 0, center.y}, {reach, 1e6F, reach}};
}

void NavTile::Bake(std::span<const Triangle> triangles) {
    _floors.clear();
    if (triangles.empty()) return;

    Vector3 min = Surroundings().Min();
    Vector3 max = Surroundings().Max();
    // The surroundings reach a million units up and down. Swapped, the two ends form an inverted
    // range that the vertices below set to their own heights.
    std::swap(min.y, max.y);
    for (const Triangle& triangle : triangles) {
        for (const Vector3& vertex : triangle) {
            min.y = std::min(min.y, vertex.y);
            max.y = std::max(max.y, vertex.y);
        }
    }
    // Cell tops lie a hair above round heights, so that a floor at such a height keeps it.
    min.y = (std::floor(min.y / Settings::kCellHeight) - 1) * Settings::kCellHeight + 0.001F;
    max.y += Settings::kAgentHeight;

    rcContext context(false);
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    const auto compact = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto layers = Owned(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    // 64 cells and a border of 4 on each side make 72, so that the tile's edges are worked out
    // with the ground beyond them in view.
    const int size = kCells + 2 * kBorderCells;
    if (!rcCreateHeightfield(&context, *field, size, size, &min.x, &max.x, Settings::kCellSize, Settings::kCellHeight))
        throw std::bad_alloc();
    Rasterize(context, triangles, *field);
    // Erosion takes the agent's radius off the edges, so that the cells left are those where its
    // centre may be. The layers then part floors that lie above each other, and leave out the
    // border.
    if (!rcBuildCompactHeightfield(&context, kHeightCells, kStepCells, *field, *compact) ||
        !rcErodeWalkableArea(&context, kRadiusCells, *compact) ||
        !rcBuildHeightfieldLayers(&context, *compact, kBorderCells, kHeightCells, *layers)) {
        Log::Error(fmt::format("The navigation mesh could not be baked near ({}, {})", min.x, min.z));
        return;
    }

    constexpr int kCount = kCells * kCells;
    for (const rcHeightfieldLayer& layer : std::span(layers->layers, layers->nlayers)) {
        _floors.push_back({{layer.bmin[0], layer.bmin[1], layer.bmin[2]},
                           {layer.bmax[0], layer.bmax[1], layer.bmax[2]},
                           {layer.heights, layer.heights + kCount},
                           {layer.areas, layer.areas + kCount},
                           {layer.cons, layer.cons + kCount}});
    }
}

// The cells are marked here because the tile cache's own obstacles leave no room for the agent's radius, and are
// limited in size and in how many may change at once.
void NavTile::Carve(std::span<const BoxShape> obstacles, dtNavMesh& mesh) const {
    const dtMeshTile* old = nullptr;
    // Each storey is a Detour tile of its own at these coordinates, so they are taken off one by
    // one until none is left.
    while (mesh.getTilesAt(_coordinates.x, _coordinates.y, &old, 1) > 0)
        mesh.removeTile(mesh.getTileRef(old), nullptr, nullptr);

    int storey = 0;
    for (Floor floor : _floors) {
        for (const BoxShape& obstacle : obstacles) Block(floor, obstacle);
        if (!AddPolygons(floor, storey++, mesh))
            Log::Error(fmt::format("The navigation mesh could not be built near ({}, {})", floor.min.x, floor.min.z));
    }
}

void NavTile::Block(Floor& floor, const BoxShape& obstacle) {
    // Cells stand for the agent's centre, so the box grows by its radius.
    BoxShape widened = obstacle;
    widened.extents += Settings::kAgentRadius;
    const Bounds bounds = widened.GetBounds();
    const Vector3 low = (bounds.Min() - floor.min) / Settings::kCellSize;
    const Vector3 high = (bounds.Max() - floor.min) / Settings::kCellSize;
    const Bounds solid = obstacle.GetBounds();

    for (int z = std::max(0, FloorToInt(low.z)); z <= std::min(kCells - 1, FloorToInt(high.z)); ++z) {
        for (int x = std::max(0, FloorToInt(low.x)); x <= std::min(kCells - 1, FloorToInt(high.x)); ++x) {
            const int cell = z * kCells + x;
            const float ground = floor.min.y + floor.heights[cell] * Settings::kCellHeight;
            // The box as it is decides on height: one that ends more than a cell below the ground,
            // or begins more than 1.8 above it, is not in the way. A shelf 1 unit up blocks the
            // cell and a sign 2 units up does not.
            if (solid.Max().y < ground - Settings::kCellHeight || solid.Min().y > ground + Settings::kAgentHeight)
                continue;
            const Vector3 offset = Vector3(floor.min.x + (x + 0.5F) * Settings::kCellSize, obstacle.center.y,
                                           floor.min.z + (z + 0.5F) * Settings::kCellSize) -
                                   obstacle.center;
            const auto within = [&](int axis) {
                return std::abs(glm::dot(offset, widened.axes[axis])) < widened.extents[axis];
            };
            if (within(0) && within(1) && within(2)) floor.areas[cell] = DT_TILECACHE_NULL_AREA;
        }
    }
}

bool NavTile::AddPolygons(Floor& floor, int storey, dtNavMesh& mesh) const {
    dtTileCacheLayerHeader header{};
    header.width = header.height = kCells;
    std::vector<std::uint8_t> regions(floor.areas.size());
    dtTileCacheLayer layer{&header,       0, floor.heights.data(), floor.areas.data(), floor.connections.data(),
                           regions.data()};

    // Declared before the two sets, whose deleters free through it, so that it is destroyed after
    // them.
    dtTileCacheAlloc allocator;
    const auto freeOutlines = [&](dtTileCacheContourSet* set) { dtFreeTileCacheContourSet(&allocator, set); };
    const auto freePolygons = [&](dtTileCachePolyMesh* set) { dtFreeTileCachePolyMesh(&allocator, set); };
    const std::unique_ptr<dtTileCacheContourSet, decltype(freeOutlines)> outlines(
        dtAllocTileCacheContourSet(&allocator), freeOutlines);
    const std::unique_ptr<dtTileCachePolyMesh, decltype(freePolygons)> polygons(dtAllocTileCachePolyMesh(&allocator),
                                                                                freePolygons);
    if (dtStatusFailed(dtBuildTileCacheRegions(&allocator, layer, kStepCells))) return false;
    // Obstacles can leave nothing to walk on. That is no failure: the storey just has no polygons.
    if (layer.regCount == 0) return true;
    if (dtStatusFailed(dtBuildTileCacheContours(&allocator, layer, kStepCells, kOutlineErrorCells, *outlines)) ||
        dtStatusFailed(dtBuildTileCachePolyMesh(&allocator, *outlines, *polygons)))
        return false;
    if (polygons->npolys == 0) return true;
    // Detour's query filter passes only polygons that share a flag with it, so each needs one to
    // be found.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = Settings::kAgentHeight;
    params.walkableRadius = Settings::kAgentRadius;
    params.walkableClimb = Settings::kStepHeight;
    params.tileX = _coordinates.x;
    params.tileY = _coordinates.y;
    params.tileLayer = storey;
    params.cs = Settings::kCellSize;
    params.ch = Settings::kCellHeight;
    rcVcopy(params.bmin, &floor.min.x);
    rcVcopy(params.bmax, &floor.max.x);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    // With this flag the mesh frees the data when the tile is removed; if adding fails, it still
    // has to be freed here.
    if (dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
    dtFree(data);
    return false;
}

}  // namespace paxhaven
