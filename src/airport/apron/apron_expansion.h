#pragma once

#include "airport/apron/apron_config.h"
#include "airport/grid/grid.h"
#include "engine/scene/component.h"

namespace paxhaven {

class ApronChunkNavigationHolder;

/// The root of a piece of apron.
class ApronExpansion final : public Component {
    REFLECTED(ApronExpansion, Component);

public:
    /// Takes the chunks that are below it now.
    void SetConfig(const ApronExpansionData* data, int priority);
    /// Null for an override.
    const ApronExpansionData* Data() const { return _data; }
    int Priority() const { return _priority; }

    /// Without those that lost their place to another piece.
    std::vector<Ref<ApronChunkNavigationHolder>> ChunkHolders() const;
    void ResetDisableChunks() const;
    /// The ground that those chunks take.
    std::vector<Grid::Block> GridBlocks() const;

private:
    const ApronExpansionData* _data = nullptr;
    int _priority = 0;
    std::vector<Ref<ApronChunkNavigationHolder>> _chunkHolders;
};

/// Where the camera looks when a piece is offered.
class CameraFocusPointHolder final : public Component {
    REFLECTED(CameraFocusPointHolder, Component);

public:
    Ref<Transform> CameraFocusPoint;
};

/// Puts pieces into the scene. With `addToGrid`, nothing can be built on them afterwards.
class ExpansionInstantiator final : public Component {
    REFLECTED(ExpansionInstantiator, Component);

public:
    Ref<ApronExpansion> InstantiateExpansion(const ApronConfig& config, const ApronExpansionData& data,
                                             bool addToGrid) const;
    Ref<ApronExpansion> InstantiateOverride(const ApronConfig& config, const ApronExpansionOverride& piece,
                                            bool addToGrid) const;

private:
    Ref<ApronExpansion> InternalInstantiateExpansion(const IApronExpansionData& piece, const ApronExpansionData* data,
                                                     int priority, bool addToGrid) const;

    Ref<Transform> _expansionRoot;
};

}  // namespace paxhaven
