#pragma once

#include <chrono>

#include "app/startup/game_initialization_status.h"
#include "engine/application/application.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "services/backend/backend_client_utils.h"
#include "support/engine_test.h"

namespace paxhaven {

/// Starts the game as a player would, with a save that it played and uploaded.
class SavedGame : public EngineTest {
protected:
    /// Plays until the game is ready or has failed, and notes the longest frame.
    void Start() {
        Application::Start();
        for (int frame = 0; frame < 4000 && !Ready() && !GameInitializationStatus::Error().Value(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            RunFrames();
            _longestFrame = std::max(_longestFrame, std::chrono::steady_clock::now() - start);
        }
    }

    /// A new game, played for a while and uploaded, then quit.
    void PlayAndUpload() {
        Start();
        ASSERT_TRUE(Ready());
        RunFor(TimeSpan::FromSeconds(20));
        bool uploaded = false;
        BackendClientUtils::UploadUserSave([&] { uploaded = true; }, {}, BackendSaveType::Normal);
        for (int frame = 0; frame < 600 && !uploaded; ++frame) RunFrames();
        ASSERT_TRUE(uploaded);
        Restart();
    }

    static bool Ready() { return GameInitializationStatus::GameReady().Value(); }

    /// The backend's copy of the save.
    static std::optional<std::string> CloudCopy() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder::ServicesPath())) {
            if (entry.path().filename() == "UserSave.zip") return ReadFile(entry.path());
        }
        return std::nullopt;
    }

    std::chrono::steady_clock::duration _longestFrame{};
};

}  // namespace paxhaven
