#pragma once

#include "airport/grid/grid.h"

namespace paxhaven {

/// A rectangle of one kind of floor. Its y stands for Z.
struct GridArea {
    Rect Extent;
    AreaType Type = AreaType::None;
};

/// The centres of the cells that the areas hold, from each one's low corner.
std::vector<GridPoint> GenerateGridPoints(std::span<const GridArea> areas, int cellSize);

/// The two grids of the loaded airport. They are empty while there is none.
class GridManager {
public:
    static constexpr int kTerminalCellSize = 1;
    static constexpr int kExteriorCellSize = 2;
    static constexpr float kTerminalHeight = 0;
    static constexpr float kExteriorHeight = -5;

    static const Ptr<Grid>& TerminalGrid();
    static const Ptr<Grid>& ExteriorGrid();
    static const Ptr<Grid>& GetGrid(bool isInterior) { return isInterior ? TerminalGrid() : ExteriorGrid(); }
    static const Ptr<EngineTerminalGrid>& GetEngineTerminalGrid();

    static void CreateGrids(std::span<const GridArea> terminal, std::span<const GridArea> exterior);
    static void Drop();
};

}  // namespace paxhaven
