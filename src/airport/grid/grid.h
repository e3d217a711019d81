#pragma once

#include "airport/grid/engine_grid.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"

namespace paxhaven {

class Buildable;

/// Where a ray meets the level plane at that height, even behind its origin. A level ray gives its origin.
Vector3 PointAtHeight(const Ray& ray, float height);

/// Where buildables stand. Sizes are in metres, and `isRotated` says that width and depth have changed places.
class Grid {
public:
    /// `snapCoefficient` is the number of cells in one step of a drag.
    Grid(Ptr<EngineGrid> engineGrid, int snapCoefficient)
        : _engineGrid(std::move(engineGrid)), _snapCoefficient(snapCoefficient) {}

    EngineGrid& GetEngineGrid() const { return *_engineGrid; }
    /// The number of cells in one step of a drag.
    int SnapCoefficient() const { return _snapCoefficient; }
    /// Where the ray meets the plane of the grid.
    Vector3 PointOnPlane(const Ray& ray) const { return PointAtHeight(ray, _engineGrid->Origin().y); }
    Vector3 GetWorldPosition(int x, int z) const { return _engineGrid->GetWorldPosition({x, z}); }
    /// The centre of the point's cell.
    Vector3 ConvertPointToGridCoordinates(Vector3 point) const;
    /// Rounds down to a step of a drag.
    Vector3 GetNearestCellOnGrid(Vector3 position) const;
    /// The centre of such a footprint, moved down to where its first corner lies on a step of a drag, so that all its
    /// edges meet the lines of the steps whatever its size.
    Vector3 SnapFootprintToSteps(Vector3 position, bool isRotated, int width, int depth) const;
    bool PositionIsOnGrid(Vector3 position) const { return _engineGrid->GetCell(position) != nullptr; }
    /// Throws outside the grid.
    bool CellIsOccupied(Vector3 position) const { return _engineGrid->CellIsOccupied(position); }
    bool CellIsOnGridAndOccupied(const Ray& cursorRay) const;

    /// Whether the footprint is free and within the grid. The kind of floor plays no part.
    bool BuildableIsPlaceable(Vector3 position, bool isRotated, int width, int depth) const;
    /// A building that stands on a taken cell of that footprint, if one does, the first found.
    Ref<Buildable> ObstacleOnFootprint(Vector3 position, bool isRotated, int width, int depth) const;
    /// The nearest position at which such a footprint stays on the grid.
    Vector3 ClampBuildableToGrid(Vector3 position, bool isRotated, int width, int depth) const;

    /// Remove a buildable as it was added, before it moves or turns.
    void AddBuildableToGrid(const Ref<Buildable>& buildable, Vector3 position, bool isRotated, int width, int depth);
    void RemoveBuildableFromGrid(const Ref<Buildable>& buildable, Vector3 position, bool isRotated, int width,
                                 int depth);

    Ref<Buildable> GetBuildableAtCell(Vector2Int cell) const;
    Ref<Buildable> RayCastInsideBuildable(const Ray& cursorRay) const;
    /// Those that have a corner in the square around the source.
    std::vector<Ref<Buildable>> BuildablesInAoE(const Ref<Buildable>& source, Vector3 position, int aoeRadius) const;
    bool BuildablesInAoEContains(const Ref<Buildable>& source, const Ref<Buildable>& buildableToCheck, Vector3 position,
                                 int aoeRadius) const {
        return std::ranges::count(BuildablesInAoE(source, position, aoeRadius), buildableToCheck) > 0;
    }
    /// Whether such a footprint, added at `position`, would be among those in the square around `aoePosition`.
    bool FootprintInAoE(Vector3 position, bool isRotated, int width, int depth, Vector3 aoePosition,
                        int aoeRadius) const;

    /// A piece of taxiway: its centre, and its size along X and Z. What lies outside the grid is ignored.
    struct Block {
        Vector3 Position;
        Vector2 Size;
    };
    void AddTaxiwayBlockToGrid(const Block& block);
    /// For each block, the first editable buildable under it that is not listed yet.
    std::vector<Ref<Buildable>> GetObstaclesOnGrid(const std::vector<Block>& blocks) const;

private:
    /// Both ends are included.
    struct Corners {
        Vector2Int First, Last;
    };
    struct Placed {
        Ref<Buildable> Item;
        Corners Cells;
    };

    Vector2Int HalfCells(Vector2Int size) const { return size / (2 * _engineGrid->CellSize()); }
    /// As a footprint centred there is recorded: on a side with an even number of cells, one past them.
    Corners CornersAt(Vector3 position, Vector2Int size) const;
    bool CornerInAoE(const Corners& corners, Vector3 aoePosition, int aoeRadius) const;
    std::vector<Vector2Int> Footprint(Vector3 position, Vector2Int size) const;
    /// Column by column, from the first.
    static std::vector<Vector2Int> Cells(Vector2Int first, Vector2Int count);

    Ptr<EngineGrid> _engineGrid;
    int _snapCoefficient;
    std::vector<Placed> _buildableCorners;
};

/// The size along X and Z of a footprint.
inline Vector2Int FootprintSize(bool isRotated, int width, int depth) {
    return isRotated ? Vector2Int(depth, width) : Vector2Int(width, depth);
}

}  // namespace paxhaven
