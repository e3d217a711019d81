/*
 * Brings the apron into line with what is unlocked. Construct fetches the names, drops or restores
 * the pieces already standing, adds the missing ones, and lets priorities decide which chunks stay
 * where pieces overlap. The winners' chunks, followed by those of the ramps and the runway
 * connectors, go to ApronNavigation together, and then the taxiway gets its new snap places.
 * _activeExpansions carries over from one run to the next, so ordinary pieces are reused while
 * overrides are made afresh.
 */
#include "airport/apron/apron_constructor.h"

#include "airport/apron/apron_collisions.h"
#include "airport/apron/apron_expansion.h"
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/airside/pavements.h"
#include "airport/buildables/views/buildable_view.h"
#include "simulation/apron/apron_navigation.h"
#include "simulation/apron/general_aviation_snapping.h"
#include "simulation/apron/runway_connectors.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {
namespace {

using Chunks = std::vector<Ptr<ApronChunkNavigation>>;

// Both calls add to one list, so a ramp is also measured against ramps of the other kind added
// before it. Of those at the same place, the first stays.
template <class Kind>
void AddRampChunks(Chunks& chunks) {
    for (const Ref<Kind>& ramp : GameEngine::BuildableManager().All<Kind>()) {
        // One that the player carries about may be anywhere, and the graph knows its nodes by their places.
        const auto isThere = [&](const auto& other) { return other->Position() == ramp->GetTransform().Position(); };
        if (std::ranges::none_of(chunks, isThere)) chunks.push_back(ramp->GetApronChunk());
    }
}

}  // namespace

REFLECT(ApronConstructor);

// The graph lives in ApronNavigation's own instance and would otherwise keep the chunks of an
// apron that is gone.
void ApronConstructor::OnDestroy() {
    ApronNavigation::Instance().Clear();
}

void ApronConstructor::Construct(const ApronConfig& config) {
    // Fetched before anything is touched, so a failure here leaves the standing apron as it was.
    const ApronExpansionIdentifiers active = UnlockedExpansionRetriever::GetUnlockedExpansionNames(config);
    ReactiveCollection<std::string>& unlocked = Taxiway::First()->Twin().UnlockedExpansions;
    unlocked.Clear();
    for (const ApronExpansionIdentifier& identifier : active) unlocked.Add(identifier);
    ConstructTaxiway(config, active);
    for (const Ref<GeneralAviationRamp>& ramp : GameEngine::BuildableManager().All<GeneralAviationRamp>())
        ramp->NextToTaxiway(ramp->Twin().Position());
}

void ApronConstructor::ConstructTaxiway(const ApronConfig& config, const ApronExpansionIdentifiers& active) {
    // Resetting comes first: chunks that lost to a piece now gone must be active again to compete,
    // and no old override may be left when the active ones are added.
    ResetExpansions(active);
    InstantiateActiveExpansions(config, active);

    // The order decides between routes of the same length: the pieces', the ramps', then the runway's.
    Chunks additional;
    AddRampChunks<Ramp>(additional);
    AddRampChunks<GeneralAviationRamp>(additional);
    std::ranges::copy(FindObjectOfType<EngineRunwayConnectors>()->GetActiveConnectors(active),
                      std::back_inserter(additional));
    ConstructChunks(ApronNavigation::Instance(), ChunkHolders(), config.GlobalBounds, std::move(additional));
    RefreshTaxiwayBuildable();
}

void ApronConstructor::ResetExpansions(const ApronExpansionIdentifiers& active) {
    for (const Ref<ApronExpansion>& piece : _activeExpansions) {
        // An override has no data, so it goes every time, even if it is still active.
        if (piece->Data() && piece->Data()->IsActive(active)) {
            piece->ResetDisableChunks();
        } else {
            // It must go at once, as the erase below knows the dropped pieces by their references
            // having turned null.
            DestroyImmediate(&piece->GetSceneObject());
        }
    }
    std::erase_if(_activeExpansions, [](const Ref<ApronExpansion>& piece) { return !piece; });
}

