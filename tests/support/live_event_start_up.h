#pragma once

#include "app/startup/game_initialization_status.h"
#include "engine/application/application.h"
#include "liveops/events/live_event_manager.h"
#include "platform/remote/remote_config_service.h"
#include "support/engine_test.h"

namespace paxhaven {

/// A game that starts with its own remote list of live events.
class LiveEventStartUp : public EngineTest {
protected:
    LiveEventStartUp() { UnpublishRemoteKeys({LiveEventManager::GameEventsRemoteConfigKey}); }

    /// The list comes once the content is loaded; a few frames are played past the moment the game is ready.
    static void Boot(const std::string& events) {
        using Status = GameInitializationStatus;
        Application::Start();
        for (int frame = 0; frame < 4000 && !Status::ContentLoaded().Value(); ++frame) RunFrames();
        IRemoteConfigService::Instance().AppConfig()->Set(LiveEventManager::GameEventsRemoteConfigKey, events);
        for (int frame = 0; frame < 4000 && !Status::GameReady().Value() && !Status::Error().Value(); ++frame)
            RunFrames();
        ASSERT_TRUE(Status::GameReady().Value());
        RunFrames(10);
    }
};

}  // namespace paxhaven
