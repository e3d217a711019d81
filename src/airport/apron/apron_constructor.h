#pragma once

#include "airport/apron/apron_config.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class ApronChunkNavigation;
class ApronChunkNavigationHolder;
class ApronNavigation;

/// Makes the apron and its graph from the unlocked expansions, the ramps and the runway. Its object also has an
/// ExpansionInstantiator.
class ApronConstructor final : public BehaviourSingleton<ApronConstructor> {
    REFLECTED(ApronConstructor, BehaviourSingleton);

public:
    using Holders = std::vector<Ref<ApronChunkNavigationHolder>>;
    using Chunks = std::vector<Ptr<ApronChunkNavigation>>;

    /// Sets aside the holders whose chunks lose an overlap, deactivating their objects, and links the chunks of the
    /// others, in their order, then the additional ones, into `navigation`.
    static void ConstructChunks(ApronNavigation& navigation, const Holders& holders, Rect globalBounds,
                                Chunks additional = {});
    /// The holders whose chunks stay, then those whose chunks lose an overlap. One without bounds loses.
    static std::pair<Holders, Holders> ApplyOverrides(const Holders& holders, Rect globalBounds);

    /// The airport's runway and taxiway must be there. Throws, and changes nothing, for a saved id that is unknown.
    void Construct(const ApronConfig& config);
    bool IsConstructed() const { return !_activeExpansions.empty(); }
    const std::vector<Ref<ApronExpansion>>& ActiveExpansions() const { return _activeExpansions; }
    bool Owns(const ApronExpansionIdentifier& identifier) const;
    /// The piece takes no part in the apron. Throws std::out_of_range for an unknown one.
    Ref<ApronExpansion> InstantiateExpansion(const ApronConfig& config, const ApronExpansionIdentifier& identifier,
                                             bool addToGrid) const;

private:
    void OnDestroy() override;
    void ConstructTaxiway(const ApronConfig& config, const ApronExpansionIdentifiers& active);
    /// Drops the overrides and the pieces that are not active, and gives the others all their chunks back.
    void ResetExpansions(const ApronExpansionIdentifiers& active);
    void InstantiateActiveExpansions(const ApronConfig& config, const ApronExpansionIdentifiers& active);
    Holders ChunkHolders() const;
    void RefreshTaxiwayBuildable() const;

    std::vector<Ref<ApronExpansion>> _activeExpansions;
};

}  // namespace paxhaven
