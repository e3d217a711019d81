/*
 * Checks the developer maze at two levels. The first tests build generators directly and compare
 * their walls, links and paths with small layouts worked out by hand. The later ones load the
 * "Maze" scene with the developer switch on and compare it with a second random generator, seeded
 * alike, that repeats the scene's draws. The order of draws is therefore part of what is tested:
 * an extra or missing draw shifts all that follow.
 */
#include "simulation/navigation/developer/maze.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/core/developer_mode.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using Maze = EngineTest;

std::vector<Vector2Int> CellsOf(const std::vector<Ptr<INavigationNode>>& nodes) {
    std::vector<Vector2Int> cells;
    for (const auto& node : nodes)
        cells.emplace_back(static_cast<int>(node->Position().x), static_cast<int>(node->Position().z));
    return cells;
}

// Flattens the walls column by column, x outside and y inside, so two mazes of the same size can
// be compared as plain lists.
std::vector<bool> WallsOf(const MazeGenerator& maze) {
    std::vector<bool> walls;
    for (const auto& column : maze.Maze())
        for (const auto& node : column) walls.push_back(node->isWall);
    return walls;
}

std::vector<Ptr<INavigationNode>> Search(const MazeGenerator& maze, Vector2Int from, Vector2Int to) {
    NavigationGraph graph;
    // Only free cells enter the graph, and they link only to free neighbours. That is what keeps a
    // path out of the walls, since the rule below admits every link.
    graph.FillGraph(maze.GetNodes());
    const auto open = [](const INavigationNode&, const INavigationNode&, const NavigationAgentData&) { return true; };
    return graph.GetPath({from.x, 0, from.y}, {to.x, 0, to.y}, {}, open, &NavigationGraph::GetManhattanDistance,
                         &NavigationGraph::GetManhattanDistance);
}

