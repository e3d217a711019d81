/*
 * Turns the rectangles of floor into grid points, and builds and holds the terminal and exterior
 * grids from them. The grids live in one static record, so the accessors give empty pointers until
 * CreateGrids has run.
 */
#include "airport/grid/grid_manager.h"

#include "engine/core/statics.h"

namespace paxhaven {
namespace {

struct Grids {
    Ptr<EngineTerminalGrid> engineTerminal;
    Ptr<Grid> terminal, exterior;
};

Static<Grids> grids;

}  // namespace

std::vector<GridPoint> GenerateGridPoints(std::span<const GridArea> areas, int cellSize) {
    const auto count = [cellSize](int from, int to) {
        // Rounds up, as the loops below do: from 0 to 5 with a cell size of 2 gives 3 points, at
        // 0, 2 and 4.
        return to > from ? static_cast<std::size_t>((to - from + cellSize - 1) / cellSize) : std::size_t{0};
    };
    std::size_t total = 0;
    for (const auto& [extent, type] : areas)
        total += count(ToInt(extent.x), CeilToInt(extent.Max().x)) * count(ToInt(extent.y), CeilToInt(extent.Max().y));
    std::vector<GridPoint> points;
    points.reserve(total);
    for (const auto& [extent, type] : areas) {
        for (int x = ToInt(extent.x); x < CeilToInt(extent.Max().x); x += cellSize) {
            for (int z = ToInt(extent.y); z < CeilToInt(extent.Max().y); z += cellSize) {
                // Where areas overlap, the point is listed once for each, in the order of the
                // areas.
                points.push_back({Vector3(x, 0, z), type});
            }
        }
    }
    return points;
}

const Ptr<Grid>& GridManager::TerminalGrid() {
    return grids->terminal;
}

const Ptr<Grid>& GridManager::ExteriorGrid() {
    return grids->exterior;
}

const Ptr<EngineTerminalGrid>& GridManager::GetEngineTerminalGrid() {
    return grids->engineTerminal;
}

void GridManager::CreateGrids(std::span<const GridArea> terminal, std::span<const GridArea> exterior) {
    grids->engineTerminal =
        Make<EngineTerminalGrid>(GenerateGridPoints(terminal, kTerminalCellSize), kTerminalHeight, kTerminalCellSize);
    // Both pointers lead to the same engine grid, so cells taken through the Grid show in
    // GetEngineTerminalGrid too.
    grids->terminal = Make<Grid>(grids->engineTerminal, 1);
    grids->exterior = Make<Grid>(
        Make<EngineGrid>(GenerateGridPoints(exterior, kExteriorCellSize), kExteriorHeight, kExteriorCellSize), 2);
}

void GridManager::Drop() {
    grids.Drop();
}

}  // namespace paxhaven
