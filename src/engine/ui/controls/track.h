#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

// What sliders and scroll bars share: a part that moves within its parent's rectangle, the track.

namespace paxhaven {

class RectTransform;

/// The way in which the value of a slider or a scroll bar grows.
ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// How far along the part's track a point of the screen lies, from 0 to 1.
float FractionOnTrack(const RectTransform& part, TrackDirection direction, Vector2 screenPoint);
/// Anchors the part between two fractions of its track.
void PlaceOnTrack(RectTransform& part, TrackDirection direction, float from, float to);

}  // namespace paxhaven
