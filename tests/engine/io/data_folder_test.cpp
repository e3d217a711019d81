/*
 * Runs the folder that holds the game's data through its life: locking, clearing of old drafts,
 * preferences, held writes and logs. Opening a DataFolder sets up static services such as the
 * preferences, and closing it writes out what is still unsaved, so the tests use inner scopes to
 * stand for separate runs of the game. Writes normally reach the disk at once, and those of the
 * preferences at the end of a frame. While writes are held they wait in a queue that reading also
 * consults.
 */
#include "engine/io/data_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/io/deferred_writes.h"
#include "engine/io/file.h"
#include "engine/io/log_file.h"
#include "engine/io/preferences.h"
#include "engine/scene/engine.h"

namespace paxhaven {
namespace {

class DataFolderTest : public testing::Test {
protected:
    TemporaryFolder _temporary;
    // Made from the temporary folder, so it has to be declared after it.
    const std::filesystem::path _path = _temporary.Path();
};

TEST_F(DataFolderTest, ServesOneInstanceAtATime) {
    {
        const DataFolder first(_path / "data");
        EXPECT_THROW(std::ignore = DataFolder(_path / "data"), IoError);
        EXPECT_EQ(DataFolder::ServicesPath(), _path / "data/services");
    }
    // The first instance let go of its lock at the end of the scope, so the folder can be opened
    // again.
    EXPECT_NO_THROW(std::ignore = DataFolder(_path / "data"));
}

TEST_F(DataFolderTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
    WriteFileAtomically(_path / "folder/file", "text");
    // A folder cannot be made below a plain file, which makes this fail for any user, whatever
    // their rights.
    EXPECT_THROW(std::ignore = DataFolder(_path / "folder/file/data"), IoError);
    EXPECT_THROW(WriteFileAtomically(_path / "folder", "text"), IoError);
    EXPECT_THROW(ReadFile(_path / "folder"), IoError);
    // Just the folder from the first line is there: the failed write next to it left no draft.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_path), {}), 1);
}

/// Sets an environment variable, or unsets it with none, while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        // The old value is copied, since the pointer from getenv may no longer hold once the
        // variable is changed.
        if (const char* before = std::getenv(name)) _before = before;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { _before ? setenv(_name, _before->c_str(), 1) : unsetenv(_name); }
    ScopedVariable(const ScopedVariable&) = delete;

private:
    // Kept as a pointer, so the name must outlive this object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _before;
};

TEST_F(DataFolderTest, TheDefaultFolderIsInTheUsersHomeEvenWhenTheEnvironmentNamesNone) {
    const ScopedVariable noDataHome("XDG_DATA_HOME", nullptr);
    // The expected fallback comes from the system's user database, which does not depend on HOME.
    const std::filesystem::path system = getpwuid(geteuid())->pw_dir;
    const struct {
        const char* home;
        std::filesystem::path expected;
    } cases[] = {
        {"/home/zoe", "/home/zoe/.local/share/paxhaven"},
        {nullptr, system / ".local/share/paxhaven"},
        {"", system / ".local/share/paxhaven"},
        {"relative", system / ".local/share/paxhaven"},
    };
    // An empty or relative HOME counts as none, since neither names a fixed place.
    for (const auto& [home, expected] : cases) {
        const ScopedVariable variable("HOME", home);
        EXPECT_EQ(DataFolder::Default(), expected) << (home ? home : "no HOME");
    }
}

TEST_F(DataFolderTest, DraftsThatKilledWritesLeftAreRemovedAtTheStart) {
    namespace fs = std::filesystem;
    // A draft is a name that ends in a dot, a whole number and .tmp. So notes.tmp, a name with 12x
    // and one that goes on after .tmp are files of someone's own and stay.
    const struct {
        const char* file;
        bool age;
        bool kept;
    } cases[] = {
        {"UserSave.db.4242.tmp", false, false},
        {"images/offer.png.7.tmp", false, false},
        {"preferences.json", false, true},
        {"notes.tmp", false, true},
        {"UserSave.db.12x.tmp", false, true},
        {"backup.3.tmp.json", false, true},
        // The services may be another running game's too: only a draft that no write can still be under way in goes.
        {"services/backend/account.json.99.tmp", true, false},
        {"services/backend/account.json.98.tmp", false, true},
    };
    for (const auto& each : cases) {
        WriteFileAtomically(_path / each.file, "draft");
        if (each.age)
            fs::last_write_time(_path / each.file, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    // Opening the folder does the clearing, so the files and their ages must be in place before
    // this line.
    const DataFolder folder(_path);
    for (const auto& each : cases) EXPECT_EQ(fs::exists(_path / each.file), each.kept) << each.file;
}

TEST_F(DataFolderTest, PreferencesComeBackWithTheirTypes) {
    {
        const DataFolder folder(_path);
        Preferences::SetString("name", "Zoë \"Z\"\n");
        Preferences::SetInt("volume", 1);
        // The same key set with another type replaces the value and its type, so asking for an
        // integer below gives the default, 7.
        Preferences::SetFloat("volume", 1);
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
    }
    // With the folder closed, nothing is remembered, so what is read below must come from the
    // file.
    EXPECT_FALSE(Preferences::HasKey("name"));

    const DataFolder folder(_path);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"\n");
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(DataFolderTest, PreferencesAreReplacedWholeAtTheEndOfTheFrameOnceTheyDiffer) {
    const DataFolder folder(_path);
    Preferences::SetString("name", "old");
    Engine::RunFrame(0);
    // A second name for the file shows whether it is written in place, or at all.
    std::filesystem::create_hard_link(_path / "preferences.json", _path / "before");
    Preferences::SetString("name", "new");
    // Back at the saved value by the end of the frame, the preferences count as unchanged and the
    // file is left alone.
    Preferences::SetString("name", "old");
    Engine::RunFrame(0);
    EXPECT_TRUE(std::filesystem::equivalent(_path / "preferences.json", _path / "before"));
    Preferences::SetString("name", "new");
    Engine::RunFrame(0);
    EXPECT_NE(ReadFile(_path / "preferences.json").find("new"), std::string::npos);
    // The new text came in as another file under the old name, so the link still leads to the old
    // one. Writing in place would have changed both.
    EXPECT_NE(ReadFile(_path / "before").find("old"), std::string::npos);
}

TEST_F(DataFolderTest, WritesHeldByAStartAreReadAsKeptAndWrittenOneAFrameOnceReleased) {
    const DataFolder folder(_path);
    DeferredWrites::Hold();
    Preferences::SetString("name", "kept");
    DeferredWrites::Write(_path / "a", "first");
    DeferredWrites::Write(_path / "b", "b");
    DeferredWrites::Write(_path / "a", "second");
    Engine::RunFrame(0);
    // The three are a, b and the preferences, which joined at the end of the frame. The second
    // text for a took the place of the first instead of adding a fourth.
    EXPECT_EQ(DeferredWrites::Waiting(), 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_path), {}), 2);  // the lock and the services
    EXPECT_EQ(DeferredWrites::Read(_path / "a"), "second");
    // Forgets the values in memory, so the next read has to find them in the waiting write.
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetString("name"), "kept");

