#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/input/key.h"

// What a device reports. Positions are in screen pixels, from the bottom left corner.

namespace paxhaven {

enum class MouseButton { Left, Right, Middle };

struct MouseMoved {
    Vector2 position;
};

/// The mouse is no longer over the window.
struct MouseLeft {};

struct MouseButtonChanged {
    MouseButton button;
    bool down;
};

/// In notches; y is positive away from the player, x to the right.
struct WheelTurned {
    Vector2 notches;
};

struct FingerChanged {
    enum class Change { Down, Moved, Up };

    /// Any number that stays the same from Down to Up.
    std::int64_t finger;
    Change change;
    Vector2 position;
};

/// A held key repeats its `down`.
struct KeyChanged {
    Key key;
    bool down;
};

struct TextEntered {
    std::string utf8;
};

/// The window stopped receiving input: touches are cancelled, keys and buttons released.
struct InputInterrupted {};

using InputEvent = std::variant<MouseMoved, MouseLeft, MouseButtonChanged, WheelTurned, FingerChanged, KeyChanged,
                                TextEntered, InputInterrupted>;

}  // namespace paxhaven
