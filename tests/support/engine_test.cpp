/*
 * Gives each test an engine in a known state and moves it on frame by frame. The constructor
 * clears the engine's global state and fixes the clock, the random seed and the content, and the
 * destructor puts the real clock back. Errors logged in between are gathered under a mutex, and
 * those nobody takes become test failures at the end.
 */
#include "support/engine_test.h"

#include <fstream>

#include "engine/assets/content_index.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/io/content_folders.h"
#include "engine/io/preferences.h"
#include "engine/scene/engine.h"
#include "engine/tasks/threads.h"

namespace paxhaven {

// The listener is the last member, so the mutex and the list exist before an entry can arrive and
// outlive it on the way out.
EngineTest::EngineTest()
    : _data(_folder.Path() / "data"), _listener([this](const LogEntry& entry) {
          const std::scoped_lock lock(_errorsMutex);
          if (entry.type <= LogType::Assert) _errors.push_back(entry.message);
      }) {
    Engine::Reset();
    WallClock::SetTimeZone("UTC");
    WallClock::Simulate(DateTime::Utc(2026, 3, 2, 9));
    Random::SeedEverything(1);
    UseOwnContent();
    // The tutorials would lead a game where its test does not expect: a test that plays them turns them on.
    Preferences::SetInt("FunnelsToggled", 0);
    // So would the news pages over the homepage.
    Preferences::SetInt("WordOfDaySeen_NeverDisplay", 1);
}

EngineTest::~EngineTest() {
    // The engine is reset before the errors are taken, so those logged while it shuts down count
    // too.
    Engine::Reset();
    WallClock::UseSystem();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged: " << error;
}

void EngineTest::RunFrames(int count, double secondsEach) {
    for (int frame = 0; frame < count; ++frame) {
        ThreadPool::WaitUntilIdle();
        WallClock::Advance(TimeSpan::FromTicks(std::llround(secondsEach * TimeSpan::kTicksPerSecond)));
        Engine::RunFrame(secondsEach);
    }
}

void EngineTest::RunFor(TimeSpan span, double secondsEach) {
    // The small subtraction absorbs rounding: a quotient of 60.0000000001 would otherwise give 61
    // frames.
    RunFrames(CeilToInt(span.TotalSeconds() / secondsEach - 1e-6), secondsEach);
}

void EngineTest::Restart() {
    Engine::Quit();
    UseOwnContent();
}

void EngineTest::UseOwnContent() {
    ContentFolders::AddOverlay(TempFolder() / "content");
}

void EngineTest::WriteContent(const std::string& path, std::string_view text) {
    const std::filesystem::path file = TempFolder() / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // rescan.
    std::ofstream(file, std::ios::binary) << text;
    ContentIndex::Rescan();
}

void EngineTest::UnpublishRemoteKeys(std::initializer_list<std::string_view> keys) {
    std::ifstream published(ContentFolders::Source() / "remote/config.yaml");
    std::string config, line;
    bool skipping = false;
    while (std::getline(published, line)) {
        // A key starts at the line's beginning; its value may go on in the lines that are indented under it.
        if (!line.empty() && line[0] != ' ') {
            // The colon must follow directly, so the key `fuel` does not drop `fuel_price:`.
            skipping = std::ranges::any_of(
                keys, [&](std::string_view key) { return line.starts_with(key) && line.substr(key.size(), 1) == ":"; });
        }
        if (!skipping) config += line + '\n';
    }
    WriteContent("remote/config.yaml", config);
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::scoped_lock lock(_errorsMutex);
    return std::exchange(_errors, {});
}

}  // namespace paxhaven
