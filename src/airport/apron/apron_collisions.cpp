/*
 * Settles which chunks stay where pieces of apron overlap. GetValidChunks puts all the bounds into
 * a quad tree first and then asks it for the rivals of each, since a rival may come later in the
 * list. The priorities come from the expansion above each chunk.
 */
#include "airport/apron/apron_collisions.h"

#include <algorithm>

#include "airport/apron/apron_expansion.h"
#include "foundation/helpers/geometry/rect_utils.h"

namespace paxhaven {

REFLECT(IApronChunkBoundsHolder, Size, Offset);
REFLECT(ApronChunkBoundsHolder);
REFLECT(ApronChunkGridBoundsHolder);

Rect IApronChunkBoundsHolder::ComputeWorldBounds() const {
    return RectUtils::ToWorldRect(Rect::FromMinMax(Offset - Size / 2.0F, Offset + Size / 2.0F), GetTransform());
}

int ApronChunkBoundsHolder::Priority() const {
    const Ref<ApronExpansion> expansion = GetComponentInParent<ApronExpansion>();
    return expansion ? expansion->Priority() : 0;
}

std::set<Ref<ApronChunkBoundsHolder>> ApronCollisionHandler::GetValidChunks(
    const std::vector<Ref<ApronChunkBoundsHolder>>& items, Rect globalBounds) {
    QuadTree<Ref<ApronChunkBoundsHolder>> tree(globalBounds);
    for (const auto& item : items) tree.Insert(item);
    std::set<Ref<ApronChunkBoundsHolder>> kept;
    for (const auto& item : items) {
        const auto hits = tree.Search(item->ComputeWorldBounds());
        const auto best = std::ranges::max_element(hits, {}, [](const auto& hit) { return hit->Priority(); });
        // In a row of three with priorities 1, 2 and 3, each overlapping the next, only 3 stays: 1
        // loses to 2 even though 2 is itself out.
        if (best == hits.end() || *best != item) continue;
        for (const auto& hit : hits) kept.erase(hit);
        kept.insert(item);
    }
    return kept;
}

}  // namespace paxhaven
