#pragma once

#include <set>

#include "engine/scene/component.h"
#include "foundation/helpers/geometry/quad_tree.h"

namespace paxhaven {

/// A rectangle on the ground around a chunk.
class IApronChunkBoundsHolder : public Component, public IQuadTreeItem {
    REFLECTED(IApronChunkBoundsHolder, Component);

public:
    Rect ComputeWorldBounds() const override;

    Vector2 Size, Offset{0};

protected:
    explicit IApronChunkBoundsHolder(float side) : Size(side) {}
};

/// Chunks whose bounds overlap compete for the place. They are smaller than a chunk, so that neighbours do not.
class ApronChunkBoundsHolder final : public IApronChunkBoundsHolder {
    REFLECTED(ApronChunkBoundsHolder, IApronChunkBoundsHolder);

public:
    ApronChunkBoundsHolder() : IApronChunkBoundsHolder(35) {}

    /// That of its expansion; 0 outside any.
    int Priority() const;
};

/// Nothing can be built within these.
class ApronChunkGridBoundsHolder final : public IApronChunkBoundsHolder {
    REFLECTED(ApronChunkGridBoundsHolder, IApronChunkBoundsHolder);

public:
    ApronChunkGridBoundsHolder() : IApronChunkBoundsHolder(40) {}
};

struct ApronCollisionHandler {
    /// Those that outrank all that they overlap.
    static std::set<Ref<ApronChunkBoundsHolder>> GetValidChunks(const std::vector<Ref<ApronChunkBoundsHolder>>& items,
                                                                Rect globalBounds);
};

}  // namespace paxhaven
