/*
 * Translates SDL's events into the engine's InputEvent, one at a time and without keeping any
 * state. ToInputEvent picks by the event's type and leaves keys, mouse buttons and fingers to
 * three helpers. An event that means nothing to input, such as a quit or an unmapped key, comes
 * back empty, and the caller then pushes nothing.
 */
#include "engine/application/window_events.h"

#include <SDL.h>

#include "engine/render/screen.h"
#include "engine/render/window.h"

namespace paxhaven {
namespace {

std::optional<Key> ToKey(const SDL_Keysym& symbol) {
    // Goes by the key's place on the keyboard, whatever the layout prints there, while the keys
    // below go by their symbol. It comes first so that a letter in that place does not win.
    if (symbol.scancode == SDL_SCANCODE_GRAVE) return Key::BackQuote;
    // Relies on Key starting with the 26 letters in order from 0: SDLK_c becomes 2.
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z) return static_cast<Key>(symbol.sym - SDLK_a);
    switch (symbol.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT: return Key::Alt;
        default: return std::nullopt;
    }
}

std::optional<MouseButton> ToButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

std::optional<InputEvent> ToFinger(const SDL_TouchFingerEvent& event, FingerChanged::Change change) {
    // A touchpad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // SDL gives a share of the window counted from the top left, whereas the screen counts from
    // the bottom left: (0.25, 0.25) on 1600x900 becomes (400, 675).
    return FingerChanged{event.fingerId, change, Vector2(event.x, 1 - event.y) * Vector2(Screen::Size())};
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return MouseMoved{window.ToScreen({event.motion.x, event.motion.y})};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ToButton(event.button.button))
                return MouseButtonChanged{*button, event.type == SDL_MOUSEBUTTONDOWN};
            break;
        case SDL_MOUSEWHEEL: return WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return ToFinger(event.tfinger, FingerChanged::Change::Down);
        case SDL_FINGERMOTION: return ToFinger(event.tfinger, FingerChanged::Change::Moved);
        case SDL_FINGERUP: return ToFinger(event.tfinger, FingerChanged::Change::Up);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key arrives as further presses, as the event's repeat flag is not looked at.
            if (const auto key = ToKey(event.key.keysym)) return KeyChanged{*key, event.type == SDL_KEYDOWN};
            break;
        case SDL_TEXTINPUT: return TextEntered{event.text.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) return MouseLeft{};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputInterrupted{};
            break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace paxhaven
