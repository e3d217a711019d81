#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// An entry of the screen stack hides those below it whose bits it has: a window hides the background and other
/// windows, a popup only popups, and FullScreen everything.
ENUM(ScreenLayer, None = 0, Background = 2, Window = 6, SubWindow = 8, Popup = 16, AlwaysOnTop = 32, Scene = 64,
     FullScreen = -1);

}  // namespace paxhaven
