/*
 * Builds the hierarchy by splitting at the median and stores it flat, each node before its
 * descendants, so that a query walks it with one index and skips a subtree by jumping to `end`.
 */
#include "engine/physics/bounds_tree.h"

#include <algorithm>
#include <numeric>

namespace paxhaven {

void BoundsTree::Build(std::span<const Bounds> boxes) {
    _nodes.clear();
    if (boxes.empty()) return;
    std::vector<std::uint32_t> members(boxes.size());
    std::iota(members.begin(), members.end(), 0);
    AddNode(boxes, members);
}

void BoundsTree::AddNode(std::span<const Bounds> boxes, std::span<std::uint32_t> members) {
    Node node{boxes[members[0]].Min(), boxes[members[0]].Max(), 0, members[0]};
    for (const std::uint32_t member : members) {
        node.min = glm::min(node.min, boxes[member].Min());
        node.max = glm::max(node.max, boxes[member].Max());
    }
    // An index, not a reference: the recursion below grows `_nodes`, which may move its elements.
    const size_t index = _nodes.size();
    _nodes.push_back(node);

    if (members.size() > 1) {
        const Vector3 size = node.max - node.min;
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.z >= size.y ? 2 : 1);
        // Splitting by count leaves neither half empty, even when all centres coincide; three
        // members become one and two.
        const size_t half = members.size() / 2;
        std::ranges::nth_element(members, members.begin() + static_cast<std::ptrdiff_t>(half), {},
                                 [&](std::uint32_t member) { return boxes[member].center[axis]; });
        AddNode(boxes, members.first(half));
        AddNode(boxes, members.subspan(half));
    }
    // A leaf ends at index + 1, which is how Query knows it.
    _nodes[index].end = static_cast<std::uint32_t>(_nodes.size());
}

}  // namespace paxhaven
