#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/transform.h"

// Each takes a scene object or any of its components, and is owned by that object's transform.

namespace paxhaven {

/// Shortest turns each angle by at most 180 degrees. Full goes all the way to the given angles, and Add turns by them.
ENUM(RotateMode, Shortest, Full, Add);

Tween TweenMove(SceneNode object, Vector3 end, float duration);
Tween TweenLocalMove(SceneNode object, Vector3 end, float duration);
Tween TweenScale(SceneNode object, Vector3 end, float duration);
Tween TweenScale(SceneNode object, float end, float duration);
Tween TweenRotate(SceneNode object, Vector3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween TweenLocalRotate(SceneNode object, Vector3 degrees, float duration, RotateMode mode = RotateMode::Shortest);

/// These change the local placement, and end where they began.
Tween PunchPosition(SceneNode object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(SceneNode object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneNode object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(SceneNode object, Vector3 strength, float duration, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(SceneNode object, Vector3 strength, float duration, int vibrato = 10, float randomness = 90);

void KillTransformTweens(SceneNode object, bool complete = false);

}  // namespace paxhaven
