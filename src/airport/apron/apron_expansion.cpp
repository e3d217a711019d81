/*
 * Puts a piece of apron into the scene and keeps track of its chunks. ExpansionInstantiator makes
 * the object, places it, and has SetConfig note its data, its priority and the chunks below it;
 * with addToGrid, the ground under those chunks is then entered in the exterior grid. A chunk that
 * loses an overlap is only deactivated, so the piece can leave it out for a while and later give
 * it back.
 */
#include "airport/apron/apron_expansion.h"

#include "airport/apron/apron_collisions.h"
#include "airport/grid/grid_manager.h"
#include "engine/scene/scene.h"
#include "foundation/helpers/geometry/vectors.h"
#include "simulation/navigation/apron_chunk.h"

namespace paxhaven {

REFLECT(ApronExpansion);
REFLECT(CameraFocusPointHolder, CameraFocusPoint);
REFLECT(ExpansionInstantiator, _expansionRoot);

void ApronExpansion::SetConfig(const ApronExpansionData* data, int priority) {
    // Only the address is kept, so the config's list must stay where it is for as long as the
    // piece uses it.
    _data = data;
    _priority = priority;
    // The chunks are gathered once, so one that is deactivated later is still known to
    // ResetDisableChunks.
    _chunkHolders = GetComponentsInChildren<ApronChunkNavigationHolder>();
}

std::vector<Ref<ApronChunkNavigationHolder>> ApronExpansion::ChunkHolders() const {
    std::vector<Ref<ApronChunkNavigationHolder>> holders = _chunkHolders;
    std::erase_if(holders, [](const auto& holder) { return !holder->GetSceneObject().ActiveSelf(); });
    return holders;
}

void ApronExpansion::ResetDisableChunks() const {
    for (const auto& holder : _chunkHolders) holder->GetSceneObject().SetActive(true);
}

std::vector<Grid::Block> ApronExpansion::GridBlocks() const {
    std::vector<Grid::Block> blocks;
    for (const Ref<ApronChunkNavigationHolder>& holder : ChunkHolders()) {
        // Each chunk needs an ApronChunkGridBoundsHolder on its own object.
        const Rect bounds = holder->GetComponent<ApronChunkGridBoundsHolder>()->ComputeWorldBounds();
        // A turned chunk's bounds are a hair off, which would cost a whole row of cells.
        blocks.push_back({VectorExtensions::To3D(glm::round(bounds.Center())), glm::round(bounds.Size())});
    }
    return blocks;
}

Ref<ApronExpansion> ExpansionInstantiator::InstantiateExpansion(const ApronConfig& config,
                                                                const ApronExpansionData& data, bool addToGrid) const {
    return InternalInstantiateExpansion(data, &data, config.GetPriority(data), addToGrid);
}

Ref<ApronExpansion> ExpansionInstantiator::InstantiateOverride(const ApronConfig& config,
                                                               const ApronExpansionOverride& piece,
                                                               bool addToGrid) const {
    // Null marks the piece as an override, which the next reset drops.
    return InternalInstantiateExpansion(piece, nullptr, config.GetPriority(piece), addToGrid);
}

Ref<ApronExpansion> ExpansionInstantiator::InternalInstantiateExpansion(const IApronExpansionData& piece,
                                                                        const ApronExpansionData* data, int priority,
                                                                        bool addToGrid) const {
    const Ref<ApronExpansion> instance = Instantiate(piece.Expansion, _expansionRoot);
    // The place and the chunk list must both be set before GridBlocks, which reads world bounds
    // from the chunks that SetConfig found.
    instance->GetTransform().SetLocalPosition(piece.LocalPosition);
    instance->SetConfig(data, priority);
    if (!addToGrid) return instance;
    for (const Grid::Block& block : instance->GridBlocks()) GridManager::ExteriorGrid()->AddTaxiwayBlockToGrid(block);
    return instance;
}

}  // namespace paxhaven
