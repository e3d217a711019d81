#pragma once

#include "simulation/navigation/apron_chunk.h"

namespace paxhaven {

/// A place beside a chunk where a ramp for light aircraft can be built.
struct SnappingPoint {
    Vector3 WorldPosition() const;
    /// The Euler angles of a ramp that stands there.
    Vector3 AngleRotation() const;

    bool IsOnTaxilane = false;
    Ref<Transform> Chunk;
    Vector3 LocalPosition{0};
};

struct ApronChunkGeneralAviationSnapping final : IApronChunkComponent {
    std::vector<SnappingPoint> SnappingPoints;
    /// The chunk is part of the taxilane.
    bool Taxilane = false;
};

class ApronChunkGeneralAviationSnapPointHolder final : public Component, public IApronChunkComponentHolder {
    REFLECTED(ApronChunkGeneralAviationSnapPointHolder, Component);

public:
    static constexpr float SquareSize = 40;

    /// Made at the first call.
    const Ptr<ApronChunkGeneralAviationSnapping>& Snapping();

    bool Left = false, Right = false, Taxilane = false;

private:
    Ptr<IApronChunkComponent> Get() override { return Snapping(); }

    Ptr<ApronChunkGeneralAviationSnapping> _snapping;
};

}  // namespace paxhaven
