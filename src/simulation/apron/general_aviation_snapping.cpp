/*
 * Offers the places 40 units to the left and right of a chunk, in its local space, where a ramp
 * can snap on, each with a yaw facing away from the chunk.
 */
#include "simulation/apron/general_aviation_snapping.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(ApronChunkGeneralAviationSnapPointHolder, Left, Right, Taxilane);

Vector3 SnappingPoint::WorldPosition() const {
    return Chunk->TransformPoint(LocalPosition);
}

Vector3 SnappingPoint::AngleRotation() const {
    return {0, Angle(kForward, WorldPosition() - Chunk->Position()), 0};
}

const Ptr<ApronChunkGeneralAviationSnapping>& ApronChunkGeneralAviationSnapPointHolder::Snapping() {
    if (_snapping) return _snapping;
    _snapping = Make<ApronChunkGeneralAviationSnapping>();
    _snapping->Taxilane = Taxilane;
    // The flags are read only at the first call, so later changes have no effect.
    if (Left) _snapping->SnappingPoints.push_back({Taxilane, &GetTransform(), -kRight * SquareSize});
    if (Right) _snapping->SnappingPoints.push_back({Taxilane, &GetTransform(), kRight * SquareSize});
    return _snapping;
}

}  // namespace paxhaven
