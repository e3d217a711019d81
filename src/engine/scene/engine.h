#pragma once

#include "engine/reactive/observable.h"

namespace paxhaven {

/// Runs the frames. The window's loop, the scripted player and the tests all drive the game through it.
class Engine {
public:
    /// One whole frame, `realSeconds` after the last one. No exception leaves it.
    static void RunFrame(double realSeconds, bool draw = false);

    static bool HasFocus();
    /// Tells the behaviours and the listeners: losing the focus also pauses. Run no frames until it is back.
    static void SetFocus(bool hasFocus);
    static Observable<bool> FocusChanged();

    /// Asks whoever runs the frames to call Quit.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// True while Quit or Reset takes the game down.
    static bool IsQuitting();
    static Observable<Unit> Quitting();
    /// Sends focus-lost, then quit, then resets.
    static void Quit();

    /// Destroys every scene and asset, ends every timer and task and resets every static, without a farewell to the
    /// game. It can then start again in the same process.
    static void Reset();
};

}  // namespace paxhaven
