#pragma once

#include "engine/input/input.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

class SceneObject;

/// The cursor is the first touch, or (0, 0) while there is none.
class Inputs {
public:
    static bool EscapePressed() { return Input::GetKeyDown(Key::Escape); }
    static bool RkeyPressed() { return Input::GetKeyDown(Key::R); }

    static Vector2 CursorPosition() { return Input::TouchCount() > 0 ? Input::GetTouch(0).position : Vector2(0); }
    static float CursorPositionX() { return CursorPosition().x; }
    static float CursorPositionY() { return CursorPosition().y; }
    static bool CursorPressed() { return CursorIs(TouchPhase::Began); }
    /// A cancelled touch is not released.
    static bool CursorReleased() { return CursorIs(TouchPhase::Ended); }

    /// Fires one delay after a lone tap. Taps that are closer together than that are not reported.
    static Observable<Unit> ObserveTapDown(int delayMilliseconds = 100);
    /// The same, unless the tap selected a control.
    static Observable<Unit> ObserveTapDownOverNonInteractableUI(int delayMilliseconds = 100);

    /// Foremost first.
    static std::vector<Ref<SceneObject>> GetEventSystemRaycastResults(Vector2 point = CursorPosition());
    static bool IsPointerOverUiElement(Vector2 point = CursorPosition());
    static bool IsPointerOverUiElement(const Touch& touch) { return IsPointerOverUiElement(touch.position); }

private:
    static bool CursorIs(TouchPhase phase) { return Input::TouchCount() > 0 && Input::GetTouch(0).phase == phase; }
};

struct Gestures {
    /// One value after the delay: whether the cursor has moved up or down since this call, and hardly sideways.
    static Observable<bool> ObserveSwipeVertical(int delayMilliseconds = 50, float verticalThreshold = 5,
                                                 float horizontalThreshold = 30);
};

}  // namespace paxhaven
