#pragma once

#include "app/startup/game_initialization_status.h"
#include "engine/application/application.h"
#include "engine/scene/engine.h"
#include "engine/tasks/threads.h"

namespace paxhaven {

/// Gives the number of frames, or 0 when the game does not get ready.
inline int BootGame() {
    Application::Start();
    for (int frame = 1; frame < 600; ++frame) {
        ThreadPool::WaitUntilIdle();
        Engine::RunFrame(1.0 / 60);
        if (GameInitializationStatus::GameReady().Value()) return frame;
    }
    return 0;
}

}  // namespace paxhaven
