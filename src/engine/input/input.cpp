/*
 * Turns queued device events into a snapshot that the getters read for a whole frame. `BeginFrame`
 * first drops what belonged to the last frame, then applies events in order until one returns
 * false; that one and those behind it stay queued for the next frame. The left mouse button goes
 * through the same touch code as the fingers, under a number of its own. `touches` and `fingers`
 * run in parallel, so an entry must be added to or removed from both together.
 */
#include "engine/input/input.h"

#include <bitset>

#include "engine/core/scheduler.h"
#include "engine/core/statics.h"

namespace paxhaven {
namespace {

/// The `finger` under which the left mouse button touches the screen.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

using KeySet = std::bitset<static_cast<std::size_t>(Key::Alt) + 1>;

std::size_t Bit(auto enumerator) {
    return static_cast<std::size_t>(enumerator);
}

/// Each Apply returns false if its event has to wait for the next frame.
struct Devices {
    std::deque<InputEvent> queue;

    std::vector<Touch> touches;
    std::vector<std::int64_t> fingers;  // The device's number for each of `touches`.

    Vector2 mouse, mouseDelta, rightDrag, wheel;
    bool mousePresent = false;
    /// Whether the mouse moved in this frame, even to come back where it was. The first move after it was away from
    /// the window counts too, though it brings no delta; a report of the point where it already rested does not.
    bool mouseMoved = false;
    std::bitset<3> buttons;

    KeySet held, pressed, released;
    std::vector<Keystroke> keystrokes;

