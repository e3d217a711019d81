#pragma once

#include "airport/camera/player_camera.h"
#include "app/startup/game_initialization_status.h"
#include "engine/application/application.h"
#include "liveops/daily_rewards/daily_reward_manager.h"
#include "liveops/observatory/observatory.h"
#include "support/engine_test.h"

namespace paxhaven {

/// The whole game, started as the player starts it.
class RunningGameTest : public EngineTest {
protected:
    /// The idle camera stays off, so that a test that lets the homepage be keeps it; a test of the camera allows it.
    static void Boot(bool observatory = false) {
        using Status = GameInitializationStatus;
        ObservatoryPlayerPref::SetEnable(observatory);
        Application::Start();
        for (int frame = 0; frame < 4000 && !Status::GameReady().Value() && !Status::Error().Value(); ++frame)
            RunFrames();
        ASSERT_TRUE(Status::GameReady().Value());
    }

    /// A new day begins with the login calendars over the airport: the player goes through them first.
    static void SeeTheDaysCalendars() {
        const Ref<DailyRewardManager>& calendars = DailyRewardManager::Instance();
        for (int frame = 0; frame < 600 && !calendars->Started().Value().first; ++frame) RunFrames();
        if (calendars->Started().Value().first) calendars->StopRunning();
        RunFrames(30);
    }

    /// What follows a load waits until the camera has glided into the airport, the lessons too.
    static void LetTheCameraArrive() {
        for (int frame = 0;
             frame < 600 && PlayerCamera::Instance() && PlayerCamera::Instance()->IsSwitchingView().Value(); ++frame)
            RunFrames();
        RunFrames(30);
    }

    void Reboot() {
        Restart();
        Boot();
    }
};

}  // namespace paxhaven
