#pragma once

#include <optional>

#include "engine/input/input_event.h"

union SDL_Event;

namespace paxhaven {

class Window;

/// What one of the window's events means to Input, if anything.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, const Window& window);

}  // namespace paxhaven
