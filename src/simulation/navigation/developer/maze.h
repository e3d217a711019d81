#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "simulation/navigation/navigation_graph.h"

namespace paxhaven {

class LineRenderer;
class Text;

/// A cell of a grid maze, which the graph search sees as a node at (x, 0, y).
class MazeNode final : public INavigationNode {
public:
    MazeNode(int x, int y) : x(x), y(y) {}

    Vector3 Position() const override { return {static_cast<float>(x), 0, static_cast<float>(y)}; }
    std::vector<Ptr<INavigationNode>> Neighbours() const override;

    bool isWall = true;
    /// The free cells beside it, left, right, below and above. Its maze owns them.
    std::vector<Weak<MazeNode>> neighbours;
    int x, y;
};

/// A grid of cells, some of them walls, each free cell linked to the free cells beside it.
class MazeGenerator {
public:
    /// Reseeds the shared random generator, then makes each cell a wall with that chance, column by column.
    MazeGenerator(int width, int height, int seed, float chanceForWall);
    /// Exactly those cells are walls. One random value is still drawn per cell, as above.
    MazeGenerator(int width, int height, const std::vector<Vector2Int>& walls);

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Indexed [x][y].
    const std::vector<std::vector<Ptr<MazeNode>>>& Maze() const { return _maze; }
    /// The free cells, column by column.
    std::vector<Ptr<INavigationNode>> GetNodes() const;

private:
    void Create(float chanceForWall);
    void Connect();

    int _width, _height;
    std::vector<std::vector<Ptr<MazeNode>>> _maze;
};

/// Lays a maze of its size in the scene: one copy of the wall or the floor per cell.
class MazeGeneratorController final : public Behaviour {
    REFLECTED(MazeGeneratorController, Behaviour);

public:
    /// Replaces the maze and the cells laid for the one before.
    void Generate(int seed);
    std::vector<Ptr<INavigationNode>> GetNodes() const;
    const Ptr<MazeGenerator>& Generator() const { return _mazeGenerator; }

private:
    int _width = 10, _height = 10;
    Ref<SceneObject> _wall, _floor;
    float _chanceForWall = 0.3F;
    Ptr<MazeGenerator> _mazeGenerator;
    std::vector<Ref<SceneObject>> _cells;
};

/// Searches the maze of its scene for a way between two random free cells, whenever it is asked to, and draws it: a
/// cube over each end and a line through the cells between.
class TestGraphGenerator final : public Behaviour {
    REFLECTED(TestGraphGenerator, Behaviour);

public:
    static constexpr float DrawHeight = 3;

    /// A new pair is searched at the next frame, on the same maze.
    void Run() { _run = true; }
    const Ptr<INavigationNode>& StartNode() const { return _start; }
    const Ptr<INavigationNode>& EndNode() const { return _end; }
    /// Empty when the two are apart.
    const std::vector<Ptr<INavigationNode>>& FoundPath() const { return _path; }
    const NavigationGraph& Graph() const { return _graph; }

private:
    void OnStart() override;
    void Update() override;
    void Search();
    void Draw() const;

    bool _run = false;
    Ref<MazeGeneratorController> _mazeController;
    NavigationGraph _graph;
    Ptr<INavigationNode> _start, _end;
    std::vector<Ptr<INavigationNode>> _path;
    /// Optional: what shows the search.
    Ref<SceneObject> _startMarker, _endMarker;
    Ref<LineRenderer> _pathLine;
    Ref<Text> _summary;
};

}  // namespace paxhaven
