#pragma once

#include "engine/render/shader_values.h"

namespace paxhaven {

/// What a mesh with swinging limbs does. The vertex shader moves them, so a crowd costs no update and one draw.
///
/// The number is the value of "_AnimationStart". A cycle takes "_ClipLength" seconds, divided by "_EngineSpeed" and,
/// for a walk, by "_PassengerSpeed".
enum class FigurePose { Idle, Walking, WalkingWithLuggage, Action, Sitting, Typing };

inline void SetFigurePose(ShaderValues& values, FigurePose pose, float walkingSpeed = 1) {
    values.SetFloat("_AnimationStart", static_cast<float>(pose));
    values.SetFloat("_PassengerSpeed", walkingSpeed);
}

}  // namespace paxhaven
