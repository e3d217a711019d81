#pragma once

#include "engine/core/math.h"

namespace paxhaven {

class Camera;

/// Keeps the ground that a camera shows within a rectangle of the scene, whose y stands for Z.
namespace CameraBoundsExtensions {

/// The ground under a point of the view, on the level of the outside.
Vector2 GetLimitCorner(const Camera& camera, Vector2 viewportPoint);
/// Where the camera may stand instead of `targetPosition`, so that the corners of its view stay within the bounds.
/// Each corner that would stick out pulls it back by as much, and the pulls add up.
Vector3 ClampPositionIntoRect(const Camera& camera, const Rect& cameraBounds, Vector3 targetPosition);

}  // namespace CameraBoundsExtensions

}  // namespace paxhaven
