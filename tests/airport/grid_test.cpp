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

TEST(Grid, EveryEdgeOfADraggedFootprintMeetsTheLinesOfTheSteps) {
    // Steps of 4 m from a corner at (1, -3), as at an airport whose drawn lines are off the world's.
    const GridArea apron[] = {{{1, -3, 80, 80}, AreaType::Apron}};
    const Grid grid(Make<EngineGrid>(GenerateGridPoints(apron, 2), 0.0F, 2), 2);
    const struct {
        Vector3 finger;
        bool isRotated;
        int width, depth;
        Vector3 centre;
    } cases[] = {
        {{11.5F, 0, 6.5F}, false, 8, 8, {9, 0, 5}},    // an even number of steps keeps its centre on a line
        {{11.5F, 0, 6.5F}, false, 12, 8, {11, 0, 5}},  // three steps wide: its centre lies half a step over
        {{11.5F, 0, 6.5F}, true, 12, 8, {9, 0, 3}},    // and turned, along the other axis
        {{14.9F, 0, 6.5F}, false, 4, 12, {11, 0, 3}},
    };
    for (const auto& [finger, isRotated, width, depth, centre] : cases) {
        const Vector3 snapped = grid.SnapFootprintToSteps(finger, isRotated, width, depth);
        EXPECT_EQ(snapped, centre) << width << " by " << depth;
        const Vector2 half = Vector2(FootprintSize(isRotated, width, depth)) / 2.0F;
        for (const float edge : {snapped.x - half.x, snapped.x + half.x})
            EXPECT_FLOAT_EQ(std::fmod(edge - 1, 4.0F), 0) << width << " by " << depth;
        for (const float edge : {snapped.z - half.y, snapped.z + half.y})
            EXPECT_FLOAT_EQ(std::fmod(edge + 3, 4.0F), 0) << width << " by " << depth;
    }
}

}  // namespace
}  // namespace paxhaven
