#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/input/input_event.h"

namespace paxhaven {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its left button is held.
struct Touch {
    /// The lowest number that was free when the touch began.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// The movement since the last frame.
    Vector2 deltaPosition;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// One press or repeat of a key, or some entered text.
struct Keystroke {
    std::optional<Key> key;
    std::string text;
    bool shift = false;
    bool control = false;
};

/// The state of the input devices, which stays the same for a whole frame.
/// Positions are in screen pixels, from the bottom left corner.
class Input {
public:
    /// Queues an event for the next frame. However fast they come, a touch is seen to begin in one frame and to end
    /// in a later one.
    static void Push(InputEvent event);
    /// Takes in the queued events. The engine calls it at the start of each frame.
    static void BeginFrame();

    /// Oldest first. A touch is still listed in the frame in which it ends.
    static std::span<const Touch> Touches();
    static int TouchCount();
    /// Throws if there is no such touch.
    static const Touch& GetTouch(int index);

    /// Where the mouse is, held or not; nothing while it is outside the window or after a finger was used.
    static std::optional<Vector2> MousePosition();
    static Vector2 MouseDelta();
    /// Whether the mouse moved in this frame, even by a nudge that brought it back where it was.
    static bool MouseMovedInFrame();
    static bool GetMouseButton(MouseButton button);
    /// The notches turned in this frame, y positive away from the player. It is the desktop's pinch: a camera zooms
    /// by it unless `EventSystem::IsMouseOverUi`.
    static Vector2 Wheel();
    /// The mouse's movement while its right button is held: the desktop's two-finger twist.
    static Vector2 RightDrag();

    static bool GetKey(Key key);
    /// Whether the key went down in this frame. Repeats do not count. Escape is the back key.
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// Whether any key, mouse button or finger is down.
    static bool AnyHeld();
    /// Whether any key went down in this frame, even one that came up again within it.
    static bool AnyKeyDown();
    /// This frame's typing, in order.
    static std::span<const Keystroke> Keystrokes();
    /// Hides a key's press from the rest of this frame, so that Escape leaves a text field without closing its window.
    static void ConsumeKey(Key key);
};

}  // namespace paxhaven
