#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// The way in which the value of a slider or a scroll bar grows.
ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// 0 for x, 1 for y.
constexpr int AxisOf(TrackDirection direction) {
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft ? 0 : 1;
}

/// Turns a fraction along the direction into one along its axis, or back.
constexpr float AlongAxis(TrackDirection direction, float fraction) {
    const bool reversed = direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
    return reversed ? 1 - fraction : fraction;
}

}  // namespace paxhaven
