/*
 * Tracks which cells buildables and taxiways take up, and answers whether a footprint fits, what
 * stands in its way and what an area of effect reaches. It works on two records: the Occupied
 * flags of the engine grid, and `_buildableCorners`, which tells whose cells they are. Taxiway
 * blocks set only the flags. Positions in metres become cells through GetXZ, and Footprint and
 * CornersAt derive both records from the same centre cell. Removal works out the cells afresh, so
 * it needs the position, rotation and size that were used for adding.
 */
#include "airport/grid/grid.h"

#include "airport/buildables/buildable.h"
#include "app/config/buildables/buildable_configuration.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"

namespace paxhaven {
namespace {

/// The placing test names no buildable, the grid's own changes do.
bool IsConfigured(int width, int depth, const Buildable* buildable = nullptr) {
    // Only zero counts as not configured. The callers then leave early, after the error is logged.
    if (width != 0 && depth != 0) return true;
    Log::Error(buildable ? "Wrong buildable configuration for " + buildable->BuildableId() +
                               ": width and/or depth are not configured"
                         : "Wrong buildable configuration: width and/or depth are not configured");
    return false;
}

}  // namespace

Vector3 PointAtHeight(const Ray& ray, float height) {
    if (Approximately(ray.direction.y, 0)) return ray.origin;
    // The distance along the ray: from height 10 with direction.y -0.5 to height 0 it is -10 /
    // -0.5 = 20. A level ray has left above, as it would divide by zero here.
    return ray.GetPoint((height - ray.origin.y) / ray.direction.y);
}

Vector3 Grid::ConvertPointToGridCoordinates(Vector3 point) const {
    return _engineGrid->GetWorldPosition(_engineGrid->GetXZ(point));
}

Vector3 Grid::GetNearestCellOnGrid(Vector3 position) const {
    // With 2 m cells and a coefficient of 2 the step is 4 m: 6.5 m from the origin gives
    // floor(1.625) = 1, so 4 m. The height becomes the origin's.
    const auto step = static_cast<float>(_engineGrid->CellSize() * _snapCoefficient);
    const Vector3 steps = glm::floor((position - _engineGrid->Origin()) / step);
    return _engineGrid->Origin() + Vector3(steps.x, 0, steps.z) * step;
}

Vector3 Grid::SnapFootprintToSteps(Vector3 position, bool isRotated, int width, int depth) const {
    // With the origin at 0 and a step of 4, a 6 m side centred at 10 has its corner at 7, which
    // snaps to 4, so the centre becomes 7. Halving in floats keeps the 2.5 of a 5 m side.
    const Vector2 half = Vector2(FootprintSize(isRotated, width, depth)) / 2.0F;
    const Vector3 toCorner(half.x, 0, half.y);
    return GetNearestCellOnGrid(position - toCorner) + toCorner;
}

bool Grid::CellIsOnGridAndOccupied(const Ray& cursorRay) const {
    const EngineGridCell* cell = _engineGrid->GetCell(PointOnPlane(cursorRay));
    return cell && cell->Occupied;
}

bool Grid::BuildableIsPlaceable(Vector3 position, bool isRotated, int width, int depth) const {
    // An unconfigured size does not forbid placing, and AddBuildableToGrid records nothing for it.
    if (!IsConfigured(width, depth)) return true;
    return std::ranges::all_of(Footprint(position, FootprintSize(isRotated, width, depth)), [this](Vector2Int cell) {
        // Contains must come first, since CellIsOccupied throws outside the grid.
        return _engineGrid->Contains(cell) && !_engineGrid->CellIsOccupied(cell);
    });
}

Ref<Buildable> Grid::ObstacleOnFootprint(Vector3 position, bool isRotated, int width, int depth) const {
    if (!IsConfigured(width, depth)) return {};
    for (const Vector2Int& cell : Footprint(position, FootprintSize(isRotated, width, depth))) {
        if (!_engineGrid->Contains(cell) || !_engineGrid->CellIsOccupied(cell)) continue;
        // A cell taken by a taxiway has no buildable, so the search goes on.
        if (Ref<Buildable> found = GetBuildableAtCell(cell)) return found;
    }
    return {};
}

Vector3 Grid::ClampBuildableToGrid(Vector3 position, bool isRotated, int width, int depth) const {
    const Vector2Int cell = _engineGrid->GetXZ(position);
    const Vector2Int first = HalfCells(FootprintSize(isRotated, width, depth));
    const Vector2Int last = _engineGrid->Size() - first;
    // On an axis of 10 cells of 1 m, a 4 m side may be centred on cells 2 to 8. For a footprint
    // larger than the grid, `last` wins.
    const Vector2Int clamped = glm::min(glm::max(cell, first), last);
    const Vector3 edge = _engineGrid->GetWorldPosition(clamped);
    // An axis whose cell did not change keeps its exact position instead of jumping to the centre
    // of the cell.
    return {clamped.x == cell.x ? position.x : edge.x, position.y, clamped.y == cell.y ? position.z : edge.z};
}

void Grid::AddTaxiwayBlockToGrid(const Block& block) {
    for (const Vector2Int& cell : Footprint(block.Position, {ToInt(block.Size.x), ToInt(block.Size.y)})) {
        if (_engineGrid->Contains(cell)) _engineGrid->SetOccupied(cell, true);
    }
}

std::vector<Ref<Buildable>> Grid::GetObstaclesOnGrid(const std::vector<Block>& blocks) const {
    std::vector<Ref<Buildable>> obstacles;
    const auto cellSize = static_cast<float>(_engineGrid->CellSize());
    for (const Block& block : blocks) {
        // A cell that the block only partly covers is in its way too.
        const Vector2Int first = _engineGrid->GetXZ(block.Position) - HalfCells(Vector2Int(glm::trunc(block.Size)));
        // A 5 m side on 2 m cells counts as 3 cells here, but as 2 in AddTaxiwayBlockToGrid.
        const Vector2Int count(CeilToInt(block.Size.x / cellSize), CeilToInt(block.Size.y / cellSize));
        for (const Vector2Int& cell : Cells(first, count)) {
            if (!_engineGrid->Contains(cell) || !_engineGrid->CellIsOccupied(cell)) continue;
            const Ref<Buildable> found = GetBuildableAtCell(cell);
            // A cell that is passed over does not end the search, as a later cell of the block may
            // hold another buildable.
            if (!found || found->Configuration()->Uneditable() || std::ranges::count(obstacles, found) > 0) continue;
            obstacles.push_back(found);
            break;
        }
    }
    return obstacles;
}

void Grid::AddBuildableToGrid(const Ref<Buildable>& buildable, Vector3 position, bool isRotated, int width, int depth) {
    if (!IsConfigured(width, depth, buildable.Get())) return;
    const Vector2Int size = FootprintSize(isRotated, width, depth);
    try {
        // SetOccupied throws outside the grid. That is reported, and the corners stay as they
        // were.
        for (const Vector2Int& cell : Footprint(position, size)) _engineGrid->SetOccupied(cell, true);
    } catch (const std::out_of_range&) {
        return DebugUtils::Report<NewGridIndexOutOfBoundException>(
            fmt::format("Buildable {} is outside the grid. Its position is ({}, {}, {}) and is it rotated? {}",
                        buildable->BuildableId(), position.x, position.y, position.z, isRotated ? "True" : "False"),
            std::current_exception());
    }
    // The earlier entry goes first, so that a buildable is listed at most once.
    std::erase_if(_buildableCorners, [&](const Placed& placed) { return placed.Item == buildable; });
    _buildableCorners.push_back({buildable, CornersAt(position, size)});
}

void Grid::RemoveBuildableFromGrid(const Ref<Buildable>& buildable, Vector3 position, bool isRotated, int width,
                                   int depth) {
    if (!IsConfigured(width, depth, buildable.Get())) return;
    for (const Vector2Int& cell : Footprint(position, FootprintSize(isRotated, width, depth))) {
        // The flag keeps no count of who set it: the cell is free at once. An out_of_range is not
        // caught here.
        _engineGrid->SetOccupied(cell, false);
    }
    std::erase_if(_buildableCorners, [&](const Placed& placed) { return placed.Item == buildable; });
}

Ref<Buildable> Grid::GetBuildableAtCell(Vector2Int cell) const {
    for (const auto& [buildable, corners] : _buildableCorners) {
        // Clamping leaves a cell unchanged just when it lies between the ends on both axes. Where
        // ranges share a cell, the one added first is found.
        if (glm::clamp(cell, corners.First, corners.Last) == cell) return buildable;
    }
    return {};
}

Ref<Buildable> Grid::RayCastInsideBuildable(const Ray& cursorRay) const {
    return GetBuildableAtCell(_engineGrid->GetXZ(PointOnPlane(cursorRay)));
}

std::vector<Ref<Buildable>> Grid::BuildablesInAoE(const Ref<Buildable>& source, Vector3 position, int aoeRadius) const {
    std::vector<Ref<Buildable>> found;
    for (const auto& [buildable, corners] : _buildableCorners) {
        if (buildable != source && CornerInAoE(corners, position, aoeRadius)) found.push_back(buildable);
    }
    return found;
}

bool Grid::FootprintInAoE(Vector3 position, bool isRotated, int width, int depth, Vector3 aoePosition,
                          int aoeRadius) const {
    return CornerInAoE(CornersAt(position, FootprintSize(isRotated, width, depth)), aoePosition, aoeRadius);
}

Grid::Corners Grid::CornersAt(Vector3 position, Vector2Int size) const {
    const Vector2Int center = _engineGrid->GetXZ(position);
    // With 1 m cells, a 4 m side centred on cell 10 is recorded as 8 to 12, while Footprint covers
    // 8 to 11.
    return {center - HalfCells(size), center + HalfCells(size)};
}

bool Grid::CornerInAoE(const Corners& corners, Vector3 aoePosition, int aoeRadius) const {
    // A corner in the open square: along each axis, the nearer of the two ends is less than half the radius away.
    const Vector2Int center = _engineGrid->GetXZ(aoePosition);
    // For a centre at (10, 10) and corners (12, 3) and (16, 7) this is (2, 3): within a radius of
    // 8, as 3 < 4, but not within 6.
    const Vector2Int nearest = glm::min(glm::abs(corners.First - center), glm::abs(corners.Last - center));
    return std::max(nearest.x, nearest.y) < aoeRadius / 2;
}

std::vector<Vector2Int> Grid::Footprint(Vector3 position, Vector2Int size) const {
    // With 2 m cells, a 4 m side centred on cell 10 covers 9 and 10, a 6 m side 9 to 11.
    return Cells(_engineGrid->GetXZ(position) - HalfCells(size), size / _engineGrid->CellSize());
}

std::vector<Vector2Int> Grid::Cells(Vector2Int first, Vector2Int count) {
    std::vector<Vector2Int> cells;
    for (int x = 0; x < count.x; ++x) {
        for (int z = 0; z < count.y; ++z) cells.push_back(first + Vector2Int(x, z));
    }
    return cells;
}

}  // namespace paxhaven
