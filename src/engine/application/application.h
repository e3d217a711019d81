#pragma once

#include <functional>
#include <string_view>

#include "engine/core/math.h"

namespace paxhaven {

struct WindowOptions;

/// Starts the game and runs it in a window.
class Application {
public:
    /// The scene that every game starts from.
    static constexpr std::string_view kFirstScene = "Master";

    /// Runs the StartHooks, then loads the scene. For whoever runs the frames, once after each reset of the engine.
    static void Start(std::string_view scene = kFirstScene);
    /// Opens a window, starts the game and runs it until it quits. Throws GraphicsError when there is no display.
    static void Run(const WindowOptions& options);
    /// Runs `callback` once, after the window has shown the next frame that is drawn from now on; never in a game
    /// whose frames no window shows.
    static void AfterNextShownFrame(std::function<void()> callback);
};

/// A namespace-scope object whose callback runs at each start of the game, before the first scene loads.
class StartHook {
public:
    explicit StartHook(void (*callback)());
};

/// Reads "1600x900". Throws std::invalid_argument.
Vector2Int ParseScreenSize(std::string_view text);

}  // namespace paxhaven
