#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/input/key.h"
#include "play/player.h"

// What a player's hands do, sent down the same road as a real device's events. Points are those of Screen.

namespace paxhaven::play {

struct Stroke {
    Vector2 from, to;
    /// At rest before the movement, the movement itself, and at rest after it. With no rest after, it is a flick.
    TimeSpan before = TimeSpan::Zero();
    TimeSpan moving = TimeSpan::FromSeconds(0.3);
    TimeSpan after = TimeSpan::FromSeconds(0.3);
    /// The name of a picture to take before the release, if any.
    std::string screenshot;
    /// Looks at the screen before the release, after the picture; what it throws fails the gesture.
    std::function<void()> beforeRelease;
    /// With the left button of the mouse instead of a finger.
    bool mouse = false;
    /// The finger lifts on the frame of its last move, as on a slow frame that saw both.
    bool liftWithLastMove = false;
    /// How long each frame of the gesture lasts: a loaded machine's slow frames see fewer, larger moves.
    double frameSeconds = Player::kFrameSeconds;
};

void Tap(Player& player, Vector2 point, TimeSpan held = TimeSpan::FromMilliseconds(50));
void Drag(Player& player, const Stroke& stroke);
/// Two fingers move until they are `factor` times as far apart.
void Pinch(Player& player, Vector2 center, float factor);
/// Leaves the mouse there. Positive notches are away from the player.
void TurnWheel(Player& player, Vector2 point, float notches);
void PressKey(Player& player, Key key);

}  // namespace paxhaven::play
