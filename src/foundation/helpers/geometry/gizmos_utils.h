#pragma once

#include <functional>

#include "engine/core/math.h"

/// Wire shapes for development views.
namespace paxhaven::GizmosUtils {

using DrawLine = std::function<void(Vector3 from, Vector3 to, Color color)>;

void DrawGroundRect(const DrawLine& drawLine, Rect rect, Color color);
/// `headPosition` is the part of the way at which the head's tip sits.
void DrawArrow(const DrawLine& drawLine, Color color, Vector3 origin, Vector3 target, float headAngle = 25,
               float headPosition = 0.99F, float headLength = 10);

}  // namespace paxhaven::GizmosUtils
