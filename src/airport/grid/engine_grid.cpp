/*
 * Lays a regular grid of cells over the bounding box of a set of points, gives cells the areas of
 * the points that fall on them, and converts between world positions and cells. A cell's index
 * pair holds x and, in its y, the world's z. The terminal grid adds lists of pointers into the
 * cell storage, so that storage must not be reallocated once built.
 */
#include "airport/grid/engine_grid.h"

#include "engine/core/errors.h"
#include "engine/io/system_memory.h"

namespace paxhaven {

EngineGrid::EngineGrid(std::span<const GridPoint> points, float height, int cellSize) : _cellSize(cellSize) {
    if (points.empty()) throw InvalidOperationError("a grid needs at least one point");
    Vector3 min = points.front().Position, max = min;
    for (const GridPoint& point : points) {
        min = glm::min(min, point.Position);
        max = glm::max(max, point.Position);
    }
    _origin = {min.x, height, min.z};
    // Both ends count, hence the 1: an extent of 10 with cells of 2 gives 6 cells, at 0 to 10.
    _size = Vector2Int(ToInt(max.x - min.x), ToInt(max.z - min.z)) / cellSize + 1;

    // Made in its final size: grown a cell at a time, the megabytes of cells were copied into each larger block. Every
    // cell is written at once, so its pages are asked for together.
    const std::size_t cells = static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y);
    _cells.reserve(cells);
    SystemMemory::FillAtOnce(_cells.data(), cells * sizeof(EngineGridCell));
    // x outside and z inside is the order that IndexOf computes.
    for (int x = 0; x < _size.x; ++x) {
        for (int z = 0; z < _size.y; ++z) _cells.push_back({.WorldPosition = GetWorldPosition({x, z})});
    }
    for (const GridPoint& point : points) {
        // An extent that is no multiple of the cell size can round a point past the last cell: at
        // 11 with cells of 2, 5.5 becomes 6, while the last is 5. Such a point is skipped. Of
        // several points on one cell, the last sets the area.
        if (const Vector2Int cell = GetXZ(point.Position); Contains(cell)) _cells[IndexOf(cell)].Area = point.Area;
    }
}

Vector2Int EngineGrid::GetXZ(Vector3 worldPosition) const {
    // A cell's world position is its middle, so rounding finds the nearest one.
    const Vector3 cells = (worldPosition - _origin) / static_cast<float>(_cellSize);
    return {ToInt(RoundHalfAway(cells.x)), ToInt(RoundHalfAway(cells.z))};
}

Vector3 EngineGrid::GetWorldPosition(Vector2Int cell) const {
    return _origin + Vector3(cell.x, 0, cell.y) * static_cast<float>(_cellSize);
}

bool EngineGrid::Contains(Vector2Int cell) const {
    return cell.x >= 0 && cell.x < _size.x && cell.y >= 0 && cell.y < _size.y;
}

const EngineGridCell* EngineGrid::GetCell(Vector3 worldPosition) const {
    const Vector2Int cell = GetXZ(worldPosition);
    return Contains(cell) ? &_cells[IndexOf(cell)] : nullptr;
}

std::size_t EngineGrid::IndexOf(Vector2Int cell) const {
    // Without the check, (1, -1) in a grid 4 deep would give index 3, which is the cell (0, 3).
    if (!Contains(cell)) throw std::out_of_range(fmt::format("the cell ({}, {}) is outside the grid", cell.x, cell.y));
    return static_cast<std::size_t>(cell.x) * _size.y + cell.y;
}

EngineTerminalGrid::EngineTerminalGrid(std::span<const GridPoint> points, float height, int cellSize)
    : EngineGrid(points, height, cellSize) {
    for (const EngineGridCell& cell : Cells()) {
        if (cell.Area == AreaType::BaggageReclaim) _luggageReclaimCells.push_back(&cell);
        if (cell.Area != AreaType::Gate) continue;
        _gateCells.push_back(&cell);
        _gateAreaCenter += Vector3(cell.WorldPosition.x, 0, cell.WorldPosition.z);
    }
    // With no gate cells, this would divide by zero.
    if (!_gateCells.empty()) _gateAreaCenter /= static_cast<float>(_gateCells.size());
}

// Filters the gate cells again only after an occupancy change; otherwise it returns the list as
// last built. The reference is to that one list, so a later call may change what it holds.
const EngineTerminalGrid::CellList& EngineTerminalGrid::FreeGateCells() {
    if (std::exchange(_needRefreshFreeCellsCollection, false)) {
        _freeGateCells = _gateCells;
        std::erase_if(_freeGateCells, [](const EngineGridCell* cell) { return cell->Occupied; });
    }
    return _freeGateCells;
}

// Gate occupancy has to change through here, or FreeGateCells keeps returning its old list.
void EngineTerminalGrid::SetOccupied(Vector2Int cell, bool occupied) {
    _needRefreshFreeCellsCollection = true;
    EngineGrid::SetOccupied(cell, occupied);
}

}  // namespace paxhaven