TEST_F(Maze, OneSeedLaysOneMazeAndAFreeCellLinksItsFreeNeighboursLeftRightBelowAbove) {
    const MazeGenerator first(12, 9, 4242, 0.3F), again(12, 9, 4242, 0.3F), other(12, 9, 77, 0.3F);
    EXPECT_EQ(WallsOf(first), WallsOf(again));
    // A different seed must change the layout. Without this check, a generator that ignored its
    // seed would pass the line above.
    EXPECT_NE(WallsOf(first), WallsOf(other));
    const auto walls = WallsOf(first);
    EXPECT_GT(std::ranges::count(walls, true), 0);
    EXPECT_GT(std::ranges::count(walls, false), 0);

    // . . .     y = 2
    // . # .     y = 1
    // . # .     y = 0
    Random::Seed(5);
    // This constructor takes the walls as given, yet it draws from the shared generator, which is
    // why that one is seeded just before.
    const MazeGenerator laid(3, 3, {{1, 0}, {1, 1}});
    // One value is still drawn for each of the nine cells.
    RandomGenerator reference(5);
    for (int i = 0; i < 9; ++i) reference.Value();
    // Both generators started from 5, so their next values agree only if the constructor drew
    // exactly nine times. A change in that count would alter whatever is drawn after a maze is
    // laid.
    EXPECT_EQ(Random::Value(), reference.Value());

    EXPECT_EQ(CellsOf(laid.GetNodes()),
              (std::vector<Vector2Int>{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
    const auto neighboursOf = [&](int x, int y) { return CellsOf(laid.Maze()[x][y]->Neighbours()); };
    // The cell to the right, (1, 0), is a wall, and the cells to the left and below lie outside
    // the maze, so only the one above is left.
    EXPECT_EQ(neighboursOf(0, 0), (std::vector<Vector2Int>{{0, 1}}));
    EXPECT_EQ(neighboursOf(1, 2), (std::vector<Vector2Int>{{0, 2}, {2, 2}}));
    EXPECT_EQ(neighboursOf(2, 1), (std::vector<Vector2Int>{{2, 0}, {2, 2}}));
    // (1, 1) is itself a wall, so it has no links although free cells lie beside it.
    EXPECT_TRUE(neighboursOf(1, 1).empty());
}

TEST_F(Maze, TheSearchGoesRoundAWallTheShortestWayAndFindsNoneBetweenTwoRegions) {
    const NavigationAgentData agent;
    const MazeNode a(1, 2), b(4, -3);
    // |1 - 4| + |2 - (-3)| = 3 + 5 = 8. The negative coordinate and the swapped call below show
    // that the distance uses absolute differences.
    EXPECT_FLOAT_EQ(NavigationGraph::GetManhattanDistance(a, b, agent), 8);
    EXPECT_FLOAT_EQ(NavigationGraph::GetManhattanDistance(b, a, agent), 8);

    // A wall up the middle, open at the top: from the bottom left to the bottom right is 4 along and 2 up and down.
    const MazeGenerator gap(5, 3, {{2, 0}, {2, 1}});
    const auto path = Search(gap, {0, 0}, {4, 0});
    // Four steps along, two up and two down are eight steps, and a path lists both of its ends, so
    // it has nine cells.
    ASSERT_EQ(path.size(), 9U);
    EXPECT_EQ(CellsOf(path).front(), Vector2Int(0, 0));
    EXPECT_EQ(CellsOf(path).back(), Vector2Int(4, 0));
    // (2, 2) is the one gap in the wall, so the path has to cross it, and a shortest path crosses
    // it once.
    EXPECT_EQ(std::ranges::count(CellsOf(path), Vector2Int(2, 2)), 1);
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_FLOAT_EQ(NavigationGraph::GetManhattanDistance(*path[i - 1], *path[i], agent), 1);

    const MazeGenerator closed(5, 3, {{2, 0}, {2, 1}, {2, 2}});
    // With the middle column full the two sides are not linked, and the answer is an empty path
    // rather than a partial one. The next line shows that a search within one side still works:
    // three steps, four cells.
    EXPECT_TRUE(Search(closed, {0, 0}, {4, 0}).empty());
    EXPECT_EQ(Search(closed, {0, 0}, {1, 2}).size(), 4U);
}

TEST_F(Maze, ItsSceneDrawsTheSeedThenEachCellColumnByColumnThenTheStartAndTheEndFromTheCellsLeft) {
    DeveloperMode::SetLaunchOption(true);
    Random::Seed(2024);
    SceneManager::Load("Maze");
    RunFrames(2);
    const Ref<TestGraphGenerator> search = FindObjectOfType<TestGraphGenerator>();
    ASSERT_TRUE(search);
    const MazeGenerator& maze = *FindObjectOfType<MazeGeneratorController>()->Generator();

    // The seed comes from the shared generator, which the maze then reseeds with it: one value per cell, x before y.
    RandomGenerator outer(2024);
    // The seed is the first value taken from the shared generator after 2024. From here the
    // reference goes through the maze's own draws in the same order.
    RandomGenerator reference(outer.Range(0, 10000000));
    const float chanceForWall = 0.28F;  // the scene's
    for (int x = 0; x < maze.Width(); ++x) {
        for (int y = 0; y < maze.Height(); ++y)
            ASSERT_EQ(maze.Maze()[x][y]->isWall, reference.Value() < chanceForWall) << x << ", " << y;
    }
    // Then the start among the free cells, and the end among those left.
    std::vector<Ptr<INavigationNode>> free = maze.GetNodes();
    const auto at = free.begin() + reference.Range(0, static_cast<int>(free.size()));
    EXPECT_EQ(search->StartNode()->Position(), (*at)->Position());
    // The start is taken out before the end is drawn, so the two can't be the same cell, and the
    // second range is one shorter than the first.
    free.erase(at);
    EXPECT_EQ(search->EndNode()->Position(), free[reference.Range(0, static_cast<int>(free.size()))]->Position());
    DeveloperMode::SetLaunchOption(false);
}

TEST_F(Maze, ItsSceneDrawsASearchOverTheMazeAndEachRunSearchesAnotherPairOnTheSameMaze) {
    // Without the developer's switch the scene holds nothing of it.
    SceneManager::Load("Maze");
    RunFrames(2);
    EXPECT_FALSE(FindObjectOfType<TestGraphGenerator>());
    EXPECT_FALSE(FindObjectOfType<MazeGeneratorController>());
    SceneManager::UnloadAsync("Maze");
    RunFrames(2);

    DeveloperMode::SetLaunchOption(true);
    SceneManager::Load("Maze");
    RunFrames(2);
    const Ref<TestGraphGenerator> search = FindObjectOfType<TestGraphGenerator>();
    const Ref<MazeGeneratorController> controller = FindObjectOfType<MazeGeneratorController>();
    ASSERT_TRUE(search && controller);
    const Ptr<MazeGenerator> maze = controller->Generator();
    const int cells = maze->Width() * maze->Height();
    EXPECT_EQ(std::ssize(controller->GetSceneObject().Children()), cells + 2);
    EXPECT_EQ(search->Graph().NodeCount(), std::ssize(maze->GetNodes()));

    LineRenderer& line = *search->GetComponentInChildren<LineRenderer>();
    // Compares what is drawn with what was found. An ASSERT inside this lambda ends only the
    // lambda, not the test that calls it.
    const auto expectDrawn = [&] {
        ASSERT_TRUE(search->StartNode() && search->EndNode());
        EXPECT_NE(search->StartNode()->Position(), search->EndNode()->Position());
        const Vector3 up(0, TestGraphGenerator::DrawHeight, 0);
        for (const SceneObject* marker : search->GetSceneObject().Children()) {
            if (marker->Name() == "Start")
                EXPECT_EQ(marker->GetTransform().Position(), search->StartNode()->Position() + up);
            if (marker->Name() == "End")
                EXPECT_EQ(marker->GetTransform().Position(), search->EndNode()->Position() + up);
        }
        const auto& path = search->FoundPath();
        ASSERT_EQ(line.Points().size(), path.size());
        // Random walls can separate the start from the end. The path is then empty and the line
        // must be switched off, and there are no ends left to compare.
        EXPECT_EQ(line.Enabled(), !path.empty());
        if (path.empty()) return;
        EXPECT_EQ(path.front(), search->StartNode());
        EXPECT_EQ(path.back(), search->EndNode());
        EXPECT_EQ(line.Points().front(), path.front()->Position() + up);
    };
    expectDrawn();

    // The positions are copied before the new run, because the search replaces its start and end
    // nodes.
    const Vector3 start = search->StartNode()->Position(), end = search->EndNode()->Position();
    search->Run();
    RunFrames(1);
    expectDrawn();
    // A new pair may share one end with the old one by chance, so it is enough that either of them
    // differs.
    EXPECT_TRUE(search->StartNode()->Position() != start || search->EndNode()->Position() != end);
    // Compares the pointers: the run must keep the maze object itself, not lay an equal one.
    EXPECT_EQ(controller->Generator(), maze);
    DeveloperMode::SetLaunchOption(false);
}

}  // namespace
}  // namespace paxhaven