void ApronConstructor::InstantiateActiveExpansions(const ApronConfig& config, const ApronExpansionIdentifiers& active) {
    const ExpansionInstantiator& instantiator = *GetComponent<ExpansionInstantiator>();
    for (const ApronExpansionData& data : config.Expansions) {
        // Pieces that stayed are skipped. New ones go behind them, so after a purchase the order
        // can differ from the config's; the priorities still follow the config.
        if (data.IsActive(active) && !Owns(data.Identifier))
            _activeExpansions.push_back(instantiator.InstantiateExpansion(config, data, true));
    }
    for (const ApronExpansionOverride& piece : config.Overrides) {
        if (piece.IsActive(active)) _activeExpansions.push_back(instantiator.InstantiateOverride(config, piece, true));
    }
}

ApronConstructor::Holders ApronConstructor::ChunkHolders() const {
    Holders holders;
    for (const Ref<ApronExpansion>& piece : _activeExpansions)
        std::ranges::copy(piece->ChunkHolders(), std::back_inserter(holders));
    return holders;
}

void ApronConstructor::ConstructChunks(ApronNavigation& navigation, const Holders& holders, Rect globalBounds,
                                       Chunks additional) {
    auto [kept, overridden] = ApplyOverrides(holders, globalBounds);
    // An inactive chunk is left out by ApronExpansion::ChunkHolders until ResetDisableChunks
    // brings it back.
    for (const auto& holder : overridden) holder->GetSceneObject().SetActive(false);
    Chunks chunks;
    for (const auto& holder : kept) chunks.push_back(holder->GetApronChunk());
    std::ranges::move(additional, std::back_inserter(chunks));
    navigation.InitAircraftNavigation(std::move(chunks), globalBounds);
}

std::pair<ApronConstructor::Holders, ApronConstructor::Holders> ApronConstructor::ApplyOverrides(const Holders& holders,
                                                                                                 Rect globalBounds) {
    std::vector<Ref<ApronChunkBoundsHolder>> bounds;
    for (const auto& holder : holders) {
        if (const auto own = holder->GetComponent<ApronChunkBoundsHolder>()) bounds.push_back(own);
    }
    const auto valid = ApronCollisionHandler::GetValidChunks(bounds, globalBounds);
    std::pair<Holders, Holders> result;
    // The set has an order of its own, so the holders are walked again to keep theirs, on which
    // the choice between equal routes rests.
    for (const auto& holder : holders) {
        const Ref<ApronChunkBoundsHolder> own = holder->GetComponent<ApronChunkBoundsHolder>();
        (own && valid.contains(own) ? result.first : result.second).push_back(holder);
    }
    return result;
}

void ApronConstructor::RefreshTaxiwayBuildable() const {
    std::vector<Taxiway::SnapPoint> places;
    for (const auto& holder : GetComponentsInChildren<ApronChunkGeneralAviationSnapPointHolder>()) {
        // A piece made only for a preview is not in the list, and its snap points must not be
        // offered.
        if (std::ranges::count(_activeExpansions, holder->GetComponentInParent<ApronExpansion>()) == 0) continue;
        // Rounding takes off the small errors that turning a piece can leave: an angle of 89.9999
        // becomes 90.
        for (const SnappingPoint& point : holder->Snapping()->SnappingPoints)
            places.push_back(
                {glm::round(point.WorldPosition()), glm::round(point.AngleRotation()), point.IsOnTaxilane});
    }
    Taxiway::First()->RefreshAfterChanges(std::move(places), GetComponentsInChildren<BuildableWearView>());
}

bool ApronConstructor::Owns(const ApronExpansionIdentifier& identifier) const {
    return std::ranges::any_of(_activeExpansions, [&](const Ref<ApronExpansion>& piece) {
        return piece->Data() && piece->Data()->Identifier == identifier;
    });
}

Ref<ApronExpansion> ApronConstructor::InstantiateExpansion(const ApronConfig& config,
                                                           const ApronExpansionIdentifier& identifier,
                                                           bool addToGrid) const {
    const ApronExpansionData* data = config.Get(identifier);
    if (!data) throw std::out_of_range("the apron has no piece " + identifier);
    // The piece is not added to _activeExpansions, so a later Construct neither reuses nor
    // destroys it; whoever asks for it must remove it.
    return GetComponent<ExpansionInstantiator>()->InstantiateExpansion(config, *data, addToGrid);
}

}  // namespace paxhaven
