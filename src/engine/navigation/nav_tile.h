#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/triangle_shape.h"

class dtNavMesh;

namespace paxhaven {

/// The one body that the navigation mesh is made for, and the grain at which it is made.
struct NavMeshSettings {
    static constexpr float kAgentRadius = 0.25F;
    static constexpr float kAgentHeight = 1.8F;
    static constexpr float kStepHeight = 0.3F;
    static constexpr float kMaxSlope = 45;
    static constexpr float kCellSize = 0.25F;
    static constexpr float kCellHeight = 0.05F;
    static constexpr int kTileCells = 64;
    static constexpr float kTileSize = kTileCells * kCellSize;
    /// How far outside a tile something can be and still change it.
    static constexpr float kTileMargin = 1;
    /// How far off the mesh a path may start or end and still count as on it: a seat lies inside its own obstacle.
    static constexpr float kReach = 1;
};

/// One square of the navigation mesh. It keeps its baked floors, so that carving it again is quick.
class NavTile {
public:
    explicit NavTile(Vector2Int coordinates) : _coordinates(coordinates) {}

    /// Everything that can change the tile, at any height.
    Bounds Surroundings() const;
    bool IsEmpty() const { return _floors.empty(); }

    /// Finds where an agent can stand on these triangles.
    void Bake(std::span<const Triangle> triangles);
    /// Replaces the tile's polygons in `mesh` by its floors less the obstacles.
    void Carve(std::span<const BoxShape> obstacles, dtNavMesh& mesh) const;

private:
    /// One storey of cells.
    struct Floor {
        Vector3 min, max;
        std::vector<std::uint8_t> heights, areas, connections;
    };

    static void Block(Floor& floor, const BoxShape& obstacle);
    bool AddPolygons(Floor& floor, int storey, dtNavMesh& mesh) const;

    Vector2Int _coordinates;
    std::vector<Floor> _floors;
};

}  // namespace paxhaven
