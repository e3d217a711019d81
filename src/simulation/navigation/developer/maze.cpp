/*
 * Builds a random grid of free and wall cells, lays it in the scene and tries the graph search on
 * it. The generator makes the cells and then links the free ones; the controller copies an object
 * into the scene for each cell and hands out the free cells as graph nodes. The tester fills its
 * graph from them at the start, so the maze must be generated first. After that, each request
 * draws two ends, searches and redraws.
 */
#include "simulation/navigation/developer/maze.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/reflect.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

REFLECT(MazeGeneratorController, OPTIONAL(_width), OPTIONAL(_height), _wall, _floor, OPTIONAL(_chanceForWall));
REFLECT(TestGraphGenerator, OPTIONAL(_run), _mazeController, OPTIONAL(_startMarker), OPTIONAL(_endMarker),
        OPTIONAL(_pathLine), OPTIONAL(_summary));

std::vector<Ptr<INavigationNode>> MazeNode::Neighbours() const {
    std::vector<Ptr<INavigationNode>> reached;
    for (const Weak<MazeNode>& neighbour : neighbours) {
        // The links are weak and keep no cell alive, so a neighbour whose maze is gone is left
        // out.
        if (Ptr<MazeNode> node = neighbour.Lock()) reached.push_back(std::move(node));
    }
    return reached;
}

MazeGenerator::MazeGenerator(int width, int height, int seed, float chanceForWall) : _width(width), _height(height) {
    Random::Seed(seed);
    Create(chanceForWall);
    Connect();
}

MazeGenerator::MazeGenerator(int width, int height, const std::vector<Vector2Int>& walls)
    : _width(width), _height(height) {
    // No random value is below 0, so every cell starts free. The walls must be set before Connect,
    // which reads them to choose the links.
    Create(0);
    for (const Vector2Int& wall : walls) {
        if (wall.x >= 0 && wall.x < _width && wall.y >= 0 && wall.y < _height) _maze[wall.x][wall.y]->isWall = true;
    }
    Connect();
}

void MazeGenerator::Create(float chanceForWall) {
    // A negative width is clamped here, since it would turn into a huge column count.
    _maze.assign(std::max(_width, 0), {});
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            const Ptr<MazeNode> node = Make<MazeNode>(x, y);
            node->isWall = Random::Value() < chanceForWall;
            _maze[x].push_back(node);
        }
    }
}

// Links each free cell to the free cells on its four sides, so two adjacent ones end up in each
// other's lists. In a 3 by 3 maze without walls a corner gets 2 links and the centre 4. A second
// run would add every link again.
void MazeGenerator::Connect() {
    const auto freeAt = [this](int x, int y) -> Ptr<MazeNode> {
        if (x < 0 || x >= _width || y < 0 || y >= _height || _maze[x][y]->isWall) return nullptr;
        return _maze[x][y];
    };
    for (const auto& column : _maze) {
        for (const Ptr<MazeNode>& node : column) {
            if (node->isWall) continue;
            for (const Vector2Int& step : {Vector2Int(-1, 0), Vector2Int(1, 0), Vector2Int(0, -1), Vector2Int(0, 1)}) {
                if (Ptr<MazeNode> beside = freeAt(node->x + step.x, node->y + step.y))
                    node->neighbours.push_back(beside);
            }
        }
    }
}

std::vector<Ptr<INavigationNode>> MazeGenerator::GetNodes() const {
    std::vector<Ptr<INavigationNode>> nodes;
    for (const auto& column : _maze) {
        for (const Ptr<MazeNode>& node : column) {
            if (!node->isWall) nodes.push_back(node);
        }
    }
    return nodes;
}

void MazeGeneratorController::Generate(int seed) {
    // The list is emptied as it is taken, so the new cells do not join the old ones. A cell that
    // has already been destroyed is skipped.
    for (const Ref<SceneObject>& cell : std::exchange(_cells, {})) {
        if (cell) Destroy(cell);
    }
    _mazeGenerator = Make<MazeGenerator>(_width, _height, seed, _chanceForWall);
    for (const auto& column : _mazeGenerator->Maze()) {
        for (const Ptr<MazeNode>& node : column) {
            const Ref<SceneObject> cell =
                Instantiate(node->isWall ? _wall : _floor, node->Position(), Quaternion(1, 0, 0, 0), GetSceneObject());
            cell->SetActive(true);
            _cells.push_back(cell);
        }
    }
}

std::vector<Ptr<INavigationNode>> MazeGeneratorController::GetNodes() const {
    return _mazeGenerator ? _mazeGenerator->GetNodes() : std::vector<Ptr<INavigationNode>>{};
}

void TestGraphGenerator::OnStart() {
    _mazeController->Generate(Random::Range(0, 10000000));
    _graph.FillGraph(_mazeController->GetNodes());
    Draw();
}

void TestGraphGenerator::Update() {
    if (!std::exchange(_run, false)) return;
    Search();
    Draw();
}

void TestGraphGenerator::Search() {
    std::vector<Ptr<INavigationNode>> candidates = _mazeController->GetNodes();
    if (candidates.size() < 2) return Log::Warning("The maze has fewer than two free cells to search between");
    // Takes a random cell out of the candidates, so the second draw cannot return the first cell
    // again.
    const auto draw = [&candidates] {
        const auto at = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        Ptr<INavigationNode> drawn = *at;
        candidates.erase(at);
        return drawn;
    };
    _start = draw();
    _end = draw();
    const auto open = [](const INavigationNode&, const INavigationNode&, const NavigationAgentData&) { return true; };
    // Links join cells one apart along a single axis, so the Manhattan distance between neighbours
    // is 1, and from (0, 0) to (3, 2) it is 5, the fewest steps possible.
    _path = _graph.GetPath(_start->Position(), _end->Position(), {}, open, &NavigationGraph::GetManhattanDistance,
                           &NavigationGraph::GetManhattanDistance);
}

void TestGraphGenerator::Draw() const {
    const auto above = [](const INavigationNode& node) { return node.Position() + Vector3(0, DrawHeight, 0); };
    const auto mark = [&](const Ref<SceneObject>& marker, const Ptr<INavigationNode>& node) {
        if (!marker) return;
        marker->SetActive(static_cast<bool>(node));
        if (node) marker->GetTransform().SetPosition(above(*node));
    };
    mark(_startMarker, _start);
    mark(_endMarker, _end);
    if (_pathLine) {
        _pathLine->Points().clear();
        for (const Ptr<INavigationNode>& node : _path) _pathLine->Points().push_back(above(*node));
        _pathLine->SetEnabled(!_path.empty());
    }
    if (!_summary) return;
    if (!_start || !_end) return _summary->SetText(fmt::format("{} free cells.", _graph.NodeCount()));
    const auto cell = [](const INavigationNode& node) {
        return fmt::format("{}, {}", static_cast<int>(node.Position().x), static_cast<int>(node.Position().z));
    };
    // Steps are the moves between cells, so a path of 6 cells has 5.
    _summary->SetText(_path.empty()
                          ? fmt::format("From {} to {}: no way through.", cell(*_start), cell(*_end))
                          : fmt::format("From {} to {}: {} steps.", cell(*_start), cell(*_end), _path.size() - 1));
}

}  // namespace paxhaven