    void ForgetLastFrame() {
        // Walks backwards, so that an erase does not shift the entries still to be visited. A
        // touch that was Ended or Canceled has been listed for its one frame by now.
        for (std::size_t i = touches.size(); i-- > 0;) {
            if (touches[i].IsLifted()) {
                touches.erase(touches.begin() + static_cast<std::ptrdiff_t>(i));
                fingers.erase(fingers.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                touches[i].phase = TouchPhase::Stationary;
                touches[i].deltaPosition = {};
            }
        }
        mouseDelta = rightDrag = wheel = {};
        mouseMoved = false;
        pressed.reset();
        released.reset();
        keystrokes.clear();
    }

    // With touches 0 and 2 listed, the next one gets 1. A lifted touch keeps its number until it
    // is erased.
    int FreeFingerId() const {
        int id = 0;
        while (std::ranges::find(touches, id, &Touch::fingerId) != touches.end()) ++id;
        return id;
    }

    // A Moved or Up of an unknown finger is taken in without effect. That is how the mouse moves
    // freely while its left button is up, and how the late Up of a cancelled touch disappears.
    bool ChangeTouch(const FingerChanged& event) {
        const auto known = std::ranges::find(fingers, event.finger);
        if (known == fingers.end()) {
            if (event.change == FingerChanged::Change::Down) {
                touches.push_back({FreeFingerId(), TouchPhase::Began, event.position, {}});
                fingers.push_back(event.finger);
            }
            return true;
        }

        Touch& touch = touches[static_cast<std::size_t>(known - fingers.begin())];
        // A touch changes no further in the frame in which it began or was lifted. Down and Up
        // pushed together thus give Began in one frame and Ended in the next, and a new Down under
        // the same number waits until the lifted entry is gone.
        if (touch.phase == TouchPhase::Began || touch.IsLifted()) return false;
        if (event.position != touch.position) touch.phase = TouchPhase::Moved;
        // Ended replaces Moved, but the movement still counts: a resting touch at x 10 that moves
        // to 14 and lifts at 15 ends with a delta of 5.
        if (event.change == FingerChanged::Change::Up) touch.phase = TouchPhase::Ended;
        touch.deltaPosition += event.position - touch.position;
        touch.position = event.position;
        return true;
    }

    bool Apply(const FingerChanged& event) {
        mousePresent = false;
        return ChangeTouch(event);
    }

    bool Apply(const MouseMoved& event) {
        // Has to come before any change to the mouse's state: a refused event is applied again in
        // the next frame, and its movement would otherwise be added twice.
        if (!ChangeTouch({kMouseFinger, FingerChanged::Change::Moved, event.position})) return false;
        if (mousePresent) {
            mouseDelta += event.position - mouse;
            if (buttons[Bit(MouseButton::Right)]) rightDrag += event.position - mouse;
        }
        mouseMoved |= event.position != mouse;
        mouse = event.position;
        mousePresent = true;
        return true;
    }

    bool Apply(const MouseLeft&) {
        mousePresent = false;
        return true;
    }

    bool Apply(const MouseButtonChanged& event) {
        const auto change = event.down ? FingerChanged::Change::Down : FingerChanged::Change::Up;
        // The event carries no position, so the touch uses the last one reported. The button's bit
        // changes only once the touch has accepted the event, which keeps both in the same frame.
        if (event.button == MouseButton::Left && !ChangeTouch({kMouseFinger, change, mouse})) return false;
        buttons[Bit(event.button)] = event.down;
        return true;
    }

    bool Apply(const WheelTurned& event) {
        wheel += event.notches;
        return true;
    }

    bool Apply(const KeyChanged& event) {
        const std::size_t bit = Bit(event.key);
        // A repeat finds the key already held, so it sets no `pressed` bit but still adds a
        // keystroke below. A press and release within one frame set both `pressed` and `released`
        // and leave `held` clear.
        if (event.down != held[bit]) (event.down ? pressed : released).set(bit);
        held[bit] = event.down;
        if (event.down) keystrokes.push_back({event.key, {}, held[Bit(Key::Shift)], held[Bit(Key::Control)]});
        return true;
    }

    bool Apply(const TextEntered& event) {
        keystrokes.push_back({.key = std::nullopt, .text = event.utf8});
        return true;
    }

    bool Apply(const InputInterrupted&) {
        // Waits until a touch that has just begun was seen for a frame; cancelling it now would
        // overwrite its Began.
        if (std::ranges::find(touches, TouchPhase::Began, &Touch::phase) != touches.end()) return false;
        for (Touch& touch : touches)
            if (!touch.IsLifted()) touch.phase = TouchPhase::Canceled;
        // Keys still held report `GetKeyUp` in this frame, as if they had been let go.
        released |= held;
        held.reset();
        buttons.reset();
        return true;
    }
};

Static<Devices> devices;

const FrameHook readHook(FramePhase::Input, &Input::BeginFrame, -100);

}  // namespace

void Input::Push(InputEvent event) {
    devices->queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    Devices& state = *devices;
    state.ForgetLastFrame();
    // `std::visit` picks the overload for the event's type. An event is popped only after it was
    // applied, so one that has to wait keeps its place in the order.
    const auto apply = [&](const auto& event) { return state.Apply(event); };
    while (!state.queue.empty() && std::visit(apply, state.queue.front())) state.queue.pop_front();
}

std::span<const Touch> Input::Touches() {
    // The span refers to the live vector, which the next `BeginFrame` changes: do not keep it
    // beyond the frame.
    return devices->touches;
}

int Input::TouchCount() {
    return static_cast<int>(devices->touches.size());
}

const Touch& Input::GetTouch(int index) {
    // A negative index becomes a huge one in the cast, so `at` throws for it too.
    return devices->touches.at(static_cast<std::size_t>(index));
}

std::optional<Vector2> Input::MousePosition() {
    return devices->mousePresent ? std::optional(devices->mouse) : std::nullopt;
}

Vector2 Input::MouseDelta() {
    return devices->mouseDelta;
}

bool Input::MouseMovedInFrame() {
    return devices->mouseMoved;
}

bool Input::GetMouseButton(MouseButton button) {
    return devices->buttons[Bit(button)];
}

Vector2 Input::Wheel() {
    return devices->wheel;
}

Vector2 Input::RightDrag() {
    return devices->rightDrag;
}

bool Input::GetKey(Key key) {
    return devices->held[Bit(key)];
}

bool Input::GetKeyDown(Key key) {
    return devices->pressed[Bit(key)];
}

bool Input::GetKeyUp(Key key) {
    return devices->released[Bit(key)];
}

bool Input::AnyHeld() {
    return devices->held.any() || devices->buttons.any() || !std::ranges::all_of(devices->touches, &Touch::IsLifted);
}

bool Input::AnyKeyDown() {
    return devices->pressed.any();
}

std::span<const Keystroke> Input::Keystrokes() {
    return devices->keystrokes;
}

void Input::ConsumeKey(Key key) {
    // Clears only the press: the key still counts as held, and its keystroke stays in the list.
    devices->pressed.reset(Bit(key));
}

}  // namespace paxhaven
