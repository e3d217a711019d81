#include <gtest/gtest.h>

#include "airport/grid/grid_manager.h"

namespace paxhaven {
namespace {

TEST(Grid, CellsAreCentredOnTheirPointsAndGapsAreUnusable) {
    const GridArea areas[] = {{{0, 0, 6, 2}, AreaType::Apron}, {{0, 2, 4, 2}, AreaType::GARamps}};
    const EngineGrid grid(GenerateGridPoints(areas, 2), -5, 2);
    EXPECT_EQ(grid.Size(), Vector2Int(3, 2));
    EXPECT_EQ(grid.GetXZ({3, 0, -1}), Vector2Int(2, -1));
    EXPECT_EQ(grid.GetCell({2, 0, 2})->Area, AreaType::GARamps);
    EXPECT_FALSE(grid.GetCell({4, 0, 2})->Usable());
    EXPECT_THROW(static_cast<void>(grid.CellIsOccupied(Vector2Int(3, 0))), std::out_of_range);
}

TEST(Grid, AFootprintNeedsFreeCellsWithinTheGrid) {
    const GridArea gate[] = {{{0, 0, 10, 10}, AreaType::Gate}};
    const auto cells = Make<EngineTerminalGrid>(GenerateGridPoints(gate, 1), 0.0F, 1);
    Grid grid(cells, 1);
    EXPECT_EQ(cells->FreeGateCells().size(), 100U);

    grid.AddTaxiwayBlockToGrid({{2, 0, 1}, {4, 2}});
    EXPECT_EQ(cells->FreeGateCells().size(), 92U);
    EXPECT_TRUE(grid.BuildableIsPlaceable({5, 0, 2}, true, 4, 2));
    EXPECT_FALSE(grid.BuildableIsPlaceable({5, 0, 2}, false, 4, 2));

    // The clamp leaves an odd footprint one cell over the high edge.
    EXPECT_TRUE(grid.BuildableIsPlaceable(grid.ClampBuildableToGrid({50, 0, 5}, false, 4, 4), false, 4, 4));
    EXPECT_FALSE(grid.BuildableIsPlaceable(grid.ClampBuildableToGrid({50, 0, 5}, false, 3, 3), false, 3, 3));
}

}  // namespace
}  // namespace paxhaven