    // First kept, first written, each at the end of a frame of its own after the one that let go.
    DeferredWrites::Release();
    Engine::RunFrame(0);
    EXPECT_EQ(DeferredWrites::Waiting(), 3);
    Engine::RunFrame(0);
    EXPECT_EQ(TryReadFile(_path / "a"), "second");
    EXPECT_FALSE(std::filesystem::exists(_path / "b"));
    Engine::RunFrame(0);
    EXPECT_EQ(TryReadFile(_path / "b"), "b");
    EXPECT_FALSE(std::filesystem::exists(_path / "preferences.json"));
    // What is written meanwhile goes to the disk at once, in the place of what waited for the same file.
    Preferences::SetString("name", "now");
    // Just the preferences were still waiting. Their new text takes that place, so nothing older
    // can be written over it later.
    Engine::RunFrame(0);
    EXPECT_EQ(DeferredWrites::Waiting(), 0);
    EXPECT_NE(ReadFile(_path / "preferences.json").find("now"), std::string::npos);
    DeferredWrites::Write(_path / "b", "at once");
    EXPECT_EQ(TryReadFile(_path / "b"), "at once");
}

TEST_F(DataFolderTest, WhatWaitsIsWrittenBeforeAFileWrittenNowAndWhenTheGameLosesTheFocusOrTheFolderCloses) {
    {
        const DataFolder folder(_path);
        DeferredWrites::Hold();
        DeferredWrites::Write(_path / "a", "a");
        DeferredWrites::Write(_path / "b", "b");
        // Writing b now first writes out all that waits, in order, and then the new text, so the
        // older b cannot come after it.
        DeferredWrites::WriteNow(_path / "b", "b now");
        EXPECT_EQ(DeferredWrites::Waiting(), 0);
        EXPECT_EQ(TryReadFile(_path / "a"), "a");
        EXPECT_EQ(TryReadFile(_path / "b"), "b now");

        // As the game saves what must outlast a kill.
        DeferredWrites::Write(_path / "a", "a again");
        Preferences::SetInt("level", 1);
        Engine::RunFrame(0);
        EXPECT_FALSE(std::filesystem::exists(_path / "preferences.json"));
        // Saving does not wait for a frame or for the hold to end, and takes the waiting a along
        // with it.
        Preferences::Save();
        EXPECT_EQ(TryReadFile(_path / "a"), "a again");
        EXPECT_NE(ReadFile(_path / "preferences.json").find("level"), std::string::npos);

        DeferredWrites::Write(_path / "a", "a in the background");
        Engine::SetFocus(false);
        EXPECT_EQ(TryReadFile(_path / "a"), "a in the background");
        Engine::SetFocus(true);
        // Losing the focus ended the hold as well as writing the queue, so it has to be taken
        // again for the next step.
        EXPECT_FALSE(DeferredWrites::IsHeld());
        DeferredWrites::Hold();
        Preferences::SetInt("level", 2);
        Engine::RunFrame(0);
        EXPECT_EQ(DeferredWrites::Waiting(), 1);
    }
    // The level was still waiting when the scope ended, so it was the closing of the folder that
    // wrote it.
    EXPECT_EQ(Json::parse(ReadFile(_path / "preferences.json")).value("level", 0), 2);
    // The hold is static and would otherwise reach into later tests.
    DeferredWrites::Release();
}

