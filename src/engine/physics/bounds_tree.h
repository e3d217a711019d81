#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace paxhaven {

/// A hierarchy over a fixed set of boxes, to find the few that matter among many.
class BoundsTree {
public:
    void Build(std::span<const Bounds> boxes);

    /// Calls `visit(index)` for every box for which `touches(min, max)` holds. The same test prunes the hierarchy.
    template <class Touches, class Visit>
    void Query(Touches touches, Visit visit) const {
        for (std::uint32_t i = 0; i < _nodes.size();) {
            const Node& node = _nodes[i];
            if (!touches(node.min, node.max)) {
                i = node.end;
                continue;
            }
            if (node.end == ++i) visit(node.box);
        }
    }

private:
    /// In depth-first order. `end` is the node after this one's descendants.
    struct Node {
        Vector3 min, max;
        std::uint32_t end = 0, box = 0;
    };

    void AddNode(std::span<const Bounds> boxes, std::span<std::uint32_t> members);

    std::vector<Node> _nodes;
};

}  // namespace paxhaven
