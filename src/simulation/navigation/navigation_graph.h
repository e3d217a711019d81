#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/function.h"
#include "engine/core/math.h"
#include "engine/core/ptr.h"

namespace paxhaven {

struct PathfindingException : std::runtime_error {
    using runtime_error::runtime_error;
};

class INavigationNode {
public:
    virtual ~INavigationNode() = default;

    virtual Vector3 Position() const = 0;
    /// Those that one step reaches.
    virtual std::vector<Ptr<INavigationNode>> Neighbours() const = 0;
};

struct NavigationAgentData {
    std::vector<std::string> Tags;
};

/// An A* search over a few hundred nodes, which it knows by their exact positions.
class NavigationGraph {
public:
    template <class Result>
    using StepCallback =
        Function<Result(const INavigationNode& from, const INavigationNode& to, const NavigationAgentData&)>;

    /// Takes the positions and the neighbours as they are now. Throws when two nodes share a position.
    void FillGraph(const std::vector<Ptr<INavigationNode>>& nodes);
    int NodeCount() const { return static_cast<int>(_nodes.size()); }

    /// From the start to the target, both included. Empty when there is no route, or no node at either place.
    std::vector<Ptr<INavigationNode>> GetPath(Vector3 from, Vector3 to, const NavigationAgentData& agent,
                                              const StepCallback<bool>& isRoadOpen,
                                              const StepCallback<float>& getDistance,
                                              const StepCallback<float>& getHCost) const;

    static float GetDistance(const INavigationNode& from, const INavigationNode& to, const NavigationAgentData&);
    /// Along the axes, as on a grid.
    static float GetManhattanDistance(const INavigationNode& from, const INavigationNode& to,
                                      const NavigationAgentData&);

private:
    struct NavigationNode {
        Ptr<INavigationNode> Data;
        std::vector<int> Neighbours;
    };

    /// -1 when there is none.
    int GetGraphNode(Vector3 position) const;

    std::vector<NavigationNode> _nodes;
    std::map<std::tuple<float, float, float>, int> _positionToNodes;
};

}  // namespace paxhaven