TEST_F(DataFolderTest, DamagedPreferencesAreSetAside) {
    // Copying or printing a value nested that deep would overflow the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // One file is cut off in the middle of a text, the other is well formed but nested 100,000
    // deep. Both must be treated as damaged.
    for (const std::string& damaged : {std::string(R"({"name": "Zo)"), R"({"name": )" + deep + "}"}) {
        SCOPED_TRACE(damaged.substr(0, 20));
        WriteFileAtomically(_path / "preferences.json", damaged);
        const DataFolder folder(_path);
        EXPECT_FALSE(Preferences::HasKey("name"));
        Preferences::SetInt("level", 2);
        // No frame has ended since the change, and it must still survive being unloaded.
        Preferences::Unload();
        EXPECT_EQ(Preferences::GetInt("level"), 2);
        // Compared by hand, so that a failure does not print the whole 200,000 brackets.
        EXPECT_TRUE(ReadFile(_path / "preferences.json.damaged") == damaged);
        Preferences::Unload();
    }
}

TEST_F(DataFolderTest, TheLogOfThePreviousRunIsKept) {
    for (const char* line : {"first run", "second run"}) {
        // Each round opens and closes a log of its own. Opening the second moves the first aside,
        // and the check in the loop shows that a line can be read while the log is still open.
        const LogFile file(_path);
        Log::Info(line);
        EXPECT_TRUE(Contains(ReadFile(_path / "paxhaven.log"), line));
    }
    EXPECT_TRUE(ReadFile(_path / "paxhaven-previous.log").ends_with("info: first run\n"));
}

}  // namespace
}  // namespace paxhaven
