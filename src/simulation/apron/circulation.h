#pragma once

#include "simulation/navigation/move_along_path.h"

namespace paxhaven {

class IEngineAircraft;

/// A taxilane is the single lane along the ramps. It is used in one direction at a time.
ENUM(ApronChunkCirculationOverride, None = -1, HoldingPositionForTaxilane = 0, HoldingPositionForRunway,
     TaxiwayEndOfTaxilaneOutLink);

/// Which rule a chunk has.
struct ApronChunkCirculation final : IApronChunkComponent {
    explicit ApronChunkCirculation(ApronChunkCirculationOverride kind) : Override(kind) {}

    static ApronChunkCirculationOverride SelectOverrideType(const ApronChunkNavigation& chunk);

    ApronChunkCirculationOverride Override;
};

class ApronChunkCirculationHolder final : public Component, public IApronChunkComponentHolder {
    REFLECTED(ApronChunkCirculationHolder, Component);

public:
    ApronChunkCirculationOverride Kind = ApronChunkCirculationOverride::None;

private:
    Ptr<IApronChunkComponent> Get() override { return Make<ApronChunkCirculation>(Kind); }
};

struct ApronChunkCirculationFactory {
    /// The chunk's rule as it binds that aircraft, which must outlive it. Empty when the chunk has none.
    static Ptr<ICirculationBehaviour> Construct(const ApronChunkNavigation& chunk, IEngineAircraft& aircraft);
};

}  // namespace paxhaven
