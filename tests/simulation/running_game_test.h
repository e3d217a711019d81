#pragma once

#include "app/startup/game_initialization_status.h"
#include "engine/application/application.h"
#include "support/engine_test.h"

namespace paxhaven {

/// The whole game, started as the player starts it.
class RunningGameTest : public EngineTest {
protected:
    static void Boot() {
        using Status = GameInitializationStatus;
        Application::Start();
        for (int frame = 0; frame < 4000 && !Status::GameReady().Value() && !Status::Error().Value(); ++frame)
            RunFrames();
        ASSERT_TRUE(Status::GameReady().Value());
    }

    void Reboot() {
        Restart();
        Boot();
    }
};

}  // namespace paxhaven
