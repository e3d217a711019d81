/*
 * Limits camera moves by testing where the corners of the view would meet the ground after the
 * move.
 */
#include "airport/camera/camera_bounds.h"

#include "airport/grid/grid.h"
#include "airport/grid/grid_manager.h"
#include "engine/render/camera.h"

namespace paxhaven::CameraBoundsExtensions {

Vector2 GetLimitCorner(const Camera& camera, Vector2 viewportPoint) {
    const Vector3 ground = PointAtHeight(camera.ViewportPointToRay(viewportPoint), GridManager::kExteriorHeight);
    return {ground.x, ground.z};
}

Vector3 ClampPositionIntoRect(const Camera& camera, const Rect& cameraBounds, Vector3 targetPosition) {
    const Vector3 from = camera.GetTransform().Position();
    // The corners are measured from where the camera stands now. A move without turning or zooming
    // shifts them all by the same amount.
    const Vector2 shift(targetPosition.x - from.x, targetPosition.z - from.z);
    Vector2 correction(0);
    for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(0, 0), Vector2(1, 0)}) {
        const Vector2 moved = GetLimitCorner(camera, corner) + shift;
        correction += glm::clamp(moved, cameraBounds.Min(), cameraBounds.Max()) - moved;
    }
    // The summed pulls can carry the camera too far, so its own position is clamped as well.
    const Vector2 allowed =
        glm::clamp(Vector2(targetPosition.x, targetPosition.z) + correction, cameraBounds.Min(), cameraBounds.Max());
    return {allowed.x, targetPosition.y, allowed.y};
}

}  // namespace paxhaven::CameraBoundsExtensions
