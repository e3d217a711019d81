#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time_span.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"

namespace paxhaven {

/// A fresh engine on a simulated clock (Monday 2026-03-02 09:00 UTC, in UTC), with an empty data folder and the game's
/// content, and the tutorials off. A logged error that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// The wall clock moves with the frames, and the workers finish between them.
    static void RunFrames(int count = 1, double secondsEach = kFrameSeconds);
    static void RunFor(TimeSpan span, double secondsEach = kFrameSeconds);
    /// Quits and starts afresh on the same folders, with the same time.
    void Restart();

    /// Adds a file to the content, in front of the game's own: `WriteContent("a/b.prefab.yaml", "...")`.
    void WriteContent(const std::string& path, std::string_view text);
    /// The remote configuration as published, without those keys: a test can then give them itself.
    void UnpublishRemoteKeys(std::initializer_list<std::string_view> keys);
    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();
    const std::filesystem::path& TempFolder() const { return _folder.Path(); }

private:
    void UseOwnContent();

    TemporaryFolder _folder;
    DataFolder _data;
    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
    LogListener _listener;
};

}  // namespace paxhaven
