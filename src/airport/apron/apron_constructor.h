#pragma once

#include "airport/apron/apron_config.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class ApronChunkNavigation;
class ApronChunkNavigationHolder;

/// Makes the apron and its graph from the unlocked expansions, the ramps and the runway. Its object also has an
/// ExpansionInstantiator.
class ApronConstructor final : public BehaviourSingleton<ApronConstructor> {
    REFLECTED(ApronConstructor, BehaviourSingleton);

public:
    /// The airport's runway and taxiway must be there. Throws, and changes nothing, for a saved id that is unknown.
    void Construct(const ApronConfig& config);
    bool IsConstructed() const { return !_activeExpansions.empty(); }
    const std::vector<Ref<ApronExpansion>>& ActiveExpansions() const { return _activeExpansions; }
    bool Owns(const ApronExpansionIdentifier& identifier) const;
    /// The piece takes no part in the apron. Throws std::out_of_range for an unknown one.
    Ref<ApronExpansion> InstantiateExpansion(const ApronConfig& config, const ApronExpansionIdentifier& identifier,
                                             bool addToGrid) const;

private:
    using Holders = std::vector<Ref<ApronChunkNavigationHolder>>;

    void OnDestroy() override;
    void ConstructTaxiway(const ApronConfig& config, const ApronExpansionIdentifiers& active);
    /// Drops the overrides and the pieces that are not active, and gives the others all their chunks back.
    void ResetExpansions(const ApronExpansionIdentifiers& active);
    void InstantiateActiveExpansions(const ApronConfig& config, const ApronExpansionIdentifiers& active);
    Holders ChunkHolders() const;
    void DisableOverriddenChunks(Rect globalBounds) const;
    void RefreshTaxiwayBuildable() const;

    std::vector<Ref<ApronExpansion>> _activeExpansions;
};

}  // namespace paxhaven
