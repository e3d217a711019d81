/*
 * Finds routes for agents between places that are known by their coordinates. FillGraph turns the
 * node objects into indexed entries with lists of neighbour indexes, and GetPath searches over
 * those indexes. The caller's callbacks say which steps are open, what a step costs and how far
 * the target still seems. Until FillGraph has run, every lookup misses and routes come back empty.
 * A search keeps its state in local variables and leaves the graph as it was.
 */
#include "simulation/navigation/navigation_graph.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "foundation/helpers/geometry/vectors.h"

namespace paxhaven {

namespace {

/// What one search knows of a node.
struct Visit {
    // gCost is the cost of the best way found so far from the start, hCost the estimate from here
    // to the target.
    float gCost = 0, hCost = 0;
    // The index of the node before this one. The start keeps -1, which ends the walk back in
    // GetPath.
    int Parent = -1;
    bool IsOpen = false, IsClosed = false;

    float fCost() const { return gCost + hCost; }
};

// Scans the whole open set, which must not be empty. Totals less than 0.01 apart let the lower
// estimate decide: a later entry of 10.005 with hCost 2 replaces one of 10.000 with hCost 5.
int PullClosestNode(std::vector<int>& openSet, const std::vector<Visit>& visits) {
    auto best = openSet.begin();
    for (auto other = best + 1; other != openSet.end(); ++other) {
        const Visit &a = visits[*other], &b = visits[*best];
        const bool isTie = std::abs(a.fCost() - b.fCost()) < 0.01F;
        if (a.fCost() < b.fCost() || (isTie && a.hCost < b.hCost)) best = other;
    }
    const int node = *best;
    openSet.erase(best);
    return node;
}

}  // namespace

void NavigationGraph::FillGraph(const std::vector<Ptr<INavigationNode>>& nodes) {
    _nodes.clear();
    _positionToNodes.clear();
    for (const Ptr<INavigationNode>& node : nodes) {
        const Vector3 at = node->Position();
        // The size before the push is the index that this node is about to get.
        if (!_positionToNodes.emplace(std::tuple(at.x, at.y, at.z), std::ssize(_nodes)).second) {
            throw std::invalid_argument(fmt::format("Two navigation nodes lie at {}", at));
        }
        _nodes.push_back({node, {}});
    }
    // Needs a second pass, since a neighbour may come later in the list than the node that names
    // it. Neighbours outside the list are dropped.
    for (NavigationNode& node : _nodes) {
        for (const Ptr<INavigationNode>& neighbour : node.Data->Neighbours()) {
            if (const int index = GetGraphNode(neighbour->Position()); index >= 0) node.Neighbours.push_back(index);
        }
    }
}

int NavigationGraph::GetGraphNode(Vector3 position) const {
    const auto found = _positionToNodes.find({position.x, position.y, position.z});
    return found == _positionToNodes.end() ? -1 : found->second;
}

std::vector<Ptr<INavigationNode>> NavigationGraph::GetPath(Vector3 from, Vector3 to, const NavigationAgentData& agent,
                                                           const StepCallback<bool>& isRoadOpen,
                                                           const StepCallback<float>& getDistance,
                                                           const StepCallback<float>& getHCost) const {
    const int start = GetGraphNode(from), target = GetGraphNode(to);
    if (start < 0 || target < 0) return {};

    std::vector<Visit> visits(_nodes.size());
    // When both places are the same node, the first pull ends the search with a route of that one
    // node.
    std::vector<int> openSet{start};
    while (!openSet.empty()) {
        const int current = PullClosestNode(openSet, visits);
        visits[current].IsClosed = true;
        if (current == target) {
            std::vector<Ptr<INavigationNode>> path;
            for (int node = target; node >= 0; node = visits[node].Parent) path.push_back(_nodes[node].Data);
            std::ranges::reverse(path);
            return path;
        }
        const INavigationNode& here = *_nodes[current].Data;
        for (const int neighbour : _nodes[current].Neighbours) {
            const INavigationNode& there = *_nodes[neighbour].Data;
            Visit& visit = visits[neighbour];
            // A closed node keeps its cost and parent for good.
            if (visit.IsClosed || !isRoadOpen(here, there, agent)) continue;
            const float cost = visits[current].gCost + getDistance(here, there, agent);
            // A node that is already open stays in the set once; a cheaper way only rewrites its
            // entry.
            if (visit.IsOpen && cost >= visit.gCost) continue;
            if (!visit.IsOpen) openSet.push_back(neighbour);
            visit = {cost, getHCost(there, *_nodes[target].Data, agent), current, true};
        }
    }
    return {};
}

float NavigationGraph::GetDistance(const INavigationNode& from, const INavigationNode& to, const NavigationAgentData&) {
    return glm::distance(from.Position(), to.Position());
}

float NavigationGraph::GetManhattanDistance(const INavigationNode& from, const INavigationNode& to,
                                            const NavigationAgentData&) {
    // From (0, 0, 0) to (3, 0, 4) this gives 7, where GetDistance gives 5.
    const Vector3 step = glm::abs(to.Position() - from.Position());
    return step.x + step.y + step.z;
}

}  // namespace paxhaven
