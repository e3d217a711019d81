#pragma once

#include <span>
#include <vector>

#include "airport/grid/area_type.h"
#include "engine/core/math.h"
#include "simulation/passengers/hygiene_point_state.h"

namespace paxhaven {

/// Where a cell is centred, and on what floor.
struct GridPoint {
    Vector3 Position;
    AreaType Area = AreaType::None;
};

struct EngineGridCell {
    Vector3 WorldPosition;
    AreaType Area = AreaType::None;
    bool Occupied = false;
    /// Kept by the GamePaxSatisfaction, for the terminal only.
    mutable HygienePointState Hygiene;

    bool Usable() const { return Area != AreaType::None; }
};

/// The cells of the terminal or of the outside, as the simulation sees them. A cell is (column along X, row along Z).
class EngineGrid {
public:
    /// Just covers the points, of which there must be one. A cell that none of them is on is not usable.
    EngineGrid(std::span<const GridPoint> points, float height, int cellSize);
    EngineGrid(const EngineGrid&) = delete;
    virtual ~EngineGrid() = default;

    Vector3 Origin() const { return _origin; }
    int CellSize() const { return _cellSize; }
    /// In cells.
    Vector2Int Size() const { return _size; }
    /// Column by column.
    const std::vector<EngineGridCell>& Cells() const { return _cells; }

    /// These two also serve beyond the edges.
    Vector2Int GetXZ(Vector3 worldPosition) const;
    Vector3 GetWorldPosition(Vector2Int cell) const;
    bool Contains(Vector2Int cell) const;
    /// Null outside the grid.
    const EngineGridCell* GetCell(Vector3 worldPosition) const;

    /// These throw std::out_of_range outside the grid.
    bool CellIsOccupied(Vector2Int cell) const { return _cells[IndexOf(cell)].Occupied; }
    bool CellIsOccupied(Vector3 worldPosition) const { return CellIsOccupied(GetXZ(worldPosition)); }
    virtual void SetOccupied(Vector2Int cell, bool occupied) { _cells[IndexOf(cell)].Occupied = occupied; }

private:
    std::size_t IndexOf(Vector2Int cell) const;

    Vector3 _origin;
    int _cellSize;
    Vector2Int _size;
    std::vector<EngineGridCell> _cells;
};

/// Also knows where passengers may stand about.
class EngineTerminalGrid final : public EngineGrid {
public:
    using CellList = std::vector<const EngineGridCell*>;

    EngineTerminalGrid(std::span<const GridPoint> points, float height, int cellSize);

    /// The world's origin in a terminal without gates.
    Vector3 GateAreaCenter() const { return _gateAreaCenter; }
    const CellList& LuggageReclaimCells() const { return _luggageReclaimCells; }
    const CellList& FreeGateCells();

    void SetOccupied(Vector2Int cell, bool occupied) override;

private:
    Vector3 _gateAreaCenter{0};
    CellList _gateCells, _freeGateCells, _luggageReclaimCells;
    bool _needRefreshFreeCellsCollection = true;
};

}  // namespace paxhaven
